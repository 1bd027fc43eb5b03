#include "app/startupwindow.h"

#include "app/art/artwork.h"
#include "core/logic/colornumber.h"
#include "core/logic/twips.h"
#include "core/ui/accessibility.h"
#include "core/ui/colors.h"
#include "core/ui/window.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace app {

StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("loadanimation"));
    setAttribute(Qt::WA_DeleteOnClose);
    core::installAccessibility();
    const QStringList lines = startupLines();
    setAccessibleName(lines[0] + QLatin1Char(' ') + lines[1]);
    setAccessibleDescription(lines[2]);
    const QSize size(core::twips(6510), core::twips(5130));
    setFixedSize(size);

    core::setBackground(this, core::colours::white);
    // The mask comes from the picture at its own size, in the window's pixels;
    // what is painted is the sharper companion on a high-density screen.
    const QImage picture(QStringLiteral(":/art/") + startupPictureFile());
    picture_ = artPicture(startupPictureFile(), devicePixelRatioF());
    // White (255, 255, 255) is the colour key: those parts are see-through.
    if (!picture.isNull())
        setMask(QBitmap::fromImage(picture.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));

    core::centreOnScreen(this);

    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &StartupWindow::tick);
    timer_->start();
}

void StartupWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void StartupWindow::tick()
{
    ++ticks_;
    if (ticks_ == 1) {
        timer_->stop();
        // The main window is shown before this one goes, so the program never
        // passes through a moment without a visible window.
        emit finished();
        close();
    }
}

} // namespace app
