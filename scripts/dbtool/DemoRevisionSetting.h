#pragma once
// The demo office's revision setting: the separator of a file name's revision suffix, then
// the first revision ("-A": Welle-A.par, Welle-B.par, …). The demo's sample documents are
// named with its separator, so that each file name carries the revision its row holds.

#include <QString>

namespace tools {

// The value of the setting RevTrennBez.
inline constexpr char16_t kDemoRevTrennBez[] = u"-A";

// The separator of the revision suffix.
inline QString demoRevisionSeparator()
{
    return QString::fromUtf16(kDemoRevTrennBez, 1);
}

}  // namespace tools
