#pragma once
// What the text editor keeps for the whole run, across every opening of its
// frame: the untitled-document counter and the text format store. The
// application owns one and hands it to each frame it creates.
#include "editor/logic/textformat.h"

namespace editor {

struct EditorSession {
    // Untitled documents made in this run; their captions count on from it
    // and never reuse a number.
    int untitledcount = 0;
    // The text format store `thisfont`.
    TextFormat thisfont;
};

// The caption of the n-th untitled document.
QString untitledCaption(int number);

} // namespace editor
