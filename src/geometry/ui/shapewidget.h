#pragma once
// A drawn shape on a window: a rectangle outline (a frame around controls)
// or a straight rule. It takes no clicks; they reach the window beneath.
#include <QWidget>

namespace geometry {

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Line };

    // `colour` is a colour number; `width` the border (or line) width in pixels.
    ShapeWidget(Kind kind, qint32 colour, int width, QWidget* parent);

    qint32 colour() const { return colour_; }
    int borderWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    qint32 colour_;
    int width_;
};

} // namespace geometry
