#pragma once
// Context-menu suppression for text boxes: the box shows no standard context
// menu, so its window's own pop-up menu can take the right button.
class QWidget;

namespace core {

void suppressContextMenu(QWidget* textBox);

} // namespace core
