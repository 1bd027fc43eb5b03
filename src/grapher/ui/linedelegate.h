#pragma once
// Draws the report's lines: one line of text each, left aligned, never
// wrapped or elided (a line wider than the list is cut at its edge). Much
// cheaper than the style's item drawing, which lays every line out three
// times on each paint.
#include <QStyledItemDelegate>

namespace grapher {

class LineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace grapher
