/*
 * Prints a text document by laying out each block with QTextLayout in the painter's default font,
 * wrapping at the destination's width and stacking lines down the page. When the next line would
 * pass the bottom edge, turnTo moves to the next page. It counts pages outside the range without
 * drawing them, and it calls newPage only on a paged device and only between printed sheets. The
 * return value counts sheets actually started.
 */
#include "editor/ui/quickprint.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace editor {

int printText(const QTextDocument& text, QPaintDevice& destination, PageRange range)
{
    QPainter painter;
    if (!painter.begin(&destination))
        return 0;
    const QFont font = painter.font();
    const qreal width = destination.width();
    const qreal height = destination.height();
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&destination);
    // An open bound is 0 or less: from = 2 with to = 0 prints page 2 and every page after it.
    const auto wanted = [range](int page) {
        return (range.from <= 0 || page >= range.from) && (range.to <= 0 || page <= range.to);
    };

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int page = 1;    // the page being laid out
    int printed = 0; // pages drawn on (the first one counts even when empty)
    bool started = false;
    qreal y = 0;
    bool full = false;
    // The destination's page for `page`: a new sheet after one already printed.
    const auto turnTo = [&]() -> bool {
        if (!wanted(page))
            return true;
        if (started && !(paged && paged->newPage()))
            return false;
        started = true;
        ++printed;
        return true;
    };
    if (!turnTo()) {
        painter.end();
        return 0;
    }
    for (QTextBlock block = text.begin(); block.isValid() && !full; block = block.next()) {
        QTextLayout layout(block.text(), font, &destination);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // The y > 0 test puts a line taller than the page at the top of its own page instead
            // of turning pages without end.
            if (y > 0 && y + line.height() > height) {
                ++page;
                // Stops once past range.to, or at the first break on an unpaged device that has
                // already drawn, without laying out the rest.
                if ((range.to > 0 && page > range.to) || (!paged && started) || !turnTo()) {
                    full = true;
                    break;
                }
                y = 0;
            }
            if (wanted(page))
                line.draw(&painter, QPointF(0, y));
            y += line.height();
        }
    }
    painter.end();
    return printed;
}

} // namespace editor
