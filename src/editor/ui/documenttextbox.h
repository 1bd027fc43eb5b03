#pragma once
// The text box of a document window: a plain text box that can show the
// number of each line in a margin on its left.
#include "core/ui/pasteguard.h"

namespace editor {

class DocumentTextBox : public core::PlainTextBox {
public:
    explicit DocumentTextBox(QWidget* parent = nullptr);

    void setLineNumbersShown(bool shown);
    bool lineNumbersShown() const { return numbersShown_; }
    // The margin's width for the current number of lines; 0 when hidden.
    int numberMarginWidth() const;
    // The numbers' margin (a child widget, `linenumberarea`).
    QWidget* numberMargin() const { return margin_; }

    // Paints the line numbers of the visible lines on the margin.
    void paintNumbers(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMarginWidth();
    void updateMargin(const QRect& rect, int dy);

    QWidget* margin_ = nullptr;
    bool numbersShown_ = false;
};

} // namespace editor
