/*
 * Lowers the process's soft RLIMIT_FSIZE and puts the saved limits back on destruction.
 */
#include "testing/core/ScopedFileSizeLimit.h"

#include <csignal>

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    // The hard limit stays, so raising the soft one again needs no privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &before_);
}
