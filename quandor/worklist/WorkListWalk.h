#pragma once
// A bulk run's walk down the work list from its top. A row the run has finished is marked
// done and stays listed until the done rows leave the list together, in one step that tells
// the grid once: when the walk's interval has passed since the last removal, just before any
// box, question or other window shows while the walk lives, and when the walk ends. So a
// finished row costs the same however long the list is, and the grid behind a box shows
// exactly the rows not yet done, the current one first. Rows appended during the walk are
// walked in their turn.

#include "platform/ui/BeforeWindow.h"

#include <QElapsedTimer>

#include <chrono>
#include <memory>

namespace db { class Recordset; }

namespace worklist {

// The longest the grid shows rows already done while no box shows.
inline constexpr std::chrono::milliseconds kRemovalInterval{50};

class WorkListWalk {
public:
    // A walk from the top of list whose done rows leave it at least interval apart, or
    // before a window shows.
    explicit WorkListWalk(std::shared_ptr<db::Recordset> list, std::chrono::milliseconds interval = kRemovalInterval);
    // The done rows leave the list.
    ~WorkListWalk();
    WorkListWalk(const WorkListWalk&) = delete;
    WorkListWalk& operator=(const WorkListWalk&) = delete;

    // Makes the first row not done current and returns true; false when every row is done.
    bool next();
    // Marks the row made current by next() as done.
    void done();
    // The rows not done.
    int rowsLeft() const;
    // Takes the done rows out of the list now; the current row, not done, stays current.
    void removeDone();

private:
    // removeDone() where nobody can be told of a failure.
    void removeDoneQuietly() noexcept;

    std::shared_ptr<db::Recordset> list_;
    std::chrono::milliseconds interval_;
    int done_ = 0;  // the rows at the list's top that are done
    QElapsedTimer sinceRemoval_;
    ui::BeforeWindow beforeWindow_;
};

}  // namespace worklist
