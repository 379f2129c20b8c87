#include "platform/os/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace file_copy {

    // How often a source written during its copy is copied again.
    constexpr int kAttempts = 3;
    // How long a source must keep its size and change time to count as still: longer than
    // the pauses of a program saving over its file, between truncating it and writing.
    constexpr std::chrono::milliseconds kSettle{250};
    // How long one copy waits in all for its source to hold still.
    constexpr std::chrono::seconds kStillDeadline{10};
    constexpr off_t kLargestKernelCopy = off_t(1) << 30;

    bool sameVersion(const struct stat& before, const struct stat& after)
    {
        return before.st_size == after.st_size && before.st_ctim.tv_sec == after.st_ctim.tv_sec
               && before.st_ctim.tv_nsec == after.st_ctim.tv_nsec;
    }

    bool writeAllAt(int fd, const char* data, ssize_t length, off_t at)
    {
        while (length > 0) {
            const ssize_t written = ::pwrite(fd, data, size_t(length), at);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            length -= written;
            at += written;
        }
        return true;
    }

    // Copies the bytes from offset to end of source to the same place in target: with the
    // kernel's copy while it copies between the two files, else read and written. A source
    // that ends sooner ends the range (the check at the end sees that it changed).
    bool copyRange(int target, int source, off_t offset, off_t end, bool& kernel)
    {
        off_t in = offset;
        off_t out = offset;
        while (in < end) {
            if (kernel) {
                const ssize_t copied =
                    ::copy_file_range(source, &in, target, &out, size_t(std::min(end - in, kLargestKernelCopy)), 0);
                if (copied > 0)
                    continue;
                // Nothing at all from the range's start: a file the kernel will not copy
                // (read on to tell), else the source ended sooner.
                if (copied == 0 && in == offset) {
                    kernel = false;
                    continue;
                }
                if (copied == 0)
                    return true;
                if (errno == EINTR)
                    continue;
                if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
                    return false;
                kernel = false;
                continue;
            }
            char chunk[64 * 1024];
            const ssize_t got = ::pread(source, chunk, size_t(std::min<off_t>(sizeof chunk, end - in)), in);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (!writeAllAt(target, chunk, got, out))
                return false;
            in += got;
            out += got;
        }
        return true;
    }

    // Waits until source keeps its size and change time over the settle interval, status
    // being how it stood last; false when it did not hold still before deadline or when it
    // could not be looked at.
    bool waitUntilStill(int source, struct stat& status, std::chrono::steady_clock::time_point deadline)
    {
        if (::fstat(source, &status) != 0)
            return false;
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            if (now + kSettle > deadline)
                return false;
            std::this_thread::sleep_for(kSettle);
            struct stat later {};
            if (::fstat(source, &later) != 0)
                return false;
            if (sameVersion(status, later))
                return true;
            status = later;
        }
    }

    // One copy of source into the empty target, its data ranges only, before telling the
    // source's state at its start; after tells it at its end.
    CopyOutcome copyOnce(int target, int source, const struct stat& before, bool& kernel, struct stat& after)
    {
        const off_t size = before.st_size;
        off_t at = 0;
        while (at < size) {
            off_t data = ::lseek(source, at, SEEK_DATA);
            if (data < 0 && errno == ENXIO)
                break;  // only a hole is left
            if (data < 0)
                data = at;  // a file system that tells no holes: all of it is data
            if (data >= size)
                break;
            off_t hole = ::lseek(source, data, SEEK_HOLE);
            if (hole <= data || hole > size)
                hole = size;
            if (!copyRange(target, source, data, hole, kernel))
                return CopyOutcome::Failed;
            at = hole;
        }
        // The length, where the source ends in a hole (the copied ranges reach it otherwise).
        if (at < size && ::ftruncate(target, size) != 0)
            return CopyOutcome::Failed;
        if (::fstat(source, &after) != 0)
            return CopyOutcome::Failed;
        return sameVersion(before, after) ? CopyOutcome::Whole : CopyOutcome::Changed;
    }

}  // namespace file_copy

CopyOutcome copyWholeFile(int target, int source)
{
    const auto deadline = std::chrono::steady_clock::now() + file_copy::kStillDeadline;
    struct stat start {};
    if (::fstat(source, &start) != 0)
        return CopyOutcome::Failed;
    // An empty source may be one saved in place between its truncation and its first write.
    if (start.st_size == 0 && !file_copy::waitUntilStill(source, start, deadline))
        return CopyOutcome::Changed;
    bool kernel = true;
    for (int attempt = 0; attempt < file_copy::kAttempts; ++attempt) {
        struct stat still {};
        if (attempt > 0 && !file_copy::waitUntilStill(source, still, deadline))
            return CopyOutcome::Changed;
        if (attempt > 0 && ::ftruncate(target, 0) != 0)
            return CopyOutcome::Failed;
        // The first copy starts from the look above; each later one looks again.
        struct stat before = start;
        if (attempt > 0 && ::fstat(source, &before) != 0)
            return CopyOutcome::Failed;
        struct stat end {};
        const CopyOutcome outcome = file_copy::copyOnce(target, source, before, kernel, end);
        if (outcome == CopyOutcome::Whole && start.st_size > 0 && end.st_size == 0)
            return CopyOutcome::Emptied;
        if (outcome != CopyOutcome::Changed)
            return outcome;
    }
    return CopyOutcome::Changed;
}

}  // namespace os
