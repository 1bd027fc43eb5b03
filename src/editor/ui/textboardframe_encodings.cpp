// The frame's encodings: the offer to reopen a file in the encoding its bytes
// are likely in, "Reopen with encoding", the question before a save that the
// document's encoding cannot hold, and the encoding in the status bar.
#include "core/ui/askbox.h"
#include "core/ui/captions.h"
#include "core/ui/window.h"
#include "editor/logic/encodingdetector.h"
#include "editor/logic/encodings.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace editor {

// Builds the "Reopen with encoding" menu with one submenu per script from encodingScripts(), each
// filled with the catalogue entries whose script matches, in catalogue order. Each item reopens
// whichever document is active when it is triggered. A script with no entries still gets its
// submenu, left empty. The document's other encoding steps follow it: encodingToOffer picks the
// offer shown when a file opens, settleEncoding runs before every write, and showEncoding keeps
// the status field current.
void TextBoardFrame::createReopenMenu(QMenu* file)
{
    reopenwith = file->addMenu(QString());
    TORVANE_CAPTION(reopenwith, "title", QT_TR_NOOP("Reopen with encoding"));
    reopenwith->setObjectName(QStringLiteral("reopenwith"));
    reopenwith->menuAction()->setObjectName(QStringLiteral("reopenwith"));
    for (const QString& script : encodingScripts()) {
        // The scripts' names are the catalogue's, in the "editor::Encodings" context.
        const QByteArray source = script.toUtf8();
        QMenu* group = reopenwith->addMenu(QString());
        core::setCaption(group, "title", "editor::Encodings", source.constData());
        group->setObjectName(QStringLiteral("reopenwith_") + script);
        for (const EncodingEntry& entry : encodingCatalogue()) {
            if (entry.script != script)
                continue;
            QAction* item = core::makeAction(this, reopenActionName(entry.name), entry.name);
            group->addAction(item);
            // The entry's name is captured by value and the active document is looked up only when
            // the item fires, so the item follows the focus; with no document open it does
            // nothing.
            connect(item, &QAction::triggered, this, [this, name = entry.name] {
                if (TextDocument* document = activeDocument())
                    reopenDocument(document, name);
            });
        }
    }
}

std::optional<QString> TextBoardFrame::encodingToOffer(QByteArrayView bytes, const DecodedText& usual)
{
    // Plain valid UTF-8 is taken as it reads, without asking the detector
    // (so opening such a file never loads it); seven-bit encodings that
    // look like ASCII still are.
    const bool plainUtf8 =
        (usual.encoding.kind() == TextEncoding::Utf8 || usual.encoding.kind() == TextEncoding::Utf8WithBom) &&
        implausibleCharacters(usual.text) == 0 && !bytes.contains(QByteArrayView("~{"));
    // Empty bytes give nothing to detect, so no offer is made. Any other file goes to the
    // detector: one that is not UTF-8, one with a single implausible character, or one containing
    // "~{". offeredEncoding then decides between the usual reading and the detector's guess.
    if (plainUtf8 || bytes.isEmpty())
        return std::nullopt;
    return offeredEncoding(bytes, usual, detectEncoding(bytes));
}

bool TextBoardFrame::reopenDocument(TextDocument* document, const QString& name)
{
    const std::optional<EncodingEntry> entry = findEncoding(name);
    if (!document || !entry)
        return false;
    // A document with no path has nothing on disk to read again; its text is left untouched.
    if (document->path().isEmpty()) {
        showNote(tr("“%1”没有文件，不能重新打开").arg(document->windowTitle()));
        return false;
    }
    // With Save, the edits reach the file before it is read back; if that save fails, nothing is
    // reopened. With Don't save, the edits are lost, because the file's text replaces them below.
    if (document->isModified()) {
        const core::SaveAnswer answer =
            core::askSave(this, core::documentSaveQuestion(document->windowTitle()));
        if (answer == core::SaveAnswer::Cancel || (answer == core::SaveAnswer::Save && !save(document)))
            return false;
    }
    QFile file(document->path());
    if (!file.open(QIODevice::ReadOnly)) {
        showNote(tr("未能读取：%1（%2）").arg(document->path(), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const TextEncoding encoding = encodingOfName(entry->name, bytes);
    // Only an exact decoding is accepted. A single byte outside the encoding leaves the document,
    // its encoding and its modified flag as they were.
    std::optional<QString> text = decodeExactly(bytes, encoding);
    if (!text) {
        showNote(tr("不能按 %1 重新打开：文件中有此编码以外的字节").arg(entry->name));
        return false;
    }
    // The user has now chosen an encoding, so the offer is withdrawn. holdsFile becomes true even
    // for a document whose first read failed, so a later Save writes back to this path instead of
    // asking for a name. The text now matches the file, so the document is marked unmodified.
    document->hideEncodingOffer();
    document->setFileText(DecodedText{std::move(*text), encoding});
    document->setHoldsFile(true);
    document->text()->document()->setModified(false);
    showNote(QString());
    return true;
}

bool TextBoardFrame::settleEncoding(TextDocument* document)
{
    // No unwritable character means the save goes ahead without a question.
    const std::optional<qsizetype> at = document->firstUnwritable();
    if (!at)
        return true;
    const QString raw = document->text()->document()->toRawText();
    // A high surrogate starts a pair, so the whole character is shown: for example, an emoji at
    // index 5 gives raw.mid(5, 2), not half of it. The message counts from 1, so it says character
    // 6.
    const QString character = raw.mid(*at, raw[*at].isHighSurrogate() ? 2 : 1);
    QMessageBox box(QMessageBox::Warning, tr("Torvane 文本编辑器"),
                    tr("“%1”含有 %2 编码不能保存的字符“%3”（第 %4 个字符）。\n"
                       "改为以 UTF-8 保存，还是取消？")
                        .arg(document->windowTitle(), encodingName(document->encoding()), character)
                        .arg(*at + 1),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("askencoding"));
    box.setAccessibleName(tr("编码不能保存的字符"));
    QPushButton* utf8 = box.addButton(tr("以 UTF-8 保存(&U)"), QMessageBox::AcceptRole);
    utf8->setObjectName(QStringLiteral("askencoding_utf8"));
    QPushButton* cancel = box.addButton(tr("取消"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("askencoding_cancel"));
    // Cancel is both the default and the escape button, so Enter or Esc never switches the
    // encoding.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Closing the box in any other way than the UTF-8 button counts as a cancel, and the note says
    // which character blocked the save.
    if (box.clickedButton() != utf8) {
        showNote(tr("未保存：%1 不能保存“%2”").arg(encodingName(document->encoding()), character));
        return false;
    }
    // The encoding changes on the document itself, not only for this write, and it stays UTF-8
    // even if the write that follows fails.
    document->setEncoding(TextEncoding::Utf8);
    return true;
}

void TextBoardFrame::showEncoding()
{
    TextDocument* document = activeDocument();
    // With no active document the field is blank. Its accessible name is built from the text just
    // set, so screen readers hear the same encoding.
    encodingStatus_->setText(document ? encodingName(document->encoding()) : QString());
    encodingStatus_->setAccessibleName(tr("编码 %1").arg(encodingStatus_->text()));
}

} // namespace editor
