#pragma once
// The door's copy of one open regular file into a new one: the source's holes stay holes,
// and the copy is checked against the source's size and change time at its end, so a
// document written meanwhile never passes as copied.

namespace os {

// How a copy ended.
enum class CopyOutcome {
    Whole,    // the target holds the source as it stood throughout the copy
    Changed,  // the source was written during each of the copies tried
    Failed,   // a read or write failed
};

// Copies the regular file open as source into the empty file open as target: the ranges
// that hold data (SEEK_DATA/SEEK_HOLE), the length as the source's. A source whose size or
// change time at the end differs from the start is copied again, a few times at most.
CopyOutcome copyWholeFile(int target, int source);

}  // namespace os
