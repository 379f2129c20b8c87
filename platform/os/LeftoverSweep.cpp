#include "platform/os/LeftoverSweep.h"

#include <sys/stat.h>

namespace os {

void LeftoverSweep::sweep(const OpenFolder& folder)
{
    struct stat status {};
    // A folder that cannot be told apart is swept every time.
    if (::fstat(folder.fd(), &status) != 0) {
        folder.removeLeftovers();
        return;
    }
    if (swept_.insert({quint64(status.st_dev), quint64(status.st_ino)}).second)
        folder.removeLeftovers();
}

void LeftoverSweep::clear()
{
    swept_.clear();
}

}  // namespace os
