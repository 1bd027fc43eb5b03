/*
 * Helpers for the desktop tests drive a live Qt application: they detect an X11 display with a
 * primary selection, redirect the home and XDG folders, put the clipboard and primary selection in
 * a chosen state, open the main window with its tools, collect visible text boxes, and shut
 * everything down. Each window helper reads QApplication's top-level list afresh, so results
 * depend on the event loop having run. openEveryTool and closeAll pump events for that reason.
 * closeAll builds on answerModalWindows and adds a timer that answers message boxes raised inside
 * nested event loops while windows close.
 */
#include "support_desktop.h"

#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace desktoptest {

bool onRealDisplay()
{
    // Only the xcb platform plugin with selection support counts. Offscreen or other platforms
    // make this false.
    return QGuiApplication::platformName() == QStringLiteral("xcb") &&
           QGuiApplication::clipboard()->supportsSelection();
}

void pointUserFoldersAt(const QString& folder)
{
    // HOME gets the folder itself, and each XDG variable gets a subfolder named after the
    // variable. For example, folder /tmp/r gives XDG_CONFIG_HOME=/tmp/r/XDG_CONFIG_HOME. Only the
    // environment changes here.
    qputenv("HOME", folder.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, (folder + QLatin1Char('/') + QString::fromLatin1(name)).toLocal8Bit());
}

void setClipboard(Clipboard state, const QString& text, const QString& selection)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Both modes get the same state. In Text, the clipboard mode takes text and the selection mode
    // takes selection.
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        switch (state) {
        case Clipboard::NoOwner:
            // Giving the clipboard up leaves it without an owner on the X server.
            clipboard->clear(mode);
            break;
        case Clipboard::Text:
            clipboard->setText(mode == QClipboard::Clipboard ? text : selection, mode);
            break;
        case Clipboard::Picture: {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            // A fresh QMimeData is built for each mode because QClipboard takes ownership of what
            // setMimeData receives, so one object cannot serve both modes.
            auto* data = new QMimeData;
            data->setImageData(picture);
            clipboard->setMimeData(data, mode);
            break;
        }
        }
    }
}

void openEveryTool(app::MainWindow& main)
{
    // load runs before show, and the exposure wait lets the window be mapped before its actions
    // fire. A failed wait only warns and carries on.
    main.load();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        qWarning("the main window was not shown");
    // Actions are found by object name. A name with no matching QAction is skipped.
    for (const char* tool : {"rpc", "fgc", "textboard", "calculator", "palette", "options"})
        if (auto* item = main.findChild<QAction*>(QString::fromLatin1(tool)))
            item->trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible editor windows get new, search and font triggered, in that order, so a
        // document is open before its find and format dialogs come up.
        if (window->objectName() != QStringLiteral("mdifrmtextboard") || !window->isVisible())
            continue;
        if (auto* make = window->findChild<QAction*>(QStringLiteral("new")))
            make->trigger();
        if (auto* search = window->findChild<QAction*>(QStringLiteral("search")))
            search->trigger();
        if (auto* font = window->findChild<QAction*>(QStringLiteral("font")))
            font->trigger();
    }
    // One event pass lets windows opened by the triggers be shown before the caller looks for
    // them.
    QApplication::processEvents();
}

QList<QWidget*> textBoxesOf(QWidget* window)
{
    QList<QWidget*> boxes;
    // findChildren is recursive, so the window() check drops boxes that belong to separate
    // top-level windows parented under this one. Hidden or disabled boxes are dropped too.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const bool textBox = qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
                             qobject_cast<QTextEdit*>(child);
        if (textBox && child->window() == window && child->isVisible() && child->isEnabled())
            boxes << child;
    }
    return boxes;
}

QList<QWidget*> visibleTextBoxes()
{
    QList<QWidget*> boxes;
    // Boxes are collected per visible top-level window, in QApplication's list order.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            boxes << textBoxesOf(window);
    return boxes;
}

QWidget* topLevel(const QString& name)
{
    // The first visible match wins. A hidden window with that name is skipped, and null comes back
    // when no visible window has it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

bool focusBox(QWidget* box)
{
    // Without a window manager a window that opens later may still take the
    // activation on its way up; ask again until the box keeps the focus.
    QWidget* window = box->window();
    // There are up to five rounds, each waiting at most two seconds for activation and two for
    // focus. A failure therefore returns false after about twenty seconds at most.
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->raise();
        window->activateWindow();
        // If the window never becomes active, focus is not touched, and the next round raises and
        // activates again.
        if (!QTest::qWaitForWindowActive(window, 2000))
            continue;
        box->setFocus(Qt::OtherFocusReason);
        if (QTest::qWaitFor([box] { return box->hasFocus(); }, 2000))
            return true;
    }
    return false;
}

bool answerModalWindows()
{
    // Each round handles only the current top modal widget. Dismissing one can uncover another,
    // hence up to twenty rounds with an event pass between them. The result is true as soon as
    // none is active.
    for (int round = 0; round < 20; ++round) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return true;
        // reject ends a dialog's exec loop with a rejected result. Other modal widgets are simply
        // closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
    }
    return !QApplication::activeModalWidget();
}

bool closeAll()
{
    // A window that asks before it discards work asks in a box with its own
    // event loop: answered "discard" (or "no"), else escaped.
    QTimer answerer;
    // The timer also fires inside nested event loops, so a confirmation box opened by a window's
    // close handler is answered while that close call is still running.
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Roles are tried in order: a DestructiveRole button such as Discard first, then a
            // NoRole button. With neither, the box is rejected as if escaped.
            for (const QMessageBox::ButtonRole role : {QMessageBox::DestructiveRole, QMessageBox::NoRole})
                for (QAbstractButton* button : box->buttons())
                    if (box->buttonRole(button) == role) {
                        button->click();
                        return;
                    }
            box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    answerer.start();
    answerModalWindows();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // A close may answer a question in a loop of its own, where windows
    // closed before are deleted: each is held by a guarded pointer.
    QList<QPointer<QWidget>> windows;
    // The windows are copied into a list before any is closed, because closing changes the
    // top-level list.
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows << widget;
    for (const QPointer<QWidget>& widget : windows)
        if (widget)
            widget->close();
    // qWaitFor polls with QTest's default timeout until no top-level widget is visible, so hidden
    // widgets count as closed. The timer stops when it leaves scope on return.
    return QTest::qWaitFor([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.cbegin(), windows.cend(), [](QWidget* w) { return w->isVisible(); });
    });
}

} // namespace desktoptest
