// A random user of every window, on a real X server, with a fixed seed per
// row; and the action lists of every finding it ever made, replayed.
//
// Environment, for long campaigns (scripts/random-user.sh):
//   TORVANE_RANDOM_SEED, TORVANE_RANDOM_ACTIONS  one campaign instead of the rows
//   TORVANE_RANDOM_CLIPBOARD  empty (default), text or picture at the start
//   TORVANE_RANDOM_LOG        a file that receives every action as it runs
//   TORVANE_RANDOM_REPLAY     a file of action lines to perform instead
#include "support_desktop.h"
#include "support_randomuser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

using desktoptest::Clipboard;
using desktoptest::RandomUser;

namespace {

// Writes each line to the log file, flushed, so that a crash leaves it.
class ActionLog {
public:
    ActionLog()
    {
        const QString path = qEnvironmentVariable("TORVANE_RANDOM_LOG");
        if (!path.isEmpty()) {
            file_ = std::make_unique<QFile>(path);
            if (!file_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
                file_.reset();
        }
    }
    void add(const QString& line)
    {
        if (file_) {
            file_->write(line.toUtf8() + '\n');
            file_->flush();
        }
    }

private:
    std::unique_ptr<QFile> file_;
};

// Runs `ask` when the watched window is about to close.
class CloseQuestion : public QObject {
public:
    explicit CloseQuestion(std::function<void(QCloseEvent*)> ask) : ask_(std::move(ask)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        ask_(static_cast<QCloseEvent*>(event));
        return true;
    }

private:
    std::function<void(QCloseEvent*)> ask_;
};

Clipboard clipboardNamed(const QString& name)
{
    if (name == QStringLiteral("text"))
        return Clipboard::Text;
    if (name == QStringLiteral("picture"))
        return Clipboard::Picture;
    return Clipboard::NoOwner;
}

// A step that takes longer than this is a hang.
constexpr qint64 stepLimitMs = 30000;

} // namespace

class RandomUserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(desktoptest::onRealDisplay(), "runs on an X server (tests/support/run-on-xvfb.sh)");
        QVERIFY(home_.isValid());
        desktoptest::pointUserFoldersAt(home_.path());
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanup() { desktoptest::closeAll(); }

    void campaign_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("actions");
        QTest::addColumn<Clipboard>("clipboard");
        if (qEnvironmentVariableIsSet("TORVANE_RANDOM_REPLAY"))
            return;
        if (qEnvironmentVariableIsSet("TORVANE_RANDOM_SEED")) {
            QTest::newRow("campaign") << quint32(qEnvironmentVariableIntValue("TORVANE_RANDOM_SEED"))
                                      << qMax(1, qEnvironmentVariableIntValue("TORVANE_RANDOM_ACTIONS"))
                                      << clipboardNamed(qEnvironmentVariable("TORVANE_RANDOM_CLIPBOARD"));
            return;
        }
        // The first row meets the fresh server's ownerless clipboard.
        QTest::newRow("seed 1, no clipboard owner") << 1u << 1500 << Clipboard::NoOwner;
        QTest::newRow("seed 2, text") << 2u << 1500 << Clipboard::Text;
        QTest::newRow("seed 3, a picture") << 3u << 1500 << Clipboard::Picture;
        QTest::newRow("seed 4, owner gone") << 4u << 1500 << Clipboard::NoOwner;
    }
    void campaign()
    {
        QFETCH(quint32, seed);
        QFETCH(int, actions);
        QFETCH(Clipboard, clipboard);
        desktoptest::setClipboard(clipboard, QStringLiteral("12.5"), QStringLiteral("三角形"));
        ActionLog log;
        log.add(QStringLiteral("# seed %1").arg(seed));
        QElapsedTimer clock;
        clock.start();
        // A step that never returns ends the run, so that a campaign reports it
        // (the log holds the actions up to it).
        std::atomic<int> steps = 0;
        std::atomic<bool> over = false;
        std::thread watchdog([&] {
            int seen = -1;
            auto since = std::chrono::steady_clock::now();
            while (!over) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const auto now = std::chrono::steady_clock::now();
                if (steps != seen) {
                    seen = steps;
                    since = now;
                } else if (now - since > std::chrono::milliseconds(stepLimitMs)) {
                    std::fprintf(stderr, "random user: step %d of seed %u hung\n", seen + 1, seed);
                    std::abort();
                }
            }
        });
        {
            RandomUser user(seed, [&log](const QString& line) { log.add(line); });
            for (int i = 0; i < actions; ++i, ++steps)
                user.step();
        }
        over = true;
        watchdog.join();
        const double seconds = qMax(0.001, clock.elapsed() / 1000.0);
        qInfo("seed %u: %d actions in %.1f s, %.1f actions per second", seed, actions, seconds,
              actions / seconds);
    }

    // Every finding of the random user, as the shortest list of actions that
    // showed it.
    void regressions_data()
    {
        QTest::addColumn<QStringList>("lines");
        if (const QString path = qEnvironmentVariable("TORVANE_RANDOM_REPLAY"); !path.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            QStringList lines;
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty() && !line.startsWith('#'))
                    lines << QString::fromUtf8(line);
            QTest::newRow("replay") << lines;
            return;
        }
        const auto row = [](const char* name, std::initializer_list<const char*> lines) {
            QStringList list;
            for (const char* line : lines)
                list << QString::fromUtf8(line);
            QTest::newRow(name) << list;
        };
        // Seed 101: the editor's paste command with nobody owning the clipboard
        // ended the suite inside Qt's text control.
        row("paste from an ownerless clipboard",
            {"main", "trigger frmmain textboard#0", "trigger mdifrmtextboard new#0", "clipboard empty",
             "trigger mdifrmtextboard paste#0"});
        // Seed 1007: dragging a selection out of a box starts a drag that waits
        // for the real pointer; the user lets go, or presses Escape.
        const std::pair<const char*, const char*> endings[] = {{"drag a selection, let go", "answer drop"},
                                                               {"drag a selection, Escape", "answer escape"}};
        // The geometry working window follows the calculations while the
        // user types, calculates, clears and chooses its unit.
        row("working window beside the calculator",
            {"main", "trigger frmmain working#0", "set frmmain/client/Text(0) 1e308",
             "trigger frmmain calculate#0", "click frmWorking/units L 5 5", "escape",
             "set frmmain/client/Text(0) -0", "trigger frmmain calculate#0", "trigger frmmain clear#0",
             "trigger frmmain calculate#0"});
        // The calculator's school mode: an exact answer beyond the range of a
        // double ended the suite; going on from it, to the memory and back
        // to the pocket calculator.
        row("school mode answer beyond a double",
            {"main", "trigger frmmain calculator#0", "trigger frmCalculator schoolmode#0",
             "set frmCalculator/schoolpanel/expr 1000%21", "key frmCalculator/schoolpanel/expr Return",
             "set frmCalculator/schoolpanel/expr Ans%2B1", "key frmCalculator/schoolpanel/expr Return",
             "click frmCalculator/schoolpanel/memplus L 5 5", "trigger frmCalculator toggleexact#0",
             "trigger frmCalculator tapetoeditor#0", "trigger frmCalculator schoolmode#0"});
        for (const auto& [name, answer] : endings)
            row(name,
                {"main", "trigger frmmain fgc#0", "set frmFG/client/setdata abc",
                 "drag frmFG/client/setdata L 1 5 60 5", "drag frmFG/client/setdata L 7 5 62 19", answer});
    }
    void regressions()
    {
        QFETCH(QStringList, lines);
        QStringList performed;
        RandomUser user(0, [&performed](const QString& line) { performed << line; });
        user.replay(lines);
        // Each recorded answer was asked for again, and given.
        const QStringList answers = lines.filter(QRegularExpression(QStringLiteral("^answer ")));
        QCOMPARE(performed.filter(QRegularExpression(QStringLiteral("^answer "))).mid(0, answers.size()),
                 answers);
    }

    // A window that asks in a modal box running its own event loop (as a
    // question before discarding work does) is answered, as recorded, and
    // the user goes on.
    void answersBoxesThatWaitForAnAnswer()
    {
        QWidget asker;
        asker.setObjectName(QStringLiteral("asker"));
        int answered = -1;
        auto* ask = new QAction(&asker);
        ask->setObjectName(QStringLiteral("ask"));
        connect(ask, &QAction::triggered, &asker, [&] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("asker"), QStringLiteral("Save?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &asker);
            box.exec();
            answered = box.buttons().indexOf(box.clickedButton());
        });
        asker.addAction(ask);
        asker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asker));
        QStringList lines;
        RandomUser user(0, [&lines](const QString& line) { lines << line; });
        user.replay({QStringLiteral("trigger asker ask#0"), QStringLiteral("answer 1")});
        QCOMPARE(answered, 1);
        QCOMPARE(lines, QStringList({QStringLiteral("trigger asker ask#0"), QStringLiteral("answer 1")}));

        // Left to itself, the user answers every time and never blocks.
        RandomUser random(7, {});
        for (int i = 0; i < 200; ++i)
            random.step();
        asker.close();
    }

    // Closing everything at the end of a test answers a question before
    // discarding work with "discard".
    void closingEverythingDiscards()
    {
        QWidget asker;
        QMessageBox::StandardButton answered = QMessageBox::NoButton;
        CloseQuestion question([&](QCloseEvent* event) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("asker"), QStringLiteral("Save?"),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &asker);
            box.exec();
            answered = box.standardButton(box.clickedButton());
            event->setAccepted(answered == QMessageBox::Discard);
        });
        asker.installEventFilter(&question);
        asker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asker));
        QVERIFY(desktoptest::closeAll());
        QCOMPARE(answered, QMessageBox::Discard);
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(RandomUserTest)
#include "tst_random_user.moc"
