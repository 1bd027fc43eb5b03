// Paste and middle click on a real X server, in every text box of every
// window: with a clipboard and primary selection that have no owner (as on a
// fresh display), with text on them, and with only a picture.
#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "support_desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtTest>

using namespace app;
using desktoptest::Clipboard;

namespace {

// The text a box shows, whatever kind of box it is.
QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return {};
}

bool readOnly(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->isReadOnly();
    return true;
}

// Where a box takes its mouse clicks.
QWidget* clickTarget(QWidget* box)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        return area->viewport();
    return box;
}

QString describe(const QWidget* box)
{
    return box->window()->objectName() + QLatin1Char('/') + box->objectName() + QLatin1Char(' ') +
           QString::fromLatin1(box->metaObject()->className());
}

const QString clipText = QStringLiteral("12");
const QString selectionText = QStringLiteral("34");

} // namespace

class DesktopPasteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(desktoptest::onRealDisplay(), "runs on an X server (tests/support/run-on-xvfb.sh)");
        QVERIFY(home_.isValid());
        desktoptest::pointUserFoldersAt(home_.path());
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanup()
    {
        desktoptest::answerModalWindows();
        desktoptest::closeAll();
    }

    // Ctrl+V, Shift+Insert and a middle click in every box of the main window,
    // the tools and the editor's dialogs. Rows run in order: the first finds
    // the fresh server's ownerless clipboard.
    void pasteInEveryBox_data()
    {
        QTest::addColumn<Clipboard>("clipboard");
        QTest::newRow("no owner") << Clipboard::NoOwner;
        QTest::newRow("text") << Clipboard::Text;
        QTest::newRow("only a picture") << Clipboard::Picture;
        QTest::newRow("owner gone again") << Clipboard::NoOwner;
    }
    void pasteInEveryBox()
    {
        QFETCH(Clipboard, clipboard);
        desktoptest::setClipboard(clipboard, clipText, selectionText);
        ToolWindows tools;
        MainWindow main(tools);
        // The tools' windows go before the suite they belong to, whatever the outcome.
        const auto closing = qScopeGuard([] { desktoptest::closeAll(); });
        desktoptest::openEveryTool(main);

        QStringList wrong;
        int boxes = 0;
        const auto sweep = [&](const QList<QWidget*>& found) {
            for (QWidget* box : found) {
                ++boxes;
                pasteEveryWay(box);
                check(box, clipboard, wrong);
            }
        };
        sweep(desktoptest::visibleTextBoxes());
        // The find dialog's other page, with the replacement box.
        QWidget* editor = desktoptest::topLevel(QStringLiteral("mdifrmtextboard"));
        QVERIFY(editor);
        editor->findChild<QAction*>(QStringLiteral("change"))->trigger();
        QWidget* search = desktoptest::topLevel(QStringLiteral("frmsearch"));
        QVERIFY(search);
        sweep(desktoptest::textBoxesOf(search));
        // The main window's slots, the tools' boxes, the editor's document and dialogs.
        QVERIFY2(boxes >= 15, qPrintable(QString::number(boxes)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Every way the editor pastes into a document: inserted once at the caret
    // as one undo step; nothing from an empty or picture-only clipboard; a
    // read-only document refuses.
    void editorDocumentPastes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<Clipboard>("clipboard");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("expected");
        const QString routes[] = {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                                  QStringLiteral("menu"),   QStringLiteral("tool bar"),
                                  QStringLiteral("pop-up"), QStringLiteral("middle click")};
        for (const QString& route : routes) {
            const QString pasted =
                route == QStringLiteral("middle click") ? QStringLiteral("34ab") : QStringLiteral("a12b");
            const auto row = [&](const char* state, Clipboard clipboard, bool locked,
                                 const QString& expected) {
                QTest::newRow(qPrintable(route + QStringLiteral(", ") + QString::fromLatin1(state)))
                    << route << clipboard << locked << expected;
            };
            row("no owner", Clipboard::NoOwner, false, QStringLiteral("ab"));
            row("text", Clipboard::Text, false, pasted);
            row("only a picture", Clipboard::Picture, false, QStringLiteral("ab"));
            row("text, read-only", Clipboard::Text, true, QStringLiteral("ab"));
        }
    }
    void editorDocumentPastes()
    {
        QFETCH(QString, route);
        QFETCH(Clipboard, clipboard);
        QFETCH(bool, locked);
        QFETCH(QString, expected);
        desktoptest::setClipboard(clipboard, QStringLiteral("12"), QStringLiteral("34"));
        editor::EditorSession session;
        options::DialogOpenings openings;
        editor::TextBoardFrame frame(session, openings);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        editor::TextDocument* document = frame.newtextdocument();
        QPlainTextEdit* txt = document->text();
        QTest::keyClicks(txt, QStringLiteral("ab"));
        QTest::keyClick(txt, Qt::Key_Left);
        if (locked)
            frame.findChild<QAction*>(QStringLiteral("readonly"))->setChecked(true);
        QVERIFY(desktoptest::focusBox(txt));

        if (route == QStringLiteral("Ctrl+V")) {
            QTest::keyClick(txt, Qt::Key_V, Qt::ControlModifier);
        } else if (route == QStringLiteral("Shift+Insert")) {
            QTest::keyClick(txt, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (route == QStringLiteral("menu")) {
            auto* paste = frame.findChild<QAction*>(QStringLiteral("paste"));
            QVERIFY(paste);
            paste->trigger();
        } else if (route == QStringLiteral("tool bar")) {
            auto* button = frame.findChild<QAbstractButton*>(QStringLiteral("paste"));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (route == QStringLiteral("pop-up")) {
            QTest::mouseClick(txt->viewport(), Qt::RightButton, {}, QPoint(4, 4));
            QMenu* popup = frame.findChild<QMenu*>(QStringLiteral("popupmenu_edit"));
            QVERIFY(popup);
            QTRY_VERIFY(popup->isVisible());
            popup->findChild<QAction*>(QStringLiteral("popumenu_edit_do(2)"))->trigger();
            popup->hide();
            QVERIFY(desktoptest::focusBox(txt));
        } else {
            // A middle click pastes the primary selection where it is clicked.
            QTest::mouseClick(txt->viewport(), Qt::MiddleButton, {},
                              txt->cursorRect(QTextCursor(txt->document())).center());
        }
        QCOMPARE(txt->toPlainText(), expected);
        if (expected != QStringLiteral("ab")) {
            // One undo step takes the whole paste back.
            QTest::keyClick(txt, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(txt->toPlainText(), QStringLiteral("ab"));
        }
    }

private:
    // Ctrl+V, Shift+Insert, the window's paste commands and a middle click.
    static void pasteEveryWay(QWidget* box)
    {
        before_ = textOf(box);
        QVERIFY(desktoptest::focusBox(box));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        for (QAction* command : box->window()->findChildren<QAction*>())
            if (command->objectName().contains(QStringLiteral("paste")) && command->isEnabled() &&
                box->hasFocus())
                command->trigger();
        QTest::mouseClick(clickTarget(box), Qt::MiddleButton, {}, QPoint(4, 4));
    }
    // Nothing pasted from an empty or picture-only clipboard; the text, when
    // there is some, into every box that takes typing.
    static void check(const QWidget* box, Clipboard clipboard, QStringList& wrong)
    {
        const QString after = textOf(box);
        // The calculator's own Paste shows an empty clipboard as 0.
        const bool calculatorDisplay = describe(box).startsWith(QStringLiteral("frmCalculator/tt "));
        if (clipboard != Clipboard::Text) {
            if (after != before_ && !(calculatorDisplay && after == QStringLiteral("0")))
                wrong << describe(box) + QStringLiteral(": '%1' became '%2'").arg(before_, after);
        } else if (!readOnly(box) && !after.contains(clipText) && !after.contains(selectionText)) {
            wrong << describe(box) + QStringLiteral(": pasted nothing ('%1')").arg(after);
        }
    }

    static inline QString before_;
    QTemporaryDir home_;
};

QTEST_MAIN(DesktopPasteTest)
#include "tst_desktop_paste.moc"
