#pragma once
// How long a zip archive's password may be for the recipients' extractor to open it.

#include <QtGlobal>

namespace office {

// The longest password, in bytes of UTF-8, whose AES-256 archive 7-Zip still opens.
constexpr qsizetype kMaxZipPasswordBytes = 99;

}  // namespace office
