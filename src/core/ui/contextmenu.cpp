#include "core/ui/contextmenu.h"

#include <QContextMenuEvent>
#include <QObject>
#include <QWidget>

namespace core {
namespace {

// Answers the context-menu request and lets every other event through.
class ContextMenuSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ContextMenu; }
};

} // namespace

void suppressContextMenu(QWidget* textBox)
{
    if (!textBox)
        return;
    textBox->setContextMenuPolicy(Qt::PreventContextMenu);
    textBox->installEventFilter(new ContextMenuSwallower(textBox));
}

} // namespace core
