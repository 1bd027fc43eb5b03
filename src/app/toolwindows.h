#pragma once
// Keeps each tool window single: showing a tool that is open brings it
// forward; a closed tool is created anew the next time.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace app {

class ToolWindows {
public:
    // Shows the open window named `name`, or creates it with `create`.
    // Returns the window and whether it was created now.
    std::pair<QWidget*, bool> show(const QString& name, const std::function<QWidget*()>& create);
    QWidget* find(const QString& name) const;

private:
    QHash<QString, QPointer<QWidget>> windows_;
};

} // namespace app
