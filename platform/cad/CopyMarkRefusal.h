#pragma once
// For tests: the file system of a server that does not split a held lock range. While a
// CopyMarkRefusal lives, every shared lock on the single copy-mark byte is refused with
// ENOLCK, as such a server refuses the split of a writer's whole-file lock.

namespace cad {

class CopyMarkRefusal {
public:
    CopyMarkRefusal();
    ~CopyMarkRefusal();
    CopyMarkRefusal(const CopyMarkRefusal&) = delete;
    CopyMarkRefusal& operator=(const CopyMarkRefusal&) = delete;

    // How many copy-mark locks were refused since it began.
    int refusals() const;
};

}  // namespace cad
