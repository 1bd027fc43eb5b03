#pragma once
// The words and characters of a text, as the status bar counts them for a
// document or its selection. A word is a run of letters, digits and marks
// (an apostrophe, hyphen or point between two of them keeps it one word);
// each Chinese character and each Japanese kana counts as a word of its own,
// as word processors count them. Characters are the text's characters
// (a pair of surrogates is one) without its line breaks.
#include <QStringView>

namespace editor {

struct TextCounts {
    qsizetype words = 0;
    qsizetype characters = 0;
    friend bool operator==(const TextCounts&, const TextCounts&) = default;
};

TextCounts countText(QStringView text);

// Whether a character is written as a word of its own (Han, kana).
bool isWordOnItsOwn(char32_t c);

} // namespace editor
