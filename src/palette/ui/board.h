#pragma once
// `board`, the drawing board's surface: everything drawn goes into its own
// image at once, so a stroke survives covering, hiding and resizing the
// window; the widget only shows that image.
#include "options/logic/settings.h"
#include "palette/logic/boardscale.h"
#include "palette/logic/strokes.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace palette {

class Board : public QWidget {
    Q_OBJECT
public:
    Board(const options::Settings& store, QWidget* parent = nullptr);

    int penWidth() const { return penWidth_; }
    // Widths below 1 are refused.
    void setPenWidth(int width);

    // White board: drawing and background picture gone; pen width and coordinate system stay.
    // Clearing a drawing is a change like any stroke.
    void clear();
    // New: a white board with nothing to save.
    void clearAsNew();
    // The picture becomes the background at the top left corner; later strokes go over it.
    void setBackgroundPicture(const QImage& picture);
    // Pen width 1, the centred coordinate system, and the two axes with arrow heads.
    void coordinates();

    // What the board shows: background and drawing, at the board's size.
    QImage picture() const;
    const BoardScale& scale() const { return scale_; }
    const StrokeTracker& tracker() const { return tracker_; }

    // Whether the board holds something not yet saved: strokes, axes, a
    // Clear or an opened picture since the last save.
    bool isModified() const { return modified_; }
    void markSaved();

Q_SIGNALS:
    void changed();
    void modificationChanged(bool modified);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ensureImageCovers(QSize size);
    void drawLine(QPointF from, QPointF to, const QColor& colour); // user coordinates
    void setModified(bool modified);

    const options::Settings& store_;
    QImage image_;
    BoardScale scale_;
    StrokeTracker tracker_;
    int penWidth_ = 1;
    bool modified_ = false;
    // Nothing was ever drawn, opened or saved: a Clear changes nothing.
    bool blank_ = true;
};

} // namespace palette
