/*
 * Places and sizes widgets from lengths given in twips, each converted by twips() before Qt's
 * geometry calls.
 */
#pragma once
// Placing widgets by twips.
#include "core/logic/twips.h"
#include <QWidget>

namespace core {

inline void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}
inline void place(QWidget* widget, int left, int top)
{
    widget->move(twips(left), twips(top));
}

} // namespace core
