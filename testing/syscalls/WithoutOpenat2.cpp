#include "testing/syscalls/WithoutOpenat2.h"

#include <seccomp.h>

#include <thread>

namespace filecalls {

bool runWithoutOpenat2(const std::function<void()>& body)
{
    bool hidden = false;
    std::thread([&] {
        // A filter loaded here binds this thread alone (and threads it starts).
        scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ALLOW);
        hidden = filter != nullptr && ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(openat2), 0) == 0
                 && ::seccomp_load(filter) == 0;
        ::seccomp_release(filter);
        if (hidden)
            body();
    }).join();
    return hidden;
}

}  // namespace filecalls
