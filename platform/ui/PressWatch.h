#pragma once
// Tells of the user's mouse press on a widget, for controls whose click handler must know
// that the press came before any choice (the drop-down button of a list).

#include <QObject>

#include <functional>

namespace ui {

class PressWatch : public QObject {
public:
    // Watches widget, which owns the watch; onPress runs at each mouse press on it.
    PressWatch(QObject* widget, std::function<void()> onPress);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onPress_;
};

}  // namespace ui
