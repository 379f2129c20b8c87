#pragma once
// The lines of an order protocol: all of them, or the first read with a bound (a
// protocol's header is a few short fields, and a file from outside without a line break
// must not be read whole for it).

#include <QString>
#include <QStringList>

#include <optional>

namespace os { class OpenFolder; }

namespace orders {

// The longest first line a protocol may have, in bytes.
inline constexpr qint64 kMaxFirstLine = 64 * 1024;

// Line 1 of the file without its line end, from Windows-1252; nothing when the file cannot
// be read or the line is longer than kMaxFirstLine.
std::optional<QString> readFirstLine(const QString& path);
// The same for the file name of an open folder of the door (never through a link).
std::optional<QString> readFirstLine(const os::OpenFolder& folder, const QString& name);

// The longest protocol or order file a reader takes, in bytes (a long order is a few hundred KiB).
inline constexpr qint64 kMaxProtocolSize = 8 * 1024 * 1024;

enum class LinesRead { Done, Unreadable, TooLong };

// Reads the lines of a Windows-1252 text file with CR LF or LF line ends into lines. TooLong
// (lines empty) for a file over kMaxProtocolSize or with a line over kMaxFirstLine bytes.
LinesRead readBoundedLines(const QString& path, QStringList& lines);
// The same for the file name of an open folder of the door (never through a link); owner
// (when given) is set to the user id of the file's owner when it was read.
LinesRead readBoundedLines(const os::OpenFolder& folder, const QString& name, QStringList& lines,
                           std::optional<quint32>* owner = nullptr);

// The lines as readBoundedLines reads them; nothing when the file cannot be read or is too long.
std::optional<QStringList> readProtocolLines(const QString& path);

}  // namespace orders
