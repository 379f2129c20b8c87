#pragma once
// The BOM column table chosen on the workbench: which names may be read, its sections'
// rows in their order, and the wanted user-defined property names it defines.

#include "brenvik/bom/BomKindCodes.h"

#include <QString>

#include <memory>

namespace db { class Connection; class Recordset; }
namespace ui { class Ui; }

namespace bom {

// The rows of a column table's section.
enum class BomSection { Model, LastRevision, Drawing };

// True when name is one of "Stückliste01" to "Stückliste04" and that table exists.
bool isBomColumnTable(const db::Connection& connection, const QString& name);
// The refusal of a name that is no column table: name + " ist in der Datenbank nicht vorhanden!".
QString missingColumnTableText(const QString& name);
// The distinct rows of the section (model and drawing rows only when shown, Feld3 -1),
// sorted by Feld0, as a recordset over the connection. Throws db::Error (NoSuchTable for a
// name that is no column table).
std::unique_ptr<db::Recordset> openBomSection(const db::Connection& connection, const QString& table,
                                              BomSection section);
// Fills names from the shown model rows named "BenutzDef" and one more character, in
// Feld0 order: their captions at positions 0 to 9, the rest empty. False after telling the
// user that the table is missing (warning, title "Stückliste"); other failures throw.
bool LoadBomUserPropertyNames(const db::Connection& connection, const QString& table, UserPropertyNames& names,
                              ui::Ui& ui);

}  // namespace bom
