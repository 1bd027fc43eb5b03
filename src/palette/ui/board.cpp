#include "palette/ui/board.h"

#include "core/ui/accessibility.h"
#include "core/ui/fonts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace palette {

namespace {
// The length of the arrow heads' strokes along each axis, in user units.
constexpr double axisHead = 100;
const QRgb whitePixel = qRgb(255, 255, 255);
const QColor gridColour(198, 218, 238);
const QColor crossHairColour(0, 120, 215);
} // namespace

Board::Board(const options::Settings& store, QWidget* parent) : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("board"));
    setAccessibleName(QStringLiteral("Drawing Board"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every move records the position, button or not
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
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
    // A step's tiles at the old edge were cut to it: the step ends before the image grows.
    endStep();
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

PixelView Board::pixels()
{
    return {reinterpret_cast<quint32*>(image_.bits()), image_.width(), image_.height(),
            image_.bytesPerLine() / qsizetype(sizeof(quint32))};
}

void Board::touch(QRect area)
{
    const bool opening = !history_.isOpen();
    history_.touch(pixels(), area);
    if (opening)
        Q_EMIT historyChanged(); // a step under way can be undone
}

bool Board::endStep()
{
    strokeKind_.reset();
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
    if (blank_) {
        image_.fill(Qt::white);
        update();
        return;
    }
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
    ensureImageCovers(picture.size());
    beginFullStep();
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
    stepsChanged();
    if (!undone)
        return;
    update();
    Q_EMIT changed();
}

void Board::redo()
{
    cancelMaking();
    endStep();
    if (!history_.redo(pixels()))
        return;
    update();
    stepsChanged();
    Q_EMIT changed();
}

bool Board::canUndo() const
{
    return history_.canUndo() || history_.isOpen();
}

bool Board::canRedo() const
{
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
    if (!std::count(std::begin(Paper::sizes), std::end(Paper::sizes), paper_.size))
        paper_.size = 20;
    updatePaperOrigin();
    if (shownBefore != paper_.shown || sizeBefore != paper_.size)
        update();
}

void Board::updatePaperOrigin()
{
    const QPointF origin = scale_.toPixel({0, 0});
    paper_.origin = QPointF(std::floor(origin.x()), std::floor(origin.y()));
}

QImage Board::picture() const
{
    const QSize shown = size().isEmpty() ? image_.size() : size();
    return image_.copy(QRect(QPoint(0, 0), shown));
}

QImage Board::savedPicture() const
{
    QImage shown = picture();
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
    return QPen(penColour(), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Board::drawPixelLine(QPointF start, QPointF end, const QColor& colour)
{
    ensureImageCovers(size());
    const int margin = penWidth_ + 2;
    const QRect area =
        QRectF(start, end).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    touch(area);
    QPainter painter(&image_);
    painter.setPen(QPen(colour, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    penWidth_ = 1;
    const QSizeF pixelSize = size();
    const double w = scale_.halfWidth(pixelSize);
    const double h = scale_.halfHeight(pixelSize);
    scale_ = scale_.centred(pixelSize);
    updatePaperOrigin();

    const QColor black(Qt::black);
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

void Board::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton)
        return;
    crossHairShown_ = false;
    if (isShape(tool_)) {
        startShape(event->position(), false);
    } else if (tool_ == Tool::Text) {
        finishText();
        startText(event->position().toPoint());
    }
}

void Board::mouseMoveEvent(QMouseEvent* event)
{
    if (crossHairShown_) {
        crossHairShown_ = false;
        update();
    }
    if (making_ && !making_->byKeyboard) {
        if (event->buttons() == Qt::LeftButton)
            moveShape(event->position(), event->modifiers() & Qt::ShiftModifier);
        else
            cancelMaking(); // the button went up unseen
    }
    // The right button erases while the options dialog's "Eraser" box is checked.
    auto segment = tracker_.move(scale_.toUser(event->position()), event->buttons(),
                                 [this] { return store_.live.eraser; });
    // The left button draws freehand with the pen only; the other tools drag shapes.
    if (segment && segment->kind == Segment::Kind::Draw && tool_ != Tool::Pen)
        segment.reset();
    if (!segment || (strokeKind_ && *strokeKind_ != segment->kind)) {
        if (!keyboardStroke_)
            endStep();
    }
    if (!segment)
        return;
    strokeKind_ = segment->kind;
    if (segment->kind == Segment::Kind::Erase)
        drawLine(segment->from, segment->to, Qt::white);
    else
        drawLine(segment->from, segment->to, penColour());
}

void Board::mouseReleaseEvent(QMouseEvent* event)
{
    if (making_ && !making_->byKeyboard && event->button() == Qt::LeftButton) {
        moveShape(event->position(), event->modifiers() & Qt::ShiftModifier);
        finishShape();
    }
    if (!keyboardStroke_)
        endStep();
}

void Board::startShape(QPointF at, bool byKeyboard)
{
    endStep();
    const QPointF start = shapeStart(tool_, at, paper_);
    making_ = Making{start, start, byKeyboard};
    Q_EMIT measureChanged(measureText(tool_, start, start, paper_));
    update(shapeBounds());
}

void Board::moveShape(QPointF to, bool shift)
{
    if (!making_)
        return;
    const QRect before = shapeBounds();
    making_->end = shapeEnd(tool_, making_->start, to, paper_, shift);
    update(before | shapeBounds());
    Q_EMIT measureChanged(measureText(tool_, making_->start, making_->end, paper_));
}

QRect Board::shapeBounds() const
{
    if (!making_)
        return {};
    const int margin = penWidth_ + std::max(10, 3 * penWidth_) + 2;
    QRectF bounds = QRectF(making_->start, making_->end).normalized();
    if (tool_ == Tool::Circle) {
        const double r = QLineF(making_->start, making_->end).length();
        bounds = QRectF(making_->start - QPointF(r, r), making_->start + QPointF(r, r));
    }
    return bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

void Board::paintShape(QPainter& painter, Tool tool, QPointF start, QPointF end) const
{
    painter.setPen(pen());
    painter.setBrush(Qt::NoBrush);
    switch (tool) {
    case Tool::Line:
    case Tool::Arrow:
        if (start == end) {
            painter.drawPoint(start);
            break;
        }
        painter.drawLine(start, end);
        if (tool == Tool::Arrow) {
            const auto [left, right] = arrowHead(QLineF(start, end), penWidth_);
            painter.drawLine(left);
            painter.drawLine(right);
        }
        break;
    case Tool::Rect:
        painter.drawRect(QRectF(start, end).normalized());
        break;
    case Tool::Circle: {
        const double r = QLineF(start, end).length();
        painter.drawEllipse(start, r, r);
        break;
    }
    case Tool::Pen:
    case Tool::Text:
        break;
    }
}

void Board::finishShape()
{
    if (!making_)
        return;
    const Making made = *making_;
    const QRect area = shapeBounds();
    making_.reset();
    ensureImageCovers(size());
    touch(area);
    QPainter painter(&image_);
    paintShape(painter, tool_, made.start, made.end);
    painter.end();
    update(area);
    blank_ = false;
    endStep();
    Q_EMIT changed();
    Q_EMIT measureChanged({});
}

QFont Board::textFont() const
{
    return core::font(core::verdana, 12);
}

QRect Board::textBounds() const
{
    if (!writing_)
        return {};
    const QFontMetrics metrics(textFont());
    const int width = metrics.horizontalAdvance(writing_->text) + metrics.averageCharWidth() + 4;
    return QRect(writing_->at.x() - 2, writing_->at.y() - 2, width + 4, metrics.height() + 4);
}

void Board::startText(QPoint at)
{
    endStep();
    writing_ = Writing{at, {}};
    update(textBounds());
    Q_EMIT measureChanged(QStringLiteral("Type the text; Enter places it, Escape cancels"));
}

void Board::finishText()
{
    if (!writing_)
        return;
    const Writing written = *writing_;
    const QRect area = textBounds();
    writing_.reset();
    update(area);
    Q_EMIT measureChanged({});
    if (written.text.isEmpty())
        return;
    ensureImageCovers(size());
    touch(area);
    QPainter painter(&image_);
    painter.setPen(penColour());
    painter.setFont(textFont());
    painter.drawText(QRect(written.at, area.bottomRight()), Qt::AlignLeft | Qt::AlignTop, written.text);
    painter.end();
    blank_ = false;
    endStep();
    Q_EMIT changed();
}

void Board::cancelMaking()
{
    if (!making_ && !writing_ && !keyboardStroke_)
        return;
    update(shapeBounds() | textBounds());
    making_.reset();
    writing_.reset();
    if (keyboardStroke_) {
        keyboardStroke_ = false;
        endStep();
    }
    Q_EMIT measureChanged({});
}

void Board::moveCrossHairBy(int dx, int dy, bool shift)
{
    const QPoint from = crossHair_;
    crossHair_ = moveCrossHair(crossHair_, dx, dy, paper_, size());
    if (making_ && making_->byKeyboard)
        moveShape(crossHair_, shift);
    if (keyboardStroke_ && from != crossHair_) {
        drawPixelLine(from, crossHair_, penColour());
    }
    showCrossHair();
}

void Board::showCrossHair()
{
    crossHairShown_ = true;
    update();
    const bool drawing = making_ || keyboardStroke_;
    QString text = crossHairText(crossHair_, paper_, scale_.unitsPerPixelY() < 0, drawing);
    if (making_)
        text += QStringLiteral("; ") + measureText(tool_, making_->start, making_->end, paper_);
    Q_EMIT measureChanged(text);
    Q_EMIT announcement(text);
}

void Board::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (writing_) {
        switch (event->key()) {
        case Qt::Key_Escape:
            cancelMaking();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finishText();
            return;
        case Qt::Key_Backspace: {
            const QRect before = textBounds();
            writing_->text.chop(1);
            update(before);
            return;
        }
        default:
            break;
        }
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
            writing_->text += typed;
            update(textBounds());
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveCrossHairBy(-1, 0, shift);
        return;
    case Qt::Key_Right:
        moveCrossHairBy(1, 0, shift);
        return;
    case Qt::Key_Up:
        moveCrossHairBy(0, -1, shift);
        return;
    case Qt::Key_Down:
        moveCrossHairBy(0, 1, shift);
        return;
    case Qt::Key_Space:
        if (!crossHairShown_) {
            showCrossHair(); // the first Space shows where drawing would start
            return;
        }
        if (making_) {
            finishShape();
        } else if (keyboardStroke_) {
            keyboardStroke_ = false;
            endStep();
        } else if (isShape(tool_)) {
            startShape(crossHair_, true);
        } else if (tool_ == Tool::Text) {
            startText(crossHair_);
            return;
        } else {
            endStep();
            keyboardStroke_ = true;
            drawPixelLine(crossHair_, crossHair_, penColour());
        }
        showCrossHair();
        return;
    case Qt::Key_Escape:
        if (making_ || keyboardStroke_) {
            cancelMaking();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Board::focusOutEvent(QFocusEvent* event)
{
    if (crossHairShown_) {
        crossHairShown_ = false;
        update();
    }
    QWidget::focusOutEvent(event);
}

void Board::paintPaper(QImage& part, QPoint offset) const
{
    // The grid shows only where the drawing is white, as if under it.
    const QRgb grid = gridColour.rgb();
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
    painter.fillRect(area, Qt::white);
    if (paper_.shown) {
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
    if (hasFocus())
        core::paintFocusFrame(this);
}

void Board::resizeEvent(QResizeEvent* event)
{
    ensureImageCovers(event->size());
    if (crossHair_.isNull() && !size().isEmpty())
        crossHair_ = QPoint(width() / 2, height() / 2);
    QWidget::resizeEvent(event);
}

} // namespace palette
