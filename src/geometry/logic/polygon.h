#pragma once
// The regular polygon calculator: (sides text, length text) to (title,
// perimeter field, angle-sum field).
#include <QString>

namespace geometry {

struct PolygonTexts {
    QString title = QStringLiteral("Regular Polygon");
    QString circumference = QStringLiteral("Circumference*");
    QString angleSum = QStringLiteral("Sum of Inner Angles*");
    friend bool operator==(const PolygonTexts&, const PolygonTexts&) = default;
};

// The calculation; steps that fail leave the texts of `shown` in place.
PolygonTexts calculatePolygon(const QString& sides, const QString& length, const PolygonTexts& shown = {});

} // namespace geometry
