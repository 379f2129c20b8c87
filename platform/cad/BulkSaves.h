#pragma once
// The saves of a run that replaces many documents one after another. Each document's bytes
// still reach the disk before its rename, which keeps either the old or the new document
// whole; the new names in the run's folders go to the disk together when the run flushes
// them (before it commits what relies on them, and at its end), instead of one folder flush
// after each rename. A document a user saves by itself keeps both flushes.

#include "platform/os/NewFile.h"

#include <QString>

namespace cad {

class BulkSaves {
public:
    BulkSaves() = default;
    BulkSaves(const BulkSaves&) = delete;
    BulkSaves& operator=(const BulkSaves&) = delete;
    // Flushes the folders still noted; a failure goes untold here, as only a run that ends
    // by a throw leaves any, and that throw is what is told.
    ~BulkSaves();

    // Where the run's placements note their folders (LockedFile::place).
    os::FolderFlushes* folders() { return &folders_; }
    // Flushes the folders noted since the last flush. Throws runtime::Error (FileAccess,
    // with source) naming the system's cause when one failed: the documents placed there
    // may lose their new names, so the run has not succeeded.
    void flush(const QString& source);

private:
    os::FolderFlushes folders_;
};

}  // namespace cad
