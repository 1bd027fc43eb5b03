#pragma once
// frmlanguage ("文字格式设置"): the theme, font name, style and size of the
// editor's documents. "保存并退出" applies the choice to every open document
// and keeps it in the store; "取消" leaves both alone.
#include "editor/logic/textformat.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace options {
class DialogOpenings;
}

namespace editor {

class FormatDialog : public QWidget {
    Q_OBJECT
public:
    FormatDialog(TextFormat& store, options::DialogOpenings& openings, QWidget* parent = nullptr);

    // One opening of the dialog: counts it among the settings dialogs'
    // openings and fills the controls (defaults at the first opening of the
    // run, the store otherwise), then shows the dialog.
    void openDialog();

    // What the controls hold now.
    FormatChoice choice() const;

    // "保存并退出": reports the look for the documents, stores the choice and
    // closes.
    void saveAndClose();
    // "取消": closes; at the first opening of the run the store keeps the
    // offered name and size.
    void cancelAndClose();

Q_SIGNALS:
    // Every open document takes this look.
    void saved(const editor::TextLook& look);

protected:
    // A new interface language sets every caption again.
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void retranslateThemes();
    void narrowCaptions();
    void fill(const FormatFill& fill);

    TextFormat& store_;
    options::DialogOpenings& openings_;

    QLabel* Label1 = nullptr;
    QComboBox* combostyle = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* combofontname = nullptr;
    std::array<QCheckBox*, 3> checkfontstyle{};
    QLabel* Label3 = nullptr;
    QComboBox* combofontsize = nullptr;
    QPushButton* saveandquit = nullptr;
    QPushButton* cancel = nullptr;
};

} // namespace editor
