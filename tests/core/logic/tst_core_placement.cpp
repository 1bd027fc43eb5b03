// Windows kept inside the screen's available area.
#include "core/logic/placement.h"

#include <QtTest>

class CorePlacementTest : public QObject {
    Q_OBJECT
private slots:
    void keptInside_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("topLeft");
        // A 1366 x 768 screen with a 40-pixel task bar at the bottom.
        const QRect laptop(0, 0, 1366, 728);
        QTest::newRow("fits: stays") << QRect(100, 50, 648, 420) << laptop << QPoint(100, 50);
        // At 730 tall the window cannot fit in 728, so its top goes to the area's top at 0; x
        // stays 205 because 205 + 955 fits in 1366.
        QTest::newRow("tallest formula page grown down past the task bar")
            << QRect(205, 84, 955, 730) << laptop << QPoint(205, 0);
        // Its bottom would be 400 + 420 = 820, past 728, so y becomes 728 - 420 = 308.
        QTest::newRow("below the bottom: moved up just enough")
            << QRect(10, 400, 648, 420) << laptop << QPoint(10, 308);
        // 1300 + 200 passes 1366, so x becomes 1366 - 200 = 1166, and y -30 rises to 0.
        QTest::newRow("off the right and the top") << QRect(1300, -30, 200, 100) << laptop << QPoint(1166, 0);
        QTest::newRow("taller than the area: title bar on top")
            << QRect(100, -50, 400, 900) << laptop << QPoint(100, 0);
        QTest::newRow("wider than the area: left edge shown")
            << QRect(-40, 10, 1500, 300) << laptop << QPoint(0, 10);
        // This area starts at (1366, 32): y 0 is above its top, so y becomes 32, while x 1400
        // already lies inside it.
        QTest::newRow("task bar on top, second screen to the right")
            << QRect(1400, 0, 800, 600) << QRect(1366, 32, 1920, 1048) << QPoint(1400, 32);
    }
    void keptInside()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, area);
        QFETCH(QPoint, topLeft);
        QCOMPARE(core::keptInside(wanted, area), topLeft);
    }
};

QTEST_APPLESS_MAIN(CorePlacementTest)
#include "tst_core_placement.moc"
