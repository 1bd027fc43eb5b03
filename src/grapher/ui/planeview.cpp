/*
 * A plotting widget that keeps a view (a centre and a half-width s) together with a picture of
 * that view in device pixels. It also keeps a Plane sized to match, which turns plane points into
 * pixels. fitPicture rebuilds the picture whenever the size, pixel ratio or view changes, and
 * render then draws the axes, the recorded family curves and the typed curves afresh. drawAxes and
 * drawPoints paint straight into the current picture and bump version_, which tells painting that
 * its cached grid is out of date. Wheel, drag and key input pass through zoomAbout and panByPixels
 * to setView, which limits the view and emits viewChanged.
 */
#include "grapher/ui/planeview.h"

#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/colors.h"
#include "grapher/logic/function.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace grapher {

namespace {
// How near the pointer must come to a mark to hover it, in logical pixels.
constexpr double markReach = 5;
// One wheel notch or key press zooms by this.
constexpr double zoomStep = 1.25;
} // namespace

PlaneView::PlaneView(QWidget* parent) : QWidget(parent)
{
    // paintPlane covers the whole area with the picture on each paint, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive without a button held, so pointerMoved can follow the pointer all the
    // time.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // picture_ and plane_ exist before the first paint or the first query.
    fitPicture();
}

QColor PlaneView::backColour()
{
    return core::toColor(core::colours::white);
}
QColor PlaneView::axisColour()
{
    return core::toColor(core::colours::buttonText);
}
QColor PlaneView::graphColour()
{
    return core::toColor(core::colours::skyBlue);
}
// A pale blue-grey, drawn only on the plane's empty pixels.
QColor PlaneView::gridColour()
{
    return QColor(226, 228, 250);
}
QColor PlaneView::markColour()
{
    return QColor(200, 40, 40);
}

const Plane& PlaneView::plane() const
{
    // Fitting first means the returned Plane matches the current size and view, even before any
    // paint.
    fitPicture();
    return plane_;
}

const QImage& PlaneView::picture() const
{
    fitPicture();
    return picture_;
}

void PlaneView::fitPicture() const
{
    const qreal ratio = devicePixelRatioF();
    // The size is in device pixels, rounded and at least 1 each way: 301 logical pixels at a ratio
    // of 1.5 gives lround(451.5) = 452.
    const QSize size(qMax(1, int(std::lround(width() * ratio))), qMax(1, int(std::lround(height() * ratio))));
    // Any mismatch marks the picture stale; resizeEvent, setView, setTypedCurves and clearArea
    // also set stale_ directly.
    if (picture_.size() != size || plane_.view() != view_ || plane_.width() != size.width() ||
        plane_.height() != size.height())
        stale_ = true;
    if (!stale_)
        return;
    // The image is reallocated only on a size change; otherwise render refills the existing one.
    if (picture_.size() != size)
        picture_ = QImage(size, QImage::Format_RGB32);
    // plane_ must be rebuilt before render, because render and drawFamilyPoints map points through
    // it.
    plane_ = Plane(view_, size.width(), size.height());
    render();
    stale_ = false;
}

// The picture of the current view from the functions: the axes (when they
// are drawn), every family graph point by point, then the typed functions.
void PlaneView::render() const
{
    // The grid runs later treat pixels of exactly this colour as empty.
    picture_.fill(backColour());
    if (axesDrawn_) {
        const QPoint origin = plane_.origin();
        QPainter painter(&picture_);
        painter.fillRect(QRect(0, origin.y(), picture_.width(), 1), axisColour());
        painter.fillRect(QRect(origin.x(), 0, 1, picture_.height()), axisColour());
    }
    for (const PrintedFunction& curve : curves_)
        drawFamilyPoints(picture_, plane_, familySamples(curve));
    if (!typed_.empty()) {
        QPainter painter(&picture_);
        // Typed curves are computed in logical pixels through position(), so they are scaled up to
        // device pixels here.
        const qreal ratio = qreal(picture_.width()) / qMax(1, width());
        painter.scale(ratio, ratio);
        paintTypedCurves(painter);
    }
    // A new version_ makes gridRuns find the empty pixels again.
    ++version_;
}

// A family's samples for the current view: those of a Print when the view
// is the zoom box's square, otherwise as many across the view's width.
std::vector<GraphPoint> PlaneView::familySamples(const PrintedFunction& curve) const
{
    // For a view square about the origin, the family's own sample() for s is used, so the samples
    // match a Print.
    if (view_.isSquareAboutOrigin() && view_.s > 0)
        return sample(curve.family, curve.mode, curve.coef, view_.s);
    std::vector<GraphPoint> points;
    const double left = view_.left();
    const double span = view_.right() - left;
    // Otherwise count + 1 evenly spaced x values are taken, with i = 0 at the left edge and i =
    // count exactly at the right. An x with no value is skipped, and paintCurves breaks the line
    // at that gap.
    const int count = 2 * samplesPerSide;
    points.reserve(size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double x = left + span * i / count;
        if (const auto y = valueAt(curve.family, curve.mode, curve.coef, x))
            points.push_back({x, *y});
    }
    return points;
}

void PlaneView::drawFamilyPoints(QImage& image, const Plane& plane,
                                 const std::vector<GraphPoint>& points) const
{
    // pixels_ is reused across calls, and drawPoints reads it afterwards to learn whether anything
    // was drawn.
    pixels_.clear();
    pixels_.reserve(points.size());
    for (const GraphPoint& point : points) {
        const auto pixel = plane.pixel(point.x, point.y);
        // Neighbouring samples often land on the same pixel; it is set once.
        if (pixel && (pixels_.empty() || pixels_.back() != *pixel))
            pixels_.push_back(*pixel);
    }
    if (pixels_.empty())
        return;
    QPainter painter(&image);
    painter.setPen(QPen(graphColour(), 1));
    painter.drawPoints(pixels_.data(), int(pixels_.size()));
}

void PlaneView::setZoom(double s)
{
    // Bypasses setView, so its limits do not apply and viewChanged is not emitted.
    view_ = Viewport{0, 0, s};
    fitPicture();
    update(); // the scale follows the zoom
}

void PlaneView::setView(const Viewport& view)
{
    // A zero s or any non-finite field is rejected outright.
    if (!(std::isfinite(view.s) && view.s != 0 && std::isfinite(view.centreX) && std::isfinite(view.centreY)))
        return;
    // Within what a double can still tell apart across the plane; a view
    // beyond that (a zoom box of 1e-99) may still move back towards it.
    const auto reach = [](const Viewport& v) { return std::max(std::fabs(v.centreX), std::fabs(v.centreY)); };
    const auto tooNarrow = [&](const Viewport& v) {
        return std::fabs(v.s) < 1e-12 * std::max(1.0, reach(v));
    };
    // A view is too narrow when |s| < 1e-12 × max(1, the centre's largest coordinate); centred at
    // (1e6, 0), it needs |s| ≥ 1e-6. It is refused only if it is no wider than the current view,
    // so a view already past the limit can still widen.
    if (tooNarrow(view) && std::fabs(view.s) <= std::fabs(view_.s))
        return;
    // Likewise, a half-width above 1e15 is accepted only when it shrinks the view.
    if (std::fabs(view.s) > 1e15 && std::fabs(view.s) >= std::fabs(view_.s))
        return;
    if (reach(view) > 1e15 && reach(view) >= reach(view_))
        return;
    // An unchanged view causes neither a redraw nor a signal.
    if (view == view_)
        return;
    view_ = view;
    stale_ = true;
    update();
    Q_EMIT viewChanged();
}

void PlaneView::zoomAbout(GraphPoint point, double factor)
{
    // `!(factor > 0)` also rejects NaN.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    // The given point keeps its place: with centre 0, point 2 and factor 0.8, the centre becomes
    // 0.4 and s becomes 0.8 s.
    setView(Viewport{point.x + (view_.centreX - point.x) * factor,
                     point.y + (view_.centreY - point.y) * factor, view_.s * factor});
}

void PlaneView::panByPixels(QPointF pixels)
{
    // One logical pixel spans 2s/width units (s = 10 over 400 pixels gives 0.05). Screen y grows
    // downward, so x is subtracted and y is added.
    const double across = 2 * view_.s / qMax(1, width());
    const double down = 2 * view_.s / qMax(1, height());
    setView(Viewport{view_.centreX - pixels.x() * across, view_.centreY + pixels.y() * down, view_.s});
}

void PlaneView::clearArea()
{
    // Only the recorded curves and the axes are forgotten; the typed layers and the marks stay.
    axesDrawn_ = false;
    curves_.clear();
    stale_ = true;
    fitPicture();
    update();
}

void PlaneView::drawAxes()
{
    // The axes go into the current picture at once, and axesDrawn_ makes render draw them again
    // for later views.
    fitPicture();
    const QPoint origin = plane_.origin();
    QPainter painter(&picture_);
    painter.fillRect(QRect(0, origin.y(), picture_.width(), 1), axisColour());
    painter.fillRect(QRect(origin.x(), 0, 1, picture_.height()), axisColour());
    axesDrawn_ = true;
    ++version_;
    update();
}

void PlaneView::drawPoints(const std::vector<GraphPoint>& points)
{
    fitPicture();
    // before is read after fitPicture, which may itself render and bump version_; version_ grows
    // only if some pixel was drawn.
    const quint64 before = version_;
    drawFamilyPoints(picture_, plane_, points);
    if (pixels_.empty())
        return;
    version_ = before + 1;
    update();
}

void PlaneView::recordCurve(const PrintedFunction& function)
{
    // Only stores the function; the points already drawn stay in the picture until the next
    // render.
    curves_.push_back(function);
}

void PlaneView::setTypedCurves(std::vector<TypedLayer> layers)
{
    if (typed_.empty() && layers.empty())
        return; // the picture holds no typed function and gets none
    typed_ = std::move(layers);
    stale_ = true;
    update();
}

void PlaneView::setScaleShown(bool shown)
{
    scaleShown_ = shown;
    update();
}

void PlaneView::setGridShown(bool shown)
{
    gridShown_ = shown;
    update();
}

void PlaneView::setMarks(const std::vector<ReportPoint>& marks)
{
    marks_ = marks;
    update();
}

void PlaneView::setTypedMarks(const std::vector<ReportPoint>& marks)
{
    typedMarks_ = marks;
    update();
}

std::optional<ReportPoint> PlaneView::markAt(QPointF at) const
{
    // Report marks are searched before typed marks, and the first one within markReach wins, not
    // the nearest.
    for (const auto* list : {&marks_, &typedMarks_})
        for (const ReportPoint& mark : *list) {
            const QPointF offset = position({mark.x, mark.y}) - at;
            if (std::hypot(offset.x(), offset.y()) <= markReach)
                return mark;
        }
    return std::nullopt;
}

QRectF PlaneView::pointerRect(std::optional<GraphPoint> point) const
{
    if (!point)
        return {};
    const QPointF centre = position(*point);
    // A point whose position is not finite gets an empty rect and causes no repaint.
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return {};
    return QRectF(centre - QPointF(7, 7), QSizeF(14, 14));
}

void PlaneView::setPointerMarker(std::optional<GraphPoint> point)
{
    if (point == pointer_)
        return;
    // Only where the marker was and where it goes are painted again.
    const QRectF old = pointerRect(pointer_);
    pointer_ = point;
    const QRectF area = rect();
    // Only rects that reach the widget are queued for repaint.
    if (old.intersects(area))
        update(old.toAlignedRect());
    const QRectF now = pointerRect(pointer_);
    if (now.intersects(area))
        update(now.toAlignedRect());
}

GraphPoint PlaneView::planePoint(QPointF at) const
{
    const double s = view_.s;
    // Maps 0..width to -1..1 times s around the centre, with y flipped. With width 400, s = 10 and
    // centre 0, x = 300 gives 5.
    return {view_.centreX + (at.x() / width() * 2 - 1) * s, view_.centreY + (1 - at.y() / height() * 2) * s};
}

QPointF PlaneView::position(GraphPoint point) const
{
    const double s = view_.s;
    // The inverse of planePoint.
    return {((point.x - view_.centreX) / s + 1) * width() * 0.5,
            (1 - (point.y - view_.centreY) / s) * height() * 0.5};
}

double PlaneView::unitsPerPixel() const
{
    return 2 * std::fabs(view_.s) / qMax(1, width());
}

void PlaneView::paintEvent(QPaintEvent* event)
{
    fitPicture();
    QPainter painter(this);
    // Clipping to the exposed rect keeps partial updates, such as the pointer marker's, cheap.
    painter.setClipRect(event->rect());
    paintPlane(painter, QRectF(rect()), Curves::picture, true);
    if (hasFocus())
        core::paintFocusFrame(this);
}

void PlaneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only marks the picture stale; it is rebuilt at the next fitPicture, normally the next paint.
    stale_ = true;
}

void PlaneView::mouseMoveEvent(QMouseEvent* event)
{
    // Each move pans by the distance since the last event, then resets dragFrom_ so that steps
    // accumulate.
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF by = event->position() - *dragFrom_;
        dragFrom_ = event->position();
        panByPixels(by);
    }
    Q_EMIT pointerMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

void PlaneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        // A click also takes focus, so the keys work afterwards.
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PlaneView::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag only if a left press started one.
    if (event->button() == Qt::LeftButton && dragFrom_) {
        dragFrom_.reset();
        unsetCursor();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// One notch of the wheel zooms by 1.25 about the point under the pointer.
void PlaneView::wheelEvent(QWheelEvent* event)
{
    // angleDelta counts 120 per standard notch, and a high-resolution wheel gives fractions.
    // 1.25^-1 = 0.8 zooms in. A purely horizontal scroll gives 0 and is passed on.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    zoomAbout(planePoint(event->position()), std::pow(zoomStep, -notches));
    event->accept();
}

// + and - zoom about the middle; the arrows move the view by a tenth of it
// (with Shift always; without it only while no function is traced).
void PlaneView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const GraphPoint middle{view_.centreX, view_.centreY};
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // '=' is the unshifted plus key; both keys zoom in by 0.8.
        zoomAbout(middle, 1 / zoomStep);
        return;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        zoomAbout(middle, zoomStep);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int key = event->key();
        // While tracing, unshifted arrows emit trace signals instead of panning.
        if (tracing_ && !shift) {
            if (key == Qt::Key_Left || key == Qt::Key_Right)
                Q_EMIT traceStepped(key == Qt::Key_Left ? -1 : 1);
            else
                Q_EMIT traceChosen(key == Qt::Key_Up ? -1 : 1);
            return;
        }
        const double across = width() / 10.0;
        const double down = height() / 10.0;
        // The view moves towards the arrow: the picture the other way.
        const QPointF by = key == Qt::Key_Left    ? QPointF(across, 0)
                           : key == Qt::Key_Right ? QPointF(-across, 0)
                           : key == Qt::Key_Up    ? QPointF(0, down)
                                                  : QPointF(0, -down);
        panByPixels(by);
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void PlaneView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focus frame appears or disappears.
    update();
}

void PlaneView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PlaneView::leaveEvent(QEvent* event)
{
    Q_EMIT pointerLeft();
    QWidget::leaveEvent(event);
}

} // namespace grapher
