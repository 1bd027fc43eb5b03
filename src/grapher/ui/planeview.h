#pragma once
// The plotting area `pic`: a picture that keeps what is drawn on it until it
// is cleared (also while covered, moved to another screen or resized). The
// picture is held in device pixels, so one plotted point is one pixel.
#include "grapher/logic/function.h"
#include "grapher/logic/plane.h"

#include <QImage>
#include <QWidget>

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

    // The picture in device pixels, as it is shown.
    const QImage& picture() const { return picture_; }

    static QColor backColour();
    static QColor axisColour();
    static QColor graphColour();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Keeps the picture at the area's size in device pixels, carrying over
    // what is drawn when the size or the screen's pixel ratio changes.
    void fitPicture();

    QImage picture_;
    Plane plane_;
    std::vector<QPoint> pixels_; // reused by every drawPoints()
};

} // namespace grapher
