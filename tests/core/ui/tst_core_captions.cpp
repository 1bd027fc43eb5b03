// Whole captions: what a control shows cut, and one narrower face for a group.
#include "core/ui/clicklabel.h"
#include "core/ui/fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

QFont dejaVu(double pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

// A label `width` pixels wide, one line tall, showing `text` in DejaVu Sans bold.
QLabel* label(QWidget* parent, const QString& text, int width, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* result = new QLabel(text, parent);
    result->setFont(dejaVu(10));
    result->setAlignment(alignment | Qt::AlignVCenter);
    result->resize(width, QFontMetrics(result->font()).height() + 4);
    return result;
}

int advance(const QWidget* control, const QString& text)
{
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QFontInfo(dejaVu(10)).family() != QLatin1String("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed");
    }

    // A label is cut when its caption, as the label lays it out, is wider
    // than the room the label leaves it.
    void labelLayout_data()
    {
        QTest::addColumn<int>("spare");     // pixels of the box beyond the caption
        QTest::addColumn<int>("indent");    // QLabel::indent
        QTest::addColumn<int>("alignment"); // Qt::Alignment
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits") << 2 << 0 << int(Qt::AlignLeft) << true;
        QTest::newRow("short, left") << -2 << 0 << int(Qt::AlignLeft) << false;
        QTest::newRow("short, centred (cut at both ends)") << -2 << 0 << int(Qt::AlignHCenter) << false;
        QTest::newRow("fits, but the indent takes the room") << 2 << 4 << int(Qt::AlignLeft) << false;
        QTest::newRow("an indent does not narrow a centred caption")
            << 2 << 4 << int(Qt::AlignHCenter) << true;
    }
    void labelLayout()
    {
        QFETCH(int, spare);
        QFETCH(int, indent);
        QFETCH(int, alignment);
        QFETCH(bool, whole);
        QWidget window;
        const QString text = QStringLiteral("Side a = Side c ; Side b = Side d");
        QLabel* note = label(&window, text, 0, Qt::Alignment(alignment));
        note->resize(advance(note, text) + 1 + spare, note->height());
        note->setIndent(indent);
        QCOMPARE(core::cutTexts(note).isEmpty(), whole);
    }

    // Word wrap and a click label's lines: a word longer than the box is cut,
    // lines broken at runs of blanks are measured one by one.
    void linesAndWords()
    {
        QWidget window;
        auto* launcher =
            new core::ClickLabel(QStringLiteral("      Circular                Cylinder"), &window);
        launcher->setFont(dejaVu(10));
        launcher->setWordWrap(true);
        launcher->setAlignment(Qt::AlignCenter);
        launcher->setSpaceRunsAsLines(true);
        launcher->resize(advance(launcher, QStringLiteral("Cylinder")) + 2,
                         3 * QFontMetrics(launcher->font()).lineSpacing());
        QVERIFY(core::cutTexts(launcher).isEmpty());
        launcher->resize(advance(launcher, QStringLiteral("Cylinder")) - 2, launcher->height());
        QCOMPARE(core::cutTexts(launcher), QStringList(launcher->text()));
        // Two lines need two lines' height.
        launcher->resize(advance(launcher, QStringLiteral("Cylinder")) + 2,
                         QFontMetrics(launcher->font()).height());
        QCOMPARE(core::cutTexts(launcher), QStringList(launcher->text()));
    }

    // A group takes one stretch, the narrowest any of its captions needs;
    // every member keeps its point size and weight.
    void groupTakesOneNarrowerFace()
    {
        QWidget window;
        QLabel* wide = label(&window, QStringLiteral("Side m"), 0);
        QLabel* narrow = label(&window, QStringLiteral("A"), 0);
        narrow->setFont(dejaVu(14.25));
        narrow->resize(60, QFontMetrics(narrow->font()).height() + 4);
        // Room for "Side m" only in a narrower face.
        wide->resize(advance(wide, QStringLiteral("Side m")) * 9 / 10, wide->height());
        QVERIFY(!core::cutTexts(wide).isEmpty());

        const int stretch = core::narrowToFit({wide, narrow});
        QVERIFY(stretch < QFont::Unstretched);
        QVERIFY(core::cutTexts(wide).isEmpty());
        QCOMPARE(wide->font().stretch(), stretch);
        QCOMPARE(narrow->font().stretch(), stretch);
        QCOMPARE(wide->font().pointSizeF(), 10.0);
        QCOMPARE(narrow->font().pointSizeF(), 14.25);
        QVERIFY(wide->font().bold() && narrow->font().bold());

        // Once the room is there, the group goes back to the face as it is.
        wide->resize(advance(wide, QStringLiteral("Side m")) * 2, wide->height());
        QCOMPARE(core::narrowToFit({wide, narrow}), int(QFont::Unstretched));
        QCOMPARE(narrow->font().stretch(), int(QFont::Unstretched));
    }

    // Texts a label may show later count as well as the one it shows now;
    // a text too long for any face gets the narrowest.
    void groupOverEveryText()
    {
        QWidget window;
        QLabel* caption = label(&window, QStringLiteral("A"), 60);
        const QList<core::LabelText> few = {{caption, QStringLiteral("A"), caption->font()}};
        QCOMPARE(core::groupStretch(few), int(QFont::Unstretched));
        const QList<core::LabelText> more = {
            few.front(), {caption, QStringLiteral("Generatrix Generatrix"), caption->font()}};
        QCOMPARE(core::groupStretch(more), core::narrowings.back());
    }

    // Buttons and the entries of a closed drop-down list.
    void buttonsAndLists()
    {
        QWidget window;
        auto* key = new QPushButton(QStringLiteral("Back space"), &window);
        key->setFont(dejaVu(9));
        key->resize(advance(key, key->text()) / 2, 30);
        QCOMPARE(core::cutTexts(key), QStringList(key->text()));
        key->resize(advance(key, key->text()) + 40, 30);
        QVERIFY(core::cutTexts(key).isEmpty());

        auto* methods = new QComboBox(&window);
        methods->setFont(dejaVu(9));
        methods->addItems({QStringLiteral("Side r"), QStringLiteral("Side a ; Side b ; Side c ; Side d")});
        methods->resize(advance(methods, QStringLiteral("Side a ; Side b")), 24);
        QCOMPARE(core::cutTexts(methods), QStringList(QStringLiteral("Side a ; Side b ; Side c ; Side d")));
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_core_captions.moc"
