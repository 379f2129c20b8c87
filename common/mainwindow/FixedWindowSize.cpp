/*
 * Holds a window at one size by fixing its size and undoing maximised or full-screen states as
 * they are reported. The filter object is a child of the window and is deleted with it.
 */
#include "common/mainwindow/FixedWindowSize.h"

#include "platform/ui/Twips.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mainwindow {

FixedWindowSize::FixedWindowSize(QWidget& window, int widthTwips, int heightTwips)
    : QObject(&window), window_(window), size_(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips))
{
    window_.setFixedSize(size_);
    window_.installEventFilter(this);
}

void FixedWindowSize::restore()
{
    // A minimised window is left alone, or it could not stay minimised.
    if (window_.isMinimized())
        return;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window_.setWindowState(Qt::WindowNoState);
    window_.setFixedSize(size_);
}

bool FixedWindowSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange)
        restore();
    // False lets the window handle the event itself as well.
    return false;
}

void FixMainWindowSize(QWidget& window, int widthTwips, int heightTwips, const QWidget& statusBar)
{
    const int width = std::max(widthTwips, ui::pixelsToTwips(statusBar.sizeHint().width()));
    new FixedWindowSize(window, width, heightTwips);
    // Centred after the size is fixed, because rect() must already have the final size.
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace mainwindow
