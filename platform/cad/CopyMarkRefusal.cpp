// Stands in for the C library's fcntl in the test program: locks go to the real call,
// except the refused ones. Kept out of unity batches, since it defines the C library's
// own names.

#include "platform/cad/CopyMarkRefusal.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

std::atomic<bool> refusing{false};
std::atomic<int> refused{0};

constexpr off_t kCopyMark = off_t(1) << 62;

using Fcntl = int (*)(int, int, ...);

Fcntl realFcntl()
{
    static const Fcntl real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl64"));
    return real;
}

int lockOrRefuse(int fd, int cmd, void* argument)
{
    if (refusing && cmd == F_OFD_SETLK) {
        const auto* lock = static_cast<const struct flock*>(argument);
        if (lock->l_type == F_RDLCK && lock->l_start == kCopyMark && lock->l_len == 1) {
            ++refused;
            errno = ENOLCK;
            return -1;
        }
    }
    return realFcntl()(fd, cmd, argument);
}

}  // namespace

// The C library's two names of the call (the second under 64-bit file offsets). Like the C
// library, the third argument is taken as a pointer whatever the command.
extern "C" int refusingFcntl(int fd, int cmd, ...) __asm__("fcntl");
extern "C" int refusingFcntl64(int fd, int cmd, ...) __asm__("fcntl64") __attribute__((alias("fcntl")));

extern "C" int refusingFcntl(int fd, int cmd, ...)
{
    va_list arguments;
    va_start(arguments, cmd);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return lockOrRefuse(fd, cmd, argument);
}

namespace cad {

CopyMarkRefusal::CopyMarkRefusal()
{
    refused = 0;
    refusing = true;
}

CopyMarkRefusal::~CopyMarkRefusal()
{
    refusing = false;
}

int CopyMarkRefusal::refusals() const
{
    return refused;
}

}  // namespace cad
