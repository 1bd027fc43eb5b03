#pragma once
// A random user of the whole suite. Each step looks at the windows that are
// open, picks an action with the generator (a click, typed or set text, a
// key, a menu command, a list choice, a drag, Escape, closing or reopening a
// tool, another program taking or dropping the clipboard) and performs it
// with real events. Every action is written as one line, so that a run can
// be replayed exactly from its lines and a finding cut down to the few
// actions that show it. Nothing that would reach a printer is touched; file
// dialogs are answered with names in a folder of the run's own.
//
// Line forms (texts percent-encoded; paths are window/child/child..., a
// segment being an object name or class name with #n for the n-th alike):
//   click <path> <L|R|M|D> <x> <y>       type <path> <text>
//   set <path> <text>                    key <path> <key sequence>
//   trigger <window> <action>#<n>        choose <path> <index>
//   drag <path> <L|R> <x1> <y1> <x2> <y2>
//   escape                               close <window>
//   item <n>                             (the n-th item of the open menu)
//   main                                 (reopens the main window)
//   clipboard <empty|text|picture> <text> (another program takes the
//                                         clipboard, or its owner ends)
//   answer <button index | escape | drop | file name | cancel>
// "answer" lines record how a modal window that an action opened inside its
// own event loop, a drag waiting for the button to come up, or a file dialog
// was answered; in a replay they answer the same way.
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace app {
class MainWindow;
class ToolWindows;
} // namespace app

namespace desktoptest {

class RandomUser {
public:
    // `record` receives every line as it is performed (before it runs, so a
    // crash leaves the line that caused it last).
    RandomUser(quint32 seed, std::function<void(const QString&)> record);
    ~RandomUser();
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    // Picks one action and performs it; returns its line.
    QString step();
    // Performs the recorded lines in order (answers included).
    void replay(const QStringList& lines);
    // Closes every window; the suite goes with the user.
    void finish();

    // The texts a hostile user types.
    static const QStringList& hostileTexts();

private:
    void perform(const QString& line);
    QString pick();
    void ensureMainWindow();
    QString note(const QString& line);             // records a line and returns it
    QString answerFor(const QStringList& options); // consumes a replayed answer or picks one
    void answerModal();                            // from the timer, inside nested event loops

    QRandomGenerator random_;
    std::function<void(const QString&)> record_;
    std::unique_ptr<app::ToolWindows> tools_;
    QPointer<app::MainWindow> main_;
    QTemporaryDir files_;
    QTimer* answerer_ = nullptr;
    QPointer<QWidget> answered_; // the window last answered
    QStringList replayedAnswers_;
    bool replaying_ = false;
    int depth_ = 0;        // actions under way (an answer is due only inside one)
    int waitingTicks_ = 0; // answerer ticks in a row that found nothing waiting to be answered
};

} // namespace desktoptest
