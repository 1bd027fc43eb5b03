#include "app/aboutscreen.h"

#include "core/logic/colornumber.h"
#include "core/ui/colors.h"
#include "core/ui/layout.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace app {

AboutScreen::AboutScreen(AboutKind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), kind_(kind)
{
    static const char* names[] = {"frmSplash", "frmSplash_FG", "frmSplash_Notepad"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    const QSize size(core::twips(5655), core::twips(4455));
    setFixedSize(size);
    core::setBackground(this, core::colours::white);
    picture_ = artPicture(aboutPictureFile(kind), devicePixelRatioF());
    // A screen reader hears the texts the picture shows.
    const QStringList lines = aboutLines(kind);
    setAccessibleName(QStringLiteral("About ") + lines.front());
    setAccessibleDescription(lines.mid(1).join(QLatin1Char('\n')));

    // The frame line around the edge.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(5);
    core::setForeground(frame, core::colours::highlight);
    frame->setGeometry(rect());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    core::centreOnScreen(this);
    core::fitOnScreen(this, [this](QPainter& painter) { painter.drawPixmap(0, 0, picture_); });
    // The screen sees keys before its controls.
    installEventFilter(this);
}

bool AboutScreen::closesOnKey(AboutKind kind, int key, const QString& text)
{
    if (kind == AboutKind::Grapher)
        return true;
    Q_UNUSED(key);
    return !text.isEmpty();
}

void AboutScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void AboutScreen::mousePressEvent(QMouseEvent*)
{
    close();
}

void AboutScreen::keyPressEvent(QKeyEvent* event)
{
    if (closesOnKey(kind_, event->key(), event->text()))
        close();
    else
        event->accept(); // arrows and the like do nothing here (no default button or Esc handling)
}

bool AboutScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep keys for the screen itself rather than for shortcuts.
        event->accept();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace app
