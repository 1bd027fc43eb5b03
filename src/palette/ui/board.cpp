#include "palette/ui/board.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace palette {

namespace {
// The length of the arrow heads' strokes along each axis, in user units.
constexpr double arrowHead = 100;
} // namespace

Board::Board(const options::Settings& store, QWidget* parent) : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("board"));
    setAccessibleName(QStringLiteral("Drawing Board"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every move records the position, button or not
    setAttribute(Qt::WA_OpaquePaintEvent);
    penWidth_ = initialPenWidth(store);
}

void Board::setPenWidth(int width)
{
    if (acceptsPenWidth(width))
        penWidth_ = width;
}

void Board::ensureImageCovers(QSize size)
{
    const QSize wanted = image_.size().expandedTo(size).expandedTo(QSize(1, 1));
    if (wanted == image_.size())
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

void Board::clear()
{
    image_.fill(Qt::white);
    update();
    if (!blank_) {
        setModified(true);
        Q_EMIT changed();
    }
}

void Board::clearAsNew()
{
    image_.fill(Qt::white);
    update();
    blank_ = true;
    setModified(false);
}

void Board::markSaved()
{
    blank_ = false;
    setModified(false);
}

void Board::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    Q_EMIT modificationChanged(modified);
}

void Board::setBackgroundPicture(const QImage& picture)
{
    ensureImageCovers(picture.size());
    image_.fill(Qt::white);
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture);
    painter.end();
    update();
    blank_ = false;
    setModified(true);
    Q_EMIT changed();
}

QImage Board::picture() const
{
    const QSize shown = size().isEmpty() ? image_.size() : size();
    return image_.copy(QRect(QPoint(0, 0), shown));
}

void Board::drawLine(QPointF from, QPointF to, const QColor& colour)
{
    ensureImageCovers(size());
    QPainter painter(&image_);
    painter.setPen(QPen(colour, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF start = scale_.toPixel(from);
    const QPointF end = scale_.toPixel(to);
    if (start == end)
        painter.drawPoint(start);
    else
        painter.drawLine(start, end);
    painter.end();
    const int margin = penWidth_ + 2;
    update(QRectF(start, end).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin));
    blank_ = false;
    setModified(true);
    Q_EMIT changed();
}

void Board::coordinates()
{
    penWidth_ = 1;
    const QSizeF pixels = size();
    const double w = scale_.halfWidth(pixels);
    const double h = scale_.halfHeight(pixels);
    scale_ = scale_.centred(pixels);

    const QColor black(Qt::black);
    drawLine({-w, 0}, {w, 0}, black);
    drawLine({w, 0}, {w - arrowHead, arrowHead}, black);
    drawLine({w, 0}, {w - arrowHead, -arrowHead}, black);
    drawLine({0, -h}, {0, h}, black);
    drawLine({0, h}, {arrowHead, h - arrowHead}, black);
    drawLine({0, h}, {-arrowHead, h - arrowHead}, black);
    // The origin in the fore colour.
    drawLine({0, 0}, {0, 0}, palette().color(foregroundRole()));
}

void Board::mouseMoveEvent(QMouseEvent* event)
{
    // The right button erases while the options dialog's "Eraser" box is checked.
    const auto segment = tracker_.move(scale_.toUser(event->position()), event->buttons(),
                                       [this] { return store_.live.eraser; });
    if (!segment)
        return;
    if (segment->kind == Segment::Kind::Erase) {
        drawLine(segment->from, segment->to, Qt::white);
    } else {
        const core::Rgb colour = penColour(store_);
        drawLine(segment->from, segment->to, QColor(colour.red, colour.green, colour.blue));
    }
}

void Board::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void Board::resizeEvent(QResizeEvent* event)
{
    ensureImageCovers(event->size());
    QWidget::resizeEvent(event);
}

} // namespace palette
