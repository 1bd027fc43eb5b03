/*
 * Holds the fixed table of grapher function families. Each row carries the family, its name marked
 * for translation, its formula text, the names of its coefficient boxes, whether every plot mode
 * applies, the rule that refuses coefficients, the evaluator built from one of the formula structs
 * and the report writer. makeCatalogue builds the rows once and catalogue() keeps them in a
 * function-local static; rowOf indexes them by Family value. The index helpers turn combo indices
 * into Family and Mode values, and refuses applies a row's rule to a set of coefficients.
 */
#include "grapher/logic/catalogue.h"

#include <QCoreApplication>

#include "grapher/logic/formula.h"
#include "grapher/logic/report_writer.h"

namespace grapher {

namespace {

using formula::functionOf;
using formula::Terms;

// Each family's formula in the names of its boxes. The operations are found
// by argument type: core::Num fails the step, Trial marks the result.
struct Linear { // k x + b
    // usesLogBase false: `at` reads its coefficients from t.c only.
    static constexpr bool usesLogBase = false;
    template <class N> static N at(const Terms<N>& t, N x) { return t.c[0] * x + t.c[1]; }
};
struct Quadratic { // a x^2 + b x + c
    static constexpr bool usesLogBase = false;
    template <class N> static N at(const Terms<N>& t, N x)
    {
        // Squaring goes through N's pow, so any rule that pow keeps for N applies here too.
        return t.c[0] * pow(x, N(2)) + t.c[1] * x + t.c[2];
    }
};
struct Cubic { // a x^3 + b x^2 + c x + d
    static constexpr bool usesLogBase = false;
    template <class N> static N at(const Terms<N>& t, N x)
    {
        return t.c[0] * pow(x, N(3)) + t.c[1] * pow(x, N(2)) + t.c[2] * x + t.c[3];
    }
};
struct Sine { // A sin(ω x + φ) + M
    static constexpr bool usesLogBase = false;
    template <class N> static N at(const Terms<N>& t, N x)
    {
        return t.c[0] * sin(t.c[1] * x + t.c[2]) + t.c[3];
    }
};
struct Cosine {
    static constexpr bool usesLogBase = false;
    template <class N> static N at(const Terms<N>& t, N x)
    {
        return t.c[0] * cos(t.c[1] * x + t.c[2]) + t.c[3];
    }
};
struct Tangent {
    static constexpr bool usesLogBase = false;
    template <class N> static N at(const Terms<N>& t, N x)
    {
        return t.c[0] * tan(t.c[1] * x + t.c[2]) + t.c[3];
    }
};
struct Exponential { // a^x + M
    static constexpr bool usesLogBase = false;
    // With a 2 and M 1, x 3 gives 9.
    template <class N> static N at(const Terms<N>& t, N x) { return pow(t.c[0], x) + t.c[1]; }
};
struct Logarithmic { // ln(x) / ln(a) + M
    // usesLogBase true: `at` divides by t.lnBase in place of reading c[0]; with a 10 and M 0, x
    // 100 gives 2.
    static constexpr bool usesLogBase = true;
    template <class N> static N at(const Terms<N>& t, N x) { return log(x) / t.lnBase + t.c[1]; }
};

// Converts from UTF-8, which the formula texts need for ω and φ.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::array<FamilyRow, familyCount> makeCatalogue()
{
    // Shared by the sine, cosine and tangent rows.
    constexpr std::array<QStringView, coefficientCount> periodic = {u"A", u"ω", u"φ", u"M"};
    // The rows follow the order of the Family values, since rowOf indexes by that value. The bool
    // after the names is allModes: true for the linear, quadratic, exponential and logarithmic
    // rows, false for the cubic and the three periodic ones. Rows with fewer names leave the
    // remaining names empty, which boxes() relies on.
    return {{
        {Family::linear,
         text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Linear Function")),
         text("y = k x + b"),
         {u"k", u"b"},
         true,
         Refusal::leadingZero,
         functionOf<Linear>(),
         report::writeLinear},
        {Family::quadratic,
         text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Quadratic Function")),
         text("y = a x ^ 2 + b x + c"),
         {u"a", u"b", u"c"},
         true,
         Refusal::leadingZero,
         functionOf<Quadratic>(),
         report::writeQuadratic},
        {Family::cubic,
         text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Cubics Function")),
         text("y = a x ^ 3 + b x ^ 2 + c x + d"),
         {u"a", u"b", u"c", u"d"},
         false,
         Refusal::leadingZero,
         functionOf<Cubic>(),
         report::writeCubic},
        {Family::sine, text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Sine Function")),
         text("y = A Sin ( ω x + φ ) + M"), periodic, false, Refusal::amplitudeOrFrequencyZero,
         functionOf<Sine>(), report::writeSine},
        {Family::cosine, text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Cosine Function")),
         text("y = A Cos ( ω x + φ ) + M"), periodic, false, Refusal::amplitudeOrFrequencyZero,
         functionOf<Cosine>(), report::writeCosine},
        {Family::tangent, text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Tangent Function")),
         text("y = A Tan ( ω x + φ ) + M"), periodic, false, Refusal::amplitudeOrFrequencyZero,
         functionOf<Tangent>(), report::writeTangent},
        {Family::exponential,
         text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Exponential Function")),
         text("y = a ^ x + M"),
         {u"a", u"M"},
         true,
         Refusal::baseNotPositiveOrOne,
         functionOf<Exponential>(),
         report::writeExponential},
        {Family::logarithmic,
         text(QT_TRANSLATE_NOOP("grapher::Catalogue", "Logarithmic Function")),
         text("y = log a ( x ) + M"),
         {u"a", u"M"},
         true,
         Refusal::baseNotPositiveOrOne,
         functionOf<Logarithmic>(),
         report::writeLogarithmic},
    }};
}

} // namespace

// Counts names up to the first empty one: 2 for linear, 4 for cubic.
int FamilyRow::boxes() const
{
    int count = 0;
    while (count < coefficientCount && !coefficients[size_t(count)].isEmpty())
        ++count;
    return count;
}

// Linear box 0 gives "k ="; `box` must be below coefficientCount.
QString FamilyRow::caption(int box) const
{
    return coefficients[size_t(box)].toString() + QStringLiteral(" =");
}

const std::array<FamilyRow, familyCount>& catalogue()
{
    // Built on first use; a local static's initialisation runs once, even with several threads.
    static const std::array<FamilyRow, familyCount> rows = makeCatalogue();
    return rows;
}

const FamilyRow& rowOf(Family family)
{
    return catalogue()[size_t(family)];
}

std::optional<Family> familyAt(int index)
{
    // Out of range gives nullopt, e.g. -1 or familyCount.
    if (index < 0 || index >= familyCount)
        return std::nullopt;
    return Family(index);
}

std::optional<Mode> modeAt(int index)
{
    if (index < 0 || index >= modeCount)
        return std::nullopt;
    return Mode(index);
}

const QString& modeCaption(Mode mode)
{
    // Indexed by Mode, in the order plain, absolute value of f, f of absolute x.
    static const std::array<QString, modeCount> captions = {QStringLiteral("f(x)"), QStringLiteral("|f(x)|"),
                                                            QStringLiteral("f(|x|)")};
    return captions[size_t(mode)];
}

Mode appliedMode(Family family, Mode mode)
{
    // A family whose row lacks allModes always plots plain, whatever mode is chosen.
    return rowOf(family).allModes ? mode : Mode::plain;
}

bool refuses(Family family, const Coefficients& coef)
{
    // Linear with k 0 is refused; sine with A 0 or ω 0 is refused; exponential with a 1 or a -2 is
    // refused, a 0.5 accepted.
    switch (rowOf(family).refusal) {
    case Refusal::leadingZero:
        return coef[0] == 0.0;
    case Refusal::amplitudeOrFrequencyZero:
        return coef[0] == 0.0 || coef[1] == 0.0;
    case Refusal::baseNotPositiveOrOne:
        return coef[0] <= 0.0 || coef[0] == 1.0;
    }
    // Reached only for a refusal value outside the cases above, and then refuses.
    return true;
}

} // namespace grapher
