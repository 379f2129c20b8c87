#pragma once
// The finder's notices about files that others have open: in work (with the offer to be
// told when the work has ended) or in review, and the message dialog of a forward.

#include <QString>

#include <cstdint>

class QTimer;
class QWidget;
struct TormidaState;

namespace workflow {

// What the in-use notices are asked to do, and what the user answered.
namespace notice {
inline constexpr int16_t Opening = 0;    // the CAD system opened the file read-only
inline constexpr int16_t QueryOnly = 1;  // only find out; no box, nothing written or deleted
inline constexpr int16_t Deleting = 2;   // the file is to be deleted
inline constexpr int16_t ListOwn = 3;    // the review text lists the caller's own rows too
inline constexpr int16_t Watched = 7;    // Yes: the file went onto WatchListInWork
inline constexpr int16_t NotWatched = 8;  // No, Yes without a watch interval, or a row that vanished
inline constexpr int16_t Cancelled = 9;  // Cancel
}  // namespace notice

// True when the file has an in-work row (always false while check-in/out is off). Tells
// the user who holds the file and offers to watch it; the answer comes back in mode.
// Later exact twins (same user, computer and path) of a row are deleted. Without a row
// and while usersButtonEnabled, the user is told the work has ended meanwhile (mode 8).
// A failure is reported; the result is then what was known.
bool MessageUserWork(TormidaState& state, int16_t& mode, const QString& path, bool usersButtonEnabled);

// True when the file is in no one's work and has review rows that count (others' rows,
// in mode 3 also the caller's own); ReviewNoticeText then holds the notice. Shows only
// the box of a vanished row (while usersButtonEnabled) and its failures.
bool MessageUserReview(TormidaState& state, int16_t mode, const QString& path, bool usersButtonEnabled);

// Shows the message dialog for forwarding the selected document to recipient, its comment
// preloaded with the comments of a message to this user for the file; true when the user
// confirmed it. A failure is reported and gives false.
bool NoticeForRecipient(TormidaState& state, const QString& recipient);

// Forwards the selected document to recipient (the click of a user label of the forward
// panel, once the panel is closed): nothing without a selected file; a file in work is
// forwarded only after Yes; the workflow timer rests while the dialog is open and runs
// again while WriteDbInterval is above 0; a confirmed dialog registers the forward (91).
void ForwardToUser(TormidaState& state, const QString& recipient, QTimer& timerWorkflow, QWidget* browserWindow);

}  // namespace workflow
