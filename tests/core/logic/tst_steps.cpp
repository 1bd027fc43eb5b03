// Independent steps: checked arithmetic and the step runner.
#include "core/logic/steps.h"

#include <QtTest>

#include <functional>
#include <limits>

using Operation = std::function<core::Num()>;
// Registering the std::function type lets QTest carry each operation in a data column and return
// it through QFETCH in arithmetic().
Q_DECLARE_METATYPE(Operation)

class StepsTest : public QObject {
    Q_OBJECT

private slots:
    void failingStepLeavesTargetAndNextStepRuns();
    void failureKeepsWhatTheStepDidBefore();
    void arithmetic_data();
    void arithmetic();
    void failingTestRunsGuardedBranch();
    void falseTestSkipsBranch();
    void failingTestRunsBranchNotOtherwise();
    void falseTestRunsOtherwise();
    void branchStatementsAreStepsOfTheirOwn();
    void failureInsideBranchDoesNotEscape();
};

// A failed step does not stop the runner. The next call still runs and returns true, and
// failures() counts only the one call that failed.
void StepsTest::failingStepLeavesTargetAndNextStepRuns()
{
    double target = 7;
    bool nextRan = false;
    core::Steps run;

    // The square root of -4 fails before value() can give the assignment a number, so target keeps
    // its 7 and this call returns false.
    QVERIFY(!run([&] { target = core::sqrt(core::Num(-4)).value(); }));
    QVERIFY(run([&] { nextRan = true; }));

    QCOMPARE(target, 7.0);
    QVERIFY(nextRan);
    QCOMPARE(run.failures(), 1);
}

void StepsTest::failureKeepsWhatTheStepDidBefore()
{
    double first = 0;
    double second = 0;
    core::Steps run;

    // Work done earlier in the same step stays done. first is already 1 when the division by zero
    // fails, and second is never assigned, so it keeps 0.
    run([&] {
        first = 1;
        second = (core::Num(1) / core::Num(0)).value();
    });

    QCOMPARE(first, 1.0);
    QCOMPARE(second, 0.0);
}

void StepsTest::arithmetic_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<double>("expected");

    using core::Num;
    // huge is the largest finite double. Doubling it, adding it to itself or dividing it by 0.5
    // leaves the range, and the rows expect a failure rather than an infinity.
    const Num huge = std::numeric_limits<double>::max();

    QTest::newRow("sqrt of -4 fails") << Operation([] { return core::sqrt(Num(-4)); }) << false << 0.0;
    QTest::newRow("sqrt of 0") << Operation([] { return core::sqrt(Num(0)); }) << true << 0.0;
    QTest::newRow("division by zero fails") << Operation([] { return Num(1) / Num(0); }) << false << 0.0;
    QTest::newRow("zero by zero fails") << Operation([] { return Num(0) / Num(0); }) << false << 0.0;
    // A negative zero divisor is refused as well, not only a positive one.
    QTest::newRow("division by negative zero fails")
        << Operation([] { return Num(1) / Num(-0.0); }) << false << 0.0;
    QTest::newRow("division") << Operation([] { return Num(3) / Num(4); }) << true << 0.75;
    // -8 raised to 1/3 has no real result from pow, so the step fails. With a whole exponent the
    // sign is kept: (-2)^3 gives -8 in the next row.
    QTest::newRow("negative base, non-whole power fails")
        << Operation([] { return core::pow(Num(-8), Num(1.0 / 3.0)); }) << false << 0.0;
    QTest::newRow("negative base, whole power")
        << Operation([] { return core::pow(Num(-2), Num(3)); }) << true << -8.0;
    QTest::newRow("zero to a negative power fails")
        << Operation([] { return core::pow(Num(0), Num(-1)); }) << false << 0.0;
    QTest::newRow("log of zero fails") << Operation([] { return core::log(Num(0)); }) << false << 0.0;
    QTest::newRow("log of a negative fails") << Operation([] { return core::log(Num(-1)); }) << false << 0.0;
    QTest::newRow("product beyond range fails") << Operation([=] { return huge * Num(2); }) << false << 0.0;
    QTest::newRow("sum beyond range fails") << Operation([=] { return huge + huge; }) << false << 0.0;
    QTest::newRow("exp beyond range fails") << Operation([] { return core::exp(Num(1000)); }) << false << 0.0;
    QTest::newRow("quotient beyond range fails")
        << Operation([=] { return huge / Num(0.5); }) << false << 0.0;
}

void StepsTest::arithmetic()
{
    QFETCH(Operation, operation);
    QFETCH(bool, succeeds);
    QFETCH(double, expected);

    // -1 marks "never assigned". On a failing row the step stops before the assignment, so result
    // must still be -1. On a succeeding row it must equal expected, for example 3/4 gives 0.75.
    double result = -1;
    core::Steps run;
    QCOMPARE(run([&] { result = operation().value(); }), succeeds);
    QCOMPARE(result, succeeds ? expected : -1.0);
}

void StepsTest::failingTestRunsGuardedBranch()
{
    bool branchRan = false;
    core::Steps run;
    // A comparison with a failed operand (1/0) does not count as false. The guarded branch still
    // runs, and the failure is counted once.
    run.when([] { return core::Num(1) / core::Num(0) > core::Num(0); }, [&] { branchRan = true; });
    QVERIFY(branchRan);
    QCOMPARE(run.failures(), 1);
}

void StepsTest::falseTestSkipsBranch()
{
    bool branchRan = false;
    core::Steps run;
    run.when([] { return core::Num(-1) > core::Num(0); }, [&] { branchRan = true; });
    QVERIFY(!branchRan);
}

void StepsTest::failingTestRunsBranchNotOtherwise()
{
    QString taken;
    core::Steps run;
    // When the test fails, only the branch runs, and the otherwise part is skipped.
    run.when([] { return core::sqrt(core::Num(-1)) > core::Num(0); }, [&] { taken = "branch"; },
             [&] { taken = "otherwise"; });
    QCOMPARE(taken, QStringLiteral("branch"));
}

void StepsTest::falseTestRunsOtherwise()
{
    QString taken;
    core::Steps run;
    // 0 > 1 is plainly false, so the otherwise part runs and the branch does not.
    run.when([] { return core::Num(0) > core::Num(1); }, [&] { taken = "branch"; },
             [&] { taken = "otherwise"; });
    QCOMPARE(taken, QStringLiteral("otherwise"));
}

void StepsTest::branchStatementsAreStepsOfTheirOwn()
{
    double first = 0;
    double second = 0;
    core::Steps run;
    // Each inner run call inside the branch is a step of its own. The division by zero cancels
    // only the first assignment, and second still becomes 2.
    run.when([] { return true; },
             [&] {
                 run([&] { first = (core::Num(1) / core::Num(0)).value(); });
                 run([&] { second = 2; });
             });
    QCOMPARE(first, 0.0);
    QCOMPARE(second, 2.0);
}

void StepsTest::failureInsideBranchDoesNotEscape()
{
    // A branch statement that fails without its own step ends the branch, not the handler.
    double target = 5;
    bool nextRan = false;
    core::Steps run;
    // The failed square root ends this branch without falling through to the otherwise part. The
    // failed log in the next otherwise part ends only that part, so target stays 5 and the
    // following step still runs.
    run.when([] { return true; }, [&] { target = core::sqrt(core::Num(-4)).value(); }, [&] { target = 0; });
    run.when([] { return false; }, [&] {}, [&] { target = core::log(core::Num(0)).value(); });
    run([&] { nextRan = true; });
    QCOMPARE(target, 5.0);
    QVERIFY(nextRan);
}

QTEST_APPLESS_MAIN(StepsTest)
#include "tst_steps.moc"
