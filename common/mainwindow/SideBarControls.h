#pragma once
// The side bar's parts: the bar itself, which reports the mouse moving over its
// background, and its item pictures, which take a border and a flat, raised or sunken
// look and report the mouse moving, pressing and releasing over them.

#include <QFrame>
#include <QLabel>

class QMainWindow;

class SideBarPanel : public QFrame {
    Q_OBJECT

public:
    explicit SideBarPanel(QWidget* parent = nullptr);

Q_SIGNALS:
    // The mouse moved over the bar's background.
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

enum class SpecialEffect { Flat, Raised, Sunken };

class SideBarImage : public QLabel {
    Q_OBJECT

public:
    explicit SideBarImage(QWidget* parent = nullptr);

    // Sets the border (single line or none) and the special effect.
    void setLook(bool border, SpecialEffect effect);
    // The current special effect.
    SpecialEffect effect() const { return effect_; }
    // True while the picture has its single-line border.
    bool hasBorder() const { return border_; }

Q_SIGNALS:
    void mouseMoved();
    void mousePressed();
    void mouseReleased();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool border_ = false;
    SpecialEffect effect_ = SpecialEffect::Flat;
};

// A caption of the side bar: reports the mouse moving over it and its click.
class SideBarLabel : public QLabel {
    Q_OBJECT

public:
    SideBarLabel(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

namespace mainwindow {

// Lays out a main window with a side bar: sideBar left of client, which takes the room
// left, and statusBar along the bottom.
void layOutWithSideBar(QMainWindow& window, QWidget* sideBar, QWidget* client, QWidget* statusBar);

}  // namespace mainwindow
