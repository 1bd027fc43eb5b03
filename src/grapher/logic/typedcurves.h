#pragma once
// The functions a user typed onto the plane, in the order they were added:
// each keeps its text, its style (a colour no other entry has) and whether
// it is shown.
#include "grapher/logic/curvepath.h"
#include "grapher/logic/curvestyle.h"

#include <QString>
#include <optional>
#include <vector>

namespace grapher {

struct TypedFunction {
    QString text;      // as typed, trimmed
    RealFunctionOfX f; // f(x), not-a-number where undefined
    BatchOfX batch;    // the same for many x at once (may be empty)
    int style = 0;     // curveStyle(style)
    bool shown = true;
};

class TypedCurves {
public:
    const std::vector<TypedFunction>& entries() const { return entries_; }
    int size() const { return int(entries_.size()); }
    bool full() const { return size() >= maxTypedFunctions; }

    // Appends the function with the first style no entry has; its index,
    // or nothing when there are already maxTypedFunctions.
    std::optional<int> add(TypedFunction function);
    // Nothing for an index out of range.
    bool remove(int index);
    void clear() { entries_.clear(); }
    bool setShown(int index, bool shown);

private:
    std::vector<TypedFunction> entries_;
};

} // namespace grapher
