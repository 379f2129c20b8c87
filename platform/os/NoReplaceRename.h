#pragma once
// The door's rename that never replaces, on directory descriptors, with the system call
// as a parameter so that a test can play a file system that refuses it.

#include "platform/os/OpenFolder.h"

namespace os::no_replace_rename {

// The shape of renameat2(2).
using RenameCall = int (*)(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);

// Renames from to to with RENAME_NOREPLACE through call; where the file system refuses
// that flag (EINVAL, ENOSYS, ENOTSUP), links to the new name and unlinks the old one;
// where hard links are refused too, Unsupported, with nothing changed.
WriteOutcome renameAt(int fromFolder, const char* from, int toFolder, const char* to, RenameCall call);

}  // namespace os::no_replace_rename
