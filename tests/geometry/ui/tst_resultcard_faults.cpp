// frmFocus saving its picture where the file cannot be written: a read-only
// file, a read-only folder, a full file system, a folder at the name. The old
// file stays as it was, the card says the save failed and stays open as it was.
#include "core/logic/programfolder.h"
#include "core/ui/filedialog.h"
#include "geometry/ui/resultcard.h"
#include "savefaults.h"
#include "support_card.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using core::FileDialog;
using geometry::ResultCard;
using geometrytest::rightTriangle;
using testsupport::FaultySite;
using testsupport::SaveFault;

// Lets QFETCH read the fault column that addSaveFaultRows adds.
Q_DECLARE_METATYPE(SaveFault)

namespace {

// The texts the card shows, control by control.
QStringList shownTexts(const QWidget* card)
{
    // The save note is left out of the list, because appearing is its expected change. Every other
    // label's name and text must stay the same across a failed save.
    QStringList texts;
    for (const QLabel* label : card->findChildren<QLabel*>())
        if (label->objectName() != QLatin1String("savenote"))
            texts << label->objectName() + QLatin1Char('=') + label->text();
    return texts;
}

} // namespace

// A fresh right-triangle card opens for each fault row. A failed save must leave the site's files
// unchanged and the card exactly as it was, and a later save elsewhere must still work.
class ResultCardFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void failedSaveKeepsFileAndCard_data();
    void failedSaveKeepsFileAndCard();

private:
    QLabel* control(const char* name) const { return card_->findChild<QLabel*>(QString::fromLatin1(name)); }

    QTemporaryDir programFolder_;
    QPointer<ResultCard> card_;
    // Answered only when the dialog is in Save mode. Any other mode gets an empty optional, as a
    // cancel.
    std::optional<QString> answer_;
};

void ResultCardFaultsTest::initTestCase()
{
    QVERIFY(programFolder_.isValid());
    core::setProgramFolderForTesting(programFolder_.path());
    FileDialog::setChooserForTesting(
        [this](FileDialog::Mode mode, const FileDialog&) -> std::optional<QString> {
            return mode == FileDialog::Mode::Save ? answer_ : std::nullopt;
        });
}

void ResultCardFaultsTest::cleanupTestCase()
{
    FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting(QString());
}

void ResultCardFaultsTest::init()
{
    // Starts each row as a cancel until the test sets a path.
    answer_.reset();
    card_ = new ResultCard(rightTriangle());
    card_->setAttribute(Qt::WA_DeleteOnClose);
    card_->open();
    QVERIFY(QTest::qWaitForWindowExposed(card_));
}

void ResultCardFaultsTest::cleanup()
{
    delete card_;
}

void ResultCardFaultsTest::failedSaveKeepsFileAndCard_data()
{
    // The rows come from the shared helper, which supplies the fault and fresh columns read below.
    testsupport::addSaveFaultRows();
}

void ResultCardFaultsTest::failedSaveKeepsFileAndCard()
{
    QFETCH(SaveFault, fault);
    QFETCH(bool, fresh);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // The site sets the named fault up in base, around card.png with the old bytes in it.
    FaultySite site(fault, base.path(), QStringLiteral("card.png"), QByteArrayLiteral("the old card"));
    // A fault this machine cannot produce skips the row. Any other setup problem fails it.
    if (site.skipped())
        QSKIP(qPrintable(site.problem()));
    QVERIFY2(site.problem().isEmpty(), qPrintable(site.problem()));

    const QStringList texts = shownTexts(card_);
    const QString title = card_->card().title;
    // fresh saves to a name that does not exist yet. Otherwise the save goes to the existing
    // target with the old bytes.
    const QString path = fresh ? site.freshName() : site.target();
    answer_ = path;
    QTest::mouseClick(control("catch"), Qt::LeftButton);

    // changes() is empty only when the site finds nothing on disk altered.
    QVERIFY2(site.changes().isEmpty(), qPrintable(site.changes()));
    QLabel* note = control("savenote");
    QVERIFY(note->isVisible());
    // The note names only the file, not the full path.
    QCOMPARE(note->text(), QStringLiteral("Not saved: %1").arg(QFileInfo(path).fileName()));
    // Processes pending events, so a close that had been queued would have happened before the
    // card is checked.
    QCoreApplication::processEvents();
    QVERIFY(card_);
    QVERIFY(card_->isVisible());
    QCOMPARE(card_->card().title, title);
    QCOMPARE(shownTexts(card_), texts);

    // The card still saves where it can, and the note goes.
    answer_ = base.filePath(QStringLiteral("elsewhere.png"));
    QTest::mouseClick(control("catch"), Qt::LeftButton);
    QVERIFY(!note->isVisible());
    // Loading the saved file and comparing its size to the card's shows that a whole card picture
    // was written.
    QCOMPARE(QImage(*answer_).size(), card_->size());
}

QTEST_MAIN(ResultCardFaultsTest)
#include "tst_resultcard_faults.moc"
