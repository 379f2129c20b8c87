#pragma once
// The folders a run has swept of the door's leftovers (OpenFolder::removeLeftovers), each
// once: a leftover is a temporary file whose writer was killed while it wrote, so one
// sweep when the run first writes into a folder clears what others left there; sweeping
// again before each placement would only list the folder again.

#include "platform/os/OpenFolder.h"

#include <set>

namespace os {

class LeftoverSweep {
public:
    // Removes the leftovers of folder unless this run swept it already.
    void sweep(const OpenFolder& folder);
    // Forgets every folder swept: the next run sweeps them again.
    void clear();

private:
    std::set<FileIdentity> swept_;
};

}  // namespace os
