// frmPalette's Save As where the file cannot be written: a read-only file, a
// read-only folder, a full file system, a folder at the name. The old file
// stays as it was, the status bar says so, and the drawing stays.
#include "core/ui/filedialog.h"
#include "options/logic/settings.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"
#include "savefaults.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using palette::PaletteWindow;
using testsupport::FaultySite;
using testsupport::SaveFault;

// Registers SaveFault with Qt's metatype system so that QFETCH can read the fault column of each
// data row.
Q_DECLARE_METATYPE(SaveFault)

class PaletteFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void failedSaveKeepsFileAndDrawing_data();
    void failedSaveKeepsFileAndDrawing();

private:
    void drag(QPoint from, QPoint to);

    options::Settings store_;
    QPointer<PaletteWindow> window_;
    // This is the path the stubbed chooser gives back for a Save request. An empty optional stands
    // for a cancelled dialog.
    std::optional<QString> answer_;
};

void PaletteFaultsTest::init()
{
    store_ = {};
    answer_.reset();
    // Every file dialog is answered here, so no real dialog opens: Save requests get the current
    // answer_, and any other mode reads as a cancel. The lambda captures this, so cleanup resets
    // the chooser to empty.
    core::FileDialog::setChooserForTesting(
        [this](core::FileDialog::Mode mode, const core::FileDialog&) -> std::optional<QString> {
            return mode == core::FileDialog::Mode::Save ? answer_ : std::nullopt;
        });
    window_ = new PaletteWindow(store_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PaletteFaultsTest::cleanup()
{
    // window_ is a QPointer, so if the window is already destroyed it reads null and the delete
    // does nothing.
    delete window_;
    core::FileDialog::setChooserForTesting({});
}

// Sends only mouse-move events: one without a button places the pointer, then ten held moves step
// evenly towards `to`. For example, from (30,30) to (120,80) each step adds (9,5), so the first
// held move lands at (39,35).
void PaletteFaultsTest::drag(QPoint from, QPoint to)
{
    QWidget* board = window_->board();
    const auto move = [board](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)), Qt::NoButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(board, &event);
    };
    move(from, Qt::NoButton);
    for (int i = 1; i <= 10; ++i)
        move(from + (to - from) * i / 10, Qt::LeftButton);
}

void PaletteFaultsTest::failedSaveKeepsFileAndDrawing_data()
{
    testsupport::addSaveFaultRows();
}

void PaletteFaultsTest::failedSaveKeepsFileAndDrawing()
{
    QFETCH(SaveFault, fault);
    QFETCH(bool, fresh);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Stages the fault around board.png in the temporary folder, with the given bytes as the old
    // contents. A row whose fault cannot be staged on this machine is skipped, and any other setup
    // problem fails the row.
    FaultySite site(fault, base.path(), QStringLiteral("board.png"), QByteArrayLiteral("the old picture"));
    if (site.skipped())
        QSKIP(qPrintable(site.problem()));
    QVERIFY2(site.problem().isEmpty(), qPrintable(site.problem()));

    drag({30, 30}, {120, 80});
    const QImage drawn = window_->board()->picture();
    // The fresh column picks whether the save aims at freshName() or at the staged target.
    const QString path = fresh ? site.freshName() : site.target();
    answer_ = path;
    window_->findChild<QAction*>(QStringLiteral("save"))->trigger();

    // An empty changes() string is the pass condition; otherwise it becomes the failure text.
    QVERIFY2(site.changes().isEmpty(), qPrintable(site.changes()));
    const QString message = window_->statusBar()->currentMessage();
    // The message must name the path in native separators, so on Windows it is expected with
    // backslashes.
    QVERIFY2(message.startsWith(QStringLiteral("Could not save")) &&
                 message.contains(QDir::toNativeSeparators(path)),
             qPrintable(message));
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->board()->picture(), drawn);

    // The same drawing saves whole where it can be written.
    answer_ = base.filePath(QStringLiteral("elsewhere.png"));
    window_->findChild<QAction*>(QStringLiteral("save"))->trigger();
    QVERIFY(window_->statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));
    // Both images are converted to RGB32 before comparing, so a format difference between the file
    // read back and the board's image, such as an alpha channel, does not count.
    QImage saved(*answer_);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(PaletteFaultsTest)
#include "tst_palette_faults.moc"
