#include "grapher/logic/catalogue.h"

namespace grapher {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::array<Family, familyCount> makeCatalogue()
{
    const std::array<QString, coefficientCount> periodic = {text("A ="), text("ω ="), text("φ ="),
                                                            text("M =")};
    return {{
        {text("Linear Function"),
         text("y = k x + b"),
         2,
         {text("k ="), text("b =")},
         true,
         Refusal::leadingZero},
        {text("Quadratic Function"),
         text("y = a x ^ 2 + b x + c"),
         3,
         {text("a ="), text("b ="), text("c =")},
         true,
         Refusal::leadingZero},
        {text("Cubics Function"),
         text("y = a x ^ 3 + b x ^ 2 + c x + d"),
         4,
         {text("a ="), text("b ="), text("c ="), text("d =")},
         false,
         Refusal::leadingZero},
        {text("Sine Function"), text("y = A Sin ( ω x + φ ) + M"), 4, periodic, false,
         Refusal::amplitudeOrFrequencyZero},
        {text("Cosine Function"), text("y = A Cos ( ω x + φ ) + M"), 4, periodic, false,
         Refusal::amplitudeOrFrequencyZero},
        {text("Tangent Function"), text("y = A Tan ( ω x + φ ) + M"), 4, periodic, false,
         Refusal::amplitudeOrFrequencyZero},
        {text("Exponential Function"),
         text("y = a ^ x + M"),
         2,
         {text("a ="), text("M =")},
         true,
         Refusal::baseNotPositiveOrOne},
        {text("Logarithmic Function"),
         text("y = log a ( x ) + M"),
         2,
         {text("a ="), text("M =")},
         true,
         Refusal::baseNotPositiveOrOne},
    }};
}

} // namespace

const std::array<Family, familyCount>& catalogue()
{
    static const std::array<Family, familyCount> rows = makeCatalogue();
    return rows;
}

const Family* familyAt(int family)
{
    if (family < 0 || family >= familyCount)
        return nullptr;
    return &catalogue()[size_t(family)];
}

const std::array<QString, modes::count>& modeCaptions()
{
    static const std::array<QString, modes::count> captions = {
        QStringLiteral("f(x)"), QStringLiteral("|f(x)|"), QStringLiteral("f(|x|)")};
    return captions;
}

} // namespace grapher
