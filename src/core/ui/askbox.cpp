/*
 * Builds the modal message boxes that ask whether to save a document and whether to restore
 * abandoned work, and turns the clicked button into an answer. The words of each question come
 * through QCoreApplication::translate in the core::AskBox context. Object names on every box and
 * button let tools find them.
 */
#include "core/ui/askbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace core {

SaveQuestion documentSaveQuestion(const QString& name)
{
    // %1 takes the document's name, and the question starts on a second line.
    return {QCoreApplication::translate("core::AskBox", "Torvane 文本编辑器"),
            QCoreApplication::translate("core::AskBox", "“%1”已修改，尚未保存。\n是否保存更改？").arg(name),
            QCoreApplication::translate("core::AskBox", "保存(&S)"),
            QCoreApplication::translate("core::AskBox", "不保存(&N)"),
            QCoreApplication::translate("core::AskBox", "取消")};
}

SaveQuestion drawingSaveQuestion()
{
    return {QCoreApplication::translate("core::AskBox", "Palette"),
            QCoreApplication::translate("core::AskBox",
                                        "The drawing has changes that are not saved.\nSave them?"),
            QCoreApplication::translate("core::AskBox", "&Save..."),
            QCoreApplication::translate("core::AskBox", "&Don't Save"),
            QCoreApplication::translate("core::AskBox", "Cancel")};
}

SaveAnswer askSave(QWidget* parent, const SaveQuestion& question)
{
    // NoButton, so only the three buttons added below appear.
    QMessageBox box(QMessageBox::Warning, question.caption, question.text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("asksave"));
    box.setAccessibleName(question.caption);
    box.setAccessibleDescription(question.text);
    QPushButton* save = box.addButton(question.save, QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("asksave_save"));
    QPushButton* discard = box.addButton(question.discard, QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("asksave_discard"));
    QPushButton* cancel = box.addButton(question.cancel, QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("asksave_cancel"));
    box.setDefaultButton(save);
    // Escape, and closing the box, go to Cancel. Any click that is neither Save nor Discard falls
    // through to Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

std::optional<bool> askRestore(QWidget* parent, const QString& what)
{
    // The caption is fixed and not translated.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Torvane"),
                    QCoreApplication::translate(
                        "core::AskBox",
                        "Torvane did not end properly last time. This unsaved work was kept:\n\n%1\n\n"
                        "Restore it now? Delete removes it for good.")
                        .arg(what),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("askrestore"));
    box.setAccessibleName(QCoreApplication::translate("core::AskBox", "Restore unsaved work"));
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("core::AskBox", "&Restore"), QMessageBox::ActionRole);
    yes->setObjectName(QStringLiteral("askrestore_yes"));
    QPushButton* no =
        box.addButton(QCoreApplication::translate("core::AskBox", "&Delete"), QMessageBox::ActionRole);
    no->setObjectName(QStringLiteral("askrestore_no"));
    // Both buttons have ActionRole and no escape button is set, so closing the box matches neither
    // button and gives nothing.
    box.setDefaultButton(yes);
    box.exec();
    if (box.clickedButton() == yes)
        return true;
    if (box.clickedButton() == no)
        return false;
    return std::nullopt;
}

} // namespace core
