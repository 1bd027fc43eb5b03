// The picture loader's limits against hostile files made here, and the
// pictures drawn at twice the size for high-density screens.
#include "core/logic/programfolder.h"
#include "core/ui/pictures.h"
#include "hostilepictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

using namespace hostile;

// The same BMP stored top row first (a negative height in its header).
QByteArray topDown(const QByteArray& bmp)
{
    // These offsets follow the BMP header layout: offset 10 holds where the pixel rows start, 18
    // the width, 22 the height and 28 the bits per pixel.
    const qint32 offset = qFromLittleEndian<qint32>(bmp.constData() + 10);
    const qint32 width = qFromLittleEndian<qint32>(bmp.constData() + 18);
    const qint32 height = qFromLittleEndian<qint32>(bmp.constData() + 22);
    const quint16 bits = qFromLittleEndian<quint16>(bmp.constData() + 28);
    // Each BMP row is padded to a multiple of 4 bytes. For the 64-pixel, 24-bit sample: 64*24 =
    // 1536 bits, (1536+31)/32 = 48, and 48*4 = 192 bytes.
    const qsizetype row = (qsizetype(width) * bits + 31) / 32 * 4;
    QByteArray out = bmp.left(offset);
    // A negative height tells readers that the rows are stored top row first, so the rows copied
    // below must come in reverse order.
    qToLittleEndian<qint32>(-height, out.data() + 22);
    // The source is stored bottom row first, so reading rows from height-1 down to 0 gives the top
    // row first.
    for (qint32 y = height - 1; y >= 0; --y)
        out += bmp.mid(offset + y * row, row);
    return out;
}

// Mean difference per channel (0 to 255) between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are brought to one 32-bit format so each pixel can be read as a QRgb. The loop
    // assumes a and b share a size, since it walks only x's rows and columns.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            sum += qAbs(qRed(p[column]) - qRed(q[column])) + qAbs(qGreen(p[column]) - qGreen(q[column])) +
                   qAbs(qBlue(p[column]) - qBlue(q[column]));
    }
    // The sum covers three channels for every pixel, so dividing by 3*w*h gives the average
    // difference per channel, from 0 to 255.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // The program folder is reset after every test, so the folder set in
    // screenRatioChoosesThePicture does not leak into later tests that read the real Data folder.
    void cleanup() { core::setProgramFolderForTesting({}); }

    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encode(sample(), "jpg");
        const QByteArray progressive = encode(sample(), "jpg", true);
        // The PNG header has correct checksums, so the loader must refuse it because of the size
        // it claims, not because the file is corrupt.
        QTest::newRow("PNG claiming 100000 x 100000") << "huge.png" << pngClaiming(100000, 100000);
        // The same bytes under a .jpg name are refused too. Together with the "PNG named .jpg" row
        // that loads, this shows the format is judged by content and not by extension.
        QTest::newRow("PNG claiming 100000 x 100000, named .jpg")
            << "huge.jpg" << pngClaiming(100000, 100000);
        // 30000 x 1 is only 30000 pixels in all, yet it is refused: one side on its own is enough
        // to exceed the limits.
        QTest::newRow("PNG claiming 30000 x 1 (one side too long)") << "wide.png" << pngClaiming(30000, 1);
        QTest::newRow("BMP claiming 100000 x 100000") << "huge.bmp" << bmpClaiming(100000, 100000);
        QTest::newRow("BMP claiming 10000 x 10000") << "big.bmp" << bmpClaiming(10000, 10000);
        QTest::newRow("JPEG claiming 65535 x 65535") << "huge.jpg" << jpegClaiming(65535, 65535);
        QTest::newRow("JPEG cut in half") << "half.jpg" << cut(jpeg, 0.5);
        QTest::newRow("JPEG cut after its header") << "header.jpg" << cut(jpeg, 0.2);
        QTest::newRow("JPEG without its end marker") << "end.jpg" << jpeg.left(jpeg.size() - 2);
        QTest::newRow("progressive JPEG cut in half") << "progressive.jpg" << cut(progressive, 0.5);
        QTest::newRow("PNG cut in half") << "half.png" << cut(encode(sample(), "png"), 0.5);
        QTest::newRow("BMP cut in half") << "half.bmp" << cut(encode(sample(), "bmp"), 0.5);
        QTest::newRow("BMP short by one byte") << "short.bmp" << encode(sample(), "bmp").chopped(1);
        QTest::newRow("text file named .jpg")
            << "notes.jpg" << QByteArray("Dear diary,\r\ntoday I drew a triangle.\r\n");
        QTest::newRow("empty file") << "empty.jpg" << QByteArray();
        QTest::newRow("PNG signature only") << "signature.png" << QByteArray("\x89PNG\r\n\x1a\n", 8);
        // PPM is a picture Qt itself can write and read, but the loader is expected to refuse it,
        // so only certain formats are accepted.
        QTest::newRow("picture of another format (PPM)") << "other.jpg" << encode(sample(), "ppm");
    }
    void hostileFilesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        // write() returns an empty path when the file cannot be made. The check ensures that the
        // refusal below comes from the bytes, not from a missing file.
        const QString path = write(folder, name, bytes);
        QVERIFY(!path.isEmpty());
        // loadPicture's result tests false when it refuses. Every row here, from cut files to
        // false sizes, must give no picture at all rather than a partial one.
        QVERIFY(!core::loadPicture(path));
    }

    void notAFileIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.jpg")));
        QVERIFY(!core::loadPicture(folder.filePath(QStringLiteral("folder.jpg"))));
        QVERIFY(!core::loadPicture(folder.filePath(QStringLiteral("absent.jpg"))));
        QVERIFY(!core::loadPicture(QString()));
        // /dev/zero is a device that yields endless zero bytes. It is expected to be refused like
        // a folder, a missing path or an empty name.
        QVERIFY(!core::loadPicture(QStringLiteral("/dev/zero")));
    }

    void wholePicturesLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encode(sample(), "jpg");
        QTest::newRow("JPEG") << "a.jpg" << jpeg;
        QTest::newRow("progressive JPEG") << "p.jpg" << encode(sample(), "jpg", true);
        // Bytes after the JPEG end marker do not spoil the picture.
        QTest::newRow("JPEG with bytes after its end") << "t.jpg" << jpeg + QByteArray(100, '\0');
        QTest::newRow("PNG") << "a.png" << encode(sample(), "png");
        QTest::newRow("PNG named .jpg") << "png.jpg" << encode(sample(), "png");
        QTest::newRow("BMP") << "a.bmp" << encode(sample(), "bmp");
        // The top-down copy holds the same pixels as the usual bottom-up BMP, so it must decode to
        // the same image.
        QTest::newRow("top-down BMP") << "d.bmp" << topDown(encode(sample(), "bmp"));
    }
    void wholePicturesLoad()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const auto picture = core::loadPicture(write(folder, name, bytes));
        QVERIFY(picture);
        QCOMPARE(picture->size(), sample().size());
        // The loaded picture must equal what QImage::fromData decodes from the same bytes, so the
        // loader's checks change nothing in a picture it accepts.
        QCOMPARE(*picture, QImage::fromData(bytes));
    }

    void limitsHoldExactly_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("loads");
        // Limits of 100 px a side and 5000 px in all.
        QTest::newRow("100 x 50: longest side, 5000 px") << QSize(100, 50) << true;
        QTest::newRow("101 x 10: one column too wide") << QSize(101, 10) << false;
        QTest::newRow("10 x 101: one row too tall") << QSize(10, 101) << false;
        QTest::newRow("70 x 70: 4900 px") << QSize(70, 70) << true;
        // 71*71 = 5041 passes 5000, while no side is near 100, so the total on its own refuses it.
        QTest::newRow("71 x 71: 5041 px") << QSize(71, 71) << false;
    }
    void limitsHoldExactly()
    {
        QFETCH(QSize, size);
        QFETCH(bool, loads);
        // 100 is the side limit and 5000 the total pixel limit named in the row comment above. The
        // third field is not exercised by these rows.
        const core::PictureLimits limits{100, 5000, 16};
        QTemporaryDir folder;
        // Each size is checked in PNG, BMP and JPEG, so the limits must hold whichever decoder
        // reads the size.
        for (const char* format : {"png", "bmp", "jpg"}) {
            const QString path = write(folder, QStringLiteral("p.") + QLatin1String(format),
                                       encode(sample(size.width(), size.height()), format));
            QCOMPARE(bool(core::loadPicture(path, limits)), loads);
        }
    }

    void doubleSizeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("doubled");
        // @2x goes in before the last extension of the file name. Backslashes and slashes both
        // separate folders, and a dot in a folder name (a.b) is not taken as an extension.
        QTest::newRow("figure") << "\\Data\\Image\\Shape\\Sphere.jpg"
                                << "\\Data\\Image\\Shape\\Sphere@2x.jpg";
        QTest::newRow("spaces, two dots") << "\\Data\\Image\\Formula for\\Formula for Sphere.v1.jpg"
                                          << "\\Data\\Image\\Formula for\\Formula for Sphere.v1@2x.jpg";
        QTest::newRow("/ separated") << "Image/Button/calc.png"
                                     << "Image/Button/calc@2x.png";
        QTest::newRow("no extension, dot in folder") << "a.b\\picture"
                                                     << "a.b\\picture@2x";
        QTest::newRow("bare file") << "startup.png"
                                   << "startup@2x.png";
    }
    void doubleSizeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, doubled);
        QCOMPARE(core::doubleSizeName(name), doubled);
    }

    void screenRatioChoosesThePicture_data()
    {
        QTest::addColumn<qreal>("ratio");
        // An invalid QSize means no companion file is written.
        QTest::addColumn<QSize>("companionSize"); // empty: no companion
        QTest::addColumn<bool>("sharp");
        QTest::newRow("ratio 1: the picture") << 1.0 << QSize(20, 16) << false;
        QTest::newRow("ratio 2: the companion") << 2.0 << QSize(20, 16) << true;
        // A ratio of 1.5 already takes the double-size companion, not only a ratio of exactly 2.
        QTest::newRow("ratio 1.5: the companion") << 1.5 << QSize(20, 16) << true;
        QTest::newRow("ratio 2, no companion: the picture") << 2.0 << QSize() << false;
        // A companion is used only when it is exactly twice the plain picture, 20 x 16 for 10 x 8.
        // A 30 x 24 file is ignored.
        QTest::newRow("ratio 2, companion of the wrong size: the picture") << 2.0 << QSize(30, 24) << false;
    }
    void screenRatioChoosesThePicture()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, companionSize);
        QFETCH(bool, sharp);
        QTemporaryDir folder;
        core::setProgramFolderForTesting(folder.path());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data/Image")));
        QImage plain(10, 8, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QVERIFY(plain.save(folder.filePath(QStringLiteral("Data/Image/p.png"))));
        if (companionSize.isValid()) {
            QImage companion(companionSize, QImage::Format_RGB32);
            companion.fill(Qt::blue);
            QVERIFY(companion.save(folder.filePath(QStringLiteral("Data/Image/p@2x.png"))));
        }

        // The name is given in backslash form, and it resolves under the test folder set by
        // setProgramFolderForTesting above.
        const auto picture = core::loadDataPicture(QStringLiteral("\\Data\\Image\\p.png"), ratio);
        QVERIFY(picture);
        // Either way the picture lays out as 10 x 8. A 20 x 16 companion carries a device pixel
        // ratio of 2, which brings it back to 10 x 8.
        QCOMPARE(picture->deviceIndependentSize(), QSizeF(10, 8));
        QCOMPARE(picture->devicePixelRatio(), sharp ? 2.0 : 1.0);
        // The plain picture is red and the companion blue, so the first pixel shows which file was
        // chosen.
        QCOMPARE(picture->pixelColor(0, 0), sharp ? QColor(Qt::blue) : QColor(Qt::red));
    }

    // The build draws every Data picture twice; the companion is the same
    // drawing at twice the size (made smaller again, it matches the picture).
    void dataPicturesHaveSharpCompanions()
    {
        // cleanup() has reset the program folder, so this reads the real Data/Image folder next to
        // the program.
        const QString images = core::programPath(QStringLiteral("\\Data\\Image"));
        QVERIFY2(QDir(images).exists(), "the Data folder is drawn by the target torvane_data");
        int pictures = 0;
        QDirIterator it(images, {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Companions are reached through their plain picture, so they are not counted or
            // checked on their own.
            if (path.contains(QStringLiteral("@2x.")))
                continue;
            ++pictures;
            const auto plain = core::loadPicture(path);
            const auto sharp = core::loadPicture(core::doubleSizeName(path));
            QVERIFY2(plain && sharp, qPrintable(path));
            // The companion must be exactly twice the plain picture in each direction.
            QCOMPARE(sharp->size(), plain->size() * 2);
            const QImage reduced =
                sharp->scaled(plain->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Both pictures are compared in premultiplied form, so colour hidden under fully
            // transparent pixels does not count as a difference.
            const double difference =
                meanDifference(reduced.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                               plain->convertToFormat(QImage::Format_ARGB32_Premultiplied));
            // A smoothly shrunk companion must stay within an average of 8 out of 255 per channel
            // of the plain drawing.
            QVERIFY2(difference < 8,
                     qPrintable(QStringLiteral("%1 differs by %2").arg(path).arg(difference)));
        }
        // The count guards against a folder that holds too few pictures, which would let the loop
        // pass without checking anything.
        QVERIFY(pictures >= 28);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_core_pictures.moc"
