/*
 * Finds suite windows by name among the visible top-level widgets and closes them all between
 * tests.
 */
#include "support_windows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace apptest {

QWidget* topLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

bool closeAll()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    // Processes events until no top-level widget is visible or qWaitFor's timeout passes,
    // returning false if one stays.
    return QTest::qWaitFor([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.cbegin(), windows.cend(), [](QWidget* w) { return w->isVisible(); });
    });
}

} // namespace apptest
