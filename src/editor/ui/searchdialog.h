#pragma once
// frmsearch, the find and replace dialog: modeless, without title-bar
// buttons, with a find tab and a replace tab. Every command searches the
// frame's active document at the moment it runs.
#include "editor/logic/search.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace editor {

// The tabs of `ts`, in their order.
enum class SearchTab { Find = 0, Replace = 1 };

class SearchDialog : public QWidget {
    Q_OBJECT
public:
    // `state` keeps `lastfound`, which starts at 0 with every new dialog.
    SearchDialog(QWidget* frame, std::function<QPlainTextEdit*()> activeText, SearchState& state);

    // A click on a tab: caption and controls of that tab, the message line cleared.
    void ts_Click(SearchTab tab);

    // cmdsearchnext, cmdsearchchange, cmdsearchchangeall, cmdexit.
    void findNext();
    void replace();
    void replaceAll();
    void cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    // Shows the outcome's message, makes its change or selection in `txt`,
    // and moves the focus where it says.
    void present(const SearchOutcome& outcome, QPlainTextEdit* txt);
    void focusDialog();

    std::function<QPlainTextEdit*()> activeText_;
    SearchState& state_;

    QTabBar* ts = nullptr;
    QLabel* Text1 = nullptr;
    QLineEdit* starget = nullptr;
    QLabel* Text2 = nullptr;
    QLineEdit* ctarget = nullptr;
    QPushButton* cmdsearchnext = nullptr;
    QPushButton* cmdsearchchange = nullptr;
    QPushButton* cmdsearchchangeall = nullptr;
    QPushButton* cmdexit = nullptr;
    QLabel* labelv = nullptr;
};

} // namespace editor
