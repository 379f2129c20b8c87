#pragma once
// A full disk while the object lives: no file of this process can grow beyond a given
// size (writes beyond it fail; the signal that would end the process is ignored). Root
// ignores permissions, not this limit.

#include <sys/resource.h>

class ScopedFileSizeLimit {
public:
    // Limits every file written from now on to bytes.
    explicit ScopedFileSizeLimit(rlim_t bytes);
    // Lifts the limit again.
    ~ScopedFileSizeLimit();

    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit before_{};
};
