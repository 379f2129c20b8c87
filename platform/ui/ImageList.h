#pragma once
// An image list: pictures addressed by index from 1. Pictures are icons of the desktop
// theme, with one of Qt's standard icons where the theme has none.

#include <QIcon>
#include <QList>
#include <QString>
#include <QStyle>

namespace ui {

// The theme's icon of that name, else the style's standard icon.
QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback);

class ImageList {
public:
    // Appends a picture; returns its index.
    int add(const QIcon& icon)
    {
        icons_.append(icon);
        return static_cast<int>(icons_.size());
    }
    // The picture at index (from 1); a null icon outside the list.
    QIcon icon(int index) const { return icons_.value(index - 1); }
    // Number of pictures.
    int count() const { return static_cast<int>(icons_.size()); }

private:
    QList<QIcon> icons_;
};

}  // namespace ui
