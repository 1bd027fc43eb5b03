#include "core/ui/askbox.h"

#include <QMessageBox>
#include <QPushButton>

namespace core {

SaveQuestion documentSaveQuestion(const QString& name)
{
    return {QStringLiteral("Torvane 文本编辑器"),
            QStringLiteral("“%1”已修改，尚未保存。\n是否保存更改？").arg(name), QStringLiteral("保存(&S)"),
            QStringLiteral("不保存(&N)"), QStringLiteral("取消")};
}

SaveQuestion drawingSaveQuestion()
{
    return {QStringLiteral("Palette"),
            QStringLiteral("The drawing has changes that are not saved.\nSave them?"),
            QStringLiteral("&Save..."), QStringLiteral("&Don't Save"), QStringLiteral("Cancel")};
}

SaveAnswer askSave(QWidget* parent, const SaveQuestion& question)
{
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
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Torvane"),
        QStringLiteral("Torvane did not end properly last time. This unsaved work was kept:\n\n%1\n\n"
                       "Restore it now? Delete removes it for good.")
            .arg(what),
        QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("askrestore"));
    box.setAccessibleName(QStringLiteral("Restore unsaved work"));
    QPushButton* yes = box.addButton(QStringLiteral("&Restore"), QMessageBox::ActionRole);
    yes->setObjectName(QStringLiteral("askrestore_yes"));
    QPushButton* no = box.addButton(QStringLiteral("&Delete"), QMessageBox::ActionRole);
    no->setObjectName(QStringLiteral("askrestore_no"));
    box.setDefaultButton(yes);
    box.exec();
    if (box.clickedButton() == yes)
        return true;
    if (box.clickedButton() == no)
        return false;
    return std::nullopt;
}

} // namespace core
