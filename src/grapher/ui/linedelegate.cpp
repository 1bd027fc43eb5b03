/*
 * Paints each report line as one left-aligned line of text, with the highlight behind selected
 * rows. Each row is sized to its text's width plus margins and to one font height plus two pixels.
 */
#include "grapher/ui/linedelegate.h"

#include <QPainter>

namespace grapher {

namespace {
constexpr int margin = 3;
}

void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(margin, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}

QSize LineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics metrics(option.font);
    // The width counts a margin on both sides, but paint indents only the left, leaving 3 pixels
    // of space after the text.
    return QSize(metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * margin,
                 metrics.height() + 2);
}

} // namespace grapher
