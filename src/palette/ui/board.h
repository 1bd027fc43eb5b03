#pragma once
// `board`, the drawing board's surface: everything drawn goes into its own
// image at once, so a stroke survives covering, hiding and resizing the
// window; the widget only shows that image. Over it, at paint time and never
// into it, go the squared paper (under the drawing's white), the shape or
// text being made and the keyboard's cross-hair. Every change of the image is
// a step of its undo history.
#include "options/logic/settings.h"
#include "palette/logic/boardscale.h"
#include "palette/logic/history.h"
#include "palette/logic/shapes.h"
#include "palette/logic/strokes.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace palette {

class Board : public QWidget {
    Q_OBJECT
public:
    // The pen width is the live setting: a board made while none is set
    // takes the stored one, and clears it when it goes.
    Board(options::Settings& store, QWidget* parent = nullptr);
    ~Board() override;

    int penWidth() const { return store_.live.penWidth.value_or(1); }
    // Widths below 1 are refused.
    void setPenWidth(int width);

    // White board: drawing and background picture gone; pen width and coordinate system stay.
    // Clearing a drawing is a change like any stroke.
    void clear();
    // New: a white board with nothing to save and nothing to undo.
    void clearAsNew();
    // The picture becomes the background at the top left corner; later strokes go over it.
    void setBackgroundPicture(const QImage& picture);
    // Pen width 1, the centred coordinate system, and the two axes with arrow
    // heads; with the squared paper shown, numbered ticks every 5 squares.
    void coordinates();

    // Undo and redo of whole steps (a stroke, an erase, a shape, a text,
    // Coordinate, Clear, an opened or pasted picture).
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    const History& history() const { return history_; }

    Tool tool() const { return tool_; }
    void setTool(Tool tool);
    const Paper& paper() const { return paper_; }
    // Shown, size, snapping and whether saving shows it; the origin follows
    // the board's coordinate system.
    void setPaper(const Paper& paper);

    // What the board shows: background and drawing, at the board's size.
    QImage picture() const;
    // What Save as writes: the picture, with the squared paper when it is
    // shown and asked for in saved pictures.
    QImage savedPicture() const;
    const BoardScale& scale() const { return scale_; }
    const StrokeTracker& tracker() const { return tracker_; }
    // The keyboard's cross-hair, in board pixels.
    QPoint crossHair() const { return crossHair_; }

    // Whether the board holds something not yet saved: strokes, axes, a
    // Clear or an opened picture since the last save (undone changes do not count).
    bool isModified() const { return modified_; }
    void markSaved();

Q_SIGNALS:
    void changed();
    void modificationChanged(bool modified);
    // Undo or redo became possible or impossible.
    void historyChanged();
    // The status line's text while a shape is made or the cross-hair moves;
    // empty when that is over.
    void measureChanged(const QString& text);
    // A text for a screen reader (the cross-hair's position).
    void announcement(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Making {
        QPointF start;
        QPointF end;
        bool byKeyboard = false;
    };
    struct Writing {
        QPoint at;
        QString text;
    };

    void ensureImageCovers(QSize size);
    void drawLine(QPointF from, QPointF to, const QColor& colour);      // user coordinates
    void drawPixelLine(QPointF from, QPointF to, const QColor& colour); // board pixels
    void setModified(bool modified);
    PixelView pixels();
    // Before painting `area` of the image.
    void touch(QRect area);
    // Ends the step under way (a stroke); true when one was kept.
    bool endStep();
    void stepsChanged();
    void beginFullStep();
    QColor penColour() const;
    QPen pen() const;

    void startShape(QPointF at, bool byKeyboard);
    void moveShape(QPointF to, bool shift);
    void finishShape();
    QRect shapeBounds() const;
    void paintShape(QPainter& painter, Tool tool, QPointF start, QPointF end) const;
    void startText(QPoint at);
    void finishText();
    QFont textFont() const;
    QRect textBounds() const;
    void cancelMaking();
    void updatePaperOrigin();
    void paintPaper(QImage& part, QPoint offset) const;
    void moveCrossHairBy(int dx, int dy, bool shift);
    void showCrossHair();

    // Packs the tiles an undo or redo set aside, a few at a time while the board is idle.
    QTimer packer_;
    options::Settings& store_;
    QImage image_;
    BoardScale scale_;
    StrokeTracker tracker_;
    History history_;
    Tool tool_ = Tool::Pen;
    Paper paper_;
    std::optional<Making> making_;
    std::optional<Writing> writing_;
    std::optional<Segment::Kind> strokeKind_; // the kind of the stroke under way
    bool keyboardStroke_ = false;
    QPoint crossHair_;
    bool crossHairShown_ = false;
    bool modified_ = false;
    // Nothing was ever drawn, opened or saved: a Clear changes nothing.
    bool blank_ = true;
};

} // namespace palette
