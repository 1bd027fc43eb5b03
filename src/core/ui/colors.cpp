/*
 * Turns colour numbers into QColor and applies them through widget palettes. A number marked as a
 * system colour is looked up by index in a fixed table of palette roles and read from the
 * application palette. Any other number is split into red, green and blue, with black when that
 * fails. setForeground and setBackground each write one colour into three roles, and foreground
 * and background read it back through the widget's own role.
 */
#include "core/ui/colors.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <utility>

namespace core {
namespace {

// System colour indexes and the palette role that carries them.
constexpr std::array<std::pair<int, QPalette::ColorRole>, 12> systemRoles = {{
    {0, QPalette::Window},           // scroll bar
    {1, QPalette::Window},           // desktop
    {4, QPalette::Window},           // menu background
    {5, QPalette::Base},             // window background
    {7, QPalette::Text},             // menu text
    {8, QPalette::Text},             // window text
    {13, QPalette::Highlight},       // highlight
    {14, QPalette::HighlightedText}, // highlighted text
    {15, QPalette::Button},          // button face
    {18, QPalette::ButtonText},      // button text
    {20, QPalette::Light},           // button highlight
    {22, QPalette::Light},           // 3-D light
}};

QPalette::ColorRole foregroundRole(const QWidget* widget)
{
    return widget->foregroundRole();
}

} // namespace

// Searches the twelve-entry table in order. An index not in the table, such as 2 or 3, falls back
// to Window.
QPalette::ColorRole systemColourRole(int index)
{
    for (const auto& [systemIndex, role] : systemRoles)
        if (systemIndex == index)
            return role;
    return QPalette::Window;
}

QColor toColor(qint32 number)
{
    if (isSystemColour(number))
        return QApplication::palette().color(systemColourRole(systemColourIndex(number)));
    const auto rgb = rgbOf(number);
    if (!rgb)
        return QColor(Qt::black);
    return QColor(rgb->red, rgb->green, rgb->blue);
}

void setForeground(QWidget* widget, qint32 number)
{
    QPalette palette = widget->palette();
    const QColor colour = toColor(number);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, qint32 number)
{
    QPalette palette = widget->palette();
    const QColor colour = toColor(number);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, colour);
    widget->setPalette(palette);
    // Without autofill the Window role is not painted behind the widget, so the background colour
    // would not show.
    widget->setAutoFillBackground(true);
}

void setTransparent(QWidget* widget)
{
    // Turns off both autofill and the translucent attribute, so the parent's painting shows
    // through. The palette set before is kept.
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
}

QColor foreground(const QWidget* widget)
{
    return widget->palette().color(foregroundRole(widget));
}

QColor background(const QWidget* widget)
{
    return widget->palette().color(widget->backgroundRole());
}

} // namespace core
