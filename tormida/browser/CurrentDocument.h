#pragma once
// The document a table's current row shows, by which the row is found again after the
// table was unfiltered or read again (other users' writes shift the positions), and the
// row of a document's full path.

#include <QString>

#include <optional>

namespace db {
class Recordset;
}

namespace browser {

struct DocumentKey {
    QString DokuBez;
    QString RevBez;
};

// The key of the current row; none when the recordset shows no row.
std::optional<DocumentKey> currentDocumentOf(db::Recordset& rows);
// Makes the row of key current; without a key, or when no row has it, the first row.
void returnToDocument(db::Recordset& rows, const std::optional<DocumentKey>& key);
// Makes the first row whose filename is path, byte for byte, current and gives true;
// without one the first row is current and the result is false.
bool findDocumentByPath(db::Recordset& rows, const QString& path);

}  // namespace browser
