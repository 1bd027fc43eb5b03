/*
 * Builds a text document window: a DocumentTextBox that fills the window, with an encoding offer
 * bar above it, both positioned by placeChildren rather than by a layout. setFileText takes a
 * decoded file and records its encoding and its line breaks. The breaks are kept either as one
 * shared break or, when the lines differ, in each block's user state. savedBytes and the recovery
 * payload read the breaks back through breakAfterLine. Recovery is split into recoveryState for
 * the facts about the file and recoveryPayload for the text. restore feeds a recovered copy back
 * through setFileText. Closing the window first asks closeGuard_, when one is set.
 */
#include "editor/ui/textdocument.h"

#include "core/logic/twips.h"
#include "core/ui/captions.h"
#include "core/ui/colors.h"
#include "core/ui/contextmenu.h"
#include "core/ui/fonts.h"
#include "core/ui/pasteguard.h"
#include "editor/logic/encodings.h"
#include "editor/ui/documenttextbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace editor {

TextDocument::TextDocument(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmchildtxt"));
    // Once a close is accepted, the document widget deletes itself.
    setAttribute(Qt::WA_DeleteOnClose);

    txt = new DocumentTextBox(this);
    txt->setObjectName(QStringLiteral("txt"));
    // Screen readers know the text box by its document's caption.
    connect(this, &QWidget::windowTitleChanged, txt, &QWidget::setAccessibleName);
    txt->setFont(core::font(designFontName, designFontSize));
    // Text starts unwrapped; the frame's word-wrap command switches this for each document.
    txt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The right button belongs to the editor's own pop-up menu.
    core::suppressContextMenu(txt);
    core::suppressContextMenu(txt->viewport());
    // Giving focus to the document window passes it on to the text box.
    setFocusProxy(txt);

    // The offer to reopen the file in another encoding, above the text.
    encodinghint = new QFrame(this);
    encodinghint->setObjectName(QStringLiteral("encodinghint"));
    encodinghint->setFrameShape(QFrame::StyledPanel);
    encodinghint->setAutoFillBackground(true);
    // The bar uses the tooltip colours of the current palette, so it follows the theme.
    encodinghint->setBackgroundRole(QPalette::ToolTipBase);
    encodinghint->setForegroundRole(QPalette::ToolTipText);
    hintText_ = new QLabel(encodinghint);
    hintText_->setObjectName(QStringLiteral("encodinghint_text"));
    encodinghint_reopen = new QPushButton(encodinghint);
    encodinghint_reopen->setObjectName(QStringLiteral("encodinghint_reopen"));
    encodinghint_close = new QPushButton(QStringLiteral("×"), encodinghint);
    encodinghint_close->setObjectName(QStringLiteral("encodinghint_close"));
    TORVANE_CAPTION(encodinghint_close, "accessibleName", QT_TR_NOOP("关闭提示"));
    TORVANE_CAPTION(encodinghint_close, "toolTip", QT_TR_NOOP("关闭提示"));
    encodinghint_close->setFlat(true);
    // This layout arranges only the bar's own contents; the bar and the text box are placed by
    // placeChildren.
    auto* row = new QHBoxLayout(encodinghint);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(hintText_, 1);
    row->addWidget(encodinghint_reopen);
    row->addWidget(encodinghint_close);
    TORVANE_CAPTION(encodinghint, "accessibleName", QT_TR_NOOP("编码提示"));
    // The bar starts hidden, so the first placement gives the text box the window's whole height.
    encodinghint->hide();
    connect(encodinghint_reopen, &QPushButton::clicked, this, [this] {
        // The name is copied first because hideEncodingOffer clears offered_, and the signal would
        // otherwise carry an empty name.
        const QString name = offered_;
        hideEncodingOffer();
        Q_EMIT reopenRequested(name);
    });
    connect(encodinghint_close, &QPushButton::clicked, this, &TextDocument::hideEncodingOffer);
    placeChildren();
}

QPlainTextEdit* TextDocument::text() const
{
    return txt;
}

void TextDocument::placeChildren()
{
    // The text box fills the document window's inside, below the offer while it shows.
    int top = 0;
    // isHidden is used rather than isVisible so the layout is right even before the window itself
    // is shown. For example, a bar 30 high in a window 400 high puts the text box at y 30 with
    // height 370; std::max keeps the height at 0 when the window is shorter than the bar.
    if (!encodinghint->isHidden()) {
        const int height = encodinghint->sizeHint().height();
        encodinghint->setGeometry(0, 0, width(), height);
        top = height;
    }
    txt->setGeometry(0, top, width(), std::max(0, height() - top));
}

void TextDocument::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the children are fitted to the new width and height.
    QWidget::resizeEvent(event);
    placeChildren();
}

void TextDocument::offerEncoding(const QString& name)
{
    offered_ = name;
    // The texts are set before the bar is shown, so the sizeHint that placeChildren reads already
    // includes them.
    showOfferTexts();
    encodinghint->show();
    placeChildren();
}

void TextDocument::showOfferTexts()
{
    // The hint names the encoding currently in use, and the button names the one on offer.
    hintText_->setText(tr("按 %1 读取，文字可能显示不对").arg(encodingName(encoding_)));
    encodinghint_reopen->setText(tr("Reopen as %1").arg(offered_));
    // Screen readers read the button by its current text, so its accessible name is reset with it.
    encodinghint_reopen->setAccessibleName(encodinghint_reopen->text());
    encodinghint->setAccessibleDescription(hintText_->text());
}

void TextDocument::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        core::retranslateCaptions(this);
        // The offer's texts are built with tr at run time rather than as captions, so they are
        // rebuilt here; new wording can change the bar's height, hence the new placement.
        if (!encodinghint->isHidden()) {
            showOfferTexts();
            placeChildren();
        }
    }
    QWidget::changeEvent(event);
}

void TextDocument::hideEncodingOffer()
{
    // Focus is checked before hiding, because hiding the bar takes focus from its buttons. When it
    // was there, it goes back to the text box so the keyboard is not left on nothing.
    const bool hadFocus = encodinghint->isAncestorOf(QApplication::focusWidget());
    offered_.clear();
    encodinghint->hide();
    placeChildren();
    if (hadFocus)
        txt->setFocus();
}

QString TextDocument::offeredEncoding() const
{
    return offered_;
}

void TextDocument::setEncoding(const TextEncoding& encoding)
{
    encoding_ = encoding;
    // Emitted even when the encoding is unchanged; the frame's encoding field listens to this.
    Q_EMIT encodingChanged();
}

std::optional<qsizetype> TextDocument::firstUnwritable() const
{
    // Only named encodings are checked here; any other kind yields nothing.
    if (encoding_.kind() != TextEncoding::Named)
        return std::nullopt;
    QString text = txt->document()->toRawText();
    // Swapping one character for one character keeps every position the same as in the raw text.
    text.replace(QChar(lineSeparator), QLatin1Char('\n'));
    return editor::firstUnwritable(text, encoding_);
}

void TextDocument::setFileText(DecodedText decoded)
{
    // The encoding and its signal come before the text, so listeners see the new encoding first.
    encoding_ = decoded.encoding;
    Q_EMIT encodingChanged();
    const std::vector<LineBreak> breaks = lineBreaks(decoded.text);
    // Holds the one break shared by every line, or nothing when the lines differ.
    lineBreak_ = sameLineBreak(breaks);
    txt->setPlainText(decoded.text);
    // The decoded copy is dropped once the text box holds the text, so two copies of a large file
    // are not kept.
    decoded.text = QString();
    if (!lineBreak_) {
        QTextBlock block = txt->document()->begin();
        // The breaks go onto the blocks in order, the first break onto the first block.
        for (const LineBreak lineBreak : breaks) {
            block.setUserState(int(lineBreak));
            block = block.next();
        }
    }
    txt->moveCursor(QTextCursor::Start);
}

std::function<LineBreak(qsizetype)> TextDocument::breakAfterLine() const
{
    // When every line shares one break, the function returns that break for every line number.
    if (lineBreak_) {
        const LineBreak lineBreak = *lineBreak_;
        return [lineBreak](qsizetype) { return lineBreak; };
    }
    // Lines read from the file keep their break; lines made since take CR LF.
    const QTextDocument* document = txt->document();
    std::vector<LineBreak> breaks;
    breaks.reserve(std::size_t(document->blockCount()));
    // The loop stops before the last block, because the last line has no break after it. The
    // result is a snapshot, so later edits do not change it.
    for (QTextBlock block = document->begin(); block.next().isValid(); block = block.next()) {
        const int state = block.userState();
        // Only states in the enum's range from CrLf to FrameEnd count as breaks; -1, the state of
        // a new block, falls outside it. For example, block states {CrLf, -1, last} give {CrLf,
        // usualLineBreak}, and any line past the end also gets usualLineBreak.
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
    // The text and the breaks are captured by value now, so the bytes can be built later without
    // touching the widget.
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
    // This must follow setFileText, because setPlainText resets the modified flag, and a recovered
    // document would otherwise look saved.
    txt->document()->setModified(true);
}

void TextDocument::closeEvent(QCloseEvent* event)
{
    // With no guard set, the close goes ahead; ignoring the event keeps the window open.
    if (closeGuard_ && !closeGuard_(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TextDocument::applyLook(const TextLook& look)
{
    // Starting from the current font keeps the family and size when the look leaves them out;
    // bold, italic and underline are set every time.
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
