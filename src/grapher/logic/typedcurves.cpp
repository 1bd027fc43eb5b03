/*
 * Keeps typed functions in a list capped at maxTypedFunctions and gives each added one the
 * smallest style unused by the current entries. Out-of-range indexes return false or nothing.
 */
#include "grapher/logic/typedcurves.h"

#include <algorithm>

namespace grapher {

std::optional<int> TypedCurves::add(TypedFunction function)
{
    if (full())
        return std::nullopt;
    // With entries styled 0 and 2, a new function gets style 1, so a style freed by remove is
    // reused.
    int style = 0;
    while (std::any_of(entries_.begin(), entries_.end(),
                       [style](const TypedFunction& entry) { return entry.style == style; }))
        ++style;
    function.style = style;
    entries_.push_back(std::move(function));
    return size() - 1;
}

bool TypedCurves::remove(int index)
{
    if (index < 0 || index >= size())
        return false;
    entries_.erase(entries_.begin() + index);
    return true;
}

bool TypedCurves::setShown(int index, bool shown)
{
    if (index < 0 || index >= size())
        return false;
    entries_[size_t(index)].shown = shown;
    return true;
}

} // namespace grapher
