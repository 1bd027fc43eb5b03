// Files in the encodings of the reopen menu: each reads back exactly and
// saves byte for byte; the detector's guess is offered only where the usual
// reading shows the text wrong.
#include "editor/logic/encodingdetector.h"
#include "editor/logic/encodings.h"
#include "editor/logic/linebreaks.h"
#include "editor/logic/textfile.h"

#include <QSet>
#include <QtTest>

using editor::TextEncoding;

namespace {

// A few sentences in the script each encoding serves.
const QString chineseSimplified = QStringLiteral(
    "今天我们学习三角形的面积。三角形的面积等于底乘以高再除以二。请同学们计算下面每个三角形的面积，"
    "并写出计算过程。老师会在下课以前检查大家的作业。");
// The traditional script is used for the Big5, EUC-TW and Big5-HKSCS rows.
const QString chineseTraditional = QStringLiteral(
    "今天我們學習三角形的面積。三角形的面積等於底乘以高再除以二。請同學們計算下面每個三角形的面積，"
    "並寫出計算過程。老師會在下課以前檢查大家的作業。");
// One text serves three Japanese encodings: Shift_JIS, EUC-JP and ISO-2022-JP.
const QString japanese = QStringLiteral(
    "今日は三角形の面積について勉強します。三角形の面積は底辺と高さを掛けて二で割ったものです。"
    "次の問題を解いて、答えをノートに書いてください。先生が授業の後で確認します。");
const QString korean = QStringLiteral(
    "오늘은 삼각형의 넓이에 대해 공부합니다. 삼각형의 넓이는 밑변과 높이를 곱한 다음 둘로 나눈 "
    "값입니다. 다음 문제를 풀고 답을 공책에 적으세요. 선생님이 수업이 끝난 뒤에 확인합니다.");
const QString russian = QStringLiteral(
    "Сегодня мы изучаем площадь треугольника. Площадь треугольника равна половине произведения "
    "основания на высоту. Решите следующие задачи и запишите ответы в тетрадь. Учитель проверит "
    "работы после урока.");
const QString ukrainian = QStringLiteral(
    "Сьогодні ми вивчаємо площу трикутника. Площа трикутника дорівнює половині добутку основи на "
    "висоту. Розв'яжіть наступні задачі та запишіть відповіді в зошит. Учитель перевірить їх.");
const QString polish = QStringLiteral(
    "Dzisiaj uczymy się obliczać pole trójkąta. Pole trójkąta jest równe połowie iloczynu podstawy "
    "i wysokości. Rozwiążcie następujące zadania i zapiszcie odpowiedzi w zeszycie. Nauczyciel "
    "sprawdzi je po lekcji. Życzymy powodzenia!");
const QString czech = QStringLiteral(
    "Dnes se učíme počítat obsah trojúhelníku. Obsah trojúhelníku se rovná polovině součinu základny "
    "a výšky. Vyřešte následující úlohy a zapište odpovědi do sešitu. Učitel je zkontroluje po hodině.");
const QString romanian = QStringLiteral(
    "Astăzi învățăm să calculăm aria triunghiului. Aria triunghiului este egală cu jumătate din "
    "produsul bazei și înălțimii. Rezolvați următoarele probleme și scrieți răspunsurile în caiet.");
const QString french = QStringLiteral(
    "Aujourd'hui, nous étudions l'aire du triangle. L'aire d'un triangle est égale à la moitié du "
    "produit de la base par la hauteur. Résolvez les exercices suivants et écrivez les réponses dans "
    "votre cahier. Le professeur les vérifiera après le cours, à côté de la fenêtre.");
// Guillemets, an em dash and an ellipsis give the windows-1252 row characters that ISO-8859-1
// lacks.
const QString frenchQuoted = QStringLiteral(
    "« Aujourd'hui, nous étudions l'aire du triangle » — dit le professeur. L'aire d'un triangle est "
    "égale à la moitié du produit de la base par la hauteur… Écrivez les réponses dans votre cahier.");
const QString german = QStringLiteral(
    "Heute lernen wir, den Flächeninhalt eines Dreiecks zu berechnen. Er ist gleich der Hälfte des "
    "Produkts aus Grundseite und Höhe. Löst die folgenden Aufgaben und schreibt die Ergebnisse ins Heft.");
const QString lithuanian = QStringLiteral(
    "Šiandien mokomės skaičiuoti trikampio plotą. Trikampio plotas lygus pusei pagrindo ir aukštinės "
    "sandaugos. Išspręskite šiuos uždavinius ir užrašykite atsakymus į sąsiuvinį.");
const QString greek = QStringLiteral(
    "Σήμερα μαθαίνουμε να υπολογίζουμε το εμβαδόν του τριγώνου. Το εμβαδόν του τριγώνου ισούται με "
    "το μισό του γινομένου της βάσης επί το ύψος. Λύστε τις παρακάτω ασκήσεις στο τετράδιό σας.");
const QString turkish = QStringLiteral(
    "Bugün üçgenin alanını hesaplamayı öğreniyoruz. Üçgenin alanı, taban ile yüksekliğin çarpımının "
    "yarısına eşittir. Aşağıdaki soruları çözün ve cevapları defterinize yazın. Öğretmen kontrol edecek.");
const QString hebrew =
    QStringLiteral("היום אנחנו לומדים לחשב את השטח של משולש. שטח המשולש שווה למחצית המכפלה של הבסיס בגובה. "
                   "פתרו את התרגילים הבאים וכתבו את התשובות במחברת.");
const QString arabic =
    QStringLiteral("اليوم نتعلم حساب مساحة المثلث. مساحة المثلث تساوي نصف حاصل ضرب القاعدة في الارتفاع. "
                   "حل التمارين التالية واكتب الإجابات في دفترك.");
const QString thai =
    QStringLiteral("วันนี้เราเรียนเรื่องการหาพื้นที่ของรูปสามเหลี่ยม พื้นที่ของรูปสามเหลี่ยมเท่ากับครึ่งหนึ่งของฐานคูณสูง "
                   "ให้นักเรียนทำแบบฝึกหัดต่อไปนี้และเขียนคำตอบลงในสมุด");
const QString vietnamese = QStringLiteral(
    "Hôm nay chúng ta học cách tính diện tích hình tam giác. Diện tích hình tam giác bằng một nửa tích "
    "của đáy và chiều cao. Các em hãy giải những bài tập sau và viết câu trả lời vào vở.");
// The sample mixes several scripts with the euro sign, ½ and a character outside the Basic
// Multilingual Plane. That last one takes a surrogate pair in UTF-16, so the UTF-16 and UTF-32
// rows and the "GB18030 mixed" row go beyond a single script.
const QString mixedUnicode = QStringLiteral("Площадь 面积 aire 넓이 €½ \U0001D453(x)");

// Vietnamese as windows-1258 writes it: the letters with a circumflex, a
// breve or a horn precomposed, the tone marks combining.
QString windows1258Form(const QString& text)
{
    // Each character is first decomposed. Any of the five tone marks (grave, acute, tilde, hook
    // above, dot below) is then taken out and put back after the recomposed letter. For example, e
    // with circumflex and acute comes out as ê followed by a combining acute.
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        QString letter = QString(c).normalized(QString::NormalizationForm_D);
        QString tone;
        for (const char16_t mark : {u'\u0300', u'\u0301', u'\u0303', u'\u0309', u'\u0323'})
            if (letter.contains(QChar(mark))) {
                letter.remove(QChar(mark));
                tone = QChar(mark);
            }
        out += letter.normalized(QString::NormalizationForm_C) + tone;
    }
    return out;
}

// All the byte files are made through the editor's own encoder, so the tests read back what the
// editor would write.
QByteArray inEncoding(const QString& text, const QString& name)
{
    return editor::encodeIn(text, name);
}

} // namespace

class EncodingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueNamesEveryMenuItem();
    void eachEncodingReadsBackExactly_data();
    void eachEncodingReadsBackExactly();
    void detectorGuessIsOfferedOnlyWhenTheUsualReadingIsWrong_data();
    void detectorGuessIsOfferedOnlyWhenTheUsualReadingIsWrong();
    void charactersAnEncodingCannotHoldAreFound();
    void namedEncodingSavesItsLinesInIt();
};

// Every catalogue name must be unique and able to write at least "a" to a non-empty result.
void EncodingsTest::catalogueNamesEveryMenuItem()
{
    QSet<QString> names;
    for (const editor::EncodingEntry& entry : editor::encodingCatalogue()) {
        QVERIFY2(!names.contains(entry.name), qPrintable(entry.name));
        names.insert(entry.name);
        QVERIFY2(!editor::encodeIn(u"a", entry.name).isEmpty(), qPrintable(entry.name + " cannot write"));
    }
    for (const char* needed :
         {"UTF-8", "UTF-16LE", "UTF-16BE", "GB18030", "Big5", "Shift_JIS", "EUC-JP", "EUC-KR", "ISO-2022-JP",
          "KOI8-R", "IBM852", "IBM866", "x-mac-ce", "x-mac-cyrillic", "TIS-620"})
        QVERIFY2(names.contains(QString::fromLatin1(needed)), needed);
    for (int page = 1250; page <= 1258; ++page)
        QVERIFY(names.contains(QStringLiteral("windows-%1").arg(page)));
    // ISO-8859-12 is skipped, since only parts 1 to 11 and 13 to 16 are required.
    for (int part = 1; part <= 16; ++part)
        if (part != 12)
            QVERIFY2(names.contains(QStringLiteral("ISO-8859-%1").arg(part)),
                     qPrintable(QString::number(part)));
    // Action names are "reopen_" plus the encoding name in lower case, so Shift_JIS gives
    // reopen_shift_jis.
    QCOMPARE(editor::reopenActionName(QStringLiteral("Shift_JIS")), QStringLiteral("reopen_shift_jis"));
    QCOMPARE(editor::reopenActionName(QStringLiteral("windows-1251")), QStringLiteral("reopen_windows-1251"));
    // Lookup also takes a name spelled differently from the catalogue entry and returns that
    // entry, while a name with no entry, such as ASCII, gives null.
    QCOMPARE(editor::findEncoding(QStringLiteral("MAC-CYRILLIC"))->name, QStringLiteral("x-mac-cyrillic"));
    QCOMPARE(editor::findEncoding(QStringLiteral("BIG5"))->name, QStringLiteral("Big5"));
    QVERIFY(!editor::findEncoding(QStringLiteral("ASCII")));
}

// name, text in its script
static void sampleRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // What a file of the text in that encoding is offered to be reopened in:
    // mostly its own encoding; a near relative where the detector names that
    // one and the file reads the same in it; nothing where the detector has
    // no answer.
    QTest::addColumn<QString>("offer");
    // The offer defaults to the row's own name. Passing "" makes the offer empty, which stands for
    // no offer, as in the ISO-2022-CN row.
    const auto row = [](const char* name, const QString& text, const char* offer = nullptr) {
        QTest::newRow(name) << QString::fromLatin1(name) << text << QString::fromLatin1(offer ? offer : name);
    };
    // The UTF-16 and UTF-32 rows start with a byte order mark, and it is part of the text that
    // must read back.
    row("UTF-16LE", QChar(0xFEFF) + mixedUnicode);
    row("UTF-16BE", QChar(0xFEFF) + mixedUnicode);
    row("Big5", chineseTraditional);
    row("Shift_JIS", japanese);
    row("EUC-JP", japanese);
    row("ISO-2022-JP", japanese);
    row("EUC-KR", korean);
    row("KOI8-R", russian);
    row("windows-1251", russian);
    row("IBM866", russian);
    row("ISO-8859-5", russian);
    row("x-mac-cyrillic", russian);
    row("KOI8-U", ukrainian, "KOI8-R");
    row("IBM855", russian);
    row("windows-1250", polish);
    row("ISO-8859-2", czech);
    row("IBM852", czech);
    row("x-mac-ce", polish);
    row("ISO-8859-16", romanian);
    row("windows-1252", frenchQuoted);
    // The row for German in ISO-8859-15 expects ISO-8859-1 to be offered, the near relative the
    // detector names.
    row("ISO-8859-15", german, "ISO-8859-1");
    // German in Latin-1 happens to be valid GB18030, so the usual reading garbles it.
    QTest::newRow("ISO-8859-1 read as GB18030")
        << QStringLiteral("ISO-8859-1") << german << QStringLiteral("ISO-8859-1");
    row("windows-1257", lithuanian, "ISO-8859-13");
    row("ISO-8859-13", lithuanian);
    row("windows-1253", greek, "ISO-8859-7");
    row("ISO-8859-7", greek);
    row("windows-1254", turkish, "ISO-8859-9");
    row("ISO-8859-9", turkish);
    row("windows-1255", hebrew);
    row("ISO-8859-8", hebrew, "windows-1255");
    row("windows-1256", arabic);
    row("ISO-8859-6", arabic);
    row("TIS-620", thai);
    row("windows-874", thai, "TIS-620");
    // The windows-1258 row uses the text with tone marks split off, as windows1258Form makes it.
    row("windows-1258", windows1258Form(vietnamese));
    row("VISCII", vietnamese);
    row("EUC-TW", chineseTraditional);
    row("HZ-GB-2312", chineseSimplified);
    row("ISO-2022-KR", korean);
    row("ISO-2022-CN", chineseSimplified, "");
    row("Big5-HKSCS", chineseTraditional, "Big5");
    row("UTF-32LE", QChar(0xFEFF) + mixedUnicode);
}

void EncodingsTest::eachEncodingReadsBackExactly_data()
{
    sampleRows();
}

// The sample is followed by CRLF, its first 20 characters and CRLF again, so line breaks must also
// survive. The bytes have to decode exactly and then encode back to the same bytes.
void EncodingsTest::eachEncodingReadsBackExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString withLines = text + QStringLiteral("\r\n") + text.left(20) + QStringLiteral("\r\n");
    const QByteArray bytes = inEncoding(withLines, name);
    QVERIFY(!bytes.isEmpty());
    const TextEncoding encoding = editor::encodingOfName(name, bytes);
    const std::optional<QString> read = editor::decodeExactly(bytes, encoding);
    QVERIFY(read);
    QCOMPARE(*read, withLines);
    QCOMPARE(editor::encodeText(*read, encoding), bytes);
}

// The sample rows are joined by texts that the usual reading already shows right, each expecting
// an empty offer.
void EncodingsTest::detectorGuessIsOfferedOnlyWhenTheUsualReadingIsWrong_data()
{
    sampleRows();
    // Texts the usual reading already shows right: never an offer.
    const auto right = [](const char* row, const char* name, const QString& text) {
        QTest::newRow(row) << QString::fromLatin1(name) << text << QString();
    };
    right("UTF-8 Chinese", "UTF-8", chineseSimplified);
    right("UTF-8 Russian", "UTF-8", russian);
    right("UTF-8 Japanese", "UTF-8", japanese);
    right("UTF-8 French", "UTF-8", french);
    right("GB18030 Chinese", "GB18030", chineseSimplified);
    right("GB18030 mixed", "GB18030", chineseSimplified + mixedUnicode);
    right("Latin-1 French", "ISO-8859-1", french);
    right("Latin-1 short", "ISO-8859-1", QStringLiteral("café"));
    right("ASCII", "UTF-8", QStringLiteral("Area = base * height / 2"));
}

// The test is skipped without the detector library. Having no offer becomes an empty string, so it
// compares equal to the empty offer column.
void EncodingsTest::detectorGuessIsOfferedOnlyWhenTheUsualReadingIsWrong()
{
    if (!editor::encodingDetectorAvailable())
        QSKIP("the charset detector library is not installed");
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, offer);
    const QByteArray bytes = inEncoding(text + QStringLiteral("\r\n"), name);
    const editor::DecodedText usual = editor::decodeText(bytes);
    const QString detected = editor::detectEncoding(bytes);
    const QString offered = editor::offeredEncoding(bytes, usual, detected).value_or(QString());
    QVERIFY2(offered == offer, qPrintable(QStringLiteral("detected %1, offered %2").arg(detected, offered)));
    // What is offered shows the text exactly, unless a near relative was named.
    if (offered == name)
        QCOMPARE(editor::decodeExactly(bytes, editor::encodingOfName(offered, bytes)).value_or(QString()),
                 text + QStringLiteral("\r\n"));
}

void EncodingsTest::charactersAnEncodingCannotHoldAreFound()
{
    // Indices 0 to 7 hold the six Cyrillic letters, the comma and the space, so the first CJK
    // character, at index 8, is the first that windows-1251 cannot write.
    QCOMPARE(editor::firstUnwritable(u"Привет, 世界", TextEncoding::named(QStringLiteral("windows-1251"))),
             std::optional<qsizetype>(8));
    QCOMPARE(editor::firstUnwritable(u"Привет", TextEncoding::named(QStringLiteral("KOI8-R"))), std::nullopt);
    // ă at index 0 is accepted and the s with cedilla at index 1 is the first refused.
    QCOMPARE(editor::firstUnwritable(u"ăşţ €", TextEncoding::named(QStringLiteral("ISO-8859-16"))),
             std::optional<qsizetype>(1));
    QCOMPARE(editor::firstUnwritable(u"汉字", TextEncoding::Gb18030), std::nullopt);
}

// The text joins its lines with editor::lineSeparator, and the callback picks LF for every break.
// The saved Big5 bytes must equal an encoding of the same text with "\n" in its place.
void EncodingsTest::namedEncodingSavesItsLinesInIt()
{
    const TextEncoding big5 = TextEncoding::named(QStringLiteral("Big5"));
    const QString lines = QStringLiteral("三角形") + QChar(editor::lineSeparator) + QStringLiteral("面積");
    QCOMPARE(editor::savedBytes(lines, big5, [](qsizetype) { return editor::LineBreak::Lf; }),
             inEncoding(QStringLiteral("三角形\n面積"), QStringLiteral("Big5")));
}

// No widgets are needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(EncodingsTest)
#include "tst_editor_encodings.moc"
