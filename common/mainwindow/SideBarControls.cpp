/*
 * Turns mouse events on the side bar's parts into signals and builds the window layout that holds
 * the bar. Pictures and captions accept the moves they report, so these do not travel up to the
 * panel behind them, and the panel hears the moves over its own background.
 */
#include "common/mainwindow/SideBarControls.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

SideBarPanel::SideBarPanel(QWidget* parent) : QFrame(parent)
{
    // Without tracking Qt sends move events only while a button is held, so plain hovering would
    // go unreported.
    setMouseTracking(true);
}

void SideBarPanel::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved();
    QFrame::mouseMoveEvent(event);
}

SideBarImage::SideBarImage(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setLook(false, SpecialEffect::Flat);
}

void SideBarImage::setLook(bool border, SpecialEffect effect)
{
    border_ = border;
    effect_ = effect;
    switch (effect) {
    case SpecialEffect::Flat:
        setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        break;
    case SpecialEffect::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case SpecialEffect::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(border ? 2 : 1);
}

void SideBarImage::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved();
    event->accept();
}

void SideBarImage::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mousePressed();
    event->accept();
}

void SideBarImage::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT mouseReleased();
    event->accept();
}

SideBarLabel::SideBarLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
}

void SideBarLabel::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved();
    event->accept();
}

void SideBarLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget where the button went down, even after the pointer has
    // left it; such a release is no click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    event->accept();
}

namespace mainwindow {

void layOutWithSideBar(QMainWindow& window, QWidget* sideBar, QWidget* client, QWidget* statusBar)
{
    auto* central = new QWidget;
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(sideBar);
    columns->addWidget(client, 1);
    rows->addLayout(columns, 1);
    rows->addWidget(statusBar);
    window.setCentralWidget(central);
}

}  // namespace mainwindow
