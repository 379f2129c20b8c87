#pragma once
// Reading the protocols of copy and dispatch orders as the orders tab needs them: the
// lines, the header's status digit, the stamp in the name, the order's kind and its
// documents with the main assembly.

#include "common/orders/DocumentLine.h"
#include "common/orders/FirstLine.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace orderoverview {

// The lines of a protocol, read as every program reads order files.
using orders::readProtocolLines;
// The lines of the protocol at path, read as readProtocolLines reads them, with the user id
// of the file's owner (the order's author); nothing when the file cannot be read or is too long.
struct ProtocolRead {
    QStringList lines;
    std::optional<quint32> owner;
};
std::optional<ProtocolRead> readProtocolWithOwner(const QString& path);
// Line 1 of the file; nothing when the file cannot be read, is empty or its first line is
// longer than a header can be.
std::optional<QString> readHeaderLine(const QString& path);
// The header's status by its last character: 1 for "1", 0 for "0" or a non-digit,
// nothing for any other digit.
std::optional<int> headerStatus(const QString& header);
// The stamp yymmddhhmmss in front of the last four characters of name (year 2000 + yy);
// a null date when there is no valid stamp.
QDateTime stampOfFileName(const QString& name);
// "dd.mm.yy  hh:mm:ss" from the last twelve characters of an order name; empty when they
// are no valid stamp.
QString orderDateText(const QString& orderName);
// True for names of copy ("KOPIES") and dispatch ("VERSAND") protocols, ignoring case.
bool isCopyOrDispatchName(const QString& name);
// True when the order name begins "VERSANDS" or "KOPIES" (ignoring case) and the format
// is "Solid Edge" or "Solid Edge mit Modell" under the given case rule.
bool isSolidEdgeKind(const QString& orderName, const QString& format, Qt::CaseSensitivity formatCase);

// The documents a protocol lists: every line beginning "||", in order.
struct OrderDocuments {
    QList<orders::DocumentLine> lines;
    QString mainAssembly;  // the first ".asm" path when withMainAssembly, else ""
    // The documents' paths, in order.
    QStringList paths() const;
};
// The "||" lines of lines (line 1 included); the first assembly becomes the main
// assembly only when withMainAssembly.
OrderDocuments orderDocuments(const QStringList& lines, bool withMainAssembly);

}  // namespace orderoverview
