#pragma once
// The plotting area `pic`: keeps the functions drawn on it (the families'
// graphs and the typed functions) as values until it is cleared, and paints
// them for the current view: the zoom box's square, or where the wheel, a
// drag or the keyboard took it. The picture of the current view is held in
// device pixels, so one plotted point of a family's graph is one pixel; it
// is drawn again from the functions whenever the view or the size changes.
//
// Over the lasting picture, at paint time and for the current zoom only: the
// grid (beneath the drawing), the ticks with their numbers, the points the
// last report names and the pointer's marker. One routine paints all of it
// into any device: the screen, a PNG picture, an SVG drawing or a printer.
#include "grapher/logic/commands.h"
#include "grapher/logic/curvepath.h"
#include "grapher/logic/plane.h"
#include "grapher/logic/state.h"

#include <QImage>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>
#include <optional>

namespace grapher {

class PlaneView : public QWidget {
    Q_OBJECT
public:
    explicit PlaneView(QWidget* parent = nullptr);

    // Sets the plane to the square -s .. +s; what is drawn stays and is
    // drawn again for the new scale.
    void setZoom(double s);
    const Plane& plane() const;
    // The view: set by setZoom(), moved by the wheel, a drag and the keys.
    Viewport view() const { return view_; }
    void setView(const Viewport& view);
    // The view zoomed by `factor` (below 1 nearer) about a point of the plane,
    // which stays where it is; and moved by a number of pixels.
    void zoomAbout(GraphPoint point, double factor);
    void panByPixels(QPointF pixels);

    // Fills the whole area with its back colour: every graph and the axes go.
    void clearArea();
    // The x-axis and the y-axis across the whole area, in the colour of button text.
    void drawAxes();
    // Every point that lies on the plane, one pixel each in the graph colour,
    // drawn in one go.
    void drawPoints(const std::vector<GraphPoint>& points);
    // Remembers the function whose points were just drawn, so that it is
    // drawn again for every later view (and as lines in vector drawings).
    void recordCurve(const PrintedFunction& function);
    const std::vector<PrintedFunction>& familyCurves() const { return curves_; }

    // The typed functions shown, drawn as lines over the families' graphs.
    struct TypedLayer {
        RealFunctionOfX f;
        BatchOfX batch;
        QColor colour;
        bool dashed = false;
    };
    void setTypedCurves(std::vector<TypedLayer> layers);

    // The picture in device pixels, as it is shown.
    const QImage& picture() const;

    // The layers drawn over the picture.
    void setScaleShown(bool shown);
    void setGridShown(bool shown);
    bool gridShown() const { return gridShown_; }
    // The points the last report names, marked with small circles; and the
    // points the typed functions' reports name.
    void setMarks(const std::vector<ReportPoint>& marks);
    const std::vector<ReportPoint>& marks() const { return marks_; }
    void setTypedMarks(const std::vector<ReportPoint>& marks);
    const std::vector<ReportPoint>& typedMarks() const { return typedMarks_; }
    // The mark within a few pixels of a position in the area, if any.
    std::optional<ReportPoint> markAt(QPointF position) const;
    // The marker on the curve under the pointer (plane units), or none.
    void setPointerMarker(std::optional<GraphPoint> point);
    std::optional<GraphPoint> pointerMarker() const { return pointer_; }

    // A position in the area (logical pixels) in plane units, and back.
    GraphPoint planePoint(QPointF position) const;
    QPointF position(GraphPoint point) const;
    // Plane units per logical pixel across.
    double unitsPerPixel() const;

    // How the drawn graphs are painted: the lasting picture as it is, or
    // their curves as lines (sharp at any size, vector in SVG and print).
    enum class Curves { picture, lines };
    // Paints the plane with its scale into `target` of any device; the
    // pointer's marker only where asked (the screen).
    void paintPlane(QPainter& painter, const QRectF& target, Curves curves, bool withPointer = false) const;

    // A key to the functions drawn, in a box in the top left corner of
    // `target` (saved pictures and print-outs): each function's line in its
    // colour and style beside its text.
    struct LegendEntry {
        QColor colour;
        bool dashed = false;
        QString text;
    };
    static void paintLegend(QPainter& painter, const QRectF& target, const std::vector<LegendEntry>& entries);

    static QColor backColour();
    static QColor axisColour();
    static QColor graphColour();
    static QColor gridColour();
    static QColor markColour();

Q_SIGNALS:
    void pointerMoved(QPointF position);
    void pointerLeft();
    // The view changed (wheel, drag, keys, setView); not for setZoom().
    void viewChanged();
    // Left/Right (-1, +1) and Up/Down (-1, +1) with the focus on the plane:
    // move the trace point, choose the traced function. Only while
    // tracing is on; otherwise the arrows move the view.
    void traceStepped(int step);
    void traceChosen(int step);

public:
    void setTracing(bool tracing) { tracing_ = tracing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Keeps the picture at the area's size in device pixels and at the
    // current view, drawing it again from the functions when either changed.
    void fitPicture() const;
    void render() const;
    void drawFamilyPoints(QImage& image, const Plane& plane, const std::vector<GraphPoint>& points) const;
    std::vector<GraphPoint> familySamples(const PrintedFunction& curve) const;
    void paintTypedCurves(QPainter& painter) const;

    // The scale's texts for the current zoom, laid out once per zoom.
    struct Label {
        QStaticText text;
        QPointF at;
    };
    struct ScaleLayout {
        Viewport view{0, 0, 0};
        QSize size;
        std::vector<double> xTicks; // positions across, logical pixels
        std::vector<double> yTicks; // positions down
        std::vector<Label> labels;
    };
    const ScaleLayout& scaleLayout() const;
    // The grid over the lasting picture: the runs of empty pixels along its
    // lines (device pixels), found again only when the picture, the zoom or
    // the size changed, so the grid lies beneath every graph and stays cheap
    // to paint.
    struct GridRuns {
        Viewport view{0, 0, 0};
        QSize size;
        quint64 version = ~quint64(0);
        std::vector<QRect> runs;
    };
    const std::vector<QRect>& gridRuns() const;
    void paintGrid(QPainter& painter, bool beneath) const;
    void paintScale(QPainter& painter) const;
    void paintCurves(QPainter& painter) const;
    QPointF axesPosition() const;
    void paintMarks(QPainter& painter) const;
    QRectF pointerRect(std::optional<GraphPoint> point) const;

    mutable QImage picture_;
    mutable Plane plane_;
    Viewport view_;
    mutable bool stale_ = true;          // the picture must be drawn again
    mutable std::vector<QPoint> pixels_; // reused by every drawPoints()
    std::vector<TypedLayer> typed_;
    std::vector<ReportPoint> typedMarks_;
    bool tracing_ = false;
    std::optional<QPointF> dragFrom_;

    bool axesDrawn_ = false;
    std::vector<PrintedFunction> curves_; // drawn since the last clearing
    bool scaleShown_ = true;
    bool gridShown_ = true;
    std::vector<ReportPoint> marks_;
    std::optional<GraphPoint> pointer_;
    mutable ScaleLayout layout_;
    mutable GridRuns gridRuns_;
    mutable QPixmap markSprite_;
    mutable quint64 version_ = 0; // grows with every change of the lasting picture
};

} // namespace grapher
