#pragma once
// frmsearch, the find and replace dialog: modeless, without title-bar
// buttons, with a find tab and a replace tab. Every command searches the
// frame's active document at the moment it runs.
#include "editor/logic/search.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
#include <QPlainTextEdit>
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

    // The comparison the two option boxes choose.
    SearchOptions options() const;
    // "3 of 12" after a Find next that found a match; empty otherwise.
    QString matchCount() const;
    // The document whose matches are highlighted, with how many are.
    QPlainTextEdit* highlightedText() const { return highlighted_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new interface language sets every caption again.
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void retranslate();
    // The comparison's options stand right of the tabs, as wide as their captions.
    void placeOptions();
    // Shows the outcome's message, makes its change or selection in `txt`,
    // and moves the focus where it says.
    void present(const SearchOutcome& outcome, QPlainTextEdit* txt);
    void focusDialog();
    // Marks every match of the search text in the active document (and no
    // longer in the one marked before); clears the marks with `clear`.
    void highlightMatches(bool clear = false);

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
    QCheckBox* matchcase = nullptr;
    QCheckBox* wholewords = nullptr;
    QLabel* matchcount = nullptr;
    QPointer<QPlainTextEdit> highlighted_;
    SearchMessage shownMessage_ = SearchMessage::None;
};

} // namespace editor
