#pragma once
// The fixed size of the suite's main windows: they can be minimised, but neither resized
// nor maximised; a maximised window returns at once to its normal state and fixed size.

#include <QObject>
#include <QSize>

class QWidget;

namespace mainwindow {

class FixedWindowSize : public QObject {
    Q_OBJECT

public:
    // Gives window its fixed size in twips and keeps it.
    FixedWindowSize(QWidget& window, int widthTwips, int heightTwips);

    // Restores the normal state and the fixed size, unless the window is minimised.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QSize size_;
};

// Fixes a main window at heightTwips and widthTwips, wider where statusBar needs the room
// to show its panels whole, and centres it on its screen.
void FixMainWindowSize(QWidget& window, int widthTwips, int heightTwips, const QWidget& statusBar);

}  // namespace mainwindow
