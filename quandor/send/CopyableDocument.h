#pragma once
// What the copy run may put into an order folder. An order names its documents by path,
// and any workstation can write one: the run copies only files the database registers (by
// the bytes of their paths), so that an order cannot have Quandor copy, zip and mail a file
// that only Quandor's own account may read.

#include <QSet>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace send {

// Whether the copy run may copy fullPath: a file the database registers, or the
// configuration file (".cfg") beside a registered assembly, which the Solid Edge formats
// send along. A translation is made from, or taken beside, the document whose own path is
// judged here.
bool IsCopyableDocument(const db::Connection& connection, const QString& fullPath);
// Those of fullPaths that IsCopyableDocument admits, judged in one read snapshot of the
// database, so that a run of many documents takes its shared lock once.
QSet<QString> CopyableDocuments(const db::Connection& connection, const QStringList& fullPaths);

}  // namespace send
