#pragma once
// Where the main window opens: at its stored position while the user can
// still take hold of its title bar there, else in the middle of the primary
// screen. A stored position outlives the screens it was taken on (a monitor
// unplugged, a smaller resolution).
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QScreen>

#include <algorithm>

namespace placement {

// The part of the title bar that must lie on one screen: a strip this tall
// across the top of the frame, and at least this much of it, so that a drag
// can start there.
inline constexpr int kTitleBarHeight = 24;
inline constexpr int kGripWidth = 48;
inline constexpr int kGripHeight = 12;

// stored: the frame's top-left corner as stored; frame: the frame's size;
// screens: every screen's available geometry; primary: the primary screen's.
inline QPoint windowPosition(QPoint stored, QSize frame, const QList<QRect>& screens, const QRect& primary)
{
    const QRect titleBar(stored, QSize(frame.width(), kTitleBarHeight));
    for (const QRect& screen : screens) {
        const QRect grip = titleBar & screen;
        if (grip.width() >= std::min(kGripWidth, frame.width()) && grip.height() >= kGripHeight)
            return stored;
    }
    if (primary.isEmpty())
        return stored; // no screen to judge by
    // A window larger than the screen keeps its top-left corner on it, so the
    // title bar and the menu stay within reach.
    return primary.topLeft()
        + QPoint(std::max(0, (primary.width() - frame.width()) / 2), std::max(0, (primary.height() - frame.height()) / 2));
}

// windowPosition() against the screens the application has now.
inline QPoint onScreenPosition(QPoint stored, QSize frame)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return windowPosition(stored, frame, screens, primary ? primary->availableGeometry() : QRect());
}

} // namespace placement
