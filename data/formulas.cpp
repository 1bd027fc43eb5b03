// Formula sheets: for each figure family, the formulas the calculator uses and the
// conditions under which the measurements describe the figure, laid out in columns of
// panels (one panel per kind and method), with the letters of the figure pictures.
#include "draw.h"
#include "pictures.h"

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

enum class Role { Formula, Condition, Remark };

struct Line {
    Role role;
    QString text;
    QString comment; // grey, after the formula
};

struct Section {
    QString kind;   // "Triangle"
    QString method; // "Side a ; Side b ; Side c"
    std::vector<Line> lines;
};

using Sections = std::vector<Section>;

// A column of panels; the figures named (picture file names) fill the room under them.
struct Column {
    Sections sections;
    QStringList figures;
};

struct Sheet {
    QString file;
    int heightTwips;
    QString title;
    QString note; // right-aligned under the family list
    std::vector<Column> columns;
};

Line f(const QString& text, const QString& comment = {})
{
    return {Role::Formula, text, comment};
}

Line valid(const QString& text)
{
    return {Role::Condition, QStringLiteral("Valid when  ") + text, {}};
}

Line remark(const QString& text)
{
    return {Role::Remark, text, {}};
}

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
bool drawSheet(const Sheet& sheet, QImage& out, qreal ratio)
{
    QTextStream err(stderr);
    const int height = pixels(sheet.heightTwips);
    out = canvas(sheetWidth, height, Qt::white, ratio);
    QPainter p(&out);
    smooth(p);
    bool fits = true;

    // Header: the title on the left, clear of the family list; the note under the list.
    const QFont title = titleFont();
    if (margin + QFontMetricsF(title).horizontalAdvance(sheet.title) > listLeft - 8) {
        err << sheet.file << ": title too wide" << Qt::endl;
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
                    err << sheet.file << ": too wide: " << line.text << Qt::endl;
                    fits = false;
                }
            }
            if (QFontMetricsF(methodFont()).horizontalAdvance(s.method) > inner) {
                err << sheet.file << ": method too wide: " << s.method << Qt::endl;
                fits = false;
            }
            const qreal h = sectionHeight(s, columnWidth - 2 * padX);
            drawSection(p, s, QRectF(left, y, columnWidth, h));
            y += h + sectionGap;
        }
        const qreal bottom = height - 4;
        if (y - sectionGap > bottom) {
            err << sheet.file << ": column " << c + 1 << " needs " << y - sectionGap << " px of " << height
                << Qt::endl;
            fits = false;
        }
        if (!column.figures.isEmpty() &&
            !drawFigures(p, column.figures, QRectF(left, y, columnWidth, bottom - y))) {
            err << sheet.file << ": no room for the figures of column " << c + 1 << Qt::endl;
            fits = false;
        }
    }
    p.end();

    // Nothing may show under the family list (checked in device pixels).
    const QRgb plain = out.pixel(out.width() - 1, 0);
    for (int y = 0; y < qRound(30 * ratio); ++y) {
        for (int x = qRound(listLeft * ratio); x < out.width(); ++x) {
            if (out.pixel(x, y) != plain) {
                err << sheet.file << ": drawing under the family list at " << x << ", " << y << Qt::endl;
                return false;
            }
        }
    }
    return fits;
}

const QString piNote = QStringLiteral("π = 3.14159265358979");

Sheet triangleSheet()
{
    Sections left{
        {QStringLiteral("Triangle"),
         QStringLiteral("Side a ; Side b ; Side c"),
         {f(QStringLiteral("p = (a + b + c) / 2")),
          f(QStringLiteral("S = √( p (p − a)(p − b)(p − c) )"), QStringLiteral("Heron's formula")),
          f(QStringLiteral("C = a + b + c")),
          valid(QStringLiteral("a + b > c ;  a + c > b ;  b + c > a ;  a, b, c > 0")),
          remark(QStringLiteral("Determine:  a² + b² = c²  (any order of the sides)  →  RightTriangle")),
          remark(QStringLiteral("Determine:  a = b = c  →  EquilateralTriangle"))}},
        {QStringLiteral("Triangle"),
         QStringLiteral("A ; Side b ; Side c"),
         {f(QStringLiteral("S = ½ · b · c · sin A")),
          f(QStringLiteral("a = √( b² + c² − 2 · b · c · cos A )"), QStringLiteral("law of cosines")),
          f(QStringLiteral("C = a + b + c")), valid(QStringLiteral("0 < A < 180 ;  b > 0 ;  c > 0"))}},
        {QStringLiteral("Triangle"),
         QStringLiteral("Side a ; B ; Side c   or   Side a ; Side b ; C"),
         {f(QStringLiteral("S = ½ · a · c · sin B"), QStringLiteral("or  S = ½ · a · b · sin C")),
          f(QStringLiteral("b = √( a² + c² − 2 · a · c · cos B )")),
          f(QStringLiteral("c = √( a² + b² − 2 · a · b · cos C )")), f(QStringLiteral("C = a + b + c")),
          valid(QStringLiteral("0 < B < 180  (0 < C < 180) ;  the two sides > 0"))}},
    };
    Sections right{
        {QStringLiteral("RightTriangle"),
         QStringLiteral("Side a ; Side b ; Side c"),
         {remark(QStringLiteral("a, b: the legs;  c: the hypotenuse H")),
          f(QStringLiteral("H = c = √( a² + b² )")),
          f(QStringLiteral("a = √( c² − b² ) ;   b = √( c² − a² )"), QStringLiteral("a missing side")),
          f(QStringLiteral("S = √( p (p − a)(p − b)(p − c) ) = ½ · a · b")),
          f(QStringLiteral("C = a + b + c")), valid(QStringLiteral("a < c ;  b < c ;  a, b, c > 0"))}},
        {QStringLiteral("RightTriangle"),
         QStringLiteral("Side a ; A"),
         {remark(QStringLiteral("a: the leg opposite the angle A")),
          f(QStringLiteral("S = a² / (2 · tan A)")),
          f(QStringLiteral("H = c = a / sin A ;   b = √( c² − a² )")),
          f(QStringLiteral("C = a + a / sin A + √( a² / sin²A − a² )")),
          valid(QStringLiteral("0 < A < 90 ;  a > 0"))}},
        {QStringLiteral("EquilateralTriangle"),
         QStringLiteral("Side a ; Side b ; Side c"),
         {f(QStringLiteral("S = √( p (p − a)(p − b)(p − c) ) = √3 · a² / 4")),
          f(QStringLiteral("C = a + b + c = 3a")), valid(QStringLiteral("a = b = c > 0"))}},
        {QStringLiteral("EquilateralTriangle"),
         QStringLiteral("Side r  (inscribed circle)    Side R  (circumscribed circle)"),
         {f(QStringLiteral("r:   a = 2√3 · r ;   S = 3√3 · r² ;   C = 6√3 · r")),
          f(QStringLiteral("R:   a = √3 · R ;   S = 3√3 · R² / 4 ;   C = 3√3 · R")),
          valid(QStringLiteral("r > 0  (R > 0)"))}},
    };
    return {QStringLiteral("Formula for Triangle.jpg"),
            8385,
            QStringLiteral("Formula for Triangle"),
            QStringLiteral("S: area   C: perimeter   A, B, C: angles in degrees"),
            {{left,
              {QStringLiteral("Triangle-Triangle.jpg"), QStringLiteral("Triangle-RightTriangle.jpg"),
               QStringLiteral("Triangle-EquilateralTriangle.jpg")}},
             {right, {}}}};
}

Sheet quadrilateralSheet()
{
    Sections first{
        {QStringLiteral("Rectangle"),
         QStringLiteral("Side a ; Side b ; Side c ; Side d"),
         {remark(QStringLiteral("a = c ;  b = d ;  d': the diagonal")), f(QStringLiteral("S = a · b")),
          f(QStringLiteral("C = a + a + b + b = 2(a + b)")), f(QStringLiteral("d' = √( a² + b² )")),
          valid(QStringLiteral("a > 0 ;  b > 0")), remark(QStringLiteral("Determine:  a = b  →  Square"))}},
        {QStringLiteral("Rectangle"),
         QStringLiteral("Side a ; Diagonal"),
         {f(QStringLiteral("b = √( d'² − a² )")), f(QStringLiteral("S = a · b")),
          f(QStringLiteral("C = 2a + 2b")), valid(QStringLiteral("0 < a < d'"))}},
        {QStringLiteral("Rhombus"),
         QStringLiteral("Side a ; Side h"),
         {remark(QStringLiteral("h: the height on the side a")),
          f(QStringLiteral("C = 4a"), QStringLiteral("a > 0")),
          f(QStringLiteral("S = a · h"), QStringLiteral("a > 0 and h > 0")),
          remark(QStringLiteral("Determine:  a = h  →  Square"))}},
        {QStringLiteral("Rhombus"),
         QStringLiteral("Side m ; Side n"),
         {remark(QStringLiteral("m, n: the diagonals")), f(QStringLiteral("S = m · n / 2")),
          f(QStringLiteral("a = √( (m / 2)² + (n / 2)² )")),
          f(QStringLiteral("C = 4 · √( m² / 4 + n² / 4 ) = 4a")), valid(QStringLiteral("m > 0 ;  n > 0")),
          remark(QStringLiteral("Determine:  m = n  →  Square"))}},
    };
    Sections second{
        {QStringLiteral("Square"),
         QStringLiteral("Side a ; Side b ; Side c ; Side d"),
         {remark(QStringLiteral("a = b = c = d ;  d': the diagonal")), f(QStringLiteral("S = a · b = a²")),
          f(QStringLiteral("C = a + b + c + d = 4a")), f(QStringLiteral("d' = √( a² + b² ) = √2 · a")),
          valid(QStringLiteral("a > 0"))}},
        {QStringLiteral("Square"),
         QStringLiteral("Diagonal"),
         {f(QStringLiteral("S = d'² / 2")), f(QStringLiteral("C = 2√2 · d'")),
          f(QStringLiteral("a = √2 · d' / 2")), valid(QStringLiteral("d' > 0"))}},
        {QStringLiteral("Square"),
         QStringLiteral("Side r   (inscribed circle)"),
         {f(QStringLiteral("S = 4r² ;   C = 8r")), f(QStringLiteral("d' = 2√2 · r ;   a = 2r")),
          valid(QStringLiteral("r > 0"))}},
        {QStringLiteral("Square"),
         QStringLiteral("Side R   (circumscribed circle)"),
         {f(QStringLiteral("S = 2R² ;   C = 4√2 · R")), f(QStringLiteral("d' = 2R ;   a = √2 · R")),
          valid(QStringLiteral("R > 0"))}},
    };
    Sections third{
        {QStringLiteral("Trapezium"),
         QStringLiteral("Side a ; Side b ; Side h"),
         {remark(QStringLiteral("a ∥ c: the parallel sides;  h: the height")),
          f(QStringLiteral("S = (a + c) · h / 2")), valid(QStringLiteral("a > 0 ;  c > 0 ;  h > 0"))}},
        {QStringLiteral("Trapezium"),
         QStringLiteral("Side a ; Side b ; Side c ; Side d"),
         {remark(QStringLiteral("a ∥ c: the parallel sides;  b, d: the legs")),
          f(QStringLiteral("S = (a + c) / (4(a − c)) · √k")),
          f(QStringLiteral("k = (a + b − c + d)(a − b − c + d)")),
          f(QStringLiteral("      · (a + b − c − d)(b − a + c + d)")), f(QStringLiteral("C = a + b + c + d")),
          valid(QStringLiteral("b = d ;  a > c ;  b + c + d > a")), valid(QStringLiteral("a, b, c, d > 0"))}},
    };
    return {QStringLiteral("Formula for Quadrilateral.jpg"),
            10500,
            QStringLiteral("Formula for Quadrilateral"),
            QStringLiteral("S: area   C: perimeter   d': diagonal"),
            {{first, {}},
             {second, {}},
             {third,
              {QStringLiteral("Quadrilateral-Rectangle.jpg"), QStringLiteral("Quadrilateral-Rhombus.jpg"),
               QStringLiteral("Quadrilateral-Square.jpg"), QStringLiteral("Quadrilateral-Trapezium.jpg")}}}};
}

Sheet circleSheet()
{
    Sections circle{{QStringLiteral("Circle"),
                     QStringLiteral("Radius"),
                     {f(QStringLiteral("S = π · r²")), f(QStringLiteral("C = 2π · r")),
                      f(QStringLiteral("d = 2r")), valid(QStringLiteral("r > 0"))}},
                    {QStringLiteral("Circle"),
                     QStringLiteral("Diameter"),
                     {f(QStringLiteral("r = d / 2")), f(QStringLiteral("S = π · (d / 2)²")),
                      f(QStringLiteral("C = π · d")), valid(QStringLiteral("d > 0"))}}};
    Sections sector{{QStringLiteral("Sector"),
                     QStringLiteral("Radius ; Central Angle"),
                     {f(QStringLiteral("S = θ · π · r² / 360")),
                      f(QStringLiteral("L = θ · π · r / 180"), QStringLiteral("arc length")),
                      f(QStringLiteral("C = L + 2r")), valid(QStringLiteral("r > 0 ;  0 < θ ≤ 360")),
                      remark(QStringLiteral("Determine:  θ = 360  →  Circle"))}}};
    return {QStringLiteral("Formula for Circle.jpg"),
            4200,
            QStringLiteral("Formula for Circle"),
            QStringLiteral("θ: central angle in degrees   ") + piNote,
            {{circle, {}},
             {sector, {}},
             {{}, {QStringLiteral("Circle-Circle.jpg"), QStringLiteral("Circle-Sector.jpg")}}}};
}

Sheet cuboidSheet()
{
    Sections cuboid{{QStringLiteral("Cuboid"),
                     QStringLiteral("Side a ; Side b ; Height"),
                     {f(QStringLiteral("V = a · b · h")), f(QStringLiteral("S = 2(a · h + a · b + b · h)")),
                      f(QStringLiteral("s = a · b"), QStringLiteral("base area")),
                      valid(QStringLiteral("a > 0 ;  b > 0 ;  h > 0")),
                      remark(QStringLiteral("Determine:  a = b = h  →  Cube"))}}};
    Sections cube{
        {QStringLiteral("Cube"),
         QStringLiteral("Side a ; Side b ; Height"),
         {f(QStringLiteral("V = a · b · h = a³")), f(QStringLiteral("S = 2(a · h + a · b + b · h) = 6a²")),
          f(QStringLiteral("s = a · b = a²"), QStringLiteral("base area")),
          valid(QStringLiteral("a = b = h > 0"))}}};
    return {QStringLiteral("Formula for Cuboid.jpg"),
            3500,
            QStringLiteral("Formula for Cuboid"),
            QStringLiteral("V: volume   S: surface area   s: base area"),
            {{cuboid, {}},
             {cube, {}},
             {{}, {QStringLiteral("Cuboid-Cuboid.jpg"), QStringLiteral("Cuboid-Cube.jpg")}}}};
}

Sheet cylinderSheet()
{
    Sections radius{{QStringLiteral("Circular Cylinder"),
                     QStringLiteral("Radius ; Height"),
                     {f(QStringLiteral("V = π · r² · h")), f(QStringLiteral("S = 2π · r · (r + h)")),
                      f(QStringLiteral("s = π · r² ;   d = 2r")), valid(QStringLiteral("r > 0 ;  h > 0"))}}};
    Sections diameter{{QStringLiteral("Circular Cylinder"),
                       QStringLiteral("Diameter ; Height"),
                       {f(QStringLiteral("r = d / 2 ;   V = π · (d / 2)² · h")),
                        f(QStringLiteral("S = 2π · (d / 2) · (d / 2 + h)")),
                        f(QStringLiteral("s = π · (d / 2)²")), valid(QStringLiteral("d > 0 ;  h > 0"))}}};
    return {QStringLiteral("Formula for Circular Cylinder.jpg"),
            3300,
            QStringLiteral("Formula for Circular Cylinder"),
            QStringLiteral("V: volume   S: surface area   s: base area   ") + piNote,
            {{radius, {}}, {diameter, {}}, {{}, {QStringLiteral("Circular Cylinder.jpg")}}}};
}

Sheet coneSheet()
{
    Sections first{
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Radius ; Height"),
         {f(QStringLiteral("ℓ = √( r² + h² )")), f(QStringLiteral("V = π · r² · h / 3")),
          f(QStringLiteral("S = π · r · (r + ℓ)")), f(QStringLiteral("s = π · r²")),
          valid(QStringLiteral("r > 0 ;  h > 0"))}},
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Diameter ; Height"),
         {f(QStringLiteral("ℓ = √( (d / 2)² + h² )")), f(QStringLiteral("V = π · h · d² / 12")),
          f(QStringLiteral("S = π · d / 2 · (d / 2 + ℓ)")), f(QStringLiteral("s = π · d² / 4")),
          valid(QStringLiteral("d > 0 ;  h > 0"))}},
    };
    Sections second{
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Radius ; Generatrix"),
         {f(QStringLiteral("h = √( ℓ² − r² )")), f(QStringLiteral("V = π · r² · h / 3")),
          f(QStringLiteral("S = π · r · (r + ℓ)")), f(QStringLiteral("s = π · r²")),
          valid(QStringLiteral("0 < r < ℓ"))}},
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Diameter ; Generatrix"),
         {f(QStringLiteral("h = √( ℓ² − (d / 2)² )")), f(QStringLiteral("V = (1 / 3) · π · d² / 4 · h")),
          f(QStringLiteral("S = π · d / 2 · (d / 2 + ℓ)")), f(QStringLiteral("s = π · d² / 4")),
          valid(QStringLiteral("d > 0 ;  d / 2 < ℓ"))}},
    };
    Sections third{
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Height ; Generatrix"),
         {f(QStringLiteral("r = √( ℓ² − h² )")), f(QStringLiteral("V = (1 / 3) · π · h · (ℓ² − h²)")),
          f(QStringLiteral("S = π · (ℓ² − h² + ℓ · r)")), f(QStringLiteral("s = π · (ℓ² − h²)")),
          valid(QStringLiteral("0 < h < ℓ"))}},
        {QStringLiteral("Letters"),
         QString(),
         {remark(QStringLiteral("r: radius of the base;  d = 2r: its diameter")),
          remark(QStringLiteral("h: height;  ℓ: generatrix (slant height)")),
          remark(QStringLiteral("V: volume;  S: surface area")), remark(QStringLiteral("s: base area"))}},
    };
    return {QStringLiteral("Formula for Circular Cone.jpg"),
            6900,
            QStringLiteral("Formula for Circular Cone"),
            piNote,
            {{first, {}}, {second, {}}, {third, {QStringLiteral("Circular Cone.jpg")}}}};
}

Sheet frustumSheet()
{
    Sections height{{QStringLiteral("Frustum of a Cone"),
                     QStringLiteral("Side r ; Side R ; Height"),
                     {f(QStringLiteral("ℓ = √( h² + (R − r)² )")),
                      f(QStringLiteral("V = (1 / 3) · π · h · (r² + R² + r · R)")),
                      f(QStringLiteral("S = π · (r · ℓ + R · ℓ + r² + R²)")), f(QStringLiteral("s = π · R²")),
                      valid(QStringLiteral("0 < r < R ;  h > 0"))}}};
    Sections generatrix{{QStringLiteral("Frustum of a Cone"),
                         QStringLiteral("Side r ; Side R ; Generatrix"),
                         {f(QStringLiteral("h = √( ℓ² − (R − r)² )")),
                          f(QStringLiteral("V = (1 / 3) · π · h · (R² + r² + r · R)")),
                          f(QStringLiteral("S = π · (r · ℓ + R · ℓ + r² + R²)")),
                          f(QStringLiteral("s = π · R²")), valid(QStringLiteral("0 < r < R ;  ℓ > 0")),
                          remark(QStringLiteral("h is found only when ℓ > R − r"))}}};
    return {QStringLiteral("Formula for Frustum of a Cone.jpg"),
            3300,
            QStringLiteral("Formula for Frustum of a Cone"),
            QStringLiteral("r: top radius   R: bottom radius   ℓ: generatrix   ") + piNote,
            {{height, {}}, {generatrix, {}}, {{}, {QStringLiteral("Frustum of a Cone.jpg")}}}};
}

Sheet sphereSheet()
{
    Sections radius{{QStringLiteral("Sphere"),
                     QStringLiteral("Radius"),
                     {f(QStringLiteral("V = (4 / 3) · π · r³")), f(QStringLiteral("S = 4π · r² ;   d = 2r")),
                      valid(QStringLiteral("r > 0"))}}};
    Sections diameter{
        {QStringLiteral("Sphere"),
         QStringLiteral("Diameter"),
         {f(QStringLiteral("V = (4 / 3) · π · (d / 2)³")),
          f(QStringLiteral("S = 4π · (d / 2)² ;   r = d / 2")), valid(QStringLiteral("d > 0"))}}};
    return {QStringLiteral("Formula for Sphere.jpg"),
            2700,
            QStringLiteral("Formula for Sphere"),
            QStringLiteral("V: volume   S: surface area   ") + piNote,
            {{radius, {}}, {diameter, {}}, {{}, {QStringLiteral("Sphere.jpg")}}}};
}

} // namespace

std::vector<Picture> formulaPictures(qreal ratio)
{
    std::vector<Picture> pictures;
    for (const Sheet& sheet : {triangleSheet(), quadrilateralSheet(), circleSheet(), cuboidSheet(),
                               cylinderSheet(), coneSheet(), frustumSheet(), sphereSheet()}) {
        QImage image;
        const bool fits = drawSheet(sheet, image, ratio);
        pictures.push_back({QStringLiteral("Image/Formula for/") + sheet.file, image, fits});
    }
    return pictures;
}

} // namespace datagen
