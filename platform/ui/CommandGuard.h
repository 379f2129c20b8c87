#pragma once
// Keeps a command from being taken again while it runs. A click that reaches the command
// during its run (through an event loop that a box, a progress poll or a hand-over turns)
// is refused, and the input that waited while it ran (the second click of a double click,
// held back by the busy program) is dropped when the run ends, so that it never starts the
// command a second time. A run that ends at once (a mail client that takes the mail and
// returns) leaves the second click of a double click still to come: a click within the
// desktop's double-click interval after a run's end is refused too.

#include <QtGlobal>

#include <functional>
#include <optional>

class QAbstractButton;
class QObject;

namespace ui {

class CommandGuard {
public:
    // Runs command unless a run of this guard is under way or the last one ended within a
    // double-click interval; then drops the input that came during the run. True when
    // command ran.
    bool run(const std::function<void()>& command);
    // True while a run of this guard is under way.
    bool running() const { return running_; }

private:
    bool running_ = false;
    std::optional<qint64> endedAtMs_;  // the monotonic clock at the last run's end
};

// Runs command at each click of button through a guard of its own, for as long as context
// (the owner of what command acts on) lives.
void connectCommand(QAbstractButton& button, QObject& context, std::function<void()> command);

// Processes the events that wait and drops the user input among them.
void dropWaitingInput();

}  // namespace ui
