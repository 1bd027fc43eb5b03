#pragma once
// The analysis report of the grapher: the lines that describe a function of
// one of the eight families in one of the three modes (its formula, symmetry,
// values at the axes, zeros, range, period and intervals of monotony).
#include <QStringList>
#include <array>

namespace grapher {

// family 0 to 7 (linear, quadratic, cubic, sine, cosine, tangent, exponential,
// logarithmic); mode 0 f(x), 1 |f(x)|, 2 f(|x|); coef(i) as read from tx(i).
// The cubic and the three periodic families always report f(x).
struct ReportInput {
    int family;
    int mode;
    std::array<double, 4> coef;
};

// valid is false when the family refuses the coefficients (a leading
// coefficient of 0; A or ω of 0; a base that is not positive or is 1), or the
// family is unknown; such a report has no lines.
struct Report {
    bool valid = false;
    QStringList lines;
};

// Every line is worked out on its own: a line whose value cannot be worked
// out (it lies beyond the range of a number) is left out and the next follows.
Report buildReport(const ReportInput& input);

} // namespace grapher
