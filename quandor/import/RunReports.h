#pragma once
// How Quandor's bulk runs report to the user: the event mode's rule for boxes, boxes that
// wait while the rows of the file in work are open, and the failure handling of a step.

#include "platform/ui/Ui.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

struct EventLog;
namespace runtime { class Error; }

namespace dbimport {

// True when the event mode shows the boxes of the runs: every mode below 2.
bool ShowsBoxes(const EventLog& log);

// Shows box and hands the button pressed to answered. While boxes are deferred the box
// waits until ShowDeferredBoxes; while the file in work is written again a box it showed
// already is passed over (answered is not called).
void ShowRunBox(EventLog& log, const ui::Box& box, std::function<void(ui::Answer)> answered = {});
// Shows the boxes deferred for the file in work, in order, until one asks the run to
// pause; forgets them all.
void ShowDeferredBoxes(EventLog& log);
// Runs step, which writes one file's rows in a transaction of its own, with its boxes
// deferred, and shows them once step has returned or thrown (unless an outer step defers
// them still). Returns step's result.
bool ShowBoxesAfter(EventLog& log, const std::function<bool()>& step);

// When a step's warning box shows; None where the step shows a box of its own wording.
enum class WarningBox { ByEventMode, Always, None };
// The failure handling of a step of a run: shows the warning box titled title with text (see WarningBox), writes text and
// an empty line into the protocol, then shows the module's error box with error, if any.
void ReportStepFailure(EventLog& log, const QString& title, const QString& text,
                       const std::optional<runtime::Error>& error, WarningBox when = WarningBox::ByEventMode);
// The error of caught as the module's error box shows it.
runtime::Error errorOfStep(const EventLog& log, const std::exception& caught);

}  // namespace dbimport
