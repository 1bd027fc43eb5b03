#pragma once
// Answers the suite's question boxes (asksave, askrestore, askencoding) in window tests:
// queue the buttons to click, run the command that asks, then check what
// was asked. Each box is answered by a real mouse click on its button as soon
// as it shows, from inside its own event loop.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::look);
        timer_.start();
    }

    // The next box to show gets `button` (its object name, such as
    // "asksave_cancel") clicked.
    void queue(const QString& button) { answers_ << button; }
    void queue(const QStringList& buttons) { answers_ << buttons; }

    // The boxes shown so far: "<box name>: <its text>", oldest first.
    QStringList asked() const { return asked_; }
    // Answers still waiting for a box.
    QStringList pending() const { return answers_; }
    void clear()
    {
        answers_.clear();
        asked_.clear();
    }

private:
    void look()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answering_ || !box->isVisible())
            return;
        const QString name = box->objectName();
        if (name != QLatin1String("asksave") && name != QLatin1String("askrestore") &&
            name != QLatin1String("askencoding"))
            return;
        QString text;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->objectName() == QLatin1String("qt_msgbox_label"))
                text = label->text();
        asked_ << name + QStringLiteral(": ") + text;
        answering_ = box;
        if (answers_.isEmpty()) {
            // Nobody expected a question: Cancel keeps the work, and the test sees it in asked().
            const QString fallback = name + (name == QLatin1String("askrestore") ? "_no" : "_cancel");
            if (auto* button = box->findChild<QPushButton*>(fallback))
                QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        const QString answer = answers_.takeFirst();
        if (auto* button = box->findChild<QPushButton*>(answer))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            qWarning("no button %s on %s", qPrintable(answer), qPrintable(name));
    }

    QTimer timer_;
    QStringList answers_;
    QStringList asked_;
    QPointer<QWidget> answering_;
};

} // namespace testsupport
