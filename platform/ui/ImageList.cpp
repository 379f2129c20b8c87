/*
 * Fetches the style's standard icon on every call, since fromTheme() takes its fallback
 * ready-made.
 */
#include "platform/ui/ImageList.h"

#include <QApplication>

namespace ui {

QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

}  // namespace ui
