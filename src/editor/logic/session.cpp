/*
 * Builds the translated caption of an untitled document from its number.
 */
#include "editor/logic/session.h"

#include <QCoreApplication>

namespace editor {

QString untitledCaption(int number)
{
    return QCoreApplication::translate("editor::EditorSession", "新建 文本文档(%1)").arg(number);
}

} // namespace editor
