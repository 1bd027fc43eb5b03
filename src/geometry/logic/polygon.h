#pragma once
// The regular polygon calculator: (sides text, length text) to (title,
// perimeter field, angle-sum field).
#include <QString>

namespace geometry {

struct PolygonTexts {
    QString title = QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Regular Polygon"));
    QString circumference = QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Circumference*"));
    QString angleSum = QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Sum of Inner Angles*"));
    friend bool operator==(const PolygonTexts&, const PolygonTexts&) = default;
};

// The calculation; steps that fail leave the texts of `shown` in place.
PolygonTexts calculatePolygon(const QString& sides, const QString& length, const PolygonTexts& shown = {});

} // namespace geometry
