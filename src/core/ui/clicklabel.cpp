#include "core/ui/clicklabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace core {

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::setShowMnemonic(bool show)
{
    showMnemonic_ = show;
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    if (!showMnemonic_ || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int flags = int(alignment()) | Qt::TextShowMnemonic | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags, palette(),
                          isEnabled(), text(), foregroundRole());
}

} // namespace core
