#pragma once
// Colour numbers on widgets, through the palette so they can be read back.
#include "core/logic/colornumber.h"
#include <QColor>
#include <QPalette>

class QWidget;

namespace core {

// The palette role a system colour index stands for (button text, window ...).
QPalette::ColorRole systemColourRole(int index);
// A colour number as a colour; system colours come from the application palette.
QColor toColor(qint32 number);

// Text colour (foreground roles) and background (background roles, filled).
void setForeground(QWidget* widget, qint32 number);
void setBackground(QWidget* widget, qint32 number);
// A see-through background.
void setTransparent(QWidget* widget);

QColor foreground(const QWidget* widget);
QColor background(const QWidget* widget);

} // namespace core
