// Exact answers of the school mode through the helper program beside the
// test: fractions, roots, π and e with their decimals; failures with their
// place; bounds that leave huge work to the decimal; a helper that is
// missing, fails or hangs leaves the decimal; one that idled out is started
// again.
#include "calculator/logic/exact.h"
#include "calculator/logic/exactprotocol.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using calculator::ExactEngine;
using calculator::ExactHelper;
using calculator::ExactResult;
using expression::AngleUnit;
using expression::EvalError;
using expression::Expression;

// This registers the expression library's AngleUnit, which differs from options::AngleUnit, for
// the data columns and QFETCH.
Q_DECLARE_METATYPE(AngleUnit)

namespace {

// exact() reads the text with the same ReadOptions that protocolKeepsTheTree uses. A row that does
// not read stops the whole run with qFatal, since every row is meant to read. It evaluates on the
// shared instance unless an engine is passed, with ans as the text of the previous result.
std::variant<ExactResult, EvalError> exact(const QString& text, AngleUnit angle = AngleUnit::radians,
                                           const std::optional<QString>& ans = std::nullopt,
                                           ExactEngine& engine = ExactEngine::instance())
{
    const auto read = Expression::read(text, expression::ReadOptions{QString(), true, true});
    if (const auto* error = std::get_if<expression::ReadError>(&read))
        qFatal("%s does not read: %s", qPrintable(text), qPrintable(error->message));
    return engine.evaluate(std::get<Expression>(read), angle, ans);
}

// An error is shown as "error: message at position+length". For "1/0" this gives "at 2+1", which
// points at the "0". A result is shown as "exact | decimal", with " | same" appended when
// exactDiffers is false.
QString shown(const std::variant<ExactResult, EvalError>& result)
{
    if (const auto* error = std::get_if<EvalError>(&result))
        return QStringLiteral("error: %1 at %2+%3")
            .arg(error->message)
            .arg(error->position)
            .arg(error->length);
    const ExactResult& value = std::get<ExactResult>(result);
    return value.exact + QStringLiteral(" | ") + value.decimal +
           (value.exactDiffers ? QString() : QStringLiteral(" | same"));
}

} // namespace

class CalculatorExactTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void results_data();
    void results();
    void failures_data();
    void failures();
    void ans();
    void protocolKeepsTheTree();
    void protocolRefuses_data();
    void protocolRefuses();
    void brokenHelper_data();
    void brokenHelper();
    void helperIdlesOut();
};

// Every other test uses the default helper through ExactEngine::instance(). If initTestCase fails,
// QTest runs none of them.
void CalculatorExactTest::initTestCase()
{
    QVERIFY(ExactEngine::instance().available());
}

void CalculatorExactTest::results_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleUnit>("angle");
    QTest::addColumn<QString>("expected"); // exact | decimal, and "| same" when the exact form is the decimal
    const auto rad = AngleUnit::radians;
    const auto deg = AngleUnit::degrees;
    // fractions
    QTest::newRow("precedence") << "1+2*3" << rad << "7 | 7 | same";
    QTest::newRow("brackets") << "2(3+4)" << rad << "14 | 14 | same";
    QTest::newRow("lowest terms") << "1/3+1/6" << rad << "1/2 | 0.5";
    // The exact form writes its sign as "−", while the decimal keeps an ASCII "-".
    QTest::newRow("negative fraction") << "1/3-1/2" << rad << "−1/6 | -0.166666666666667";
    QTest::newRow("typed decimals are exact") << "0.5+1/3" << rad << "5/6 | 0.833333333333333";
    QTest::newRow("decimals that end stay decimals") << "0.1*3" << rad << "0.3 | 0.3 | same";
    QTest::newRow("percent") << "1/3*50%" << rad << "1/6 | 0.166666666666667";
    QTest::newRow("power") << "2^10" << rad << "1024 | 1024 | same";
    QTest::newRow("negative power") << "2^-3" << rad << "1/8 | 0.125";
    // The decimal keeps 15 significant digits in e-notation: 2432902008176640000 becomes
    // 2.43290200817664e+18. The exact form is then different, so "same" is absent.
    QTest::newRow("factorial") << "20!" << rad << "2432902008176640000 | 2.43290200817664e+18";
    QTest::newRow("big whole number")
        << "2^100" << rad << "1267650600228229401496703205376 | 1.26765060022823e+30";
    // 154620525342720 has exactly 15 digits, so the decimal equals the exact form.
    QTest::newRow("fifteen digits") << "255*92^6" << rad << "154620525342720 | 154620525342720 | same";
    QTest::newRow("0^0") << "0^0" << rad << "1 | 1 | same";
    // The answer is exact even though 200! is beyond a double: 200!/198! = 200 × 199 = 39800.
    QTest::newRow("beyond a double") << "200!/198!" << rad << "39800 | 39800 | same";
    // This expected text is a marker that results() handles on its own branch.
    QTest::newRow("decimal beyond a double") << "2^2000" << rad << "2^2000 is long";
    // roots
    QTest::newRow("√8") << "sqrt(8)" << rad << "2√2 | 2.82842712474619";
    QTest::newRow("√12/√3") << "√12/√3" << rad << "2 | 2 | same";
    QTest::newRow("√2·√3") << "√2·√3" << rad << "√6 | 2.44948974278318";
    QTest::newRow("1/√2 rationalised") << "1/√2" << rad << "√2/2 | 0.707106781186548";
    QTest::newRow("3√2/2") << "√18/2" << rad << "3√2/2 | 2.12132034355964";
    QTest::newRow("√(1/4)") << "√(1/4)" << rad << "1/2 | 0.5";
    QTest::newRow("∛54") << "∛54" << rad << "3∛2 | 3.77976314968462";
    QTest::newRow("∛-8") << "∛(-8)" << rad << "-2 | -2 | same";
    QTest::newRow("8^(2/3)") << "8^(2/3)" << rad << "4 | 4 | same";
    QTest::newRow("multiplied out") << "(√2+1)(√2-1)" << rad << "1 | 1 | same";
    QTest::newRow("like roots") << "√8+√2" << rad << "3√2 | 4.24264068711929";
    QTest::newRow("5²") << "5²" << rad << "25 | 25 | same";
    // π and e
    QTest::newRow("π") << "π" << rad << "π | 3.14159265358979";
    QTest::newRow("π/2") << "asin 1" << rad << "π/2 | 1.5707963267949";
    QTest::newRow("sin⁻¹ 1/2") << "asin(1/2)" << rad << "π/6 | 0.523598775598299";
    QTest::newRow("acos -1/2") << "acos(-1/2)" << rad << "2π/3 | 2.0943951023932";
    QTest::newRow("atan √3") << "atan √3" << rad << "π/3 | 1.0471975511966";
    QTest::newRow("1/(2π)") << "1/(2π)" << rad << "1/(2π) | 0.159154943091895";
    QTest::newRow("π√2") << "√2π" << rad << "π√2 | 4.44288293815837";
    QTest::newRow("e") << "e" << rad << "e | 2.71828182845905";
    QTest::newRow("e²") << "e^2" << rad << "e² | 7.38905609893065";
    QTest::newRow("ln e") << "ln e" << rad << "1 | 1 | same";
    QTest::newRow("ln e³") << "ln(e^3)" << rad << "3 | 3 | same";
    QTest::newRow("log 1000") << "log 1000" << rad << "3 | 3 | same";
    QTest::newRow("log 0.01") << "log 0.01" << rad << "-2 | -2 | same";
    QTest::newRow("log(2, 8)") << "log(2, 8)" << rad << "3 | 3 | same";
    QTest::newRow("log(3, 1/9)") << "log(3, 1/9)" << rad << "-2 | -2 | same";
    QTest::newRow("ln 2 is decimal") << "ln 2" << rad << "0.693147180559945 | 0.693147180559945 | same";
    // angles
    QTest::newRow("sin 30°") << "sin 30" << deg << "1/2 | 0.5";
    QTest::newRow("sin 45°") << "sin 45" << deg << "√2/2 | 0.707106781186548";
    QTest::newRow("cos 150°") << "cos 150" << deg << "−√3/2 | -0.866025403784439";
    QTest::newRow("tan 60°") << "tan 60" << deg << "√3 | 1.73205080756888";
    QTest::newRow("sin 180° is 0") << "sin 180" << deg << "0 | 0 | same";
    QTest::newRow("sin π is 0") << "sin π" << rad << "0 | 0 | same";
    QTest::newRow("asin 1 in degrees") << "asin 1" << deg << "90 | 90 | same";
    QTest::newRow("asin(√2/2) in degrees") << "asin(√2/2)" << deg << "45 | 45 | same";
    QTest::newRow("sin 37° is decimal") << "sin 37" << deg << "0.601815023152048 | 0.601815023152048 | same";
    QTest::newRow("|-2/3|") << "|1/3-1|" << rad << "2/3 | 0.666666666666667";
    QTest::newRow("|√2-2|") << "|√2-2|" << rad << "2−√2 | 0.585786437626905";
    // The exact form finds these huge multiples of π or of a half turn to be exactly 0 or 1.
    // sin(10^6) and cos(2^53) grad are not such multiples and fall back to their decimals.
    QTest::newRow("sin 10⁶π is 0") << "sin(10^6π)" << rad << "0 | 0 | same";
    QTest::newRow("cos 10²⁰·180° is 1") << "cos(10^20*180)" << deg << "1 | 1 | same";
    QTest::newRow("cos -10^20 grad is 1") << "cos(-10^20)" << AngleUnit::gradians << "1 | 1 | same";
    QTest::newRow("tan 10²⁰π is 0") << "tan(10^20·π)" << rad << "0 | 0 | same";
    QTest::newRow("sin 10⁶ still answers")
        << "sin(10^6)" << rad << "-0.349993502171293 | -0.349993502171293 | same";
    QTest::newRow("cos 2^53 grad still answers")
        << "cos(2^53)" << AngleUnit::gradians << "-0.992114701314478 | -0.992114701314478 | same";
    // bounds: the decimal, or too large
    QTest::newRow("1001! is left to the decimal") << "1001!/1000!" << rad << "error: Result too large at 0+5";
    // Zero times any power of ten gives 0, even when the exponent is beyond a whole number.
    QTest::newRow("a huge exponent is left to the decimal")
        << "0e7891489075726530787" << rad << "0 | 0 | same";
    QTest::newRow("an exponent beyond a whole number too")
        << "0e99999999999999999999" << rad << "0 | 0 | same";
}

void CalculatorExactTest::results()
{
    QFETCH(QString, text);
    QFETCH(AngleUnit, angle);
    QFETCH(QString, expected);
    const auto result = exact(text, angle);
    // 2^2000 has 603 digits, as the decimal 1.148…e+602 shows, so only the decimal is compared and
    // not the long exact text.
    if (expected == QStringLiteral("2^2000 is long")) {
        QVERIFY2(std::holds_alternative<ExactResult>(result), qPrintable(shown(result)));
        QCOMPARE(std::get<ExactResult>(result).decimal, QStringLiteral("1.14813069527425e+602"));
        return;
    }
    QCOMPARE(shown(result), expected);
}

// Positions count characters of the text. "1/sin π" blames "sin π" at 2+5, and "2-cos(-10^20-3)"
// blames "-10^20-3" at 6+8.
void CalculatorExactTest::failures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleUnit>("angle");
    QTest::addColumn<QString>("expected");
    const auto rad = AngleUnit::radians;
    const auto deg = AngleUnit::degrees;
    QTest::newRow("1/0") << "1/0" << rad << "error: Division by zero at 2+1";
    QTest::newRow("exact zero") << "1/sin π" << rad << "error: Division by zero at 2+5";
    QTest::newRow("√-4") << "√(-4)" << rad << "error: Square root of a negative number at 0+5";
    QTest::newRow("ln 0") << "ln(1-1)" << rad << "error: Logarithm of zero or a negative number at 0+7";
    QTest::newRow("tan 90°") << "tan 90" << deg << "error: The tangent of this angle is undefined at 0+6";
    QTest::newRow("asin 2") << "asin 2" << rad << "error: asin needs a value from -1 to 1 at 0+6";
    QTest::newRow("999999!") << "999999!" << rad << "error: Result too large at 0+7";
    QTest::newRow("10^10^10") << "10^10^10" << rad << "error: Result too large at 0+8";
    QTest::newRow("2.5!") << "2.5!" << rad
                          << "error: Factorial needs a whole number that is not negative at 0+4";
    // An angle with no exact value, beyond 2^53 in its unit, is not known to
    // within a turn: the argument is blamed.
    QTest::newRow("sin 1000!") << "sin(1000!)" << rad << "error: Angle too large at 4+5";
    QTest::newRow("sin 10^300°") << "sin(10^300)" << deg << "error: Angle too large at 4+6";
    QTest::newRow("cos -10^20-3 grad")
        << "2-cos(-10^20-3)" << AngleUnit::gradians << "error: Angle too large at 6+8";
    QTest::newRow("tan 10^16+1") << "tan(10^16+1)" << rad << "error: Angle too large at 4+7";
    QTest::newRow("sin 10^20π+1") << "sin(10^20·π+1)" << rad << "error: Angle too large at 4+9";
}

void CalculatorExactTest::failures()
{
    QFETCH(QString, text);
    QFETCH(AngleUnit, angle);
    QFETCH(QString, expected);
    QCOMPARE(shown(exact(text, angle)), expected);
}

// The Ans text is read back as an exact value: 2√2 · √2 = 4, and −1/6 + 1/2 = 1/3. When ans is
// nullopt, "Ans+1" gives 1.
void CalculatorExactTest::ans()
{
    // Ans is the previous exact result, read back.
    QCOMPARE(shown(exact(QStringLiteral("Ans*√2"), AngleUnit::radians, QStringLiteral("2√2"))),
             QStringLiteral("4 | 4 | same"));
    QCOMPARE(shown(exact(QStringLiteral("Ans+1/2"), AngleUnit::radians, QStringLiteral("−1/6"))),
             QStringLiteral("1/3 | 0.333333333333333"));
    QCOMPARE(shown(exact(QStringLiteral("2Ans"), AngleUnit::radians, QStringLiteral("π/2"))),
             QStringLiteral("π | 3.14159265358979"));
    QCOMPARE(shown(exact(QStringLiteral("Ans+1"), AngleUnit::radians, std::nullopt)),
             QStringLiteral("1 | 1 | same"));
}

namespace {

// Kinds, values, literals, constants, functions and places, all of them.
bool sameNode(const expression::Node& a, const expression::Node& b)
{
    // Positions and lengths are compared too, so a round trip must keep every place an error could
    // blame. Children are compared in order.
    if (a.kind != b.kind || a.value != b.value || a.literal != b.literal || a.constant != b.constant ||
        a.function != b.function || a.position != b.position || a.length != b.length ||
        a.children.size() != b.children.size())
        return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!sameNode(a.children[i], b.children[i]))
            return false;
    return true;
}

} // namespace

// Each sample is checked in three angle units, with and without an Ans tree. The last sample is a
// 30-digit whole number that must survive the round trip as a literal.
void CalculatorExactTest::protocolKeepsTheTree()
{
    namespace protocol = calculator::exactprotocol;
    const expression::ReadOptions options{QString(), true, true};
    // The Ans tree is read with default options, unlike the samples.
    const auto ans = std::get<Expression>(Expression::read(QStringLiteral("−2√2/3"), {}));
    for (const char* text : {"1+2*3", "2(3+4)-√8", "0.1*3+2.5e3", "log(2, 8)+ln e", "5!+50%", "Ans^(1/3)·π",
                             "|1-cos 60|", "123456789012345678901234567890"}) {
        const auto read = Expression::read(QString::fromUtf8(text), options);
        QVERIFY2(std::holds_alternative<Expression>(read), text);
        const auto& tree = std::get<Expression>(read);
        for (const auto angle : {AngleUnit::radians, AngleUnit::degrees, AngleUnit::gradians}) {
            for (const expression::Node* ansRoot :
                 {static_cast<const expression::Node*>(nullptr), &ans.root()}) {
                const QByteArray line =
                    protocol::writeRequest(calculator::ExactRequest{&tree.root(), angle, ansRoot});
                // A request is exactly one line ending in '\n', so a request can never span or
                // share lines.
                QVERIFY(line.endsWith('\n') && line.count('\n') == 1);
                const auto back = protocol::readRequest(line);
                QVERIFY2(back, text);
                QVERIFY2(sameNode(back->root, tree.root()), text);
                QCOMPARE(back->angle, angle);
                QCOMPARE(bool(back->ans), ansRoot != nullptr);
                if (ansRoot)
                    QVERIFY(sameNode(*back->ans, *ansRoot));
            }
        }
    }
    // Answers with every sign in them come back as they were sent.
    protocol::Answer answer;
    answer.outcome = calculator::ExactOutcome::result;
    answer.result = ExactResult{QStringLiteral("−2√2/3 + π²% x"), QStringLiteral("-1.2e+30"), true};
    const auto answered = protocol::readAnswer(protocol::writeAnswer(answer));
    QVERIFY(answered && answered->outcome == answer.outcome);
    QCOMPARE(answered->result.exact, answer.result.exact);
    QCOMPARE(answered->result.decimal, answer.result.decimal);
    QVERIFY(answered->result.exactDiffers);
}

void CalculatorExactTest::protocolRefuses_data()
{
    // A request line that is not whole is refused rather than half read.
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no tree") << QByteArray("r");
    QTest::newRow("unknown angle") << QByteArray("q 0,0,1,0,0,0,1,1");
    QTest::newRow("missing child") << QByteArray("r 5,0,3,0,0,2,0, 0,0,1,0,0,0,1,1");
    QTest::newRow("unknown kind") << QByteArray("r 99,0,1,0,0,0,1,1");
    QTest::newRow("unknown function") << QByteArray("r 10,0,1,0,99,0,1,");
    QTest::newRow("fields missing") << QByteArray("r 0,0,1,0,0,0,1");
    QTest::newRow("not a number") << QByteArray("r 0,0,1,0,0,0,one,1");
    QTest::newRow("left over") << QByteArray("r 0,0,1,0,0,0,1,1 0,0,1,0,0,0,1,1");
    QTest::newRow("Ans without tree") << QByteArray("r 0,0,1,0,0,0,1,1 ;");
    // This line nests the same entry 300 times before a leaf, and readRequest must refuse it.
    QByteArray deep("r");
    for (int i = 0; i < 300; ++i)
        deep += " 4,0,1,0,0,1,0,";
    QTest::newRow("deeper than the reader") << deep + " 0,0,1,0,0,0,1,1";
}

void CalculatorExactTest::protocolRefuses()
{
    QFETCH(QByteArray, line);
    // readRequest must give an empty result for every row.
    QVERIFY(!calculator::exactprotocol::readRequest(line));
}

void CalculatorExactTest::brokenHelper_data()
{
    // The helper is a shell script (empty: no program at all).
    QTest::addColumn<QString>("script");
    // An empty script writes no file, so the helper program does not exist.
    QTest::newRow("missing") << QString();
    QTest::newRow("ends at once") << QStringLiteral("exit 3");
    QTest::newRow("crashes on the request") << QStringLiteral("read line; kill -SEGV $$");
    // "exec sleep 60" keeps the process alive without ever answering. The later scripts answer
    // badly, then read and discard further input so they keep running.
    QTest::newRow("never answers") << QStringLiteral("exec sleep 60");
    QTest::newRow("answers nonsense") << QStringLiteral("read line; echo 'R only'; exec cat >/dev/null");
    QTest::newRow("answers a bad failure")
        << QStringLiteral("read line; echo 'F x 1 1'; exec cat >/dev/null");
}

// This builds an executable sh script under the helper's name in a temporary folder and checks
// that the engine still answers.
void CalculatorExactTest::brokenHelper()
{
    QFETCH(QString, script);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("torvane-exact"));
    if (!script.isEmpty()) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The "#!/bin/sh" line lets the file be launched as a program, and ExeOwner makes it
        // executable.
        file.write("#!/bin/sh\n" + script.toUtf8() + '\n');
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    ExactEngine engine(calculator::ExactHelper{program, 500, 20});
    // The decimal, twice: the second call does not wait on a helper left behind.
    for (int call = 0; call < 2; ++call) {
        // The expected "0.5 | 0.5 | same" instead of "1/2" shows the decimal fallback. The error
        // keeps its position on that path.
        QCOMPARE(shown(exact(QStringLiteral("1/3+1/6"), AngleUnit::radians, std::nullopt, engine)),
                 QStringLiteral("0.5 | 0.5 | same"));
        QCOMPARE(shown(exact(QStringLiteral("1/0"), AngleUnit::radians, std::nullopt, engine)),
                 QStringLiteral("error: Division by zero at 2+1"));
    }
    // After the two rounds, no helper process is left running.
    QVERIFY(!engine.helperRunning());
}

// With a two-second idle limit, the helper must run after the first call, stop on its own and
// start again for the next call.
void CalculatorExactTest::helperIdlesOut()
{
    ExactHelper helper = ExactEngine::defaultHelper();
    helper.idleSeconds = 2;
    ExactEngine engine(helper);
    QCOMPARE(shown(exact(QStringLiteral("√8"), AngleUnit::radians, std::nullopt, engine)),
             QStringLiteral("2√2 | 2.82842712474619"));
    QVERIFY(engine.helperRunning());
    // QTRY_VERIFY_WITH_TIMEOUT polls and processes events for up to 10000 ms until the helper has
    // stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!engine.helperRunning(), 10000);
    // "1/2" rather than "0.5" proves that a helper answered again, not the decimal fallback.
    QCOMPARE(shown(exact(QStringLiteral("1/3+1/6"), AngleUnit::radians, std::nullopt, engine)),
             QStringLiteral("1/2 | 0.5"));
    QVERIFY(engine.helperRunning());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which gives the event loop that
// QTRY_VERIFY_WITH_TIMEOUT spins while it waits.
QTEST_GUILESS_MAIN(CalculatorExactTest)
#include "tst_calculator_exact.moc"
