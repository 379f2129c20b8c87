#pragma once
// For tests: code run on a thread for which the kernel offers no openat2, as under a sandbox
// that hides it, so that the door's walk without it is taken.

#include <functional>

namespace filecalls {

// Runs body on a new thread whose openat2 fails with ENOSYS, and waits for it; false, body
// not run, where no seccomp filter can be loaded here.
bool runWithoutOpenat2(const std::function<void()>& body);

}  // namespace filecalls
