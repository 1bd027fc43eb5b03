// Reading numbers from text, writing them as text, whole-number conversion and text order.
#include "core/logic/numbertext.h"
#include "core/logic/steps.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Used by the conversion rows, where neither infinity nor NaN may become a whole number.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Exact comparison (QCOMPARE on doubles is fuzzy); also tells 0 from -0 apart where it matters.
#define COMPARE_EXACT(actual, expected)                                                                      \
    QVERIFY2((actual) == (expected), qPrintable(QStringLiteral("%1 instead of %2")                           \
                                                    .arg(double(actual), 0, 'g', 17)                         \
                                                    .arg(double(expected), 0, 'g', 17)))

} // namespace

// Each test slot has a matching _data slot that fills its rows; QtTest runs the test once per row.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void lenientReading_data();
    void lenientReading();
    void lenientReadingBeyondRangeFailsTheStep_data();
    void lenientReadingBeyondRangeFailsTheStep();

    void strictReading_data();
    void strictReading();
    void strictShortReading_data();
    void strictShortReading();
    void strictWholeReading_data();
    void strictWholeReading();

    void numberText_data();
    void numberText();
    void shortNumberText_data();
    void shortNumberText();
    void wholeText_data();
    void wholeText();

    void wholeConversion_data();
    void wholeConversion();

    void textOrder_data();
    void textOrder();
};

// Lenient reading takes out blanks, tabs and line feeds anywhere, reads the longest number at the
// start and ignores the rest; when no digit starts the text the result is 0, not a failure.
void NumberTextTest::lenientReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty text is 0") << "" << 0.0;
    QTest::newRow("blanks around") << "  42  " << 42.0;
    QTest::newRow("blank inside") << "4 2" << 42.0;
    QTest::newRow("grouping by blank") << "1 000" << 1000.0;
    QTest::newRow("tabs and line feeds inside") << "\t1\n2 .\t5" << 12.5;
    QTest::newRow("blanks inside the exponent") << "1 e - 2" << 0.01;
    QTest::newRow("negative with exponent") << "-0.5e1" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    // The second point cannot continue the number, so reading ends at 1.2.
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "3,5" << 3.0;
    QTest::newRow("letters stop") << "12abc" << 12.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("negative leading point") << "-.25" << -0.25;
    // A point or a sign with no digit is no number and reads as 0, and so does a second sign.
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("double sign") << "--5" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("e exponent") << "1e3" << 1000.0;
    QTest::newRow("E exponent with sign") << "25E-1" << 2.5;
    // D and d mark an exponent just as E and e do.
    QTest::newRow("D exponent") << "1D3" << 1000.0;
    QTest::newRow("d exponent with sign") << "1d-2" << 0.01;
    // An exponent marker or sign with no digit after it is dropped, and the digits before it
    // stand.
    QTest::newRow("exponent marker without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "2E-x" << 2.0;
    // Leading zeros in the exponent do not make it too long; its value is still 2.
    QTest::newRow("long exponent with leading zeros") << "1e0000000000000000000002" << 100.0;
    QTest::newRow("exact nearest double") << "0.1" << 0.1;
    // Twenty digits are more than a double keeps; the result must be the nearest double, the same
    // as the literal.
    QTest::newRow("more digits than a double holds") << "12345678901234567890" << 12345678901234567890.0;
    QTest::newRow("largest number") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    // A value too small to represent gives 0, while one too large fails the step in the test
    // below; a zero mantissa stays 0 whatever its exponent.
    QTest::newRow("below the smallest number is 0") << "1e-999" << 0.0;
    QTest::newRow("zero with huge exponent") << "0e99999999999999999999" << 0.0;
    // Only a point separates the fraction, so the comma ends reading after the 0.
    QTest::newRow("regional comma is not a point") << "0,5" << 0.0;
}

void NumberTextTest::lenientReading()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    COMPARE_EXACT(core::readLenient(text), expected);
}

// Overflow does not give 0: readLenient throws StepFailure.
void NumberTextTest::lenientReadingBeyondRangeFailsTheStep_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("exponent too large") << "1e999";
    QTest::newRow("negative, exponent too large") << "-1e999";
    QTest::newRow("just above the largest number") << "1.8e308";
    // With the blanks taken out this reads 1e309, beyond the largest double.
    QTest::newRow("blanks inside") << "1 e 3 0 9";
    QTest::newRow("D exponent") << "1D400";
    // 400 nines is about 1e400.
    QTest::newRow("many digits") << QString(400, u'9');
    QTest::newRow("huge exponent") << "1e99999999999999999999";
}

void NumberTextTest::lenientReadingBeyondRangeFailsTheStep()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(core::StepFailure, core::readLenient(text));

    // Run as a step, the throw comes back as a false result and the assignment never happens, so
    // target keeps its 3.
    double target = 3;
    core::Steps run;
    QVERIFY(!run([&] { target = core::readLenient(text); }));
    QCOMPARE(target, 3.0);
}

// Strict reading allows blanks only around the number and needs all the rest to be one number: any
// leftover character, inner blank or missing digit fails, as does overflow, while underflow still
// gives 0.
void NumberTextTest::strictReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "42" << true << 42.0;
    QTest::newRow("blanks around") << " 42 " << true << 42.0;
    QTest::newRow("tabs around") << "\t7\t" << true << 7.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("plus sign") << "+3" << true << 3.0;
    QTest::newRow("negative with exponent") << "-0.5E1" << true << -5.0;
    QTest::newRow("D exponent") << "1D3" << true << 1000.0;
    QTest::newRow("below the smallest number is 0") << "1e-999" << true << 0.0;
    QTest::newRow("empty text fails") << "" << false << 0.0;
    QTest::newRow("only blanks fail") << "   " << false << 0.0;
    QTest::newRow("lone sign fails") << "-" << false << 0.0;
    QTest::newRow("lone point fails") << "." << false << 0.0;
    QTest::newRow("trailing letters fail") << "12abc" << false << 0.0;
    QTest::newRow("blank inside fails") << "4 2" << false << 0.0;
    QTest::newRow("second point fails") << "1.2.3" << false << 0.0;
    QTest::newRow("comma fails") << "3,5" << false << 0.0;
    QTest::newRow("exponent marker without digits fails") << "1e" << false << 0.0;
    QTest::newRow("exponent sign without digits fails") << "1e+" << false << 0.0;
    QTest::newRow("beyond the range fails") << "1e999" << false << 0.0;
}

void NumberTextTest::strictReading()
{
    QFETCH(QString, text);
    QFETCH(bool, succeeds);
    QFETCH(double, expected);

    // readStrict reports failure with an empty optional; strict gives the same value but throws
    // StepFailure instead.
    const auto value = core::readStrict(text);
    QCOMPARE(value.has_value(), succeeds);
    if (succeeds) {
        COMPARE_EXACT(*value, expected);
        COMPARE_EXACT(core::strict(text), expected);
    } else {
        QVERIFY_THROWS_EXCEPTION(core::StepFailure, core::strict(text));
    }
}

// The short form reads straight to float, within float's own range.
void NumberTextTest::strictShortReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<float>("expected");

    QTest::newRow("nearest short number") << "0.1" << true << 0.1f;
    QTest::newRow("largest short number") << "3.4028235e38" << true << std::numeric_limits<float>::max();
    // Rounding through a 64-bit number first would land exactly halfway and round down to 1.
    QTest::newRow("rounded once, not twice") << "1.0000000596046448" << true << 1.00000011920928955078125f;
    // 3.5e38 is past the float maximum of about 3.4028235e38.
    QTest::newRow("beyond short range fails") << "3.5e38" << false << 0.0f;
    QTest::newRow("trailing letters fail") << "2x" << false << 0.0f;
}

void NumberTextTest::strictShortReading()
{
    QFETCH(QString, text);
    QFETCH(bool, succeeds);
    QFETCH(float, expected);

    const auto value = core::readStrictShort(text);
    QCOMPARE(value.has_value(), succeeds);
    if (succeeds)
        COMPARE_EXACT(*value, expected);
}

// Whole reading is strict reading followed by rounding half to even and a range check for 16 or 32
// bits.
void NumberTextTest::strictWholeReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<int>("expected16");
    QTest::addColumn<bool>("fits32");
    QTest::addColumn<int>("expected32");

    // 16711680 is past 32767, so only the 32-bit form accepts it.
    QTest::newRow("colour number") << "16711680" << false << 0 << true << 16711680;
    QTest::newRow("blanks around") << " 12 " << true << 12 << true << 12;
    QTest::newRow("half to even") << "2.5" << true << 2 << true << 2;
    QTest::newRow("exponent") << "1.5e1" << true << 15 << true << 15;
    QTest::newRow("16-bit minimum") << "-32768" << true << -32768 << true << -32768;
    // 32767.5 is a tie that goes to the even 32768, one past the 16-bit maximum.
    QTest::newRow("half rounds past 16 bits") << "32767.5" << false << 0 << true << 32768;
    QTest::newRow("system colour") << "-2147483630" << false << 0 << true << -2147483630;
    QTest::newRow("past 32 bits") << "2147483648" << false << 0 << false << 0;
    QTest::newRow("not a number") << "abc" << false << 0 << false << 0;
    QTest::newRow("empty") << "" << false << 0 << false << 0;
}

void NumberTextTest::strictWholeReading()
{
    QFETCH(QString, text);
    QFETCH(bool, fits16);
    QFETCH(int, expected16);
    QFETCH(bool, fits32);
    QFETCH(int, expected32);

    const auto value16 = core::readStrictWhole16(text);
    QCOMPARE(value16.has_value(), fits16);
    if (fits16)
        QCOMPARE(int(*value16), expected16);

    const auto value32 = core::readStrictWhole32(text);
    QCOMPARE(value32.has_value(), fits32);
    // strictWhole32 must agree with the optional form, and throw where that form is empty.
    if (fits32) {
        QCOMPARE(int(*value32), expected32);
        QCOMPARE(int(core::strictWhole32(text)), expected32);
    } else {
        QVERIFY_THROWS_EXCEPTION(core::StepFailure, core::strictWhole32(text));
    }
}

// Number text keeps 15 significant digits, drops trailing zeros and a bare point, writes -0 as 0,
// and uses plain form for decimal exponents -4 to 14, otherwise a mantissa, E, a sign and at least
// two exponent digits.
void NumberTextTest::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 6.0 << "6";
    QTest::newRow("ten, no point") << 10.0 << "10";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative half") << -0.5 << "-0.5";
    // 0.1 + 0.2 is 0.30000000000000004 as a double; at 15 digits it is 0.3.
    QTest::newRow("sum with binary error") << 0.1 + 0.2 << "0.3";
    QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
    // The 16th digit of the literal is a 5, but the stored double lies just below it, so rounding
    // to 15 digits goes down to ...447 rather than up.
    QTest::newRow("rounded from the exact binary value") << 78.53981633974475 << "78.5398163397447";
    QTest::newRow("exponent -4 is plain") << 0.0001 << "0.0001";
    QTest::newRow("exponent -4 with digits") << -0.00012345 << "-0.00012345";
    QTest::newRow("exponent -5 is exponent form") << 0.00001 << "1E-05";
    QTest::newRow("exponent -5 with digits") << 0.000012 << "1.2E-05";
    // The value just under 0.0001 has exponent -5, but at 15 digits it rounds to
    // 1.00000000000000E-04, so the form is chosen after rounding and comes out plain.
    QTest::newRow("rounding carries up to exponent -4") << std::nextafter(0.0001, 0.0) << "0.0001";
    QTest::newRow("exponent 14 is plain") << 123456789012345.0 << "123456789012345";
    // Fifteen digits end at the units place, so the .4 is rounded away.
    QTest::newRow("exponent 14 with fraction") << 100000000000000.4 << "100000000000000";
    QTest::newRow("exponent 15 is exponent form") << 1e15 << "1E+15";
    // The 16th digit 6 rounds the 15th up, giving 1.23456789012346.
    QTest::newRow("exponent 15 rounded to 15 digits") << 1234567890123456.0 << "1.23456789012346E+15";
    QTest::newRow("rounding carries up to exponent 15") << std::nextafter(1e15, 0.0) << "1E+15";
    QTest::newRow("negative exponent form") << -1.5e-7 << "-1.5E-07";
    // Exponent digits are padded to two, never cut to two.
    QTest::newRow("three exponent digits") << 1e100 << "1E+100";
    // Rounded up it would read beyond the range of a number, so it is rounded toward zero.
    QTest::newRow("largest number") << std::numeric_limits<double>::max() << "1.79769313486231E+308";
    QTest::newRow("largest negative number")
        << -std::numeric_limits<double>::max() << "-1.79769313486231E+308";
    QTest::newRow("smallest positive number")
        << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
}

void NumberTextTest::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(core::numberText(value), expected);
}

// Short text keeps 7 significant digits and uses plain form for exponents -4 to 6.
void NumberTextTest::shortNumberText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("nearest to a tenth") << 0.1f << "0.1";
    QTest::newRow("seven digits") << 3.14159265f << "3.141593";
    QTest::newRow("exponent 6 is plain") << 1234567.0f << "1234567";
    // 12345678 has exponent 7; rounded to 7 digits its mantissa is 1.234568.
    QTest::newRow("exponent 7 is exponent form") << 12345678.0f << "1.234568E+07";
    QTest::newRow("ten million") << 10000000.0f << "1E+07";
    // 0.0001f is 9.99999974737875E-05 exactly: rounding to 7 digits carries to exponent -4.
    QTest::newRow("exponent -4 after carry") << 0.0001f << "0.0001";
    QTest::newRow("exponent -5 is exponent form") << 0.00001f << "1E-05";
    QTest::newRow("negative") << -2.5f << "-2.5";
    // The float maximum, 3.40282346...E+38, rounds down at 7 digits.
    QTest::newRow("largest short number") << std::numeric_limits<float>::max() << "3.402823E+38";
}

void NumberTextTest::shortNumberText()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(core::shortNumberText(value), expected);
}

void NumberTextTest::wholeText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-5) << "-5";
    QTest::newRow("32-bit maximum") << qint64(2147483647) << "2147483647";
    // The lowest qint64 has no positive counterpart in qint64, yet all its digits must appear.
    QTest::newRow("64-bit minimum") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
}

void NumberTextTest::wholeText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(core::wholeText(value), expected);
}

// Conversion rounds to the nearest whole number with ties to even, then gives an empty optional
// when the result leaves the range or the value is infinite or NaN; whole16 and whole32 throw
// StepFailure in those cases.
void NumberTextTest::wholeConversion_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<int>("expected16");
    QTest::addColumn<bool>("fits32");
    QTest::addColumn<int>("expected32");

    QTest::newRow("0.5 to even 0") << 0.5 << true << 0 << true << 0;
    QTest::newRow("1.5 to even 2") << 1.5 << true << 2 << true << 2;
    QTest::newRow("2.5 to even 2") << 2.5 << true << 2 << true << 2;
    QTest::newRow("3.5 to even 4") << 3.5 << true << 4 << true << 4;
    QTest::newRow("-0.5 to even 0") << -0.5 << true << 0 << true << 0;
    QTest::newRow("-1.5 to even -2") << -1.5 << true << -2 << true << -2;
    QTest::newRow("-2.5 to even -2") << -2.5 << true << -2 << true << -2;
    // The largest double below 0.5 is not a tie and must go down to 0.
    QTest::newRow("just below a half") << 0.49999999999999994 << true << 0 << true << 0;
    // The next double above 2.5 is not a tie, so it goes up to 3.
    QTest::newRow("just above a half") << 2.5000000000000004 << true << 3 << true << 3;
    QTest::newRow("nearest below") << -7.4 << true << -7 << true << -7;
    QTest::newRow("16-bit maximum") << 32767.4 << true << 32767 << true << 32767;
    QTest::newRow("half past 16-bit maximum") << 32767.5 << false << 0 << true << 32768;
    // -32768.5 is a tie that goes to the even -32768, still in range; -32768.6 goes to -32769,
    // just below it.
    QTest::newRow("16-bit minimum by half to even") << -32768.5 << true << -32768 << true << -32768;
    QTest::newRow("below 16-bit minimum") << -32768.6 << false << 0 << true << -32769;
    QTest::newRow("32-bit maximum") << 2147483647.0 << false << 0 << true << 2147483647;
    // The tie goes to the even 2147483648, one past the 32-bit maximum.
    QTest::newRow("half past 32-bit maximum") << 2147483647.5 << false << 0 << false << 0;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
    // -2147483648 would not be an int.
    QTest::newRow("32-bit minimum by half to even") << -2147483648.5 << false << 0 << true << -2147483647 - 1;
    QTest::newRow("far out of range") << 1e10 << false << 0 << false << 0;
    QTest::newRow("infinity") << infinity << false << 0 << false << 0;
    QTest::newRow("not a number") << notANumber << false << 0 << false << 0;
}

void NumberTextTest::wholeConversion()
{
    QFETCH(double, value);
    QFETCH(bool, fits16);
    QFETCH(int, expected16);
    QFETCH(bool, fits32);
    QFETCH(int, expected32);

    const auto value16 = core::toWhole16(value);
    QCOMPARE(value16.has_value(), fits16);
    if (fits16) {
        QCOMPARE(int(*value16), expected16);
        QCOMPARE(int(core::whole16(value)), expected16);
    } else {
        QVERIFY_THROWS_EXCEPTION(core::StepFailure, core::whole16(value));
    }

    const auto value32 = core::toWhole32(value);
    QCOMPARE(value32.has_value(), fits32);
    if (fits32) {
        QCOMPARE(int(*value32), expected32);
        QCOMPARE(int(core::whole32(value)), expected32);
    } else {
        QVERIFY_THROWS_EXCEPTION(core::StepFailure, core::whole32(value));
    }
}

// compareText orders by UTF-16 code unit, case-sensitive and with no numeric reading, and a prefix
// comes before any longer text.
void NumberTextTest::textOrder_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("expectedSign");

    // clang-format off
    QTest::newRow("not numeric: 6 after 50") << "6" << "50" << 1;
    QTest::newRow("not numeric: 10 before 9") << "10" << "9" << -1;
    QTest::newRow("prefix is less") << "1" << "1.0" << -1;
    QTest::newRow("empty before any text") << "" << "0" << -1;
    QTest::newRow("empty equals empty") << "" << "" << 0;
    // 'a' is 0x61 and 'B' is 0x42, so lower case sorts after upper case.
    QTest::newRow("case matters: a after B") << "a" << "B" << 1;
    QTest::newRow("identical") << "abc" << "abc" << 0;
    QTest::newRow("same letters, other case") << "abc" << "abC" << 1;
    // clang-format on
    // U+1F600 is stored as D83D DE00, which sorts before U+FF21 by code unit (not by code point).
    QTest::newRow("by code unit, not code point")
        << QString::fromUcs4(U"\U0001F600") << QString(QChar(0xFF21)) << -1;
}

void NumberTextTest::textOrder()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, expectedSign);

    // compareText may return any magnitude, so only its sign is checked, and swapping the sides
    // must flip that sign.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    QCOMPARE(sign(core::compareText(left, right)), expectedSign);
    QCOMPARE(sign(core::compareText(right, left)), -expectedSign);
}

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
