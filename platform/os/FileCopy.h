#pragma once
// The door's copy of one open regular file into a new one: the source's holes stay holes,
// and the copy is checked against the source's size and change time at its end, so a
// document written meanwhile never passes as copied; a try that saw it change waits until
// it holds still before the next.

namespace os {

// How a copy ended.
enum class CopyOutcome {
    Whole,    // the target holds the source as it stood throughout the copy
    Changed,  // the source was written during each of the copies tried, or never held still
    Emptied,  // the source, not empty when the copy began, was empty at its end (a save in place)
    Failed,   // a read or write failed
};

// Copies the regular file open as source into the empty file open as target: the ranges
// that hold data (SEEK_DATA/SEEK_HOLE), the length as the source's. A source whose size or
// change time at the end differs from the start is copied again, a few times at most, each
// time once it held still (its size and change time the same over a short interval; one
// deadline for all waits). An empty source is copied once it held still too.
CopyOutcome copyWholeFile(int target, int source);

}  // namespace os
