#pragma once
// Entering a file made from a document for an offline order as an additional document of
// that document: a Custom property "ZusDoku_nn" in the document file and a row of
// VerbindungPartZusDoku. An entry already there is not made twice.

#include <QString>

namespace cad { class AutomationFactory; }
namespace db { class Connection; }
namespace orders { class OrderDocument; }

namespace offline {

// Whether an entry is in place; reason ("/ ...") says why not.
struct EntryResult {
    bool ok = true;
    QString reason;
};

// Adds "ZusDoku_nn" (the first free number 00..99) with the additional document's path to
// the CAD file of source, the document the row's check admitted, unless a "ZusDoku_"
// property already names it (ignoring case): only while its path still names that very file
// with no link on the way, only where the order's author could change it herself, and only
// into the file the open then holds under its lock; a brief hold of another program on the
// file is waited out.
EntryResult AddZusDokuToFile(const cad::AutomationFactory& automation, const orders::OrderDocument& source,
                             const QString& additional);

// Whether VerbindungPartZusDoku holds the row source -> additional (both by the bytes of their
// paths); false also when the database cannot be read.
bool IsAdditionalDocumentOf(const db::Connection& connection, const QString& source, const QString& additional);
// Adds the row source -> additional (with its file name) to VerbindungPartZusDoku unless it exists.
EntryResult AddZusDokuToDb(const db::Connection& connection, const QString& source, const QString& additional);

}  // namespace offline
