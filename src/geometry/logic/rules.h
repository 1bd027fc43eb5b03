#pragma once
// Private to the calculation: the context the figure rules run in. A rule is a
// sequence of independent steps run through `run`; a step whose arithmetic
// fails adds no effect, and a test whose arithmetic fails counts as holding.
//
// Every value a rule computes is a Term, so the one description gives both
// the field's number and the step of the working that shows it; tests are
// Tests of Conditions, so a refusal names the test that failed. Outcomes are
// typed: the kind's own title (titleStep), its refusal (failureStep), a
// determination as a Kind (determineStep); the texts come from the rows.
//
// The ...Step members make steps without running them, so a rule lists its
// steps one per line and hands them to run, run.each, run.when or
// run.whenEach (or nests them in eachStep / whenStep / whenEachStep):
//
//   r.run.when(r.valid([&] { return all({r.x1 > 0}); }),
//              r.eachStep(r.titleStep(),
//                         r.setStep(Field::labelsquare, [&] { return pi * r.x1 * r.x1; })),
//              r.failureStep({Field::labelsquare}));
#include "core/logic/steps.h"
#include "geometry/logic/calculation.h"
#include "geometry/logic/term.h"
#include "geometry/logic/working.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace geometry::rules {

inline constexpr double piValue = 3.14159265358979;
inline const Term pi = Term::pi();

class RuleRun {
public:
    RuleRun(const Selection& selection, const std::array<double, 4>& values);

    const Method method;
    const Kind kind;
    const Term x1, x2, x3, x4;
    core::Steps run;

    // Steps: each returns a callable that has its effect when run and does
    // nothing when made. Values are callables returning the term, so their
    // arithmetic runs inside the step.

    // The kind's own title, as one step.
    auto titleStep()
    {
        return [this] { determined(); };
    }
    // The field set to the term's value, as one step.
    template <class Make> auto setStep(Field field, Make make)
    {
        return [this, field, make = std::move(make)] { computeField(field, make); };
    }
    // The slot written with the term's value, as one step.
    template <class Make> auto slotStep(int slot, Make make)
    {
        return [this, slot, make = std::move(make)] { computeSlot(slot, make); };
    }
    // The fields reset to their initial captions (a reset cannot fail).
    auto resetStep(std::initializer_list<Field> fields)
    {
        return [this, resets = std::vector<Field>(fields)] { resetAll(resets); };
    }
    // The refusal most rules share: the kind's failure title as a step of its
    // own, then the resets.
    auto failureStep(std::initializer_list<Field> fields)
    {
        return [this, resets = std::vector<Field>(fields)] {
            run([&] { refused(); });
            resetAll(resets);
        };
    }
    // The determination field names the kind found, with the last test tried
    // as its reason.
    auto determineStep(Kind found)
    {
        return [this, found] { determine(found); };
    }
    // The determination field back to its initial caption.
    auto undeterminedStep()
    {
        return [this] { undetermined(); };
    }
    // Several steps run one after the other, each on its own (run.each).
    template <class... Step> auto eachStep(Step... steps)
    {
        return [this, ... steps = std::move(steps)] { run.each(steps...); };
    }
    // A conditional as one step (run.when): the branch, or the branch and the
    // otherwise branch.
    template <class Check, class... Branch> auto whenStep(Check check, Branch... branches)
    {
        return [this, check = std::move(check), ... branches = std::move(branches)] {
            run.when(check, branches...);
        };
    }
    // A conditional whose branch is several steps each on its own (run.whenEach).
    template <class Check, class... Step> auto whenEachStep(Check check, Step... steps)
    {
        return
            [this, check = std::move(check), ... steps = std::move(steps)] { run.whenEach(check, steps...); };
    }

    // Tests, as the checks run.when takes. A validity test that fails is
    // written out with the condition that failed; a refusal test that holds
    // with the condition that held (unless a test already said why); a plain
    // test is only kept as the reason of a determination that follows.
    template <class Make> auto valid(Make make)
    {
        return [this, make = std::move(make)] { return judge(make(), Judging::Validity); };
    }
    template <class Make> auto refusedIf(Make make)
    {
        return [this, make = std::move(make)] { return judge(make(), Judging::Refusal); };
    }
    template <class Make> auto test(Make make)
    {
        return [this, make = std::move(make)] { return judge(make(), Judging::Plain); };
    }

    // An intermediate value: its line of the working, and its letter for the
    // terms that use it. Fails the step as its arithmetic does.
    Term let(const QString& name, const Term& term, Dimension dimension = Dimension::Length);

    Calculation take();

private:
    enum class Judging { Validity, Refusal, Plain };

    void determined();
    void refused();
    void determine(Kind found);
    void undetermined();
    void computeField(Field field, const std::function<Term()>& make);
    void computeSlot(int slot, const std::function<Term()>& make);
    bool judge(const Test& test, Judging judging);
    void resetAll(const std::vector<Field>& fields);
    void failed(const QString& name, const std::optional<Term>& term, const char* reason,
                std::optional<Field> field, int slot);

    std::vector<Effect> effects_;
    Working working_;
    std::optional<TestOutcome> lastTest_;
    bool testWritten_ = false;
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
