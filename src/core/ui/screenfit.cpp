#include "core/ui/screenfit.h"

#include "core/ui/window.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace core {
namespace {

const QString scrollName = QStringLiteral("screenfit");
const QString fitterName = QStringLiteral("screenfitter");

// What scrolls in a window that is not a main window: its controls, over the
// picture the window paints behind them.
class FitContent : public QWidget {
public:
    FitContent(QWidget* parent, std::function<void(QPainter&)> paintBackground)
        : QWidget(parent), paintBackground_(std::move(paintBackground))
    {
        setObjectName(QStringLiteral("screenfitcontent"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!paintBackground_)
            return;
        QPainter painter(this);
        paintBackground_(painter);
    }

private:
    std::function<void(QPainter&)> paintBackground_;
};

// A scroll area that asks for the whole of its content, so that a window
// sizing itself from its size hint still asks for all it holds.
class FitScrollArea : public QScrollArea {
public:
    explicit FitScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(scrollName);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        // The window's own background shows behind what scrolls.
        viewport()->setAutoFillBackground(false);
        // The focus brings the focused control into view.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now))
                ensureWidgetVisible(now, 4, 4);
        });
    }

    QSize sizeHint() const override
    {
        const QWidget* content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        QSize hint = content->sizeHint();
        if (!hint.isValid())
            hint = content->size();
        hint = hint.expandedTo(content->minimumSize()).boundedTo(content->maximumSize());
        const int frame = 2 * frameWidth();
        return hint + QSize(frame, frame);
    }
};

class ScreenFitter : public QObject {
public:
    ScreenFitter(QWidget* window, std::function<void(QPainter&)> paintBackground)
        : QObject(window), window_(window), paintBackground_(std::move(paintBackground))
    {
        setObjectName(fitterName);
        window->installEventFilter(this);
        connect(qApp, &QGuiApplication::screenRemoved, this, [this] { fit(); });
    }

    QSize wanted() const { return wanted_.isValid() ? wanted_ : window_->size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Resize: {
            // A size not set here is the one the window asks for; a side
            // left as it was set here (a window changing only its height
            // from its present width) keeps what was asked for it.
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            if (!fitting_ && size != applied_) {
                const QSize asked = wanted();
                wanted_ = size;
                if (applied_.isValid() && size.width() == applied_.width())
                    wanted_.setWidth(asked.width());
                if (applied_.isValid() && size.height() == applied_.height())
                    wanted_.setHeight(asked.height());
            }
            if (window_->isVisible())
                fit();
            break;
        }
        case QEvent::Show:
            watchScreen();
            fit();
            break;
        case QEvent::Move:
            // The frame's size is known once the window is framed.
            if (window_->isVisible())
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watchScreen()
    {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == watched_)
            return;
        watched_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            watchArea(screen);
            fit();
        });
        watchArea(handle->screen());
    }

    // A panel coming or going changes the room.
    void watchArea(QScreen* screen)
    {
        disconnect(areaWatch_);
        if (screen)
            areaWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { fit(); });
    }

    // The room inside the screen's available area for the window without its frame.
    std::optional<QSize> room() const
    {
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return std::nullopt;
        const QRect frame = window_->frameGeometry();
        const QRect inner = window_->geometry();
        QSize decoration = frame.size() - inner.size();
        // Until the window manager has framed the window, a title bar and
        // borders are reckoned with.
        const bool framed = !(window_->windowFlags() & Qt::FramelessWindowHint) &&
                            window_->windowType() != Qt::SplashScreen && window_->windowType() != Qt::Popup;
        if (framed && decoration.isEmpty()) {
            const int border = 4;
            const int title = std::max(window_->style()->pixelMetric(QStyle::PM_TitleBarHeight), 24);
            decoration = QSize(2 * border, title + 2 * border);
        }
        return screen->availableGeometry().size() - decoration;
    }

    static bool fitsIn(QSize size, QSize room)
    {
        return size.width() <= room.width() && size.height() <= room.height();
    }

    bool fixedSize() const { return window_->minimumSize() == window_->maximumSize(); }

    // The smallest size the window's layout lets it have.
    QSize leastSize() const
    {
        QSize least = window_->minimumSize();
        if (const QLayout* layout = window_->layout())
            least = least.expandedTo(layout->totalMinimumSize());
        return least;
    }

    void fit()
    {
        if (fitting_ || !window_->isVisible() || (window_->windowState() & Qt::WindowFullScreen))
            return;
        const std::optional<QSize> space = room();
        if (!space || space->isEmpty())
            return;
        const QScopedValueRollback guard(fitting_, true);
        const QSize want = wanted();
        if (content_ && !contentLaidOut_)
            content_->setMinimumSize(want);
        if (fitsIn(want, *space)) {
            // Given the room again, the window takes back the size it asked for.
            if (applied_.isValid()) {
                applied_ = QSize();
                setSize(want);
                keepOnScreen(window_);
            }
            return;
        }
        // A window laid out by its layout may only need to be smaller; any
        // other is given a scroll area.
        if (!scroll_ && (fixedSize() || !window_->layout() || !fitsIn(leastSize(), *space)))
            wrap(want);
        QSize size = want.boundedTo(*space);
        if (scroll_) {
            // A scroll bar across one side takes room from the other.
            const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
            if (size.width() < want.width())
                size.setHeight(std::min(size.height() + bar, space->height()));
            if (size.height() < want.height())
                size.setWidth(std::min(size.width() + bar, space->width()));
        }
        applied_ = size;
        setSize(size);
        keepOnScreen(window_);
    }

    void setSize(QSize size)
    {
        if (fixedSize()) {
            window_->setFixedSize(size);
            return;
        }
        if (scroll_)
            window_->setMinimumSize(window_->minimumSize().boundedTo(size));
        window_->resize(size);
    }

    // Moves what the window holds into a scroll area that fills it.
    void wrap(QSize want)
    {
        QPointer<QWidget> focus = window_->focusWidget();
        scroll_ = new FitScrollArea(window_);
        if (auto* main = qobject_cast<QMainWindow*>(window_)) {
            QWidget* central = main->takeCentralWidget();
            scroll_->setWidget(central);
            main->setCentralWidget(scroll_);
            central->show();
        } else {
            content_ = new FitContent(window_, paintBackground_);
            contentLaidOut_ = window_->layout() != nullptr;
            if (contentLaidOut_)
                content_->setLayout(window_->layout());
            else
                content_->setMinimumSize(want);
            // The controls keep their places, stacking and tab order (they
            // stay in the same window).
            const QObjectList children = window_->children();
            for (QObject* child : children) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (!widget || widget->isWindow() || widget == scroll_ || widget == content_)
                    continue;
                const bool hidden = widget->isHidden();
                const QPoint place = widget->pos();
                widget->setParent(content_);
                widget->move(place);
                widget->setVisible(!hidden);
            }
            scroll_->setWidget(content_);
            auto* layout = new QVBoxLayout(window_);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(scroll_);
        }
        scroll_->show();
        if (focus && focus->window() == window_ && !window_->focusWidget())
            focus->setFocus();
    }

    QWidget* window_;
    std::function<void(QPainter&)> paintBackground_;
    QPointer<QWindow> watched_;
    QMetaObject::Connection areaWatch_;
    QPointer<FitScrollArea> scroll_;
    QPointer<FitContent> content_;
    QSize wanted_;                // the size the window asked for
    QSize applied_;               // the size set here, while the window is limited
    bool contentLaidOut_ = false; // the content is laid out by the window's layout
    bool fitting_ = false;
};

ScreenFitter* fitterOf(const QWidget* window)
{
    return static_cast<ScreenFitter*>(window->findChild<QObject*>(fitterName, Qt::FindDirectChildrenOnly));
}

} // namespace

void fitOnScreen(QWidget* window, std::function<void(QPainter&)> paintBackground)
{
    if (!fitterOf(window))
        new ScreenFitter(window, std::move(paintBackground));
}

QSize wantedSize(const QWidget* window)
{
    if (const ScreenFitter* fitter = fitterOf(window))
        return fitter->wanted();
    return window->size();
}

QWidget* centralContent(const QMainWindow* window)
{
    QWidget* central = window->centralWidget();
    if (auto* scroll = qobject_cast<QScrollArea*>(central); scroll && scroll->objectName() == scrollName)
        return scroll->widget();
    return central;
}

QWidget* replaceCentralContent(QMainWindow* window, QWidget* content)
{
    QWidget* old = nullptr;
    auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
    if (scroll && scroll->objectName() == scrollName) {
        old = scroll->takeWidget();
        old->setParent(window);
        scroll->setWidget(content);
    } else {
        old = window->takeCentralWidget();
        if (old)
            old->setParent(window);
        window->setCentralWidget(content);
    }
    if (old)
        old->hide();
    content->show();
    return old;
}

} // namespace core
