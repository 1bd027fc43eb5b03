#pragma once
// The figure to scale: from the values of the last calculation, the lines,
// arcs, marks and labels of the figure in its own units (y upwards), or what
// is missing for a drawing. The window fits it to its view and paints it.
#include "geometry/logic/working.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace geometry {

struct FigureDrawing {
    struct Outline {
        std::vector<QPointF> points;
        bool closed = true;
        bool dashed = false; // a hidden edge, a height, a diagonal
    };
    // An arc of an ellipse with axes along x and y; angles in degrees,
    // counter-clockwise from +x.
    struct Arc {
        QPointF centre;
        double rx = 0, ry = 0;
        double start = 0, span = 360;
        bool dashed = false;
    };
    // A right angle at `corner` between the unit directions `first` and `second`.
    struct RightAngle {
        QPointF corner, first, second;
    };
    // A label near `at`, pushed out along the unit direction `away`.
    struct Label {
        QString text;
        QPointF at, away;
    };

    bool drawn = false;
    QString missing; // when not drawn: what the drawing lacks
    std::vector<Outline> outlines;
    std::vector<Arc> arcs;
    std::vector<RightAngle> rightAngles;
    std::vector<Label> labels;
    std::vector<QPointF> corners; // the figure's vertices, in order
};

FigureDrawing figureDrawing(const Working& working, Unit unit = Unit::None);

// An angle in degrees as the labels show it: "36.87°", "90°".
QString angleText(double degrees);

} // namespace geometry
