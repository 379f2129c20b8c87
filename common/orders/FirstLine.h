#pragma once
// The first line of an order protocol, read with a bound: a protocol's header is a few
// short fields, and a file from outside without a line break must not be read whole.

#include <QString>

#include <optional>

namespace orders {

// The longest first line a protocol may have, in bytes.
inline constexpr qint64 kMaxFirstLine = 64 * 1024;

// Line 1 of the file without its line end, from Windows-1252; nothing when the file cannot
// be read or the line is longer than kMaxFirstLine.
std::optional<QString> readFirstLine(const QString& path);

}  // namespace orders
