#pragma once
// The lines of an order protocol: all of them, or the first read with a bound (a
// protocol's header is a few short fields, and a file from outside without a line break
// must not be read whole for it).

#include <QString>
#include <QStringList>

#include <optional>

namespace orders {

// The longest first line a protocol may have, in bytes.
inline constexpr qint64 kMaxFirstLine = 64 * 1024;

// Line 1 of the file without its line end, from Windows-1252; nothing when the file cannot
// be read or the line is longer than kMaxFirstLine.
std::optional<QString> readFirstLine(const QString& path);

// The lines of a Windows-1252 text file with CR LF or LF line ends; nothing when it cannot be read.
std::optional<QStringList> readProtocolLines(const QString& path);

}  // namespace orders
