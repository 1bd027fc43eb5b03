// The regular polygon calculator over any sides and length texts.
//   - the title is "Regular Polygon" or "Not a Regular Polygon", and a refusal
//     shows both fields at their initial captions;
//   - no text shows "inf"/"nan";
//   - each field shows what it showed, its initial caption, or its prefix
//     ("C=") / suffix ("°") around a number text;
//   - the calculation repeated over its own result changes nothing.
#include "core/logic/numbertext.h"
#include "fuzzinput.h"
#include "geometry/logic/polygon.h"

namespace {

using geometry::PolygonTexts;

bool isNumberText(QStringView text)
{
    const auto value = core::readStrict(text.toString());
    return value && core::numberText(*value) == text;
}

void check(const PolygonTexts& texts, const PolygonTexts& shown, const QString& detail)
{
    const PolygonTexts initial;
    FUZZ_CHECK(texts.title == QLatin1String("Regular Polygon") ||
                   texts.title == QLatin1String("Not a Regular Polygon"),
               texts.title);
    if (texts.title == QLatin1String("Not a Regular Polygon"))
        FUZZ_CHECK(texts.circumference == initial.circumference && texts.angleSum == initial.angleSum,
                   detail);
    for (const QString& text : {texts.title, texts.circumference, texts.angleSum})
        FUZZ_CHECK(!fuzz::showsNonNumber(text), text + QLatin1String(" for ") + detail);
    FUZZ_CHECK(texts.circumference == shown.circumference || texts.circumference == initial.circumference ||
                   (texts.circumference.startsWith(QLatin1String("C=")) &&
                    isNumberText(QStringView(texts.circumference).sliced(2))),
               texts.circumference);
    FUZZ_CHECK(texts.angleSum == shown.angleSum || texts.angleSum == initial.angleSum ||
                   (texts.angleSum.endsWith(u'°') && isNumberText(QStringView(texts.angleSum).chopped(1))),
               texts.angleSum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const QString sides = input.text();
    const QString length = input.text();
    PolygonTexts shown;
    if (input.flag()) { // a window that already shows a result
        shown.circumference = QStringLiteral("C=12");
        shown.angleSum = QStringLiteral("720°");
    }
    const QString detail = sides + QLatin1String(" | ") + length;
    const PolygonTexts texts = geometry::calculatePolygon(sides, length, shown);
    check(texts, shown, detail);
    FUZZ_CHECK(geometry::calculatePolygon(sides, length, texts) == texts, detail);
    return 0;
}
