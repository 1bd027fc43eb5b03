#include "editor/logic/textcounts.h"

#include <QChar>

namespace editor {

bool isWordOnItsOwn(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) ||   // hiragana and katakana
           (c >= 0x31F0 && c <= 0x31FF) ||   // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||   // Han, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // Han
           (c >= 0xF900 && c <= 0xFAFF) ||   // Han compatibility
           (c >= 0xFF66 && c <= 0xFF9D) ||   // half-width katakana
           (c >= 0x20000 && c <= 0x3FFFF) || // Han, further extensions
           c == 0x3005 || c == 0x3007;       // iteration mark, ideographic zero
}

namespace {

bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2029 || c == 0x2028 || c == 0xFDD0 || c == 0xFDD1;
}

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == u'_';
}

// Characters that join two word characters into one word (don't, well-known, 3.14).
bool isJoiner(char32_t c)
{
    return c == u'\'' || c == 0x2019 || c == u'-' || c == u'.' || c == u',' || c == 0x00B7;
}

} // namespace

TextCounts countText(QStringView text)
{
    TextCounts counts;
    bool inWord = false;
    bool joinerPending = false; // a joiner right after a word character
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!isLineBreak(c))
            ++counts.characters;
        if (isWordOnItsOwn(c)) {
            ++counts.words;
            inWord = false;
            joinerPending = false;
        } else if (isWordCharacter(c)) {
            if (!inWord && !joinerPending)
                ++counts.words;
            inWord = true;
            joinerPending = false;
        } else if (inWord && isJoiner(c)) {
            inWord = false;
            joinerPending = true;
        } else {
            inWord = false;
            joinerPending = false;
        }
    }
    return counts;
}

} // namespace editor
