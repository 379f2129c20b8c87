#include "testing/programs/KillPoint.h"

#include <cstdio>
#include <cstdlib>

#include <seccomp.h>

namespace signaldriver {

void endAtTheNextRemovalInAFolder()
{
    scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ALLOW);
    // A folder's descriptor is small and not negative; AT_FDCWD (-100) reaches the kernel
    // sign-extended, far above it.
    const bool set = filter != nullptr
                     && ::seccomp_rule_add(filter, SCMP_ACT_KILL_PROCESS, SCMP_SYS(unlinkat), 1,
                                           SCMP_A0(SCMP_CMP_LT, 0x80000000u))
                            == 0
                     && ::seccomp_load(filter) == 0;
    ::seccomp_release(filter);
    if (!set) {
        std::fputs("no kill point on this system\n", stderr);
        std::_Exit(kNoKillPoint);
    }
}

}  // namespace signaldriver
