#pragma once
// The demo office's revision setting is the start rows' one. The demo's sample documents are
// named with its separator, so that each file name carries the revision its row holds.

#include "common/settings/StartRows.h"

#include <QString>

namespace tools {

// The separator of the revision suffix.
inline QString demoRevisionSeparator()
{
    return QString::fromUtf16(settings::kStartRevTrennBez, 1);
}

}  // namespace tools
