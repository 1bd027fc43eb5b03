#pragma once
// Printing a document's text: each line wrapped to the width of the page in
// the destination's own font, page after page as long as the text needs.
class QPaintDevice;
class QTextDocument;

namespace editor {

// The pages to print, counted from 1; 0 for both: every page.
struct PageRange {
    int from = 0;
    int to = 0;
};

// Prints every line of `text` on `destination`, starting a new page where a
// line would not fit (a destination that has no pages stops at its bottom
// edge), and ends the painting, which ends a print job. Pages outside
// `range` are laid out the same but not printed. Returns the number of pages
// printed, 0 when the destination could not be painted on.
int printText(const QTextDocument& text, QPaintDevice& destination, PageRange range = {});

} // namespace editor
