// The board's tools: the mouse's strokes and shapes, text, and the
// keyboard's cross-hair.
#include "palette/ui/board.h"

#include "core/ui/fonts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace palette {

void Board::mousePressEvent(QMouseEvent* event)
{
    // Only a press of the left button alone starts a shape or a text; right-button erasing happens
    // in the moves.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton)
        return;
    crossHairShown_ = false;
    if (isShape(tool_)) {
        startShape(event->position(), false);
    } else if (tool_ == Tool::Text) {
        // A text still being typed is placed before the new one starts.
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
    // A shape started from the keyboard ignores the mouse.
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
    // A move without a segment, or with a segment of the other kind, ends the running step, so
    // each uninterrupted draw or erase is one undo step. A keyboard stroke keeps its step open
    // while the mouse moves.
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
    // Releasing any button ends a mouse stroke's step, unless the keyboard is drawing a stroke.
    if (!keyboardStroke_)
        endStep();
}

void Board::startShape(QPointF at, bool byKeyboard)
{
    // The running stroke's step is closed first, so the shape becomes a step of its own.
    endStep();
    const QPointF start = shapeStart(tool_, at, paper_);
    // The start and the end are the same point at first, so the first measure is zero.
    making_ = Making{start, start, byKeyboard};
    Q_EMIT measureChanged(measureText(tool_, start, start, paper_));
    update(shapeBounds());
}

void Board::moveShape(QPointF to, bool shift)
{
    if (!making_)
        return;
    // Repainting the union of the old and new bounds erases the previous outline.
    const QRect before = shapeBounds();
    making_->end = shapeEnd(tool_, making_->start, to, paper_, shift);
    update(before | shapeBounds());
    Q_EMIT measureChanged(measureText(tool_, making_->start, making_->end, paper_));
}

QRect Board::shapeBounds() const
{
    if (!making_)
        return {};
    // The margin covers the pen width, the arrow head's length and 2 extra pixels: width 2 gives 2
    // + 10 + 2 = 14.
    const int margin = penWidth() + std::max(10, 3 * penWidth()) + 2;
    QRectF bounds = QRectF(making_->start, making_->end).normalized();
    if (tool_ == Tool::Circle) {
        const double r = QLineF(making_->start, making_->end).length();
        // start is the circle's centre, so the bounds form a square of side 2r around it.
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
        // A zero-length segment is drawn as a point without an arrow head.
        if (start == end) {
            painter.drawPoint(start);
            break;
        }
        painter.drawLine(start, end);
        if (tool == Tool::Arrow) {
            const auto [left, right] = arrowHead(QLineF(start, end), penWidth());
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
    // The shape and its bounds are taken before the reset, because shapeBounds reads making_.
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
    // One extra average character width leaves room for the caret bar drawn in paintEvent.
    const int width = metrics.horizontalAdvance(writing_->text) + metrics.averageCharWidth() + 4;
    return QRect(writing_->at.x() - 2, writing_->at.y() - 2, width + 4, metrics.height() + 4);
}

void Board::startText(QPoint at)
{
    endStep();
    writing_ = Writing{at, {}};
    update(textBounds());
    Q_EMIT measureChanged(tr("Type the text; Enter places it, Escape cancels"));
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
    // An empty text removes the box and adds no history step.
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
    // When nothing is under way, this returns without a repaint or a signal.
    if (!making_ && !writing_ && !keyboardStroke_)
        return;
    update(shapeBounds() | textBounds());
    making_.reset();
    writing_.reset();
    if (keyboardStroke_) {
        keyboardStroke_ = false;
        // A keyboard stroke is ended, not undone: what it drew so far stays as a step.
        endStep();
    }
    Q_EMIT measureChanged({});
}

void Board::moveCrossHairBy(int dx, int dy, bool shift)
{
    const QPoint from = crossHair_;
    crossHair_ = moveCrossHair(crossHair_, dx, dy, paper_, size());
    // A shape made from the keyboard follows the cross-hair, with Shift's constraint.
    if (making_ && making_->byKeyboard)
        moveShape(crossHair_, shift);
    // Nothing is drawn when the cross-hair was held at an edge and did not move.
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
    // y counts upward when the scale's y units per pixel are negative.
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
        // Only printable characters typed without Control go into the text; everything else is
        // passed to QWidget.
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
        // The first Space only shows the cross-hair. Later presses end a shape or keyboard stroke,
        // or start one for the current tool.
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
            // Returning here keeps startText's typing hint on the status line instead of the
            // cross-hair's text.
            return;
        } else {
            endStep();
            keyboardStroke_ = true;
            // A dot at the start, so a keyboard stroke that never moves still leaves a point.
            drawPixelLine(crossHair_, crossHair_, penColour());
        }
        showCrossHair();
        return;
    case Qt::Key_Escape:
        // Escape with nothing under way goes on to QWidget.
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
    // The hidden cross-hair is repainted away when focus leaves.
    if (crossHairShown_) {
        crossHairShown_ = false;
        update();
    }
    QWidget::focusOutEvent(event);
}

} // namespace palette
