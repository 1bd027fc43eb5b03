#pragma once
// The analysis report of the grapher: the lines that describe a function of
// one of the eight families in one of the three modes (its formula, symmetry,
// values at the axes, zeros, range, period and intervals of monotony).
#include "grapher/logic/catalogue.h"

#include <QStringList>

namespace grapher {

struct ReportInput {
    Family family;
    Mode mode; // the cubic and the periodic families always report f(x)
    Coefficients coef;
};

// valid is false when the family refuses the coefficients (see refuses());
// such a report has no lines.
struct Report {
    bool valid = false;
    QStringList lines;
};

// Every line is worked out on its own: a line whose value cannot be worked
// out (it lies beyond the range of a number) is left out and the next follows.
Report buildReport(const ReportInput& input);

} // namespace grapher
