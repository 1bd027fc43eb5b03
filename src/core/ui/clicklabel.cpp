#include "core/ui/clicklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

namespace core {

namespace {

// What a screen reader sees of a clickable label: a button named by its
// accessible name, else by its caption as shown (no "&", no padding runs),
// that a press action clicks.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const ClickLabel*>(widget());
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!label->accessibleName().isEmpty())
            return label->accessibleName();
        return shownCaption(label->text());
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<ClickLabel*>(widget())->clicked();
    }

    static QString shownCaption(QString caption)
    {
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return caption.simplified();
    }
};

QAccessibleInterface* clickLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(clickLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    installAccessibleFactory();
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    installAccessibleFactory();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::setShowMnemonic(bool show)
{
    showMnemonic_ = show;
    update();
}

void ClickLabel::setSpaceRunsAsLines(bool lines)
{
    spaceRunsAsLines_ = lines;
    update();
}

QString ClickLabel::shownText() const
{
    if (!spaceRunsAsLines_)
        return text();
    static const QRegularExpression spaceRun(QStringLiteral(" {2,}"));
    return text().trimmed().replace(spaceRun, QStringLiteral("\n"));
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    if ((!showMnemonic_ && !spaceRunsAsLines_) || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const QString shown = shownText();
    QPainter painter(this);
    drawFrame(&painter);
    const int flags =
        int(alignment()) | (showMnemonic_ ? Qt::TextShowMnemonic : 0) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags,
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace core
