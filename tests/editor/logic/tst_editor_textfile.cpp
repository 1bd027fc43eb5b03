// Text files as bytes: which encoding a file is read in, its line breaks, and
// the bytes a document is saved as.
#include "editor/logic/linebreaks.h"
#include "editor/logic/textfile.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QtTest>

using editor::LineBreak;
using editor::TextEncoding;

// Registers TextEncoding with Qt's meta-type system, which QTest::addColumn<TextEncoding> and
// QFETCH need in order to store it as a data column.
Q_DECLARE_METATYPE(editor::TextEncoding)

namespace {

// Expected GB18030 bytes come from Qt's own encoder instead of being written out, so these rows
// check that the editor's decoder agrees with that encoder.
QByteArray gb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// The text as the document's text box keeps it: every line break becomes the
// line separator U+2029.
QString asLines(const QString& text)
{
    // Builds the text the way the text box holds it: one editor::lineSeparator for each break that
    // lineBreaks reports, so line n of the result ends with breaks[n]. For example, "a\r\nb\rc"
    // becomes "a", separator, "b", separator, "c".
    QString lines;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A CR directly followed by LF is a single break; the extra ++i skips the LF so it does
        // not add a second separator.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            lines += QChar(editor::lineSeparator);
            ++i;
        } else if (c == u'\r' || c == u'\n' || c == QChar(0x2029) || c == QChar(0xFDD0) ||
                   c == QChar(0xFDD1)) {
            // A lone CR, a lone LF, U+2029, U+FDD0 and U+FDD1 each end a line; U+2028 is not among
            // them and passes through unchanged.
            lines += QChar(editor::lineSeparator);
        } else {
            lines += c;
        }
    }
    return lines;
}

// Reads bytes as the editor does and saves them unedited.
QByteArray reopenedAndSaved(const QByteArray& bytes)
{
    // The breaks are read from the decoded text before asLines runs, because the separators it
    // writes no longer tell the kinds of break apart.
    const editor::DecodedText decoded = editor::decodeText(bytes);
    const std::vector<LineBreak> breaks = editor::lineBreaks(decoded.text);
    // savedBytes asks the callback for the break that ends each line, by index; at() throws on an
    // index past the last break instead of reading past the vector.
    return editor::savedBytes(asLines(decoded.text), decoded.encoding,
                              [&](qsizetype line) { return breaks.at(std::size_t(line)); });
}

// A fixed seed gives the same bytes on every run, and bounded(256) yields 0 to 255.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsEachEncoding_data();
    void readsEachEncoding();
    void unchangedFileSavesByteIdentical_data();
    void unchangedFileSavesByteIdentical();
    void gb18030ReadAcrossPiecesOfALargeFile();
    void newLinesOfNewDocumentsEndWithCrLf();
    void latin1DocumentKeepsCharactersItCannotHold();
    void breaksAreTheSameOrMixed();
};

// The rows show the order decodeText follows: valid UTF-8, ASCII included, is UTF-8; bytes that
// fail UTF-8 but form GB18030 are GB18030; anything else is Latin-1, which accepts every byte.
void TextFileTest::readsEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    const QString chinese = QStringLiteral("你好，世界");
    QTest::newRow("empty file is UTF-8") << QByteArray() << TextEncoding(TextEncoding::Utf8) << QString();
    QTest::newRow("ASCII is UTF-8") << QByteArray("abc\r\n") << TextEncoding(TextEncoding::Utf8)
                                    << QStringLiteral("abc\r\n");
    QTest::newRow("Chinese in UTF-8") << chinese.toUtf8() << TextEncoding(TextEncoding::Utf8) << chinese;
    QTest::newRow("byte-order mark is remembered, not shown")
        << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8() << TextEncoding(TextEncoding::Utf8WithBom)
        << chinese;
    // Only the first UTF-8 byte-order mark is taken as the encoding's mark; the second decodes to
    // U+FEFF in the text.
    QTest::newRow("a second byte-order mark stays in the text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "a")
        << TextEncoding(TextEncoding::Utf8WithBom) << QStringLiteral("\uFEFFa");
    // The length is passed because the literal holds NUL bytes, and the char* constructor alone
    // would stop at the first one.
    QTest::newRow("NUL bytes are characters") << QByteArray("a\0b\0", 4) << TextEncoding(TextEncoding::Utf8)
                                              << QString(QStringLiteral("a")) + QChar(0) + u'b' + QChar(0);
    QTest::newRow("Chinese in GB18030") << gb18030(chinese) << TextEncoding(TextEncoding::Gb18030) << chinese;
    // U+20000 lies outside the Basic Multilingual Plane, so it is four bytes in GB18030 and a
    // surrogate pair in QString.
    QTest::newRow("GB18030 four-byte character")
        << gb18030(QStringLiteral("€ é \U00020000")) + gb18030(chinese) << TextEncoding(TextEncoding::Gb18030)
        << QStringLiteral("€ é \U00020000") + chinese;
    QTest::newRow("overlong UTF-8 that is valid GB18030")
        << QByteArray("\xC0\xAF") << TextEncoding(TextEncoding::Gb18030) << QStringLiteral("蜡");
    // Unlike UTF-8, a GB18030 byte-order mark is neither stripped nor remembered: the encoding is
    // plain Gb18030 and the text starts with U+FEFF.
    QTest::newRow("GB18030 byte-order mark stays in the text")
        << QByteArray("\x84\x31\x95\x33") + gb18030(chinese) << TextEncoding(TextEncoding::Gb18030)
        << QStringLiteral("\uFEFF") + chinese;
    // 0xE9 alone starts a sequence in both UTF-8 and GB18030 and never finishes it; Latin-1 maps
    // it to U+00E9.
    QTest::newRow("Latin-1 when neither decodes")
        << QByteArray("caf\xE9") << TextEncoding(TextEncoding::Latin1) << QStringLiteral("café");
    // One GB18030 lead byte cut off at the end makes the whole file Latin-1, each byte becoming
    // the code point of the same value.
    QTest::newRow("truncated GB18030 is Latin-1")
        << QByteArray("ab\xC4") << TextEncoding(TextEncoding::Latin1) << QStringLiteral("ab\u00C4");
    // These bytes encode a UTF-16 surrogate, which UTF-8 forbids, and they are not GB18030 either.
    QTest::newRow("encoded surrogate is Latin-1")
        << QByteArray("\xED\xA0\x80") << TextEncoding(TextEncoding::Latin1)
        << QStringLiteral("\u00ED\u00A0\u0080");
}

void TextFileTest::readsEachEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    const editor::DecodedText decoded = editor::decodeText(bytes);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(decoded.text, text);
}

// Every row must survive decoding and saving byte for byte, even bytes that are valid text in no
// encoding; the Latin-1 fallback is what lets those map back exactly.
void TextFileTest::unchangedFileSavesByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString chinese = QStringLiteral("第一行 line\r\n第二行\r\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("LF lines, no break at the end") << QByteArray("one\ntwo");
    QTest::newRow("CR lines") << QByteArray("one\rtwo\r");
    // "\r\r\n" must be read as CR then CRLF, and "\n\r" at the end as LF then CR; any other
    // pairing would change the bytes.
    QTest::newRow("mixed breaks and blank lines") << QByteArray("a\r\nb\nc\rd\r\r\n\n\ne\n\r");
    // U+2029, U+FDD0 and U+FDD1 become line separators in the text box and must be written back as
    // themselves.
    QTest::newRow("UTF-8 with separators the text box splits at")
        << QStringLiteral("a\u2029b\uFDD0c\uFDD1d\u2028e\u00A0f").toUtf8();
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8();
    QTest::newRow("GB18030 lines") << gb18030(chinese);
    QTest::newRow("GB18030 with LF and four-byte characters")
        << gb18030(QStringLiteral("€\n\U00020000\n汉字"));
    QTest::newRow("Latin-1 with LF") << QByteArray("caf\xE9\nna\xEFve\n");
    QTest::newRow("NUL bytes") << QByteArray("\0\0a\0\r\n\0", 7);
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.append(char(i));
    QTest::newRow("every byte value") << everyByte;
    QTest::newRow("random binary") << randomBytes(64 * 1024, 7);
}

void TextFileTest::unchangedFileSavesByteIdentical()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(reopenedAndSaved(bytes), bytes);
}

void TextFileTest::gb18030ReadAcrossPiecesOfALargeFile()
{
    // A four-byte character whose surrogate pair straddles the end of the
    // first piece the read-back check compares.
    const QString text = QStringLiteral("你") + QString((1 << 20) - 2, u'a') + QStringLiteral("\U00020000好");
    // There are 1 + 1048574 = 1048575 UTF-16 units before U+20000, so its high surrogate is unit
    // 1048575, the last of the first 2^20, and its low surrogate is unit 1048576.
    const QByteArray bytes = gb18030(text);
    const editor::DecodedText decoded = editor::decodeText(bytes);
    QCOMPARE(decoded.encoding, TextEncoding::Gb18030);
    // QVERIFY instead of QCOMPARE, so a failure does not print strings of over a million
    // characters.
    QVERIFY(decoded.text == text);
    QVERIFY(reopenedAndSaved(bytes) == bytes);
}

void TextFileTest::newLinesOfNewDocumentsEndWithCrLf()
{
    // Both separators are line ends, so the text ends with a break; every line gets
    // usualLineBreak, which the expected bytes show is CR LF.
    const QString lines = QStringLiteral("新\u2029document\u2029");
    const auto usual = [](qsizetype) { return editor::usualLineBreak; };
    QCOMPARE(editor::savedBytes(lines, TextEncoding::Utf8, usual),
             QStringLiteral("新\r\ndocument\r\n").toUtf8());
    QCOMPARE(editor::savedBytes(lines, TextEncoding::Gb18030, usual),
             gb18030(QStringLiteral("新\r\ndocument\r\n")));
    // An empty document still gets the byte-order mark when its encoding carries one.
    QCOMPARE(editor::savedBytes(QString(), TextEncoding::Utf8WithBom, usual), QByteArray("\xEF\xBB\xBF"));
}

void TextFileTest::latin1DocumentKeepsCharactersItCannotHold()
{
    // Latin-1 stays while every character is at most U+00FF, as é is; one character above that
    // makes it UTF-8, while a GB18030 document keeps GB18030.
    QCOMPARE(editor::encodingFor(u"café", TextEncoding::Latin1), TextEncoding::Latin1);
    QCOMPARE(editor::encodingFor(u"café 汉", TextEncoding::Latin1), TextEncoding::Utf8);
    QCOMPARE(editor::encodingFor(u"汉", TextEncoding::Gb18030), TextEncoding::Gb18030);

    // Typed into a document read as Latin-1: saved as UTF-8, read back the same.
    const QString lines = QStringLiteral("caf\u00E9\u2029汉字");
    const QByteArray saved =
        editor::savedBytes(lines, TextEncoding::Latin1, [](qsizetype) { return LineBreak::Lf; });
    // savedBytes writes UTF-8 although Latin1 was passed, because the text holds characters
    // Latin-1 cannot.
    QCOMPARE(saved, QStringLiteral("caf\u00E9\n汉字").toUtf8());
    const editor::DecodedText back = editor::decodeText(saved);
    QCOMPARE(back.encoding, TextEncoding::Utf8);
    QCOMPARE(back.text, QStringLiteral("caf\u00E9\n汉字"));
}

void TextFileTest::breaksAreTheSameOrMixed()
{
    using Breaks = std::vector<LineBreak>;
    // One entry for each break, in text order, with U+2029, U+FDD0 and U+FDD1 each reported as a
    // kind of its own.
    QCOMPARE(editor::lineBreaks(u"a\r\nb\rc\nd\u2029e\uFDD0f\uFDD1"),
             (Breaks{LineBreak::CrLf, LineBreak::Cr, LineBreak::Lf, LineBreak::ParagraphSeparator,
                     LineBreak::FrameStart, LineBreak::FrameEnd}));
    QCOMPARE(editor::lineBreaks(u"\r\r\n"), (Breaks{LineBreak::Cr, LineBreak::CrLf}));
    // An empty list, meaning a text with no breaks, counts as CR LF.
    QCOMPARE(editor::sameLineBreak({}), std::optional(LineBreak::CrLf));
    QCOMPARE(editor::sameLineBreak({LineBreak::Lf, LineBreak::Lf}), std::optional(LineBreak::Lf));
    QCOMPARE(editor::sameLineBreak({LineBreak::Lf, LineBreak::CrLf}), std::optional<LineBreak>());
}

QTEST_APPLESS_MAIN(TextFileTest)
#include "tst_editor_textfile.moc"
