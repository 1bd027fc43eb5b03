#include "core/ui/clicklabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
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

void ClickLabel::setSpaceRunsAsLines(bool lines)
{
    spaceRunsAsLines_ = lines;
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    if ((!showMnemonic_ && !spaceRunsAsLines_) || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QString shown = text();
    if (spaceRunsAsLines_) {
        static const QRegularExpression spaceRun(QStringLiteral(" {2,}"));
        shown = shown.trimmed().replace(spaceRun, QStringLiteral("\n"));
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int flags =
        int(alignment()) | (showMnemonic_ ? Qt::TextShowMnemonic : 0) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags,
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace core
