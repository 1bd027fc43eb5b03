#pragma once
// The calculator's school mode as the window shows it: the angle unit and the
// memory mark, the expression line `expr`, the answer with its other form
// beside it, the keys (each putting its token at the caret) and the tape with
// its commands. Every rule lives in SchoolSession and the key table; this
// panel binds them to widgets.
#include "calculator/logic/school.h"
#include "calculator/logic/schoolkeys.h"

#include <QWidget>
#include <map>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace calculator {

class ShownLabel;

class SchoolPanel : public QWidget {
    Q_OBJECT
public:
    SchoolPanel(SchoolSession& session, const options::Settings& settings, QWidget* parent = nullptr);

    // "=": evaluates the expression line.
    void evaluate();
    // S⇔D.
    void toggleExact();
    // Copy: the selected lines of the tape while it has the focus, the
    // selection of the expression line, or else the answer shown.
    QString copyText() const;
    // Puts `text` at the caret of the expression line (a paste).
    void insertText(const QString& text);
    // AC: empties the expression line and the answer.
    void clearAll();
    // savetape: the tape as text, saved through the file dialog.
    void saveTape();
    // The whole tape as text (for tapetoeditor).
    QString tapeText() const;
    // A key typed anywhere in the panel (or the window around it) that the
    // focused control did not take; true when it was used.
    bool takeKey(QKeyEvent* event);
    // Shows the stored angle unit (the settings store does not say when it changes).
    void showAngleUnit();
    // Gives the focus to the expression line.
    void focusExpression();

Q_SIGNALS:
    void tapeToEditorRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createKeys();
    void createTape();
    void press(const SchoolKey& key);
    void insertToken(const QString& token);
    void applyEdit(const QString& text, int caret);
    void showOutcome(const SchoolOutcome& outcome, const QString& text);
    void showResult(const SchoolResult& result);
    void showError(const SchoolError& error, const QString& text);
    void showNote(const QString& note);
    void addTapeLine(const TapeLine& line);
    void memory(SchoolAction action);
    void showMemory();
    // Puts a tape line back: its expression, or (`result`) its result at the caret.
    void takeFromTape(QListWidgetItem* item, bool result);
    void say(const QString& text);

    SchoolSession& session_;
    const options::Settings& settings_;
    // What the answer area shows now.
    std::optional<SchoolResult> shownResult_;
    // The expression line holds the expression of the answer shown.
    bool lineAnswered_ = false;
    // The expression and place of the error shown, to mark it again in a new language.
    QString shownError_;
    QString shownErrorMessage_;
    int shownErrorPosition_ = 0;
    int shownErrorLength_ = 0;

    ShownLabel* angleunit = nullptr;
    QLabel* memoryindicator = nullptr;
    QLineEdit* expr = nullptr;
    ShownLabel* schoolanswer = nullptr;
    ShownLabel* schoolbeside = nullptr;
    QListWidget* tape = nullptr;
    QPushButton* copytape = nullptr;
    QPushButton* savetape = nullptr;
    QPushButton* tapetoeditor = nullptr;
    std::map<const SchoolKey*, QPushButton*> buttons_;
};

} // namespace calculator
