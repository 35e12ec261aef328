#include "ui/toolkit/laid_out_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace ui {
namespace {

// The frame the window manager puts round the window: the real one once the window is shown, before that
// a title bar and borders as wide as the style's (the real one is applied when the window is framed).
QMargins FrameOf(const QWidget &window)
{
    if (const QWindow *native = window.windowHandle(); native && native->isVisible())
        return native->frameMargins();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {border, title + border, border, border};
}

} // namespace

LaidOutWindow::LaidOutWindow(const WindowDesign &design) : Window(design)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
}

void LaidOutWindow::setContents(QLayout *layout, QSize preferred)
{
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(layout);
    adoptLaidOutControls();
    layout->activate();
    resize(preferred.isValid() ? preferred.expandedTo(minimumSize()) : sizeHint());
    fitOnScreen();
}

void LaidOutWindow::fitOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(*this);
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    const QSize size = this->size().boundedTo(room).expandedTo(minimumSize());
    // The client area's place: the frame within the area, its top left corner first where it cannot be.
    const QRect wanted = geometry();
    const int left = std::max(std::min(wanted.left(), area.right() + 1 - frame.right() - size.width()),
                              area.left() + frame.left());
    const int top = std::max(std::min(wanted.top(), area.bottom() + 1 - frame.bottom() - size.height()),
                             area.top() + frame.top());
    setGeometry(QRect(QPoint(left, top), size));
}

bool LaidOutWindow::event(QEvent *event)
{
    // The frame is known once the window manager has shown and exposed the window: placed again with it.
    if (!framed_ && event->type() == QEvent::Show && windowHandle())
        windowHandle()->installEventFilter(this);
    return Window::event(event);
}

bool LaidOutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!framed_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        framed_ = true;
        windowHandle()->removeEventFilter(this);
        fitOnScreen();
    }
    return Window::eventFilter(watched, event);
}

QGridLayout *LaidOutWindow::scrolledGrid(QScrollArea *&scroll)
{
    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("przewijanie"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inside = new QWidget(scroll);
    inside->setObjectName(QStringLiteral("zawartosc"));
    auto *grid = new QGridLayout(inside);
    grid->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(inside);
    return grid;
}

} // namespace ui
