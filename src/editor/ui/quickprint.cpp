#include "editor/ui/quickprint.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace editor {

int printText(const QTextDocument& text, QPaintDevice& destination)
{
    QPainter painter;
    if (!painter.begin(&destination))
        return 0;
    const QFont font = painter.font();
    const qreal width = destination.width();
    const qreal height = destination.height();
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&destination);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int pages = 1;
    qreal y = 0;
    bool full = false;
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
            if (y > 0 && y + line.height() > height) {
                if (!paged || !paged->newPage()) {
                    full = true;
                    break;
                }
                ++pages;
                y = 0;
            }
            line.draw(&painter, QPointF(0, y));
            y += line.height();
        }
    }
    painter.end();
    return pages;
}

} // namespace editor
