// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace huebix {

namespace {

QScreen* screenOf(const QWidget* window)
{
    // A window that is not shown yet opens on its owner's screen.
    if (!window->isVisible() && window->parentWidget())
        return window->parentWidget()->window()->screen();
    if (QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget* window)
{
    if (window->isVisible() && window->windowHandle())
        return window->windowHandle()->frameMargins();
    return AssumedWindowFrame;
}

// The widgets of the window in their keyboard order, so moving them keeps it.
QList<QWidget*> focusChain(QWidget* window)
{
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (chain.contains(w))
            break;
        chain.append(w);
    }
    return chain;
}

void restoreFocusChain(const QList<QWidget*>& chain)
{
    QWidget* previous = nullptr;
    for (QWidget* w : chain) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// A scroll area that shows its contents in the window's own colours and takes no tab stop.
QScrollArea* makeScroller(QWidget* window, QWidget* contents)
{
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(window->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroller->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroller->viewport()->setBackgroundRole(window->backgroundRole());
    scroller->setWidgetResizable(false);
    scroller->setWidget(contents);
    // Whatever takes the focus comes into view: Tab does so by itself, the window's first focus,
    // an access key or a click on a label's buddy do not.
    QObject::connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget*, QWidget* now) {
        if (now && scroller->widget() && scroller->widget()->isAncestorOf(now))
            scroller->ensureWidgetVisible(now);
    });
    return scroller;
}

// The size a scroll area needs to show contents of size inner within room, scroll bars included.
QSize scrollerSize(const QWidget* window, QSize inner, QSize room)
{
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    bool across = inner.width() > room.width();
    bool down = inner.height() > room.height();
    if (across && !down)
        down = inner.height() + bar > room.height();
    if (down && !across)
        across = inner.width() + bar > room.width();
    return (inner + QSize(down ? bar : 0, across ? bar : 0)).boundedTo(room);
}

void scrollMainWindow(QMainWindow* window, QSize room)
{
    QWidget* central = window->centralWidget();
    const QSize chrome = window->size() - central->size();
    const QList<QWidget*> chain = focusChain(window);
    window->takeCentralWidget();
    QScrollArea* scroller = makeScroller(window, central);
    window->setCentralWidget(scroller);
    restoreFocusChain(chain);
    const QSize view = scrollerSize(window, central->size(), room - chrome);
    window->setFixedSize(view + chrome);
}

void scrollLaidOutWindow(QWidget* window, QSize room)
{
    const QSize inner = window->size();
    const QList<QWidget*> chain = focusChain(window);
    auto* contents = new QWidget(window);
    contents->setObjectName(window->objectName() + QStringLiteral("Contents"));
    // Widgets placed by hand beside the layout move with it.
    const auto placed = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    contents->setLayout(window->layout()); // takes the layout and the widgets it arranges
    for (QWidget* child : placed) {
        if (child != contents && child->parentWidget() == window && !child->isWindow()) {
            const QRect at = child->geometry();
            const bool shown = !child->isHidden();
            child->setParent(contents);
            child->setGeometry(at);
            child->setVisible(shown);
        }
    }
    contents->setFixedSize(inner);
    QScrollArea* scroller = makeScroller(window, contents);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    restoreFocusChain(chain);
    const QSize view = scrollerSize(window, inner, room);
    window->setFixedSize(view);
}

// A window of colour squares only: every child scales with it, to the largest size that fits.
void shrinkPlacedWindow(QWidget* window, QSize room)
{
    const QSize size = window->size();
    const double factor = std::min(double(room.width()) / size.width(), double(room.height()) / size.height());
    const auto scale = [factor](int value) { return static_cast<int>(std::floor(value * factor)); };
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        const QRect r = child->geometry();
        const int left = scale(r.left());
        const int top = scale(r.top());
        child->setGeometry(left, top, scale(r.left() + r.width()) - left, scale(r.top() + r.height()) - top);
    }
    window->setFixedSize(scale(size.width()), scale(size.height()));
}

} // namespace

QRect clientRoom(const QWidget* window)
{
    const QRect available = screenOf(window)->availableGeometry();
    return available.marginsRemoved(frameOf(window));
}

bool fitWindowToRoom(QWidget* window)
{
    const QSize room = clientRoom(window).size();
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return false;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        scrollMainWindow(main, room);
    else if (window->layout())
        scrollLaidOutWindow(window, room);
    else
        shrinkPlacedWindow(window, room);
    return true;
}

void keepWindowOnScreen(QWidget* window)
{
    const QRect available = screenOf(window)->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

} // namespace huebix
