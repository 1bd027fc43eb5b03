// Formula sheets: the formulas and conditions of each figure family (the geometry
// logic's sheet table, which screen readers read too) laid out in columns of panels
// (one panel per kind and method), with the letters of the figure pictures.
#include "draw.h"
#include "pictures.h"

#include "geometry/logic/formulas.h"
#include "geometry/logic/formulasheets.h"

#include <QFontMetricsF>
#include <QTextStream>

#include <algorithm>

namespace datagen {
namespace {

// Sheets are 14325 twips wide; the height is the viewer's height for the family.
constexpr int sheetWidth = pixels(14325); // 955
// The viewer's family list covers the top right corner (x ≥ 505 px, y < 30 px).
constexpr int listLeft = 505;

constexpr qreal margin = 12;
constexpr qreal columnGap = 12;
constexpr qreal sectionGap = 6;
constexpr qreal padX = 10;
constexpr qreal padTop = 5;
constexpr qreal padBottom = 6;
constexpr qreal lineHeight = 18;
constexpr qreal headingHeight = 21;
constexpr qreal bodyTop = 52;

using Role = geometry::FormulaLine::Role;
using Line = geometry::FormulaLine;
using Section = geometry::FormulaSection;
using Column = geometry::FormulaColumn;

QFont formulaFont()
{
    return pixelFont(sansFamily, 14);
}

QFont conditionFont()
{
    return pixelFont(sansFamily, 13);
}

QFont commentFont()
{
    return pixelFont(sansFamily, 12, false, true);
}

QFont kindFont()
{
    return pixelFont(sansFamily, 14, true);
}

QFont methodFont()
{
    return pixelFont(sansFamily, 13);
}

QFont titleFont()
{
    return pixelFont(sansFamily, 20, true);
}

const QColor panelFill(246, 248, 255);
const QColor panelBorder(205, 214, 242);
const QColor methodInk(70, 90, 150);
const QColor commentInk(105, 110, 125);

qreal lineWidth(const Line& line)
{
    const QFont font = line.role == Role::Formula ? formulaFont() : conditionFont();
    qreal w = QFontMetricsF(font).horizontalAdvance(line.text);
    if (!line.comment.isEmpty())
        w += 14 + QFontMetricsF(commentFont()).horizontalAdvance(line.comment);
    return w;
}

// The method goes beside the kind when there is room, else on a line of its own.
bool methodOnOwnLine(const Section& s, qreal innerWidth)
{
    const qreal kind = QFontMetricsF(kindFont()).horizontalAdvance(s.kind);
    const qreal method = QFontMetricsF(methodFont()).horizontalAdvance(s.method);
    return kind + 12 + method > innerWidth;
}

qreal sectionHeight(const Section& s, qreal innerWidth)
{
    const qreal heading = headingHeight * (methodOnOwnLine(s, innerWidth) ? 2 : 1);
    return padTop + heading + 2 + lineHeight * qreal(s.lines.size()) + padBottom;
}

// Draws text with its baseline centred vertically in a line box starting at top.
void textLine(QPainter& p, qreal x, qreal top, qreal height, const QString& text, const QFont& font,
              const QColor& colour)
{
    QFontMetricsF m(font);
    const qreal baseline = top + (height + m.ascent() - m.descent()) / 2;
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), text);
}

void drawSection(QPainter& p, const Section& s, const QRectF& box)
{
    p.setPen(QPen(panelBorder, 1));
    p.setBrush(panelFill);
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::heading);
    p.drawRoundedRect(QRectF(box.left() + 1, box.top() + 6, 3.5, box.height() - 12), 1.5, 1.5);

    const qreal x = box.left() + padX;
    const qreal inner = box.width() - 2 * padX;
    qreal y = box.top() + padTop;
    textLine(p, x, y, headingHeight, s.kind, kindFont(), ink::heading);
    if (methodOnOwnLine(s, inner)) {
        y += headingHeight;
        textLine(p, x, y, headingHeight, s.method, methodFont(), methodInk);
    } else {
        const qreal kindWidth = QFontMetricsF(kindFont()).horizontalAdvance(s.kind);
        textLine(p, x + kindWidth + 12, y, headingHeight, s.method, methodFont(), methodInk);
    }
    y += headingHeight;
    p.setPen(QPen(panelBorder, 1));
    p.drawLine(QPointF(x, y + 0.5), QPointF(box.right() - padX, y + 0.5));
    y += 2;

    for (const Line& line : s.lines) {
        switch (line.role) {
        case Role::Formula: {
            textLine(p, x + 4, y, lineHeight, line.text, formulaFont(), ink::text);
            if (!line.comment.isEmpty()) {
                const qreal w = QFontMetricsF(formulaFont()).horizontalAdvance(line.text);
                textLine(p, x + 4 + w + 14, y, lineHeight, line.comment, commentFont(), commentInk);
            }
            break;
        }
        case Role::Condition:
            textLine(p, x + 4, y, lineHeight, line.text, conditionFont(), ink::note);
            break;
        case Role::Remark:
            textLine(p, x + 4, y, lineHeight, line.text, conditionFont(), commentInk);
            break;
        }
        y += lineHeight;
    }
}

// Draws figure pictures in a grid filling the box as well as their shape allows, each
// framed like the panels. False when they would have to shrink below a legible size.
bool drawFigures(QPainter& p, const QStringList& files, const QRectF& box)
{
    const QSizeF cell = shapeSize();
    const qreal gap = 8;
    const int count = int(files.size());
    qreal bestScale = 0;
    int bestColumns = 1;
    for (int cols = 1; cols <= count; ++cols) {
        const int rows = (count + cols - 1) / cols;
        const qreal scale = std::min({(box.width() - (cols - 1) * gap) / (cols * cell.width()),
                                      (box.height() - (rows - 1) * gap) / (rows * cell.height()), 1.0});
        if (scale > bestScale) {
            bestScale = scale;
            bestColumns = cols;
        }
    }
    if (bestScale < 11.0 / 15) // the letters of the figures stay at 11 px or more
        return false;
    const int rows = (count + bestColumns - 1) / bestColumns;
    const QSizeF size = cell * bestScale;
    const qreal gridHeight = rows * size.height() + (rows - 1) * gap;
    for (int i = 0; i < count; ++i) {
        const int row = i / bestColumns, col = i % bestColumns;
        const int inRow = std::min(bestColumns, count - row * bestColumns);
        const qreal rowWidth = inRow * size.width() + (inRow - 1) * gap;
        const QPointF at(box.left() + (box.width() - rowWidth) / 2 + col * (size.width() + gap),
                         box.top() + (box.height() - gridHeight) / 2 + row * (size.height() + gap));
        p.save();
        p.setPen(QPen(panelBorder, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(at, size).adjusted(-0.5, -0.5, 0.5, 0.5), 6, 6);
        p.translate(at);
        p.scale(bestScale, bestScale);
        p.setClipRect(QRectF(QPointF(0, 0), cell));
        const bool known = drawShape(p, files.at(i));
        p.restore();
        if (!known)
            return false;
    }
    return true;
}

// Draws the sheet; returns false (with a message) when a text does not fit its panel or
// a column runs past the bottom, so that a bad layout fails the build instead of shipping.
bool drawSheet(const geometry::FormulaSheet& sheet, const QString& file, int heightTwips, QImage& out,
               qreal ratio)
{
    QTextStream err(stderr);
    const int height = pixels(heightTwips);
    out = canvas(sheetWidth, height, Qt::white, ratio);
    QPainter p(&out);
    smooth(p);
    bool fits = true;

    // Header: the title on the left, clear of the family list; the note under the list.
    const QFont title = titleFont();
    if (margin + QFontMetricsF(title).horizontalAdvance(sheet.title) > listLeft - 8) {
        err << file << ": title too wide" << Qt::endl;
        fits = false;
    }
    textLine(p, margin + 2, 4, 28, sheet.title, title, ink::heading);
    const QFont noteFont = pixelFont(sansFamily, 12, false, true);
    const qreal noteWidth = QFontMetricsF(noteFont).horizontalAdvance(sheet.note);
    textLine(p, sheetWidth - margin - noteWidth, 30, 16, sheet.note, noteFont, commentInk);
    QLinearGradient rule(0, 0, sheetWidth, 0);
    rule.setColorAt(0, ink::heading);
    rule.setColorAt(1, QColor(170, 190, 240));
    p.fillRect(QRectF(margin, 46.5, sheetWidth - 2 * margin, 2), rule);

    const int n = int(sheet.columns.size());
    const qreal columnWidth = (sheetWidth - 2 * margin - (n - 1) * columnGap) / n;
    for (int c = 0; c < n; ++c) {
        const Column& column = sheet.columns[std::size_t(c)];
        const qreal left = margin + c * (columnWidth + columnGap);
        qreal y = bodyTop;
        for (const Section& s : column.sections) {
            const qreal inner = columnWidth - 2 * padX - 4;
            for (const Line& line : s.lines) {
                if (lineWidth(line) > inner) {
                    err << file << ": too wide: " << line.text << Qt::endl;
                    fits = false;
                }
            }
            if (QFontMetricsF(methodFont()).horizontalAdvance(s.method) > inner) {
                err << file << ": method too wide: " << s.method << Qt::endl;
                fits = false;
            }
            const qreal h = sectionHeight(s, columnWidth - 2 * padX);
            drawSection(p, s, QRectF(left, y, columnWidth, h));
            y += h + sectionGap;
        }
        const qreal bottom = height - 4;
        if (y - sectionGap > bottom) {
            err << file << ": column " << c + 1 << " needs " << y - sectionGap << " px of " << height
                << Qt::endl;
            fits = false;
        }
        if (!column.figures.isEmpty() &&
            !drawFigures(p, column.figures, QRectF(left, y, columnWidth, bottom - y))) {
            err << file << ": no room for the figures of column " << c + 1 << Qt::endl;
            fits = false;
        }
    }
    p.end();

    // Nothing may show under the family list (checked in device pixels).
    const QRgb plain = out.pixel(out.width() - 1, 0);
    for (int y = 0; y < qRound(30 * ratio); ++y) {
        for (int x = qRound(listLeft * ratio); x < out.width(); ++x) {
            if (out.pixel(x, y) != plain) {
                err << file << ": drawing under the family list at " << x << ", " << y << Qt::endl;
                return false;
            }
        }
    }
    return fits;
}

} // namespace

std::vector<Picture> formulaPictures(qreal ratio)
{
    std::vector<Picture> pictures;
    const auto& table = geometry::formulaTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The picture's file name is the last part of the entry's picture path.
        const QString file = table[i].picture.section(QLatin1Char('\\'), -1);
        QImage image;
        const bool fits = drawSheet(geometry::formulaSheets()[i], file, table[i].height, image, ratio);
        pictures.push_back({QStringLiteral("Image/Formula for/") + file, image, fits});
    }
    return pictures;
}

} // namespace datagen
