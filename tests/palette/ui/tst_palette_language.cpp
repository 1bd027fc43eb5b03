// frmPalette in each interface language: the captions follow, the drawing,
// its undo history, the chosen tool and the paper stay.
#include "core/ui/translation.h"
#include "languagecheck.h"
#include "options/logic/settings.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolBar>

using palette::PaletteWindow;

// Each test starts from a window built on default settings, and cleanup returns the interface to
// the default language so that the next test sees the designed captions.
class PaletteLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void switchingKeepsTheDrawing();

private:
    // Delivers one synthetic mouse event straight to the board, with the global position mapped
    // from the local point. The window's event queue is skipped, so the effect is there once the
    // call returns.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        palette::Board* board = window_->board();
        QMouseEvent event(type, QPointF(at), board->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(board, &event);
    }

    options::Settings store_;
    QPointer<PaletteWindow> window_;
};

void PaletteLanguageTest::init()
{
    store_ = {};
    window_ = new PaletteWindow(store_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PaletteLanguageTest::cleanup()
{
    // An empty language name restores the default captions. This runs before the window is
    // deleted, while the window still exists.
    core::setInterfaceLanguage(QString());
    delete window_;
}

void PaletteLanguageTest::captionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("penButton");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Pen");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << QStringLiteral("画笔");
}

void PaletteLanguageTest::captionsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, penButton);
    // These are the captions as built in the default language, kept so that the switch back can be
    // compared exactly, order included.
    const QStringList designed = languagetest::captions(window_);
    // The returned count must be above zero, so a language that yields nothing fails here rather
    // than later in the caption checks.
    QVERIFY(core::setInterfaceLanguage(language) > 0);
    // Words in this set are allowed to read the same after the switch.
    const QSet<QString> kept = {QStringLiteral("JPEG"), QStringLiteral("BMP"), QStringLiteral("PNG"),
                                QStringLiteral("Torvane")};
    // Each problem found after the switch is one entry, and the entries are joined one per line
    // into the failure text.
    const QStringList faults = languagetest::languageFaults(window_, language, kept);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The drawing bar's keys show and are named by the caption without its access key.
    QWidget* pen = window_->findChild<QWidget*>(QStringLiteral("toolpenbutton"));
    // The accessible name is compared with the bare caption, for example "Pen", with no access-key
    // marker.
    QCOMPARE(pen->accessibleName(), penButton);
    core::setInterfaceLanguage(QString());
    QCOMPARE(languagetest::captions(window_), designed);
}

// State: a line drawn with the circle tool chosen and squared paper shown.
// Action: switch to Chinese and back. Expected: the picture, the undo step,
// the tool and the paper are as they were.
void PaletteLanguageTest::switchingKeepsTheDrawing()
{
    // The stroke is a buttonless move to place the pointer, a press at (20,20), eight held moves
    // adding (10,5) each, and a release at the last point, (100,60).
    send(QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        send(QEvent::MouseMove, QPoint(20 + 10 * i, 20 + 5 * i), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {100, 60}, Qt::LeftButton, Qt::NoButton);
    // The tool and paper change only after the stroke, so the recorded picture and undo step
    // belong to the stroke made with the starting tool.
    window_->findChild<QAction*>(QStringLiteral("toolcircle"))->trigger();
    window_->findChild<QAction*>(QStringLiteral("gridpaper"))->trigger();
    const QImage drawn = window_->board()->picture();
    QVERIFY(window_->board()->canUndo());

    QVERIFY(core::setInterfaceLanguage(QStringLiteral("zh_CN")) > 0);
    // In Chinese the picture, undo step, tool and paper must be unchanged. The grid-size caption
    // confirms that the switch reached the menus.
    QCOMPARE(window_->board()->picture(), drawn);
    QVERIFY(window_->board()->canUndo());
    QCOMPARE(window_->board()->tool(), palette::Tool::Circle);
    QVERIFY(window_->board()->paper().shown);
    QVERIFY(window_->findChild<QAction*>(QStringLiteral("toolcircle"))->isChecked());
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("gridsize20"))->text(),
             QStringLiteral("方格边长 20 像素"));

    core::setInterfaceLanguage(QString());
    QCOMPARE(window_->board()->picture(), drawn);
    // After switching back, the circle action reads in English again, with its access key in
    // parentheses.
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("toolcircle"))->text(),
             QStringLiteral("Circle(&C)"));
}

QTEST_MAIN(PaletteLanguageTest)
#include "tst_palette_language.moc"
