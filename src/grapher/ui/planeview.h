#pragma once
// The plotting area `pic`: a picture that keeps what is drawn on it until it
// is cleared (also while covered, moved to another screen or resized). The
// picture is held in device pixels, so one plotted point is one pixel.
//
// Over the lasting picture, at paint time and for the current zoom only: the
// grid (beneath the drawing), the ticks with their numbers, the points the
// last report names and the pointer's marker. One routine paints all of it
// into any device: the screen, a PNG picture, an SVG drawing or a printer.
#include "grapher/logic/commands.h"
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

    // Sets the plane to the square -s .. +s; what is drawn stays.
    void setZoom(double s);
    const Plane& plane() const { return plane_; }

    // Fills the whole area with its back colour: every graph and the axes go.
    void clearArea();
    // The x-axis and the y-axis across the whole area, in the colour of button text.
    void drawAxes();
    // Every point that lies on the plane, one pixel each in the graph colour,
    // drawn in one go.
    void drawPoints(const std::vector<GraphPoint>& points);
    // Remembers the function whose points were just drawn, so that a vector
    // drawing of the plane can draw its curve again.
    void recordCurve(const PrintedFunction& function);

    // The picture in device pixels, as it is shown.
    const QImage& picture() const { return picture_; }

    // The layers drawn over the picture.
    void setScaleShown(bool shown);
    void setGridShown(bool shown);
    bool scaleShown() const { return scaleShown_; }
    bool gridShown() const { return gridShown_; }
    // The points the last report names, marked with small circles.
    void setMarks(const std::vector<ReportPoint>& marks);
    const std::vector<ReportPoint>& marks() const { return marks_; }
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

    static QColor backColour();
    static QColor axisColour();
    static QColor graphColour();
    static QColor gridColour();
    static QColor markColour();

Q_SIGNALS:
    void pointerMoved(QPointF position);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Keeps the picture at the area's size in device pixels, carrying over
    // what is drawn when the size or the screen's pixel ratio changes.
    void fitPicture();

    // The scale's texts for the current zoom, laid out once per zoom.
    struct Label {
        QStaticText text;
        QPointF at;
    };
    struct ScaleLayout {
        double s = 0;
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
        double s = 0;
        QSize size;
        quint64 version = ~quint64(0);
        std::vector<QRect> runs;
    };
    const std::vector<QRect>& gridRuns() const;
    void paintGrid(QPainter& painter, bool beneath) const;
    void paintScale(QPainter& painter) const;
    void paintCurves(QPainter& painter) const;
    void paintMarks(QPainter& painter) const;
    QRectF pointerRect(std::optional<GraphPoint> point) const;

    QImage picture_;
    Plane plane_;
    std::vector<QPoint> pixels_; // reused by every drawPoints()

    bool axesDrawn_ = false;
    std::vector<PrintedFunction> curves_; // drawn since the last clearing
    bool scaleShown_ = true;
    bool gridShown_ = true;
    std::vector<ReportPoint> marks_;
    std::optional<GraphPoint> pointer_;
    mutable ScaleLayout layout_;
    mutable GridRuns gridRuns_;
    mutable QPixmap markSprite_;
    quint64 version_ = 0; // grows with every change of the lasting picture
};

} // namespace grapher
