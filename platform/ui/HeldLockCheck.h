#pragma once
// No box, question, input box, chooser or modal window while this process holds a write
// transaction, a savepoint or a read snapshot: other users could not write, or commit,
// while it waits for the user. Every ui checks before it shows one, through
// windowAboutToShow (platform/ui/BeforeWindow.h). In the programs a
// violation is one line on the warning output; test programs make it a test failure.

#include <QString>

#include <functional>

namespace ui {

// Receives the description of a violation ("box "Titel" / "Text" shown while ...").
using HeldLockReporter = std::function<void(const QString& problem)>;

// Checks that nothing is held before the kind of window ("box", "input box", ...) with
// this title and text is shown; reports a violation to the reporter. One counter read
// when nothing is held.
void checkNoLockHeld(const char* kind, const QString& title, const QString& text = {});

// Replaces the reporter of this process (an empty one restores the warning line) and
// returns the one it replaced.
HeldLockReporter setHeldLockReporter(HeldLockReporter reporter);

}  // namespace ui
