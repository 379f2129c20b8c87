#include "platform/os/NoReplaceRename.h"

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace os::no_replace_rename {

WriteOutcome renameAt(int fromFolder, const char* from, int toFolder, const char* to, RenameCall call)
{
    if (call(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return WriteOutcome::Done;
    const int refused = errno;
    if (refused == EEXIST)
        return WriteOutcome::Taken;
    if (refused == ENOENT)
        return WriteOutcome::Missing;
    if (refused != EINVAL && refused != ENOSYS && refused != ENOTSUP)
        return WriteOutcome::Failed;
    // A second name for the same file can only be made where the name is free.
    if (::linkat(fromFolder, from, toFolder, to, 0) != 0) {
        if (errno == EEXIST)
            return WriteOutcome::Taken;
        if (errno == ENOENT)
            return WriteOutcome::Missing;
        return errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK ? WriteOutcome::Unsupported
                                                                                         : WriteOutcome::Failed;
    }
    if (::unlinkat(fromFolder, from, 0) == 0)
        return WriteOutcome::Done;
    // The old name stays: take back the new one, so the file is not there twice.
    ::unlinkat(toFolder, to, 0);
    return WriteOutcome::Failed;
}

}  // namespace os::no_replace_rename
