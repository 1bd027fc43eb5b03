#include "editor/ui/textdocument.h"

#include "core/logic/twips.h"
#include "core/ui/colors.h"
#include "core/ui/contextmenu.h"
#include "core/ui/fonts.h"
#include "core/ui/pasteguard.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace editor {

TextDocument::TextDocument(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmchildtxt"));
    setAttribute(Qt::WA_DeleteOnClose);

    txt = new core::PlainTextBox(this);
    txt->setObjectName(QStringLiteral("txt"));
    // Screen readers know the text box by its document's caption.
    connect(this, &QWidget::windowTitleChanged, txt, &QWidget::setAccessibleName);
    txt->setFont(core::font(designFontName, designFontSize));
    txt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The right button belongs to the editor's own pop-up menu.
    core::suppressContextMenu(txt);
    core::suppressContextMenu(txt->viewport());
    txt->setGeometry(rect());
    setFocusProxy(txt);
}

void TextDocument::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text box fills the document window's inside.
    txt->setGeometry(rect());
}

void TextDocument::setFileText(DecodedText decoded)
{
    encoding_ = decoded.encoding;
    const std::vector<LineBreak> breaks = lineBreaks(decoded.text);
    lineBreak_ = sameLineBreak(breaks);
    txt->setPlainText(decoded.text);
    decoded.text = QString();
    if (!lineBreak_) {
        QTextBlock block = txt->document()->begin();
        for (const LineBreak lineBreak : breaks) {
            block.setUserState(int(lineBreak));
            block = block.next();
        }
    }
    txt->moveCursor(QTextCursor::Start);
}

std::function<LineBreak(qsizetype)> TextDocument::breakAfterLine() const
{
    if (lineBreak_) {
        const LineBreak lineBreak = *lineBreak_;
        return [lineBreak](qsizetype) { return lineBreak; };
    }
    // Lines read from the file keep their break; lines made since take CR LF.
    const QTextDocument* document = txt->document();
    std::vector<LineBreak> breaks;
    breaks.reserve(std::size_t(document->blockCount()));
    for (QTextBlock block = document->begin(); block.next().isValid(); block = block.next()) {
        const int state = block.userState();
        const bool known = state >= int(LineBreak::CrLf) && state <= int(LineBreak::FrameEnd);
        breaks.push_back(known ? LineBreak(state) : usualLineBreak);
    }
    return [breaks = std::move(breaks)](qsizetype line) {
        return line < qsizetype(breaks.size()) ? breaks[std::size_t(line)] : usualLineBreak;
    };
}

QByteArray TextDocument::savedBytes() const
{
    return editor::savedBytes(txt->document()->toRawText(), encoding_, breakAfterLine());
}

bool TextDocument::isModified() const
{
    return txt->document()->isModified();
}

TextRecovery TextDocument::recoveryState() const
{
    TextRecovery state;
    state.encoding = encoding_;
    state.path = path_;
    state.holdsFile = holdsFile_;
    state.caption = windowTitle();
    state.readOnly = txt->isReadOnly();
    return state;
}

std::function<QByteArray()> TextDocument::recoveryPayload() const
{
    return [lines = txt->document()->toRawText(), breaks = breakAfterLine()] {
        return textCopyPayload(joinedLines(lines, breaks));
    };
}

void TextDocument::restore(const TextRecovery& recovered)
{
    path_ = recovered.path;
    holdsFile_ = recovered.holdsFile;
    setWindowTitle(recovered.caption);
    txt->setReadOnly(recovered.readOnly);
    setFileText(DecodedText{recovered.text, recovered.encoding});
    txt->document()->setModified(true);
}

void TextDocument::closeEvent(QCloseEvent* event)
{
    if (closeGuard_ && !closeGuard_(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TextDocument::applyLook(const TextLook& look)
{
    QFont font = txt->font();
    if (look.family)
        font.setFamily(*look.family);
    if (look.pointSize)
        font.setPointSize(*look.pointSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    txt->setFont(font);
    if (look.colours) {
        QPalette palette = txt->palette();
        palette.setColor(QPalette::Text, core::toColor(look.colours->text));
        palette.setColor(QPalette::Base, core::toColor(look.colours->background));
        txt->setPalette(palette);
    }
}

} // namespace editor
