#pragma once
// The notices to a user about to open, show, delete or change a file that others have
// open: in work (with the offer to be told when it is free) or in the finder's viewer.

#include <QString>

#include <cstdint>

struct BrenvikState;

namespace workflow {

// What MessageUserWork is asked to do, and what the user answered.
enum class WorkNotice : int16_t {
    Show = 0,          // the viewer cannot show the file
    QueryOnly = 1,     // only find out whether another user or computer has it; ask nothing
    Opening = 3,       // the file is being opened; it opens read-only
    ActingOnFile = 4,  // deleting or replacing the file; the user's own work row is no obstacle
    Watched = 8,       // Yes: the file went onto WatchListInWork
    NotWatched = 9,    // No, or Yes without a watch interval
    Cancelled = 10,    // Cancel
};

// True when the file is to be treated as in work. Exact twins of a work row (same user,
// computer and path) are removed with a warning. One row of the user's own is told (or
// passed over when acting on the file); rows of others are told with the question
// whether to watch the file, whose answer comes back in mode. Failures are reported.
bool MessageUserWork(BrenvikState& state, WorkNotice& mode, const QString& filename);

// True when other users have the file open in the finder's viewer and there is no work
// row; DocumentUsersText then names them.
bool MessageUserReview(BrenvikState& state, const QString& filename);

}  // namespace workflow
