#include "editor/logic/session.h"

namespace editor {

QString untitledCaption(int number)
{
    return QStringLiteral("新建 文本文档(%1)").arg(number);
}

} // namespace editor
