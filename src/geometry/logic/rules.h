#pragma once
// Private to the calculation: the context the figure rules run in. A rule is a
// sequence of independent steps run through `run`; a step whose arithmetic
// fails adds no effect, and a test whose arithmetic fails counts as holding.
//
// The ...Step members make steps without running them, so a rule lists its
// steps one per line and hands them to run, run.each, run.when or
// run.whenEach (or nests them in eachStep / whenStep / whenEachStep):
//
//   r.run.when([&] { return r.x1 > 0; },
//              r.eachStep(r.titleStep("Circle(Circle)"),
//                         r.setStep(Field::labelsquare, [&] { return pi * r.x1 * r.x1; })),
//              r.failureStep("Not a Circle", {Field::labelsquare}));
#include "core/logic/steps.h"
#include "geometry/logic/calculation.h"

#include <initializer_list>
#include <utility>
#include <vector>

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
        : method(selection.method), x1(values[0]), x2(values[1]), x3(values[2]), x4(values[3])
    {
    }

    const Method method;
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

    // Steps: each returns a callable that has its effect when run and does
    // nothing when made. Expressions are callables returning the value, so
    // their arithmetic runs inside the step.

    // The title, as one step.
    auto titleStep(const char* text)
    {
        return [this, text] { title(text); };
    }
    // The field set to the expression's value, as one step.
    template <class Expression> auto setStep(Field field, Expression expression)
    {
        return [this, field, expression = std::move(expression)] { set(field, expression()); };
    }
    // The field set to a fixed text, as one step.
    auto textStep(Field field, const char* fixedText)
    {
        return [this, field, fixedText] { text(field, fixedText); };
    }
    // The slot written with the expression's value, as one step.
    template <class Expression> auto slotStep(int slot, Expression expression)
    {
        return [this, slot, expression = std::move(expression)] { writeSlot(slot, expression()); };
    }
    // The fields reset to their initial captions (a reset cannot fail).
    auto resetStep(std::initializer_list<Field> fields)
    {
        return [this, resets = std::vector<Field>(fields)] { resetAll(resets); };
    }
    // The failure branch most rules share: the failure title as a step of its
    // own, then the resets.
    auto failureStep(const char* failureTitle, std::initializer_list<Field> fields)
    {
        return [this, failureTitle, resets = std::vector<Field>(fields)] {
            run([&] { title(failureTitle); });
            resetAll(resets);
        };
    }
    // Several steps run one after the other, each on its own (run.each).
    template <class... Step> auto eachStep(Step... steps)
    {
        return [this, ... steps = std::move(steps)] { run.each(steps...); };
    }
    // A conditional as one step (run.when): the branch, or the branch and the
    // otherwise branch.
    template <class Test, class... Branch> auto whenStep(Test test, Branch... branches)
    {
        return [this, test = std::move(test), ... branches = std::move(branches)] {
            run.when(test, branches...);
        };
    }
    // A conditional whose branch is several steps each on its own (run.whenEach).
    template <class Test, class... Step> auto whenEachStep(Test test, Step... steps)
    {
        return [this, test = std::move(test), ... steps = std::move(steps)] { run.whenEach(test, steps...); };
    }

    std::vector<Effect> takeEffects() { return std::move(effects_); }

private:
    void resetAll(const std::vector<Field>& fields)
    {
        for (Field field : fields)
            effects_.push_back(Effect::reset(field));
    }

    std::vector<Effect> effects_;
};

// The kind rules, one per kind (the catalogue's rows name them).
void triangle(RuleRun& r);
void rightTriangle(RuleRun& r);
void equilateralTriangle(RuleRun& r);
void rectangle(RuleRun& r);
void rhombus(RuleRun& r);
void square(RuleRun& r);
void trapezium(RuleRun& r);
void circle(RuleRun& r);
void sector(RuleRun& r);
void cuboid(RuleRun& r);
void cube(RuleRun& r);
void circularCylinder(RuleRun& r);
void circularCone(RuleRun& r);
void frustumOfACone(RuleRun& r);
void sphere(RuleRun& r);

} // namespace geometry::rules
