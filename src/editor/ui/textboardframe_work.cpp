// The editor frame as the suite's work in progress.
#include "editor/logic/textrecovery.h"
#include "editor/ui/textboardframe.h"

namespace editor {

// Opens the paths one at a time in list order; an empty list opens nothing.
void TextBoardFrame::openFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        openFile(path);
}

bool TextBoardFrame::settleWork()
{
    return settleAll();
}

void TextBoardFrame::copyWorkForRecovery()
{
    copyAllForRecovery();
}

bool TextBoardFrame::restoreWork(const core::RecoveryCopy& copy)
{
    // A copy that readTextCopy cannot read is refused with false, and the frame is left as it was.
    const std::optional<TextRecovery> text = readTextCopy(copy);
    if (!text)
        return false;
    restoreDocument(*text);
    return true;
}

} // namespace editor
