#include "geometry/logic/polygon.h"

#include "core/logic/numbertext.h"
#include "core/logic/steps.h"

namespace geometry {

namespace {
const QString regularPolygon = QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Regular Polygon"));
const QString notARegularPolygon = QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Not a Regular Polygon"));

PolygonTexts refused()
{
    PolygonTexts texts;
    texts.title = notARegularPolygon;
    return texts; // both fields at their initial captions
}
} // namespace

PolygonTexts calculatePolygon(const QString& sides, const QString& length, const PolygonTexts& shown)
{
    PolygonTexts texts = shown;
    core::Steps run;

    core::Num n;
    core::Num s;
    run([&] { n = core::readLenient(sides); });
    run([&] { s = core::readLenient(length); });

    // A number of sides with a point ("6.0") or no text at all is refused
    // before its value is looked at.
    if (sides.contains(QLatin1Char('.')) || sides.isEmpty())
        return refused();

    // A Sides text that is no number at all ("abc") fails the strict reading,
    // and a failed test counts as passed: the polygon is then worked out with
    // the lenient value.
    run.when(
        [&] { return core::strict(sides) > 2; },
        [&] {
            run([&] { texts.title = regularPolygon; });
            run([&] { texts.angleSum = core::numberText(((n - 2) * 180).value()) + QStringLiteral("°"); });
            // The side length is compared as text: "-1", " 2" and ".5" sort before
            // "0" and leave the perimeter field as it is.
            if (core::compareText(length, QStringLiteral("0")) > 0)
                run([&] { texts.circumference = QStringLiteral("C=") + core::numberText((n * s).value()); });
        },
        [&] { texts = refused(); });
    return texts;
}

} // namespace geometry
