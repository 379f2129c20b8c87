#pragma once
// A folder a run places its outputs in (a copy run's order folder, the folder beside a
// drawing that an offline row writes to): opened once through the door by the run's own rule,
// every placement going through that descriptor, never through the path again. Before each
// placement the folder is reached once more by the same rule: one moved away, removed, or
// with a link or another folder put under its name since takes nothing more, so that what a
// run places lies where the run names it, or the placement fails.

#include "platform/os/OpenFolder.h"

#include <QString>

#include <functional>

namespace os {

class OutputFolder {
public:
    // Opens the folder now with open, which opens it again at each look whether it stands.
    explicit OutputFolder(std::function<OpenFolder()> open);
    // The folder opened already as opened, which open opens again at each look.
    OutputFolder(OpenFolder opened, std::function<OpenFolder()> open);
    // The folder at path, opened as a root the caller trusts (OpenFolder::openRoot).
    static OutputFolder atRoot(const QString& path);

    // The folder as it was opened at the start.
    const OpenFolder& folder() const { return folder_; }
    // Whether the folder opened at the start is the one (device and inode) its rule reaches
    // now; false otherwise, errno telling why: the folder's own error when it was never open
    // or cannot be reached now, ENOENT when another folder stands there.
    bool stands() const;

private:
    std::function<OpenFolder()> open_;
    OpenFolder folder_;
};

}  // namespace os
