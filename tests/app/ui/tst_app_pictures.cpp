// Pictures in the windows: hostile files chosen by the user leave what the
// drawing board and the main window show unchanged; at 100 % scaling the
// windows show the pictures themselves (at 200 %: tst_app_pictures_hidpi).
#include "../../core/ui/hostilepictures.h"
#include "../../support/answerbox.h"
#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "core/ui/filedialog.h"
#include "options/logic/settings.h"
#include "options/ui/optionsdialog.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"
#include "shownpictures.h"

#include <QAction>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace hostile;

Q_DECLARE_METATYPE(QByteArray)

class HostilePicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder_.isValid());
        core::FileDialog::setChooserForTesting([this](core::FileDialog::Mode, const core::FileDialog&) {
            return std::optional<QString>(answer_);
        });
    }
    void cleanup() { core::FileDialog::setChooserForTesting({}); }

    // State: a board showing an opened picture.
    // Action: Open a hostile file. Expected: the same board, and a note saying so.
    void drawingBoardKeepsItsPicture_data() { hostileRows(); }
    void drawingBoardKeepsItsPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        options::Settings settings;
        palette::PaletteWindow window(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        answer_ = write(folder_, QStringLiteral("good.png"), encode(sample(200, 150), "png"));
        window.findChild<QAction*>(QStringLiteral("open"))->trigger();
        const QImage before = window.board()->picture();
        QCOMPARE(before.pixelColor(10, 10), QColor(Qt::red)); // the good picture is shown
        QVERIFY(window.statusBar()->currentMessage().isEmpty());

        answer_ = write(folder_, name, bytes);
        // The opened picture is not saved: the board asks before it opens another.
        testsupport::BoxAnswerer boxes;
        boxes.queue("asksave_discard");
        window.findChild<QAction*>(QStringLiteral("open"))->trigger();
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(window.board()->picture(), before);
        QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("Could not open")));
    }

    // State: the main window with its background. Action: choose a hostile file
    // as the background in the options dialog and Save. Expected: the same
    // background; the dialog still records the path and closes.
    void mainWindowKeepsItsBackground_data() { hostileRows(); }
    void mainWindowKeepsItsBackground()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        app::ToolWindows tools;
        QPointer<app::MainWindow> window = new app::MainWindow(tools);
        window->load();
        window->show();
        const auto* client = window->findChild<QWidget*>(QStringLiteral("client"));
        const QImage before = client->palette().brush(QPalette::Window).texture().toImage();
        QVERIFY(!before.isNull());

        answer_ = write(folder_, name, bytes);
        window->optionss();
        QPointer<options::OptionsDialog> dialog = &tools.optionsDialog();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("gotobackgroundpicture")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("save")), Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(tools.settings().mainmenu_backgroundpicture, answer_);
        QCOMPARE(client->palette().brush(QPalette::Window).texture().toImage(), before);

        // A good picture chosen next is applied as before.
        answer_ = write(folder_, QStringLiteral("good.jpg"), encode(sample(200, 150), "jpg"));
        window->optionss();
        dialog = &tools.optionsDialog();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("gotobackgroundpicture")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("save")), Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(client->palette().brush(QPalette::Window).texture().size(), QSize(200, 150));
        delete window;
    }

private:
    static void hostileRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("PNG claiming 100000 x 100000") << "huge.png" << pngClaiming(100000, 100000);
        QTest::newRow("BMP claiming 100000 x 100000") << "huge.bmp" << bmpClaiming(100000, 100000);
        QTest::newRow("truncated JPEG") << "cut.jpg" << cut(encode(sample(400, 300), "jpg"), 0.6);
        QTest::newRow("text file renamed .jpg") << "notes.jpg" << QByteArray("just some words\r\n");
    }

    QTemporaryDir folder_;
    QString answer_;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    HostilePicturesTest hostile;
    ShownPicturesTest shown(1);
    int failures = QTest::qExec(&hostile, argc, argv);
    failures += QTest::qExec(&shown, argc, argv);
    return failures;
}

#include "moc_shownpictures.cpp"
#include "tst_app_pictures.moc"
