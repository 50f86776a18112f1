#include "mainwindow/windowplacement.h"

#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <optional>

namespace {

// The frame a window manager adds, before the window has one.
QMargins estimatedFrame(const QWidget *window)
{
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {border, title + border, border, border};
}

// The frame the window manager told, once the window shows; none before.
std::optional<QMargins> toldFrame(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!window->isVisible() || frame.isNull())
        return std::nullopt;
    return frame;
}

void place(QWidget *window, const QSize &inner, const std::optional<QMargins> &told)
{
    const QMargins frame = told.value_or(estimatedFrame(window));
    const QRect available = window->screen()->availableGeometry();
    const QSize size =
        inner.boundedTo(available.size().shrunkBy(frame)).expandedTo(window->minimumSize());
    const QSize outer = size.grownBy(frame);
    const QPoint outerTopLeft(available.left() + (available.width() - outer.width()) / 2,
                              available.top() + (available.height() - outer.height()) / 2);
    if (told) {
        window->resize(size);
        window->move(outerTopLeft);
        return;
    }
    // Placed by the inside: a window manager that tells its frame later
    // (openbox under X11) then adds it around the window, not above the
    // screen's top edge, where the title bar could not be reached.
    window->setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), size));
}

} // namespace

namespace WindowPlacement {

void fitAndCentre(QWidget *window, const QSize &preferred)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    place(window, preferred, toldFrame(window));
}

} // namespace WindowPlacement
