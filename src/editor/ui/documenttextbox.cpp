/*
 * Adds a line-number margin to the plain text box. The margin is a child widget that lets mouse
 * events pass through and leaves its painting to paintNumbers, and the box makes room for it with
 * a left viewport margin. blockCountChanged recomputes the width as the number of digits grows,
 * and updateRequest scrolls or repaints the margin along with the text. resizeEvent keeps the
 * margin's geometry in step with the viewport.
 */
#include "editor/ui/documenttextbox.h"

#include <QPainter>
#include <QTextBlock>

namespace editor {
namespace {

class NumberMargin : public QWidget {
public:
    explicit NumberMargin(DocumentTextBox* box) : QWidget(box), box_(box)
    {
        setObjectName(QStringLiteral("linenumberarea"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override { box_->paintNumbers(event); }

private:
    DocumentTextBox* box_;
};

} // namespace

DocumentTextBox::DocumentTextBox(QWidget* parent) : core::PlainTextBox(parent)
{
    margin_ = new NumberMargin(this);
    margin_->hide();
    connect(this, &QPlainTextEdit::blockCountChanged, this, &DocumentTextBox::updateMarginWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &DocumentTextBox::updateMargin);
}

int DocumentTextBox::numberMarginWidth() const
{
    if (!numbersShown_)
        return 0;
    int digits = 1;
    // Counts the digits of the line count, with room for at least two: 5 lines give 2 digits and
    // 1234 lines give 4. The result is that many nine-widths plus 8 pixels.
    for (int lines = std::max(1, blockCount()); lines >= 10; lines /= 10)
        ++digits;
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2) + 8;
}

void DocumentTextBox::setLineNumbersShown(bool shown)
{
    numbersShown_ = shown;
    margin_->setVisible(shown);
    updateMarginWidth();
}

void DocumentTextBox::updateMarginWidth()
{
    // A width of 0 while hidden gives the viewport back the whole box.
    setViewportMargins(numberMarginWidth(), 0, 0, 0);
    const QRect inside = contentsRect();
    // Sits over the left strip of the contents area that the viewport margin leaves free.
    margin_->setGeometry(inside.left(), inside.top(), numberMarginWidth(), viewport()->height());
}

void DocumentTextBox::updateMargin(const QRect& rect, int dy)
{
    if (!numbersShown_)
        return;
    // When the text scrolls, the drawn numbers move by the same amount; otherwise only the strip
    // beside the changed rect is repainted.
    if (dy)
        margin_->scroll(0, dy);
    else
        margin_->update(0, rect.y(), margin_->width(), rect.height());
}

void DocumentTextBox::resizeEvent(QResizeEvent* event)
{
    core::PlainTextBox::resizeEvent(event);
    updateMarginWidth();
}

void DocumentTextBox::paintNumbers(QPaintEvent* event)
{
    QPainter painter(margin_);
    const QPalette colours = palette();
    painter.fillRect(event->rect(), colours.color(QPalette::Window));
    painter.setPen(colours.color(QPalette::PlaceholderText));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // The top of the first visible block in viewport coordinates; each later block starts where
    // the one before it ended.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int lineHeight = fontMetrics().height();
    // Stops at the first block that begins below the area being painted.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        // Numbers are 1-based and right-aligned, 4 pixels in from the margin's right edge.
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, margin_->width() - 4, lineHeight, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
    }
}

} // namespace editor
