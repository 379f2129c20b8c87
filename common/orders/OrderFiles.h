#pragma once
// The order files the programs hand to each other: the user order folder, unique order
// names, releasing a checked order, status rewrites and the zip name of a mail order.
// Files are Windows-1252 with CR LF; readers accept LF too.

#include "common/records/FileDates.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace os {
class AnsiTextWriter;
class OpenFolder;
}  // namespace os

namespace orders {

struct OrderContext;

inline constexpr QChar kStatusOpen = QLatin1Char('0');
inline constexpr QChar kStatusDone = QLatin1Char('1');
inline constexpr QChar kStatusFaulty = QLatin1Char('9');

// The status-change line of an order set done, before its date and time: Quandor's done
// stamp and the order managers' "Erledigt".
inline const QString kDoneStatusText = QStringLiteral("Statusänderung auf 'Erledigt' am: ");

// The order directory opened to make folders or files in it, judged as it is now; throws
// runtime::Error (76) naming it when it is no folder, or when the database marks it and its
// mark is missing (settings/OrderDirectoryMark.h: a share that is away).
os::OpenFolder OpenOrderDirectoryToWrite(const OrderContext& context);

// <OrderDirectory>/<computer>/<user>, created computer level first below the order directory,
// which must exist (it is never made) and bear its mark where it is marked; asks once for the
// local folder when OrderDirectory is empty. Empty, after its failure boxes, when the user
// declines, the order directory is missing or lacks its mark, or a folder cannot be made.
QString GetUserOrderDirectory(OrderContext& context);

// The file-name part of the order file's first "||" line; empty when it has none or the
// file cannot be read (then with a warning).
QString ZipFileNameOfOrder(OrderContext& context, const QString& path);

// path without its fourth character when that is a backslash (a drive root joined with one).
QString FixDriveBackslash(const QString& path);

// A protocol just created for a new order.
struct NewOrder {
    QString OrderNo;                           // prefix + twelve-digit stamp
    QString protocolPath;                      // <folder>/<OrderNo>.txt
    records::TimeStampParts TimeStampParts;    // the parts of the stamp in the name
};

// Creates <folder>/<prefix><stamp>.txt exclusively and leaves it open in file, folder reached
// from orderDirectory without a link. The stamp is now, or the next second at which neither
// that protocol nor the released copy <releasedFolder>/<name>.<releasedExtension> exists (no
// copy looked for when releasedFolder is empty), nor <folder>/<name>.<besideExtension> when
// that is given. Nothing (errno telling why) when the folder cannot take the file.
std::optional<NewOrder> CreateOrderProtocol(os::AnsiTextWriter& file, const QString& orderDirectory,
                                            const QString& folder, const QString& prefix,
                                            const QString& releasedFolder = {},
                                            const QString& releasedExtension = {},
                                            const QString& besideExtension = {});

// A released order: its protocol and its released copy, named by the same order number.
struct ReleasedOrder {
    QString protocolPath;
    QString releasedPath;
};

// Copies the finished protocol byte for byte to releasedPath (same order number): written
// under a temporary name that no reader's pattern matches, then renamed to releasedPath
// without ever replacing a file there. When that name is taken (another user's order of the
// same second), the next free second is taken for the copy and its protocol together: both
// files are named by it, their texts stay. A statusDigit given replaces the copy's status
// digit (the last character of line 1). The paths as released; nothing when that failed
// (errno telling why; 0 where the protocol's text, not the system, is at fault).
std::optional<ReleasedOrder> ReleaseOrderCopy(const QString& protocolPath, const QString& releasedPath,
                                              QChar statusDigit = QChar());
// Releases the outside plot program's list (one full path per line) for the protocol the same
// way; nothing when a path cannot be held by a line of it (errno 0) or the release failed.
std::optional<ReleasedOrder> WriteSepFile(const QString& protocolPath, const QString& releasedPath,
                                          const QStringList& drawings);
// Deletes a declined protocol; when that fails says so in the box "Löschen der Textdatei".
bool DeleteOrderProtocol(OrderContext& context, const QString& protocolPath);

// Status-change lines for done, reset to open, and the two mail hand-overs.
QStringList DoneStatusLines(const QDateTime& when);
QStringList OpenStatusLines(const QDateTime& when);
QStringList MailStatusLines(const QDateTime& when);
QStringList MailReleasedStatusLines(const QString& releasedPath, const QDateTime& when);
// A faulty row of an order removed as faulty: its error message and its path.
struct FaultyRow {
    QString message;
    QString path;
};
QStringList FaultyStatusLines(const QString& reason, const QList<FaultyRow>& rows, const QDateTime& when);

// Sets the last character of line 1 to digit (a null digit keeps it) and appends an empty
// line and lines, through a temporary file renamed over the protocol; false (the old file
// whole) on any failure, errno telling why (0 for a protocol without a first line or a line
// that Windows-1252 cannot hold).
bool RewriteOrderStatus(const QString& path, QChar digit, const QStringList& lines);
// The same for the protocol name of an open folder of the door.
bool RewriteOrderStatus(const os::OpenFolder& folder, const QString& name, QChar digit, const QStringList& lines);

}  // namespace orders
