#pragma once
// Private to the calculation: the context the figure rules run in. Each rule
// statement is one independent step run through `run`; a step whose
// arithmetic fails adds no effect.
#include "core/logic/steps.h"
#include "geometry/logic/calculation.h"

#include <initializer_list>

namespace geometry::rules {

using core::Num;

inline constexpr double pi = 3.14159265358979;

// Degrees to radians: θ × π ÷ 180.
inline Num rad(Num degrees)
{
    return degrees * pi / 180;
}
// q², q³ as powers.
inline Num sq(Num x)
{
    return core::pow(x, 2);
}
inline Num cube(Num x)
{
    return core::pow(x, 3);
}

class RuleRun {
public:
    RuleRun(const Selection& selection, const std::array<double, 4>& values)
        : kind(selection.kind), method(selection.method), x1(values[0]), x2(values[1]), x3(values[2]),
          x4(values[3])
    {
    }

    const int kind;
    const int method;
    const Num x1, x2, x3, x4;
    core::Steps run;

    // Effects, each meant to be called inside a step with its value already
    // computed (a failed computation never reaches them).
    void title(const char* text) { effects_.push_back(Effect::title(QString::fromLatin1(text))); }
    void set(Field field, Num value);
    void text(Field field, const char* text)
    {
        effects_.push_back(Effect::set(field, QString::fromLatin1(text)));
    }
    void writeSlot(int slot, Num value);
    // Resets, one step each (they cannot fail).
    void reset(std::initializer_list<Field> fields)
    {
        for (Field field : fields)
            effects_.push_back(Effect::reset(field));
    }

    // The failure branch most rules share: failure title, then the resets.
    void fail(const char* failureTitle, std::initializer_list<Field> fields)
    {
        run([&] { title(failureTitle); });
        reset(fields);
    }

    std::vector<Effect> takeEffects() { return std::move(effects_); }

private:
    std::vector<Effect> effects_;
};

// The family rules.
void triangle(RuleRun& r);
void quadrilateral(RuleRun& r);
void circle(RuleRun& r);
void cuboid(RuleRun& r);
void circularCylinder(RuleRun& r);
void circularCone(RuleRun& r);
void frustumOfACone(RuleRun& r);
void sphere(RuleRun& r);

} // namespace geometry::rules
