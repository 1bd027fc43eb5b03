#pragma once
// Drawing kit shared by the pictures of the Data folder: canvases, fonts, labels with a
// white halo, dimension marks and the writer that saves a finished picture.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace datagen {

// Twips to whole pixels at 15 twips per pixel, rounded to the nearest pixel.
constexpr int pixels(int twips)
{
    return (twips + 7) / 15;
}

// Palette used by every picture, so figures and formula sheets read alike.
namespace ink {
inline const QColor edge{28, 52, 120};       // outlines of figures
inline const QColor fill{228, 236, 255};     // faces of plane figures
inline const QColor fillSide{205, 217, 250}; // shaded faces of solids
inline const QColor side{20, 30, 60};        // letters of sides and radii
inline const QColor angle{190, 40, 40};      // angle arcs and their letters
inline const QColor helper{0, 120, 80};      // heights, diagonals, radii inside a figure
inline const QColor hidden{110, 120, 150};   // hidden edges of solids
inline const QColor text{25, 28, 40};        // body text of the formula sheets
inline const QColor heading{30, 60, 150};    // headings of the formula sheets
inline const QColor note{150, 60, 20};       // validity conditions
} // namespace ink

inline const QString sansFamily = QStringLiteral("DejaVu Sans");
inline const QString liberationFamily = QStringLiteral("Liberation Sans");

// A font sized in pixels, independent of the screen resolution.
QFont pixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// Turns on antialiasing for shapes, text and scaled pictures.
void smooth(QPainter& p);

// An opaque image of width × height logical pixels filled with one colour, with
// `ratio` device pixels per logical pixel: a painter on it draws in logical
// pixels, so one drawing routine makes the picture at any size.
QImage canvas(int width, int height, const QColor& background = Qt::white, qreal ratio = 1);

// The logical area of an image drawn at any ratio.
QRectF area(const QImage& image);

// Text centred on a point; a white halo keeps it legible over lines.
void label(QPainter& p, const QPointF& centre, const QString& text, const QColor& colour, const QFont& font,
           qreal halo = 2.5);

// The letter of a segment, placed beside its midpoint on the side away from `away`.
void segmentLabel(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& away, const QString& text,
                  const QColor& colour, const QFont& font, qreal distance = 9);

// An arc at vertex v between the directions to p1 and p2 (the smaller angle),
// with its letter on the bisector (no letter when text is empty).
void angleMark(QPainter& p, const QPointF& v, const QPointF& p1, const QPointF& p2, qreal radius,
               const QString& text, const QFont& font, qreal textDistance = 0);

// The small square that marks a right angle at v between the directions to p1 and p2.
void rightAngleMark(QPainter& p, const QPointF& v, const QPointF& p1, const QPointF& p2, qreal size = 7);

// A solid or dashed stroke.
QPen solidPen(const QColor& colour, qreal width = 1.6);
QPen dashedPen(const QColor& colour, qreal width = 1.2);

// A small dot (centres of circles and spheres).
void dot(QPainter& p, const QPointF& at, const QColor& colour, qreal radius = 2.2);

// Writes the image, creating folders; JPEG files at quality 92. Returns false on failure.
bool writeImage(const QImage& image, const QString& path);

} // namespace datagen
