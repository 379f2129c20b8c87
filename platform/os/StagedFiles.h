#pragma once
// New files of a run staged beside their names and named together: their bytes reach the
// disk with one flush of their file system (NewFile::flushTogether) before the first of them
// takes its name, and each folder is flushed once, after the run's last rename.

#include "platform/os/NewFile.h"

#include <QString>

#include <vector>

namespace os {

class StagedFiles {
public:
    // A staged file that did not take its name: its path, how its placing ended, why (an errno).
    struct Unplaced {
        QString path;
        WriteOutcome outcome = WriteOutcome::Failed;
        int error = 0;
    };

    // Keeps file, filled and open, to take name in its folder without replacing anything;
    // path names it in reports.
    void add(NewFile file, const QString& name, const QString& path);
    // How many staged files wait for their names.
    size_t size() const { return staged_.size(); }

    // Flushes the waiting files together, then renames each to its name (never replacing),
    // its folder's flush noted in folders; none waits afterwards. The files that did not take
    // their names, in their order (every one when the flush failed), their temporary files gone.
    std::vector<Unplaced> place(FolderFlushes& folders);
    // Drops every waiting file without a name, its temporary file gone: each one Failed for
    // error (an errno), in their order.
    std::vector<Unplaced> drop(int error);

private:
    struct Staged {
        NewFile file;
        QString name;
        QString path;
    };
    std::vector<Staged> staged_;
};

}  // namespace os
