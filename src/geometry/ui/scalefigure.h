#pragma once
// The figure to scale (scalefigure): paints a figure drawing fitted to its
// view, or the kind's sample picture with the line saying what is missing.
// One routine paints into any device, so the view, the saved PNG and the
// print share it.
#include "geometry/logic/figure.h"

#include <QImage>
#include <QTransform>
#include <QWidget>

class QPainter;

namespace geometry {

// The transform from the drawing's units (y upwards) to `area`, fitted with
// room for the labels and kept to scale (one factor for x and y).
QTransform figureTransform(const FigureDrawing& drawing, const QRectF& area);

// Paints the drawing into `area`; without one, `sample` and the missing line.
void paintFigure(QPainter& painter, const QRectF& area, const FigureDrawing& drawing, const QImage& sample);

class ScaleFigure : public QWidget {
    Q_OBJECT
public:
    explicit ScaleFigure(QWidget* parent = nullptr);

    void setFigure(const FigureDrawing& drawing, const QImage& sample);
    const FigureDrawing& drawing() const { return drawing_; }
    const QImage& sample() const { return sample_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FigureDrawing drawing_;
    QImage sample_;
};

} // namespace geometry
