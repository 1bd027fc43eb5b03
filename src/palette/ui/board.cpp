/*
 * Board keeps the drawing in image_, an RGB32 image that is never smaller than the widget, and
 * records every change in history_. touch() opens a step before an area is painted, endStep()
 * closes it, and stepsChanged() updates the modified flag and emits historyChanged. Operations
 * that replace the whole picture use beginFullStep, which ends the running step and captures the
 * entire image. Undo and redo restore pixels through the view from pixels() and start packer_,
 * which calls packSome(8) on each zero-interval timeout until it returns false. Painting lays the
 * paper, the shape being made, the text box and the cross-hair over a copy of the image, never
 * into it.
 */
#include "palette/ui/board.h"

#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/fonts.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace palette {

namespace {
// The length of the arrow heads' strokes along each axis, in user units.
constexpr double axisHead = 100;
// paintPaper compares pixels to this exact value; only pure white pixels take the grid colour.
const QRgb whitePixel = qRgb(255, 255, 255);
const QColor gridColour(198, 218, 238);
const QColor crossHairColour(0, 120, 215);
} // namespace

Board::Board(options::Settings& store, QWidget* parent) : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("board"));
    TORVANE_CAPTION(this, "accessibleName", QT_TR_NOOP("Drawing Board"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every move records the position, button or not
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // With an interval of 0, the timer fires whenever the event loop has no other events.
    packer_.setInterval(0);
    connect(&packer_, &QTimer::timeout, this, [this] {
        if (!history_.packSome(8))
            packer_.stop();
    });
    // The stored width is used only while no live width is set; the destructor clears the live
    // width, so the next board reads the stored one again.
    if (!store_.live.penWidth)
        store_.live.penWidth = initialPenWidth(store);
}

Board::~Board()
{
    store_.live.penWidth.reset();
}

void Board::setPenWidth(int width)
{
    if (acceptsPenWidth(width))
        store_.live.penWidth = width;
}

void Board::ensureImageCovers(QSize size)
{
    // The image grows only and is at least 1×1, even when the widget has an empty size.
    const QSize wanted = image_.size().expandedTo(size).expandedTo(QSize(1, 1));
    if (wanted == image_.size())
        return;
    // A step's tiles at the old edge were cut to it: the step ends before the image grows.
    endStep();
    QImage grown(wanted, QImage::Format_RGB32);
    // The new area starts white; the old image is copied to the top left.
    grown.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

PixelView Board::pixels()
{
    // The stride is given in pixels: each RGB32 pixel takes four bytes, so bytesPerLine is divided
    // by 4.
    return {reinterpret_cast<quint32*>(image_.bits()), image_.width(), image_.height(),
            image_.bytesPerLine() / qsizetype(sizeof(quint32))};
}

void Board::touch(QRect area)
{
    // This is checked before the call because touch() is what opens the step.
    const bool opening = !history_.isOpen();
    history_.touch(pixels(), area);
    if (opening)
        Q_EMIT historyChanged(); // a step under way can be undone
}

bool Board::endStep()
{
    strokeKind_.reset();
    // When history keeps nothing, no flags change and no signal is sent.
    if (!history_.close())
        return false;
    stepsChanged();
    return true;
}

void Board::stepsChanged()
{
    setModified(!history_.atSaved());
    Q_EMIT historyChanged();
}

void Board::beginFullStep()
{
    endStep();
    ensureImageCovers(size());
    touch(image_.rect());
}

void Board::clear()
{
    cancelMaking();
    // A board that was never drawn on, opened or saved is whitened without a history step, so
    // there is nothing to undo.
    if (blank_) {
        image_.fill(Qt::white);
        update();
        return;
    }
    // The whole image is captured before it is whitened, so undo brings the drawing back.
    beginFullStep();
    image_.fill(Qt::white);
    update();
    endStep();
    Q_EMIT changed();
}

void Board::clearAsNew()
{
    cancelMaking();
    image_.fill(Qt::white);
    update();
    history_.reset();
    blank_ = true;
    stepsChanged();
}

void Board::markSaved()
{
    // Closing the running step first means the saved mark includes it.
    endStep();
    blank_ = false;
    history_.markSaved();
    stepsChanged();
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
    cancelMaking();
    endStep();
    // Growing to the picture's size before beginFullStep lets the captured step cover a picture
    // larger than the widget.
    ensureImageCovers(picture.size());
    beginFullStep();
    // Everything drawn before is replaced by white; the parts not covered by the picture stay
    // white.
    image_.fill(Qt::white);
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture);
    painter.end();
    update();
    blank_ = false;
    endStep();
    Q_EMIT changed();
}

void Board::undo()
{
    cancelMaking();
    strokeKind_.reset();
    const bool undone = history_.undo(pixels()); // an open stroke ends first
    // stepsChanged runs even when nothing was undone, because history_.undo may have ended an open
    // stroke.
    stepsChanged();
    if (!undone)
        return;
    update();
    packer_.start();
    Q_EMIT changed();
}

void Board::redo()
{
    cancelMaking();
    endStep();
    if (!history_.redo(pixels()))
        return;
    update();
    packer_.start();
    stepsChanged();
    Q_EMIT changed();
}

bool Board::canUndo() const
{
    // An open step counts as undoable, even before it is closed.
    return history_.canUndo() || history_.isOpen();
}

bool Board::canRedo() const
{
    // Redo is not offered while a step is open, because undo would close that step first.
    return history_.canRedo() && !history_.isOpen();
}

void Board::setTool(Tool tool)
{
    if (tool == tool_)
        return;
    cancelMaking();
    endStep();
    tool_ = tool;
}

void Board::setPaper(const Paper& paper)
{
    const bool shownBefore = paper_.shown;
    const int sizeBefore = paper_.size;
    paper_ = paper;
    // A square size outside Paper::sizes falls back to 20.
    if (!std::count(std::begin(Paper::sizes), std::end(Paper::sizes), paper_.size))
        paper_.size = 20;
    updatePaperOrigin();
    // Only visibility and size change what is displayed. Snapping and inSave do not, and the
    // origin changes only with the scale.
    if (shownBefore != paper_.shown || sizeBefore != paper_.size)
        update();
}

void Board::updatePaperOrigin()
{
    const QPointF origin = scale_.toPixel({0, 0});
    // The origin is floored so that the grid lines fall on whole pixels.
    paper_.origin = QPointF(std::floor(origin.x()), std::floor(origin.y()));
}

QImage Board::picture() const
{
    // The image may be larger than the widget after a shrink, so the copy is cut to the widget's
    // size; a widget of empty size gets the whole image.
    const QSize shown = size().isEmpty() ? image_.size() : size();
    return image_.copy(QRect(QPoint(0, 0), shown));
}

QImage Board::savedPicture() const
{
    QImage shown = picture();
    // The paper is painted on the copy only, never on image_.
    if (paper_.shown && paper_.inSave)
        paintPaper(shown, {0, 0});
    return shown;
}

QColor Board::penColour() const
{
    const core::Rgb colour = palette::penColour(store_);
    return {colour.red, colour.green, colour.blue};
}

QPen Board::pen() const
{
    return QPen(penColour(), penWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Board::drawPixelLine(QPointF start, QPointF end, const QColor& colour)
{
    ensureImageCovers(size());
    // The touched and repainted area is the line's bounding box widened by the pen width plus 2 on
    // each side, which covers the round caps: width 3 gives a margin of 5.
    const int margin = penWidth() + 2;
    const QRect area =
        QRectF(start, end).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    touch(area);
    QPainter painter(&image_);
    painter.setPen(QPen(colour, penWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A zero-length line is drawn as a point, as for the origin and the first point of a keyboard
    // stroke.
    if (start == end)
        painter.drawPoint(start);
    else
        painter.drawLine(start, end);
    painter.end();
    update(area);
    blank_ = false;
    setModified(true);
    Q_EMIT changed();
}

void Board::drawLine(QPointF from, QPointF to, const QColor& colour)
{
    drawPixelLine(scale_.toPixel(from), scale_.toPixel(to), colour);
}

void Board::coordinates()
{
    cancelMaking();
    endStep();
    store_.live.penWidth = 1;
    const QSizeF pixelSize = size();
    // The half extents are read from the scale before it is centred.
    const double w = scale_.halfWidth(pixelSize);
    const double h = scale_.halfHeight(pixelSize);
    scale_ = scale_.centred(pixelSize);
    updatePaperOrigin();

    const QColor black(Qt::black);
    // Each drawLine touches the same open step, so the axes, the origin dot and the ticks together
    // form a single undo step, which is closed at the end.
    drawLine({-w, 0}, {w, 0}, black);
    drawLine({w, 0}, {w - axisHead, axisHead}, black);
    drawLine({w, 0}, {w - axisHead, -axisHead}, black);
    drawLine({0, -h}, {0, h}, black);
    drawLine({0, h}, {axisHead, h - axisHead}, black);
    drawLine({0, h}, {-axisHead, h - axisHead}, black);
    // The origin in the fore colour.
    drawLine({0, 0}, {0, 0}, palette().color(foregroundRole()));

    if (paper_.shown) {
        // Numbered ticks every 5 squares along both axes.
        touch(image_.rect());
        QPainter painter(&image_);
        painter.setPen(QPen(black, 1));
        painter.setFont(core::font(core::verdana, 7));
        const QPointF origin = paper_.origin;
        for (int k : tickSquares(origin.x(), paper_.size, width())) {
            const double x = origin.x() + k * paper_.size;
            painter.drawLine(QPointF(x, origin.y() - 3), QPointF(x, origin.y() + 3));
            // The x labels are k itself. The y labels are -k, because k counts pixel rows downward
            // while the labels count upward.
            painter.drawText(QPointF(x + 2, origin.y() + 13), QString::number(k));
        }
        for (int k : tickSquares(origin.y(), paper_.size, height())) {
            const double y = origin.y() + k * paper_.size;
            painter.drawLine(QPointF(origin.x() - 3, y), QPointF(origin.x() + 3, y));
            painter.drawText(QPointF(origin.x() + 5, y - 2), QString::number(-k));
        }
        painter.end();
        update();
    }
    endStep();
}

void Board::paintPaper(QImage& part, QPoint offset) const
{
    // The grid shows only where the drawing is white, as if under it.
    const QRgb grid = gridColour.rgb();
    // The extent includes the offset, so the grid positions are in image pixels; columns to the
    // left of this part are skipped.
    for (int x : gridLines(paper_.origin.x(), paper_.size, offset.x() + part.width())) {
        if (x < offset.x())
            continue;
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            if (line[x - offset.x()] == whitePixel)
                line[x - offset.x()] = grid;
        }
    }
    for (int y : gridLines(paper_.origin.y(), paper_.size, offset.y() + part.height())) {
        if (y < offset.y())
            continue;
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y - offset.y()));
        for (int x = 0; x < part.width(); ++x)
            if (line[x] == whitePixel)
                line[x] = grid;
    }
}

void Board::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // Parts of the widget beyond the image show white.
    painter.fillRect(area, Qt::white);
    if (paper_.shown) {
        // The copy is clipped to the image, and its top left lies at area.topLeft(), which is the
        // offset paintPaper expects.
        QImage part = image_.copy(area & image_.rect());
        paintPaper(part, area.topLeft());
        painter.drawImage(area.topLeft(), part);
    } else {
        painter.drawImage(area.topLeft(), image_, area);
    }
    if (making_)
        paintShape(painter, tool_, making_->start, making_->end);
    if (writing_) {
        const QRect bounds = textBounds();
        painter.setPen(QPen(crossHairColour, 1, Qt::DotLine));
        painter.drawRect(bounds.adjusted(0, 0, -1, -1));
        painter.setPen(penColour());
        painter.setFont(textFont());
        painter.drawText(QRect(writing_->at, bounds.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                         writing_->text + QStringLiteral("|"));
    }
    if (crossHairShown_) {
        painter.setPen(QPen(crossHairColour, 1));
        const QPoint c = crossHair_;
        painter.drawLine(c - QPoint(8, 0), c + QPoint(8, 0));
        painter.drawLine(c - QPoint(0, 8), c + QPoint(0, 8));
        painter.drawEllipse(QPointF(c), 4, 4);
    }
    painter.end();
    // The focus frame is painted after this painter has ended.
    if (hasFocus())
        core::paintFocusFrame(this);
}

void Board::resizeEvent(QResizeEvent* event)
{
    ensureImageCovers(event->size());
    // (0, 0) counts as null, so a cross-hair at the top left corner is moved back to the centre on
    // the next resize.
    if (crossHair_.isNull() && !size().isEmpty())
        crossHair_ = QPoint(width() / 2, height() / 2);
    QWidget::resizeEvent(event);
}

} // namespace palette
