#pragma once
// What must be done before a box, a question, an input box, a chooser or a modal window
// shows: the actions of this thread's living BeforeWindow objects (a bulk run's grid made to
// show the rows still to do behind the box), then the check that no lock is held. Every ui
// calls windowAboutToShow() before it shows one.

#include <QString>

#include <functional>

namespace ui {

// Runs its action before every box, question, input box, chooser and modal window that this
// thread shows while it lives. The action neither makes nor ends a BeforeWindow.
class BeforeWindow {
public:
    explicit BeforeWindow(std::function<void()> action);
    ~BeforeWindow();
    BeforeWindow(const BeforeWindow&) = delete;
    BeforeWindow& operator=(const BeforeWindow&) = delete;

private:
    friend void windowAboutToShow(const char* kind, const QString& title, const QString& text);
    std::function<void()> action_;
};

// Runs the actions of this thread's BeforeWindow objects, the latest first, then checks that
// no lock is held (checkNoLockHeld) before the kind of window with this title and text shows.
void windowAboutToShow(const char* kind, const QString& title, const QString& text = {});

}  // namespace ui
