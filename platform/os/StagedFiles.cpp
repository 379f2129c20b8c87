/*
 * Collects filled new files and gives them their names in one go: a shared flush comes first, then
 * one rename after another, and whatever got no name is reported to the caller.
 */
#include "platform/os/StagedFiles.h"

#include <QFile>

#include <cerrno>
#include <utility>

namespace os {

void StagedFiles::add(NewFile file, const QString& name, const QString& path)
{
    staged_.push_back({std::move(file), name, path});
}

std::vector<StagedFiles::Unplaced> StagedFiles::place(FolderFlushes& folders)
{
    std::vector<Staged> waiting = std::exchange(staged_, {});
    // The pointers lead into waiting, which must not grow or move while they are in use.
    std::vector<NewFile*> files;
    for (Staged& staged : waiting)
        files.push_back(&staged.file);
    if (!NewFile::flushTogether(files)) {
        // drop() works on staged_, so the files go back there first.
        staged_ = std::move(waiting);
        return drop(errno);
    }
    std::vector<Unplaced> unplaced;
    for (Staged& staged : waiting) {
        const WriteOutcome outcome
            = staged.file.place(QFile::encodeName(staged.name), {.naming = Naming::NoReplace, .folders = &folders});
        // One refused name, for instance one already taken, does not keep the files after it from
        // being placed.
        if (outcome != WriteOutcome::Done)
            unplaced.push_back({staged.path, outcome, staged.file.error()});
    }
    return unplaced;
}

std::vector<StagedFiles::Unplaced> StagedFiles::drop(int error)
{
    std::vector<Unplaced> unplaced;
    for (Staged& staged : std::exchange(staged_, {})) {
        staged.file.drop();
        unplaced.push_back({staged.path, WriteOutcome::Failed, error});
    }
    return unplaced;
}

}  // namespace os
