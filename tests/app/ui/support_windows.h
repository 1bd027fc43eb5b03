#pragma once
// The suite's top-level windows in window tests: finding one by its form
// name, and closing them all between tests.
#include <QString>

class QWidget;

namespace apptest {

// The visible top-level window named `name`, or null.
QWidget* topLevel(const QString& name);
// Closes every top-level window; true once none is visible.
bool closeAll();

} // namespace apptest
