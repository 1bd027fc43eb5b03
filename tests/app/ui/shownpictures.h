#pragma once
// What the windows show of the Data folder's pictures and the built-in art:
// on a screen whose pixel ratio is above 1, the pictures drawn at twice the
// size (pixel for pixel), covering the same logical size as at ratio 1; at
// ratio 1 the pictures themselves. Run at both ratios by two test programs.
#include "app/aboutscreen.h"
#include "app/art/artwork.h"
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/toolwindows.h"
#include "core/logic/programfolder.h"
#include "core/ui/clicklabel.h"
#include "core/ui/pictures.h"
#include "geometry/logic/card.h"
#include "geometry/ui/formulaviewer.h"
#include "geometry/ui/polygonwindow.h"
#include "geometry/ui/resultcard.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QtTest>

class ShownPicturesTest : public QObject {
    Q_OBJECT
public:
    // The ratio the screen is expected to have (set by the program's QT_SCALE_FACTOR).
    explicit ShownPicturesTest(qreal screenRatio) : screenRatio_(screenRatio) {}

private:
    bool sharp() const { return screenRatio_ > 1; }
    qreal pictureRatio() const { return sharp() ? 2 : 1; }

    // The Data picture a window should show, decoded as the program decodes it.
    // Pixels alone, for comparing: one format, no pixel ratio.
    static QImage pixels(const QImage& image)
    {
        QImage plain = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        plain.setDevicePixelRatio(1);
        return plain;
    }
    static QImage pixels(const QPixmap& pixmap) { return pixels(pixmap.toImage()); }

    // As decoded, before any conversion.
    QImage expectedData(const QString& relativeName) const
    {
        const QString name = sharp() ? core::doubleSizeName(relativeName) : relativeName;
        const auto picture = core::loadPicture(core::programPath(name));
        return picture ? *picture : QImage();
    }
    QImage expectedArt(const QString& file) const
    {
        return pixels(QImage(QStringLiteral(":/art/") + (sharp() ? core::doubleSizeName(file) : file)));
    }
    // A label's picture: the sharper one when expected, at the picture's logical size.
    void checkLabel(const QLabel* label, const QString& relativeName)
    {
        QVERIFY2(label, qPrintable(relativeName));
        const QPixmap shown = label->pixmap();
        const QImage expected = expectedData(relativeName);
        QVERIFY2(!expected.isNull(), qPrintable(relativeName));
        QCOMPARE(shown.devicePixelRatio(), pictureRatio());
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(expected.size()) / pictureRatio());
        QCOMPARE(pixels(shown), pixels(expected));
    }
    // A button whose picture keeps its proportions inside the button.
    void checkFittedButton(const QLabel* button, const QString& relativeName)
    {
        QVERIFY2(button, qPrintable(relativeName));
        const QPixmap shown = button->pixmap();
        QCOMPARE(shown.devicePixelRatio(), screenRatio_);
        QVERIFY(shown.deviceIndependentSize().width() <= button->width());
        QVERIFY(shown.deviceIndependentSize().height() <= button->height());
        const QImage expected =
            expectedData(relativeName)
                .scaled(button->size() * screenRatio_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(pixels(shown), pixels(expected));
    }
    // What a window paints over `area` (logical pixels) against the picture drawn at (0, 0).
    void checkPainted(QWidget* window, const QImage& expected, const QRect& area)
    {
        QVERIFY(!expected.isNull());
        const QImage grabbed = window->grab().toImage();
        QCOMPARE(grabbed.devicePixelRatio(), screenRatio_);
        const QRect device(area.topLeft() * screenRatio_, area.size() * screenRatio_);
        QVERIFY(expected.rect().contains(device));
        QCOMPARE(pixels(grabbed.copy(device)), pixels(expected.copy(device)));
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(qApp->devicePixelRatio(), screenRatio_);
        QVERIFY2(QFile::exists(core::programPath(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"))),
                 "the Data folder is drawn by the target torvane_data");
    }

    void mainWindowFigureButtonsAndBackground()
    {
        app::ToolWindows tools;
        QPointer<app::MainWindow> window = new app::MainWindow(tools);
        window->load();
        checkLabel(window->findChild<QLabel*>(QStringLiteral("pic")),
                   QStringLiteral("\\Data\\Image\\Shape\\Triangle-Triangle.jpg"));
        checkFittedButton(window->findChild<QLabel*>(QStringLiteral("calc")),
                          QStringLiteral("\\Data\\Image\\Button\\calc.png"));
        checkFittedButton(window->findChild<QLabel*>(QStringLiteral("cleara")),
                          QStringLiteral("\\Data\\Image\\Button\\cleara.png"));

        const auto* client = window->findChild<QWidget*>(QStringLiteral("client"));
        const QPixmap background = client->palette().brush(QPalette::Window).texture();
        const QImage expected = expectedData(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"));
        QCOMPARE(background.devicePixelRatio(), pictureRatio());
        QCOMPARE(background.deviceIndependentSize(), QSizeF(client->size()));
        QCOMPARE(pixels(background), pixels(expected));
        delete window;
    }

    void resultCardPictures()
    {
        geometry::ResultCard card{geometry::CardInput{}};
        checkLabel(card.findChild<QLabel*>(QStringLiteral("pic")),
                   QStringLiteral("\\Data\\Image\\Shape\\Triangle-Triangle.jpg"));
        checkLabel(card.findChild<QLabel*>(QStringLiteral("Picture2")),
                   QStringLiteral("\\Data\\Image\\Button\\banner.png"));
        // The camera is stretched to its button: the label keeps the picture itself.
        checkLabel(card.findChild<QLabel*>(QStringLiteral("catch")),
                   QStringLiteral("\\Data\\Image\\Button\\catch.png"));
    }

    void polygonButtons()
    {
        geometry::PolygonWindow window;
        checkLabel(window.findChild<QLabel*>(QStringLiteral("calc")),
                   QStringLiteral("\\Data\\Image\\Button\\calc.png"));
        checkLabel(window.findChild<QLabel*>(QStringLiteral("cleara")),
                   QStringLiteral("\\Data\\Image\\Button\\cleara.png"));
    }

    void formulaSheet()
    {
        geometry::FormulaViewer viewer;
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QImage sheet =
            expectedData(QStringLiteral("\\Data\\Image\\Formula for\\Formula for Triangle.jpg"));
        // Below the entry list, across the whole width.
        const auto* list = viewer.findChild<QComboBox*>(QStringLiteral("combotype"));
        const int top = list->geometry().bottom() + 4;
        checkPainted(&viewer, sheet, QRect(0, top, viewer.width(), viewer.height() - top));
    }

    void startupAndAboutPictures()
    {
        app::StartupWindow startup;
        startup.Timer1()->stop();
        // The see-through parts stay in the window's logical pixels.
        QVERIFY(startup.rect().contains(startup.mask().boundingRect()));
        QVERIFY(startup.mask().boundingRect().width() > startup.width() / 2);
        const QImage picture = expectedArt(app::startupPictureFile());
        QCOMPARE(QSizeF(picture.size()) / pictureRatio(), QSizeF(startup.size()));
        startup.clearMask(); // the whole picture is painted, see-through or not
        checkPainted(&startup, picture, startup.rect());

        for (const auto kind : {app::AboutKind::Geometry, app::AboutKind::Grapher, app::AboutKind::Notepad}) {
            app::AboutScreen about(kind);
            const QImage art = expectedArt(app::aboutPictureFile(kind));
            QCOMPARE(QSizeF(art.size()) / pictureRatio(), QSizeF(about.size()));
            // Inside the frame line drawn around the edge.
            checkPainted(&about, art, about.rect().adjusted(8, 8, -8, -8));
        }
    }

private:
    qreal screenRatio_;
};
