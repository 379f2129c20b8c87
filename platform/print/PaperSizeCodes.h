#pragma once
// The paper-size codes of the settings table (the Windows paper codes) for page sizes.

#include <QPageSize>

namespace print {

// The code of a paper size the printer defines itself (a user-defined size).
inline constexpr int kUserPaperSize = 256;

// The paper-size code of a page size: A3 8, A4 9, A5 11, … ; kUserPaperSize for a
// custom size or one without a code of its own.
int paperSizeCode(QPageSize::PageSizeId id);

}  // namespace print
