/*
 * Turns a shape selection and its slot input texts into the effects to apply to the form and a
 * record of the working shown to the user. slotValues reads each input, taking its square root
 * when marked, into four doubles. calculateWithWorking builds a RuleRun from these and runs the
 * kind's rule against it. The rule drives the run through computeField, computeSlot, let, judge,
 * determine and refused, each of which appends effects and working lines in call order, while
 * failures are recorded as Failed lines and rethrown. take then drops superseded refusal lines and
 * hands both lists over.
 */
#include "geometry/logic/calculation.h"

#include "core/logic/numbertext.h"
#include "geometry/logic/rules.h"

#include <algorithm>

namespace geometry {

namespace rules {

namespace {

// Number text of a value, with a negative zero written as "0".
QString valueText(core::Num value)
{
    const double v = value.value();
    // A negative zero compares equal to 0.0, so -0.0 is replaced by +0.0 and never shows as "-0".
    return core::numberText(v == 0.0 ? 0.0 : v);
}

// Used as the failure text whenever a core::StepFailure is caught, since that failure carries no
// reason of its own.
const char* const overflow = "a result beyond the range of a number";

// The letter of a field's result ("S" of "S=").
QString fieldName(Field field)
{
    // chopped(1) drops only the last character of the prefix, so "S=" gives "S".
    return fieldInfo(field).prefix.chopped(1);
}

WorkingLine valueLine(const QString& name, const Term& term, core::Num value, Dimension dimension)
{
    WorkingLine line;
    line.kind = WorkingLine::Kind::Value;
    line.name = name;
    line.symbolic = term.symbolic();
    line.substituted = term.substituted();
    // The exact form is shown only when the term has one and its pi member is nonzero; otherwise
    // only the decimal value is given.
    if (const auto exact = term.exact(); exact && exact->pi != 0)
        line.exact = exactText(*exact);
    line.value = valueText(value);
    line.dimension = dimension;
    return line;
}

Term slotTerm(const GivenValue& symbol, double value)
{
    // An empty slot symbol falls back to "x". Slot terms carry no exact form.
    return Term::named(symbol.symbol.isEmpty() ? QStringLiteral("x") : symbol.symbol, value, std::nullopt);
}

QString withArticle(const QString& words)
{
    static const QString vowels = QStringLiteral("aeiou");
    // Only the first character is tested, and only against lowercase vowels: "isosceles triangle"
    // gives "an isosceles triangle", while "Isosceles" gives "a Isosceles".
    return (vowels.contains(words.left(1)) ? QStringLiteral("an ") : QStringLiteral("a ")) + words;
}

} // namespace

RuleRun::RuleRun(const Selection& selection, const std::array<double, 4>& values)
    : method(selection.method), kind(selection.kind), x1(slotTerm(slotSymbols(method)[0], values[0])),
      x2(slotTerm(slotSymbols(method)[1], values[1])), x3(slotTerm(slotSymbols(method)[2], values[2])),
      x4(slotTerm(slotSymbols(method)[3], values[3]))
{
    working_.selection = selection;
    working_.values = values;
    working_.calculated = true;
    const auto symbols = slotSymbols(method);
    // All four slot terms are built whatever the method, but only the slots the selected row shows
    // are listed as given values; an invalid selection lists none.
    const int shown = validSelection(selection) ? methodRow(selection).slotCount() : 0;
    for (int i = 0; i < shown; ++i) {
        GivenValue given = symbols[std::size_t(i)];
        given.value = values[std::size_t(i)];
        working_.given.push_back(given);
    }
}

void RuleRun::determined()
{
    effects_.push_back(Effect::title(kind, Effect::Outcome::Determined));
    // Clears any refusal left by an earlier title, which take relies on to drop stale refusal
    // lines.
    working_.refused = false;
}

void RuleRun::refused()
{
    effects_.push_back(Effect::title(kind, Effect::Outcome::Refused));
    working_.refused = true;
    WorkingLine line;
    line.kind = WorkingLine::Kind::Refusal;
    // Each call adds a refusal line; take keeps at most the last one.
    line.text =
        QStringLiteral("So it is not %1: %2").arg(withArticle(kindWords(kind)), kindRow(kind).refusal);
    working_.lines.push_back(line);
}

void RuleRun::determine(Kind found)
{
    effects_.push_back(Effect::determine(found));
    working_.determination = found;
    QString reason;
    if (lastTest_) {
        const TestOutcome& test = *lastTest_;
        const auto& parts = test.test.parts;
        // The reason comes from the most recent judge call. With no judged test the reason stays
        // empty and the line starts with "So: ".
        if (test.deciding >= 0) {
            const Condition& part = parts[std::size_t(test.deciding)];
            // A failed test is read the other way round: what holds instead.
            reason = part.substituted(!test.holds);
        } else {
            QStringList equal, every;
            for (const Condition& part : parts) {
                if (part.isSilent())
                    continue;
                every << part.substituted();
                if (part.relation() == Condition::Relation::Equal)
                    equal << part.substituted();
            }
            // With no single deciding condition, the equalities are given as the reason if there
            // are any, otherwise every shown condition; for example "a=b" and "b>c" give just
            // "a=b".
            reason = (equal.isEmpty() ? every : equal).join(QStringLiteral(" and "));
        }
    }
    WorkingLine line;
    line.kind = WorkingLine::Kind::Determination;
    line.field = Field::labeldetermine;
    const QString so = QStringLiteral("so %1").arg(withArticle(kindWords(found)));
    line.text = reason.isEmpty() ? QStringLiteral("So: ") + so : reason + QStringLiteral(", ") + so;
    working_.lines.push_back(line);
}

void RuleRun::undetermined()
{
    effects_.push_back(Effect::reset(Field::labeldetermine));
    working_.determination.reset();
}

void RuleRun::resetAll(const std::vector<Field>& fields)
{
    for (Field field : fields) {
        effects_.push_back(Effect::reset(field));
        // Resetting the determination field also forgets the determined kind, so the working
        // agrees with the form.
        if (field == Field::labeldetermine)
            working_.determination.reset();
    }
}

void RuleRun::failed(const QString& name, const std::optional<Term>& term, const char* reason,
                     std::optional<Field> field, int slot)
{
    WorkingLine line;
    line.kind = WorkingLine::Kind::Failed;
    line.name = name;
    line.field = field;
    // A slot of -1 and no field mark a failure in an intermediate value rather than in a field or
    // a slot.
    line.slot = slot;
    if (term) {
        line.symbolic = term->symbolic();
        line.substituted = term->substituted();
    }
    line.text = QString::fromLatin1(reason);
    working_.lines.push_back(line);
}

void RuleRun::computeField(Field field, const std::function<Term()>& make)
{
    std::optional<Term> term;
    try {
        // The term is stored before evaluation, so a failure in evaluate still shows the
        // expression. If make itself throws, the line has no expression.
        term = make();
        const core::Num value = term->evaluate();
        effects_.push_back(Effect::set(field, fieldInfo(field).prefix + valueText(value)));
        WorkingLine line = valueLine(fieldName(field), *term, value, fieldDimension(field));
        line.field = field;
        working_.lines.push_back(line);
    } catch (const TermFailure& failure) {
        failed(fieldName(field), term, failure.reason, field, -1);
        // The failure is rethrown after recording so the enclosing step of the rule stops.
        throw;
    } catch (const core::StepFailure&) {
        failed(fieldName(field), term, overflow, field, -1);
        throw;
    }
}

void RuleRun::computeSlot(int slot, const std::function<Term()>& make)
{
    const GivenValue symbol = slotSymbols(method)[std::size_t(slot)];
    std::optional<Term> term;
    try {
        term = make();
        const core::Num value = term->evaluate();
        effects_.push_back(Effect::writeSlot(slot, valueText(value)));
        // Writing a slot withdraws the results and restores the kind's title.
        working_.refused = false;
        WorkingLine line = valueLine(symbol.symbol, *term, value, symbol.dimension);
        line.kind = WorkingLine::Kind::SlotWrite;
        line.slot = slot;
        working_.lines.push_back(line);
    } catch (const TermFailure& failure) {
        failed(symbol.symbol, term, failure.reason, std::nullopt, slot);
        throw;
    } catch (const core::StepFailure&) {
        failed(symbol.symbol, term, overflow, std::nullopt, slot);
        throw;
    }
}

Term RuleRun::let(const QString& name, const Term& term, Dimension dimension)
{
    core::Num value;
    try {
        value = term.evaluate();
    } catch (const TermFailure& failure) {
        failed(name, term, failure.reason, std::nullopt, -1);
        throw;
    } catch (const core::StepFailure&) {
        failed(name, term, overflow, std::nullopt, -1);
        throw;
    }
    working_.lines.push_back(valueLine(name, term, value, dimension));
    // The result is a named term holding the evaluated value and exact form, so later terms show
    // the name rather than the whole expression.
    return Term::named(name, value, term.exact());
}

bool RuleRun::judge(const Test& test, Judging judging)
{
    const TestOutcome outcome = tryTest(test);
    // Stored for determine, which builds its reason from the last judged test.
    lastTest_ = outcome;
    // The condition that decided; a refusal whose every condition held is
    // told by its last shown condition.
    const Condition* part = nullptr;
    if (outcome.deciding >= 0) {
        part = &test.parts[std::size_t(outcome.deciding)];
    } else if (outcome.holds && judging == Judging::Refusal) {
        for (const Condition& each : test.parts)
            if (!each.isSilent())
                part = &each;
    }
    // Silent conditions and outcomes without a deciding condition produce no line; only the truth
    // value is returned.
    if (!part || part->isSilent())
        return outcome.holds;
    WorkingLine line;
    line.kind = WorkingLine::Kind::Test;
    // A failed validity test is always written. A refusal test that held is written only if no
    // test line has been written yet in this run.
    if (judging == Judging::Validity && !outcome.holds) {
        line.text = QStringLiteral("%1 fails: %2 is false").arg(part->symbolic(), part->substituted());
        working_.lines.push_back(line);
        testWritten_ = true;
    } else if (judging == Judging::Refusal && outcome.holds && !testWritten_) {
        line.text = QStringLiteral("%1 holds: %2").arg(part->symbolic(), part->substituted());
        working_.lines.push_back(line);
        testWritten_ = true;
    }
    return outcome.holds;
}

Calculation RuleRun::take()
{
    // A refusal that a later title overrode (a method tried before the
    // selected one) is not part of the answer; of several, the last stands.
    auto& lines = working_.lines;
    int lastRefusal = -1;
    for (int i = 0; i < int(lines.size()); ++i)
        if (lines[std::size_t(i)].kind == WorkingLine::Kind::Refusal)
            lastRefusal = i;
    // Example: lines [Refusal A, Value, Refusal B] with refused set keep Value and Refusal B. If a
    // later title cleared refused, both refusals go.
    std::vector<WorkingLine> kept;
    for (int i = 0; i < int(lines.size()); ++i)
        if (lines[std::size_t(i)].kind != WorkingLine::Kind::Refusal ||
            (i == lastRefusal && working_.refused))
            kept.push_back(lines[std::size_t(i)]);
    lines = std::move(kept);
    // The run's effects and working are moved out, so take is meant as the last call on the run.
    return Calculation{std::move(effects_), std::move(working_)};
}

} // namespace rules

std::array<double, 4> slotValues(const SlotInputs& inputs)
{
    // Values start at zero, so a slot whose read does not complete stays 0.
    std::array<double, 4> values{};
    core::Steps run;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        run([&] {
            // Each slot is read in its own step of the same core::Steps run.
            const core::Num read = core::readLenient(inputs[k].text);
            values[k] = (inputs[k].sqr ? core::sqrt(read) : read).value();
        });
    }
    return values;
}

Calculation calculateWithWorking(const Selection& selection, const SlotInputs& inputs)
{
    // A selection outside the catalogue has no rule.
    if (!validSelection(selection))
        return {};
    rules::RuleRun run(selection, slotValues(inputs));
    // The rules run every statement as a step of their own; this outer step
    // only guards against a failure raised outside of them.
    const Rule rule = kindRow(selection).rule;
    // The rule is taken from the kind's catalogue row and called with this run, which it fills in
    // through the RuleRun methods.
    run.run([&] { rule(run); });
    return run.take();
}

std::vector<Effect> calculate(const Selection& selection, const SlotInputs& inputs)
{
    // Same computation with the working discarded.
    return calculateWithWorking(selection, inputs).effects;
}

std::optional<KindChoice> determinationSwitch(std::optional<Kind> determined)
{
    if (!determined)
        return std::nullopt;
    const KindPlace place = placeOf(*determined);
    // Maps a determined kind to its family and kind so the selection can switch to it. Nothing
    // determined gives no switch.
    return KindChoice{place.family, place.kind};
}

bool invalidationResets(Field field)
{
    // Every field resets on invalidation except labelside0h and labelgeneratrix.
    return field != Field::labelside0h && field != Field::labelgeneratrix;
}

bool focusShowsFor(Field field)
{
    static constexpr Field fields[] = {Field::labelsquare,   Field::labelcircumference, Field::Labeldiagonal,
                                       Field::Labeldiameter, Field::labelradius,        Field::Labelarclength,
                                       Field::labelvolume,   Field::labelsurfacearea,   Field::labelbasalarea,
                                       Field::labeldetermine};
    // True only for the ten fields listed here.
    return std::find(std::begin(fields), std::end(fields), field) != std::end(fields);
}

} // namespace geometry
