// Program folder paths, pictures, fonts, colours and the file dialog wrapper.
#include "core/logic/colornumber.h"
#include "core/logic/programfolder.h"
#include "core/logic/savefile.h"
#include "core/logic/twips.h"
#include "core/ui/colors.h"
#include "core/ui/contextmenu.h"
#include "core/ui/filedialog.h"
#include "core/ui/fonts.h"
#include "core/ui/pictures.h"
#include "savefaults.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // Both overrides are cleared after each test, so a stubbed chooser or temporary program folder
    // never reaches the next test.
    void cleanup()
    {
        core::setProgramFolderForTesting({});
        core::FileDialog::setChooserForTesting({});
    }

    // Requests use backslashes and a leading backslash, and their case can differ from the disk in
    // any part, folders included.
    void dataNamesResolveWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("lower asked, upper on disk") << "Data/Font/Verdana.ttf"
                                                    << "\\Data\\Font\\verdana.ttf";
        QTest::newRow("upper asked, lower on disk") << "Data/Font/verdana.ttf"
                                                    << "\\Data\\Font\\Verdana.ttf";
        QTest::newRow("cuboid picture") << "Data/Image/Shape/Cuboid-Cuboid.jpg"
                                        << "\\Data\\Image\\Shape\\cuboid-Cuboid.jpg";
        QTest::newRow("folder case") << "Data/Image/Formula for/Formula for Sphere.jpg"
                                     << "\\data\\image\\formula FOR\\Formula for Sphere.jpg";
    }
    void dataNamesResolveWithoutRegardToCase()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QTemporaryDir folder;
        const QString full = folder.filePath(onDisk);
        QVERIFY(QDir().mkpath(QFileInfo(full).path()));
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        core::setProgramFolderForTesting(folder.path());
        // The path returned is the one on disk, with its own spelling and forward slashes, not the
        // spelling that was asked for.
        QCOMPARE(core::programPath(asked), full);
    }

    void missingNameKeepsItsSpelling()
    {
        QTemporaryDir folder;
        core::setProgramFolderForTesting(folder.path());
        // When no file matches, the asked spelling is kept as it is, only turned into a path under
        // the program folder.
        QCOMPARE(core::programPath("\\Data\\Image\\LoadPicture.jpg"),
                 folder.filePath("Data/Image/LoadPicture.jpg"));
    }

    void savedPictureOpensAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // The written format follows the extension, regardless of its case (card.PNG gives png).
        // An unknown extension such as .pic is written as BMP.
        QTest::newRow("jpeg") << "card.jpg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "card.bmp" << QByteArray("bmp");
        QTest::newRow("png") << "card.PNG" << QByteArray("png");
        QTest::newRow("other name written as bmp") << "card.pic" << QByteArray("bmp");
    }
    void savedPictureOpensAgain()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        const QString path = folder.filePath(name);
        QVERIFY(core::savePicture(picture, path));
        // QImageReader judges the format from the file's content, so this checks what was really
        // written, not just the name.
        QCOMPARE(QImageReader(path).format(), format);
        const auto loaded = core::loadPicture(path);
        QVERIFY(loaded);
        QCOMPARE(loaded->size(), picture.size());
        // A margin of 8 is allowed on the green channel because JPEG is lossy.
        QVERIFY(qAbs(QColor(loaded->pixel(20, 15)).green() - 200) < 8);
    }

    void failedSaveLeavesOldFileUntouched()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("keep.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old bytes");
        file.close();
        // A null image has nothing to write. A path inside folders that do not exist cannot be
        // written. Neither failure may touch keep.png.
        QVERIFY(!core::savePicture(QImage(), path)); // nothing to write
        QVERIFY(!core::savePicture(QImage(4, 4, QImage::Format_RGB32), folder.filePath("missing/dir/x.png")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old bytes"));
    }

    // Every save of the suite fails the same way: old bytes kept, nothing
    // left behind, and a reason to show.
    void failedSaveSaysWhy_data() { testsupport::addSaveFaultRows(); }
    void failedSaveSaysWhy()
    {
        // fault and fresh come from the shared save fault rows: fresh picks a name that does not
        // exist yet instead of the existing target.
        QFETCH(testsupport::SaveFault, fault);
        QFETCH(bool, fresh);
        QTemporaryDir base;
        testsupport::FaultySite site(fault, base.path(), QStringLiteral("notes.txt"), "old bytes");
        // Some faults cannot be set up on every system, and the site reports those as skipped
        // rather than failed.
        if (site.skipped())
            QSKIP(qPrintable(site.problem()));
        QVERIFY2(site.problem().isEmpty(), qPrintable(site.problem()));
        const QString path = fresh ? site.freshName() : site.target();

        // The text save and the picture save must fail alike. Both results test false and carry
        // the same non-empty reason.
        const core::SaveResult text = core::saveFile(path, "new bytes");
        const core::SaveResult picture = core::savePicture(QImage(4, 4, QImage::Format_RGB32), path);
        QVERIFY(!text && !picture);
        QVERIFY(!text.failure.isEmpty());
        QCOMPARE(picture.failure, text.failure);
        // Two faults have fixed wording. The read-only wording applies only when an existing file
        // is being replaced.
        if (fault == testsupport::SaveFault::FolderInTheWay)
            QCOMPARE(text.failure, QStringLiteral("a folder has that name"));
        if (fault == testsupport::SaveFault::MarkedReadOnly && !fresh)
            QCOMPARE(text.failure, QStringLiteral("the file is read-only"));
        // changes() lists anything on disk that differs from before the saves. It must be empty:
        // no new file, and the old bytes untouched.
        QVERIFY2(site.changes().isEmpty(), qPrintable(site.changes()));
    }

    void unreadablePictureFails()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("not.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a picture");
        file.close();
        // A file of text under a .jpg name, a missing file and an empty name all give no picture.
        QVERIFY(!core::loadPicture(file.fileName()));
        QVERIFY(!core::loadPicture(folder.filePath("absent.jpg")));
        QVERIFY(!core::loadPicture(QString()));
    }

    void fileDialogKeepsFileNameOverCancel()
    {
        std::optional<QString> answer;
        // The stub stands in for the real dialog. An empty optional acts as Cancel, and a string
        // acts as the chosen file.
        core::FileDialog::setChooserForTesting(
            [&](core::FileDialog::Mode, const core::FileDialog&) { return answer; });
        core::FileDialog cdl;
        cdl.CancelError = true;
        cdl.Filter = QStringLiteral("JPEG|*.jpg|BMP|*.bmp|PNG|*.png");
        // With CancelError set, a cancelled dialog returns false and leaves FileName as it was,
        // here still empty.
        QVERIFY(!cdl.ShowSave());
        QCOMPARE(cdl.FileName, QString());
        answer = QStringLiteral("/tmp/first.png");
        QVERIFY(cdl.ShowSave());
        QCOMPARE(cdl.FileName, QStringLiteral("/tmp/first.png"));
        answer.reset();
        // A later Cancel keeps the name chosen by the earlier save.
        QVERIFY(!cdl.ShowOpen());
        QCOMPARE(cdl.FileName, QStringLiteral("/tmp/first.png"));
        // Pairs of description and pattern separated by | become Qt's "Name (pattern)" entries
        // joined by ;;.
        QCOMPARE(cdl.qtFilter(), QStringLiteral("JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)"));
    }

    // Every dialog starts in the folder last chosen in this run for its kind
    // of file (the filter's first pattern), at first in the user's documents
    // folder or home; a preset file name stays, a save never starts in a
    // folder the user cannot write to.
    void fileDialogStartsWhereTheUsersFilesAre_data()
    {
        QTest::addColumn<bool>("documentsExists");
        QTest::addColumn<QString>("earlierFilter"); // a choice made earlier in the run
        QTest::addColumn<QString>("earlierFolder");
        QTest::addColumn<bool>("earlierFolderRemains");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("fileName");
        // expected is relative to the temporary home, and an empty value means home itself.
        QTest::addColumn<QString>("expected"); // relative to home

        const QString text = QStringLiteral("文本文档(*.txt)|*.txt");
        const QString textSave = QStringLiteral("文本文档(*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png");
        const QString picture = QStringLiteral("JPEG|*.jpg|BMP|*.bmp|PNG|*.png");
        // The kind of file is the filter's first pattern. This background filter starts with *.jpg
        // like the picture filter, so both share one remembered folder.
        const QString background = QStringLiteral("*.jpg|*.jpg");
        QTest::newRow("first open: documents") << true << ""
                                               << "" << true << text << false << ""
                                               << "Documents";
        QTest::newRow("first save: documents") << true << ""
                                               << "" << true << picture << true << ""
                                               << "Documents";
        QTest::newRow("no documents folder: home") << false << ""
                                                   << "" << true << text << false << ""
                                                   << "";
        QTest::newRow("after an open of texts: their folder")
            << true << text << "notes" << true << text << false << ""
            << "notes";
        // textSave also starts with *.txt, so a save of texts follows a folder chosen by an
        // earlier open of texts.
        QTest::newRow("a text save follows a text open")
            << true << text << "notes" << true << textSave << true << ""
            << "notes";
        QTest::newRow("pictures of every dialog share a folder")
            << true << picture << "pictures" << true << background << false << ""
            << "pictures";
        QTest::newRow("another kind's folder is not taken")
            << true << picture << "pictures" << true << text << false << ""
            << "Documents";
        // Only the file name part of a preset full path is kept. It is joined to the start folder,
        // and the preset's own folder is ignored.
        QTest::newRow("a preset name comes along")
            << true << text << "notes" << true << textSave << true << "/usr/lib/torvane/新建 文本文档(1)"
            << "notes/新建 文本文档(1)";
        QTest::newRow("a preset bare name in documents")
            << true << ""
            << "" << true << textSave << true << "新建 文本文档(2)"
            << "Documents/新建 文本文档(2)";
        // A remembered folder that no longer exists is passed over for the documents folder.
        QTest::newRow("the earlier folder was removed: documents")
            << true << text << "gone" << false << text << false << ""
            << "Documents";
    }
    void fileDialogStartsWhereTheUsersFilesAre()
    {
        QFETCH(bool, documentsExists);
        QFETCH(QString, earlierFilter);
        QFETCH(QString, earlierFolder);
        QFETCH(bool, earlierFolderRemains);
        QFETCH(QString, filter);
        QFETCH(bool, save);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);

        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // Pointing HOME and XDG_CONFIG_HOME into the temporary folder makes QStandardPaths look
        // for Documents there, so the expected paths can be built from home.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        // The guard restores the environment and forgets remembered folders even when a QVERIFY
        // leaves the test early.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
            core::FileDialog::forgetFoldersForTesting();
        });
        // Folders remembered by earlier tests in this run are cleared before the rows set up their
        // own.
        core::FileDialog::forgetFoldersForTesting();
        const QDir root(home.path());
        if (documentsExists)
            QVERIFY(root.mkpath(QStringLiteral("Documents")));
        if (!earlierFilter.isEmpty()) {
            QVERIFY(root.mkpath(earlierFolder));
            // The stub chooses a file inside earlierFolder, so the open below remembers
            // earlierFolder for that filter's kind.
            core::FileDialog::setChooserForTesting([&](core::FileDialog::Mode, const core::FileDialog&) {
                return std::optional<QString>(root.filePath(earlierFolder + QStringLiteral("/chosen")));
            });
            core::FileDialog earlier;
            earlier.Filter = earlierFilter;
            QVERIFY(earlier.ShowOpen());
            // The folder is removed only after it has been remembered.
            if (!earlierFolderRemains)
                QVERIFY(root.rmdir(earlierFolder));
        }

        core::FileDialog cdl;
        // InitDir is set to a folder outside home, yet the expected start paths never use it.
        cdl.InitDir = QStringLiteral("/usr/lib/torvane"); // the program's folder plays no part
        cdl.Filter = filter;
        cdl.FileName = fileName;
        const auto mode = save ? core::FileDialog::Mode::Save : core::FileDialog::Mode::Open;
        QCOMPARE(cdl.startPath(mode), expected.isEmpty() ? home.path() : root.filePath(expected));
    }

    // A folder the user cannot write to is no place to start a save.
    void saveDialogOpensWhereTheUserCanWrite()
    {
        QTemporaryDir base;
        // The site provides a folder the user cannot write to. If it cannot be set up, the test is
        // skipped when the system does not allow it and fails otherwise.
        testsupport::FaultySite site(testsupport::SaveFault::ReadOnlyFolder, base.path(),
                                     QStringLiteral("Data"), QByteArray("x"));
        if (!site.problem().isEmpty()) {
            if (site.skipped())
                QSKIP(qPrintable(site.problem()));
            QFAIL(qPrintable(site.problem()));
        }
        const auto forget = qScopeGuard([] { core::FileDialog::forgetFoldersForTesting(); });
        const QString filter = QStringLiteral("文本文档(*.txt)|*.txt");
        // The chosen "Data" lies in the read-only folder. The open therefore remembers that folder
        // and sets FileName to the full path.
        core::FileDialog::setChooserForTesting([&](core::FileDialog::Mode, const core::FileDialog&) {
            return std::optional<QString>(QDir(site.folder()).filePath(QStringLiteral("Data")));
        });
        core::FileDialog cdl;
        cdl.Filter = filter;
        QVERIFY(cdl.ShowOpen());
        // An open starts there, in the remembered folder, with the chosen name joined on.
        QCOMPARE(cdl.startPath(core::FileDialog::Mode::Open),
                 QDir(site.folder()).filePath(QStringLiteral("Data")));
        // This follows the same fallback the dialog uses: the documents folder, or home when
        // documents is not a folder.
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(documents).isDir())
            documents = QDir::homePath();
        // A save keeps the name Data but moves from the read-only folder to documents.
        QCOMPARE(cdl.startPath(core::FileDialog::Mode::Save),
                 QDir(documents).filePath(QStringLiteral("Data")));
    }

    void coloursGoThroughThePalette()
    {
        QLabel label;
        // 16744576 is 0xFF8080. Its lowest byte is read as red, giving red 128, green 128 and blue
        // 255.
        core::setForeground(&label, 16744576);
        // 16711680 is 0xFF0000, which puts all of it in blue: (0, 0, 255).
        core::setBackground(&label, 16711680);
        QCOMPARE(core::foreground(&label), QColor(128, 128, 255));
        QCOMPARE(core::background(&label), QColor(0, 0, 255));
        // A system colour number is resolved through the application palette, here its ButtonText
        // role.
        core::setForeground(&label, core::colours::buttonText);
        QCOMPARE(core::foreground(&label), QApplication::palette().color(QPalette::ButtonText));
        // -2147483630 is 0x80000012. It has the top bit set, as the system colour numbers here do.
        QCOMPARE(core::colours::buttonText, qint32(-2147483630));
        // -2147483626 is 0x80000016, and its low bits give the index 22.
        QCOMPARE(core::systemColourIndex(-2147483626), 22);
        QCOMPARE(core::rgbOf(8421504), (core::Rgb{128, 128, 128}));
        // rgbOf gives a value only for plain colour numbers. 8421504 (0x808080) splits into 128
        // each, while a system colour number gives nothing.
        QVERIFY(!core::rgbOf(-2147483630));
    }

    void textBoxShowsNoStandardContextMenu()
    {
        QLineEdit box;
        core::suppressContextMenu(&box);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        // The request is answered before the box's own handler (which would
        // open its menu); every other event still reaches the box.
        QVERIFY(QCoreApplication::sendEvent(&box, &request));
        QVERIFY(!QApplication::activePopupWidget());
        // Typing still reaches the box, so only the context menu request is intercepted.
        QTest::keyClicks(&box, "12");
        QCOMPARE(box.text(), QStringLiteral("12"));
    }

    void twipsArePixelsTimesFifteen()
    {
        // twips divides by 15: 9720/15 = 648, 375/15 = 25, and 15 gives exactly 1.
        QCOMPARE(core::twips(9720), 648);
        QCOMPARE(core::twips(15), 1);
        QCOMPARE(core::twips(375), 25);
        QCOMPARE(core::twips(0), 0);
    }

    void missingFacesFallBackToInstalledFonts()
    {
        QTemporaryDir empty;
        core::setProgramFolderForTesting(empty.path());
        // The program folder is empty, so no font file is found and no face is registered.
        QCOMPARE(core::registerFonts({"\\Data\\Font\\verdana.ttf"}), 0);
        // Each requested face must still resolve, either to itself or to some installed family.
        for (const QString& face : {core::segoeSemibold, core::verdana, QStringLiteral("宋体")}) {
            const QFontInfo info(core::font(face, 12));
            QVERIFY2(info.exactMatch() || !info.family().isEmpty(), qPrintable(face));
        }
        // Chinese text has glyphs through the substitutes.
        const QFontMetrics metrics(core::font(QStringLiteral("宋体"), 12));
        // A CJK character must have a glyph, so the 宋体 request reaches a font that covers Chinese.
        QVERIFY(metrics.inFont(QChar(0x51E0))); // 几
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
