/*
 * Lists the encodings the editor offers, grouped by script, and converts text to and from them.
 * Named encodings go through Qt's string converters, except two kept here as byte tables and
 * converted by decodeTable and encodeTable. decodeExactly accepts a reading only when encoding the
 * text again gives back the very same bytes, and firstUnwritable finds the first character a named
 * encoding loses. implausibleCharacters counts characters unlikely in real text. offeredEncoding
 * combines these to decide whether a detector's guess is worth offering over the usual reading.
 */
#include "editor/logic/encodings.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace editor {
namespace {

// Two encodings the system's converters do not offer, as tables of the
// characters their bytes stand for: ISO-8859-16 from byte 0xA0 on (below it
// is Latin-1), and VISCII, which also gives six control bytes letters.
constexpr std::array<char16_t, 96> iso8859_16 = {
    0x00A0, 0x0104, 0x0105, 0x0141, 0x20AC, 0x201E, 0x0160, 0x00A7, 0x0161, 0x00A9, 0x0218, 0x00AB,
    0x0179, 0x00AD, 0x017A, 0x017B, 0x00B0, 0x00B1, 0x010C, 0x0142, 0x017D, 0x201D, 0x00B6, 0x00B7,
    0x017E, 0x010D, 0x0219, 0x00BB, 0x0152, 0x0153, 0x0178, 0x017C, 0x00C0, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0106, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x0110, 0x0143, 0x00D2, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x015A, 0x0170, 0x00D9, 0x00DA, 0x00DB,
    0x00DC, 0x0118, 0x021A, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x0107, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x0111, 0x0144, 0x00F2, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x015B, 0x0171, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0119, 0x021B, 0x00FF,
};
constexpr std::array<char16_t, 256> viscii = {
    0x0000, 0x0001, 0x1EB2, 0x0003, 0x0004, 0x1EB4, 0x1EAA, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C,
    0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x1EF6, 0x0015, 0x0016, 0x0017, 0x0018, 0x1EF8,
    0x001A, 0x001B, 0x001C, 0x001D, 0x1EF4, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026,
    0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033,
    0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040,
    0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D,
    0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A,
    0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074,
    0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x1EA0, 0x1EAE,
    0x1EB0, 0x1EB6, 0x1EA4, 0x1EA6, 0x1EA8, 0x1EAC, 0x1EBC, 0x1EB8, 0x1EBE, 0x1EC0, 0x1EC2, 0x1EC4, 0x1EC6,
    0x1ED0, 0x1ED2, 0x1ED4, 0x1ED6, 0x1ED8, 0x1EE2, 0x1EDA, 0x1EDC, 0x1EDE, 0x1ECA, 0x1ECE, 0x1ECC, 0x1EC8,
    0x1EE6, 0x0168, 0x1EE4, 0x1EF2, 0x00D5, 0x1EAF, 0x1EB1, 0x1EB7, 0x1EA5, 0x1EA7, 0x1EA9, 0x1EAD, 0x1EBD,
    0x1EB9, 0x1EBF, 0x1EC1, 0x1EC3, 0x1EC5, 0x1EC7, 0x1ED1, 0x1ED3, 0x1ED5, 0x1ED7, 0x1EE0, 0x01A0, 0x1ED9,
    0x1EDD, 0x1EDF, 0x1ECB, 0x1EF0, 0x1EE8, 0x1EEA, 0x1EEC, 0x01A1, 0x1EDB, 0x01AF, 0x00C0, 0x00C1, 0x00C2,
    0x00C3, 0x1EA2, 0x0102, 0x1EB3, 0x1EB5, 0x00C8, 0x00C9, 0x00CA, 0x1EBA, 0x00CC, 0x00CD, 0x0128, 0x1EF3,
    0x0110, 0x1EE9, 0x00D2, 0x00D3, 0x00D4, 0x1EA1, 0x1EF7, 0x1EEB, 0x1EED, 0x00D9, 0x00DA, 0x1EF9, 0x1EF5,
    0x00DD, 0x1EE1, 0x01B0, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x1EA3, 0x0103, 0x1EEF, 0x1EAB, 0x00E8, 0x00E9,
    0x00EA, 0x1EBB, 0x00EC, 0x00ED, 0x0129, 0x1EC9, 0x0111, 0x1EF1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x1ECF,
    0x1ECD, 0x1EE5, 0x00F9, 0x00FA, 0x0169, 0x1EE7, 0x00FD, 0x1EE3, 0x1EEE,
};

// A view of one of the tables above, which holds 256 − first entries: the 96-entry table starts at
// 0xA0, and the 256-entry one at 0.
struct ByteTable {
    const char16_t* characters;
    int first; // the byte the table starts at; bytes below stand for themselves
};

// Only these exact spellings select a table; every other name goes to the system's converters.
std::optional<ByteTable> tableOf(const QString& name)
{
    if (name == QLatin1String("ISO-8859-16"))
        return ByteTable{iso8859_16.data(), 0xA0};
    if (name == QLatin1String("VISCII"))
        return ByteTable{viscii.data(), 0};
    return std::nullopt;
}

QString decodeTable(QByteArrayView bytes, const ByteTable& table)
{
    // Each byte yields exactly one character, so the string is sized once and filled in place.
    // With first at 0xA0, byte 0xA5 reads table entry 5, and byte 0x41 stands for itself.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = uchar(byte);
        *out++ = value < table.first ? QChar(value) : QChar(table.characters[value - table.first]);
    }
    return text;
}

QByteArray encodeTable(QStringView text, const ByteTable& table)
{
    // Reverse maps are built on first use, one per table, keyed by the table's address, and kept
    // for the rest of the run.
    static QHash<const char16_t*, QHash<char16_t, char>> reverse;
    QHash<char16_t, char>& bytes = reverse[table.characters];
    if (bytes.isEmpty()) {
        for (int value = 0; value < 256; ++value) {
            const char16_t c = value < table.first ? char16_t(value) : table.characters[value - table.first];
            // When two bytes stand for the same character, the lower byte wins because it is
            // inserted first.
            if (!bytes.contains(c))
                bytes.insert(c, char(value));
        }
    }
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += bytes.value(c.unicode(), '?');
    return out;
}

// The name the system's converters know an entry by.
QByteArray converterName(const QString& name)
{
    return name.toLatin1();
}

// Stateless treats each call as the whole input. ConvertInitialBom keeps a leading byte order mark
// as a character instead of dropping it, so a round trip can reproduce it.
constexpr auto exactFlags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Sets fault to false for the table encodings, to true when Qt has no converter of that name, and
// otherwise to whether decoding met invalid bytes.
QString decodeNamed(QByteArrayView bytes, const QString& name, bool* fault)
{
    if (const auto table = tableOf(name)) {
        *fault = false;
        return decodeTable(bytes, *table);
    }
    QStringDecoder decoder(converterName(name).constData(), exactFlags);
    if (!decoder.isValid()) {
        *fault = true;
        return {};
    }
    QString text = decoder.decode(bytes);
    *fault = decoder.hasError();
    return text;
}

} // namespace

const QList<EncodingEntry>& encodingCatalogue()
{
    // Built once, in listing order. Each entry carries its group's script name exactly as written;
    // the macro only marks it for translation in editor::Encodings.
    static const QList<EncodingEntry> catalogue = [] {
        const std::pair<const char*, QStringList> groups[] = {
            {QT_TRANSLATE_NOOP("editor::Encodings", "Unicode"),
             {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "简体中文"), {"GB18030", "HZ-GB-2312", "ISO-2022-CN"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "繁体中文"), {"Big5", "Big5-HKSCS", "EUC-TW"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "日文"), {"Shift_JIS", "EUC-JP", "ISO-2022-JP"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "韩文"), {"EUC-KR", "windows-949", "ISO-2022-KR"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "西里尔文"),
             {"windows-1251", "KOI8-R", "KOI8-U", "IBM866", "IBM855", "ISO-8859-5", "x-mac-cyrillic"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "中欧"),
             {"windows-1250", "ISO-8859-2", "IBM852", "x-mac-ce", "ISO-8859-16"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "西欧"),
             {"windows-1252", "ISO-8859-1", "ISO-8859-15", "ISO-8859-14", "ISO-8859-3"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "波罗的海和北欧"),
             {"windows-1257", "ISO-8859-4", "ISO-8859-10", "ISO-8859-13"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "希腊文"), {"windows-1253", "ISO-8859-7"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "土耳其文"), {"windows-1254", "ISO-8859-9"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "希伯来文"), {"windows-1255", "ISO-8859-8"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "阿拉伯文"), {"windows-1256", "ISO-8859-6"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "泰文"), {"TIS-620", "windows-874", "ISO-8859-11"}},
            {QT_TRANSLATE_NOOP("editor::Encodings", "越南文"), {"windows-1258", "VISCII"}},
        };
        QList<EncodingEntry> entries;
        for (const auto& [script, names] : groups)
            for (const QString& name : names)
                entries.append({name, QString::fromUtf8(script)});
        return entries;
    }();
    return catalogue;
}

QStringList encodingScripts()
{
    // Keeps the order of first appearance and drops repeats, so scripts follow the catalogue's
    // group order.
    QStringList scripts;
    for (const EncodingEntry& entry : encodingCatalogue())
        if (!scripts.contains(entry.script))
            scripts << entry.script;
    return scripts;
}

std::optional<EncodingEntry> findEncoding(const QString& name)
{
    // Other spellings of listed encodings, as detectors name them.
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("MAC-CENTRALEUROPE"), QStringLiteral("x-mac-ce")},
        {QStringLiteral("MAC-CYRILLIC"), QStringLiteral("x-mac-cyrillic")},
        {QStringLiteral("MACCENTRALEUROPE"), QStringLiteral("x-mac-ce")},
        {QStringLiteral("MACCYRILLIC"), QStringLiteral("x-mac-cyrillic")},
        {QStringLiteral("CP852"), QStringLiteral("IBM852")},
        {QStringLiteral("CP855"), QStringLiteral("IBM855")},
        {QStringLiteral("CP866"), QStringLiteral("IBM866")},
        {QStringLiteral("SJIS"), QStringLiteral("Shift_JIS")},
        {QStringLiteral("UHC"), QStringLiteral("EUC-KR")},
        {QStringLiteral("CP949"), QStringLiteral("windows-949")},
        {QStringLiteral("BIG5HKSCS"), QStringLiteral("Big5-HKSCS")},
    };
    // Aliases are matched on the upper-cased name; any other name is looked up as given,
    // case-insensitively. "sjis" becomes "Shift_JIS" and finds that entry, while "utf-8" finds
    // "UTF-8" directly.
    const QString wanted = aliases.value(name.toUpper(), name);
    for (const EncodingEntry& entry : encodingCatalogue())
        if (entry.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

QString reopenActionName(const QString& name)
{
    // "Big5-HKSCS" gives "reopen_big5-hkscs".
    return QStringLiteral("reopen_") + name.toLower();
}

TextEncoding encodingOfName(const QString& name, QByteArrayView bytes)
{
    // The comparisons are exact and case-sensitive, so callers pass catalogue spellings. UTF-8
    // splits by whether the bytes begin with a byte order mark, and every other name except
    // GB18030 becomes a named encoding.
    if (name == QLatin1String("UTF-8"))
        return bytes.startsWith("\xEF\xBB\xBF") ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    if (name == QLatin1String("GB18030"))
        return TextEncoding::Gb18030;
    return TextEncoding::named(name);
}

QByteArray encodeIn(QStringView text, const QString& name)
{
    if (const auto table = tableOf(name))
        return encodeTable(text, *table);
    // A name with no converter yields empty bytes.
    QStringEncoder encoder(converterName(name).constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return {};
    return encoder.encode(text);
}

// The final round trip through encodeText rejects a reading that decodes without error but would
// not write the same bytes back.
std::optional<QString> decodeExactly(QByteArrayView bytes, const TextEncoding& encoding)
{
    QString text;
    if (encoding.kind() == TextEncoding::Named) {
        bool fault = false;
        text = decodeNamed(bytes, encoding.name(), &fault);
        if (fault)
            return std::nullopt;
    } else if (encoding.kind() == TextEncoding::Latin1) {
        text = QString::fromLatin1(bytes);
    } else {
        const bool bom = encoding.kind() == TextEncoding::Utf8WithBom;
        // A with-BOM reading requires the mark and decodes only what follows it.
        if (bom && !bytes.startsWith("\xEF\xBB\xBF"))
            return std::nullopt;
        QStringDecoder decoder(encoding.kind() == TextEncoding::Gb18030 ? "GB18030" : "UTF-8", exactFlags);
        text = decoder.decode(bom ? bytes.sliced(3) : bytes);
        if (decoder.hasError())
            return std::nullopt;
    }
    if (encodeText(text, encoding) != bytes)
        return std::nullopt;
    return text;
}

std::optional<qsizetype> firstUnwritable(QStringView text, const TextEncoding& encoding)
{
    // Returns nullopt for every kind but a named encoding.
    if (encoding.kind() != TextEncoding::Named)
        return std::nullopt;
    // Written and read back, every character must come back as it was;
    // the first one that does not is the first the encoding cannot hold.
    bool fault = false;
    const QString back = decodeNamed(encodeIn(text, encoding.name()), encoding.name(), &fault);
    if (back == text)
        return std::nullopt;
    // Counts the leading characters that match; if text and back agree on their first 3
    // characters, 3 is returned. A shorter back ends the count at its length.
    qsizetype at = 0;
    while (at < text.size() && at < back.size() && text[at] == back[at])
        ++at;
    return at;
}

qsizetype implausibleCharacters(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // C0 controls other than tab, newline, carriage return and form feed, and the range
        // 0x7F–0x9F.
        const bool control =
            (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') || (c >= 0x7F && c < 0xA0);
        // The replacement character and the private-use range up to 0xF8FF.
        const bool unusual = c == 0xFFFD || (c >= 0xE000 && c < 0xF900);
        // Letters of Icelandic and Faroese only: what a Latin-1 reading makes
        // of the Turkish, Baltic and Central European letters at their places.
        const bool islandLetter = c == 0xD0 || c == 0xDE || c == 0xF0 || c == 0xFE || c == 0xDD || c == 0xFD;
        // A sign in 0xA1–0xBF, or × or ÷, with a letter on each side. The first and last
        // characters can never count this way.
        const bool wedgedSign = ((c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7) && i > 0 &&
                                i + 1 < text.size() && text[i - 1].isLetter() && text[i + 1].isLetter();
        if (control || unusual || islandLetter || wedgedSign)
            ++count;
    }
    return count;
}

namespace {

// The scripts written in Latin letters, where a wrong single-byte guess
// still reads mostly right.
bool latinScript(const QString& script)
{
    // Compared with the untranslated script names the catalogue stores.
    static const QStringList latin = {QStringLiteral("中欧"), QStringLiteral("西欧"),
                                      QStringLiteral("波罗的海和北欧"), QStringLiteral("土耳其文"),
                                      QStringLiteral("越南文")};
    return latin.contains(script);
}

} // namespace

std::optional<QString> offeredEncoding(QByteArrayView bytes, const DecodedText& usual,
                                       const QString& detected)
{
    // Upper-casing lets "utf-16" gain its byte-order suffix too. With no big-endian mark at the
    // start, the little-endian form is chosen.
    QString name = detected.toUpper();
    // Detectors name a Unicode form without its byte order.
    if (name == QLatin1String("UTF-16") || name == QLatin1String("UTF-32")) {
        const bool bigEndian =
            bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
        name += bigEndian ? QLatin1String("BE") : QLatin1String("LE");
    }
    // A detector's Korean answer covers both the plain and the extended
    // Korean encodings: the plain one when the bytes keep to it.
    if (name == QLatin1String("UHC") && !decodeExactly(bytes, TextEncoding::named(QStringLiteral("EUC-KR"))))
        name = QStringLiteral("windows-949");
    const std::optional<EncodingEntry> entry = findEncoding(name);
    if (!entry)
        return std::nullopt;
    const TextEncoding encoding = encodingOfName(entry->name, bytes);
    // Offering the encoding the file is already read in would change nothing.
    if (encoding == usual.encoding)
        return std::nullopt;
    const std::optional<QString> text = decodeExactly(bytes, encoding);
    // A guess that does not decode exactly, or that reads the same text as now, is not offered.
    if (!text || *text == usual.text)
        return std::nullopt;
    const qsizetype wrongUsual = implausibleCharacters(usual.text);
    const qsizetype wrongOffered = implausibleCharacters(*text);
    const TextEncoding::Kind reading = usual.encoding.kind();
    // Escape-free seven-bit encodings (HZ) read as plain ASCII, which is
    // valid UTF-8: the detector found their shift sequences.
    const bool sevenBit =
        entry->name == QLatin1String("HZ-GB-2312") || entry->name.startsWith(QLatin1String("ISO-2022"));
    // Against a UTF-8 reading, or a Latin-1 one when the guess is a Latin-script encoding, the
    // guess must have strictly fewer implausible characters; otherwise a tie is enough. With 3
    // against 3, it is refused under UTF-8 and offered under GB18030.
    const bool mustBeBetter =
        !sevenBit && (reading == TextEncoding::Utf8 || reading == TextEncoding::Utf8WithBom ||
                      (reading == TextEncoding::Latin1 && latinScript(entry->script)));
    if (mustBeBetter ? wrongOffered >= wrongUsual : wrongOffered > wrongUsual)
        return std::nullopt;
    return entry->name;
}

} // namespace editor
