#pragma once
// What the programs' settings loaders share: their queries on Ini, new rows, and the
// warning about a wrong or missing group.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace ui {
class Ui;
}

namespace settings {

// Opens the DISTINCT columns of the Ini rows whose Feld1, Feld2, … equal the values in
// order (one to four of them), in the order the rows were written.
void openIniRows(db::Recordset& rows, const db::Connection& connection, const QString& columns,
                 const QVariantList& values, db::LockType lock = db::LockType::Optimistic);
// Inserts one Ini row with Feld1, Feld2, … set to fields in order; the rest stay Null.
void insertIniRow(const db::Connection& connection, const QVariantList& fields);
// Inserts the row fields in one transaction unless another program has written a row of
// the query values (Feld1, Feld2, …) since the step looked.
void insertUnlessPresent(const db::Connection& connection, const QVariantList& queryValues, const QVariantList& fields);
// The box "Modul: Falscher Eintrag Ini-Tabelle" (warning icon, OK) with text.
void warnWrongEntry(ui::Ui& ui, const QString& text);
// The text of that box for a group that has no rows: the defaults are taken.
QString defaultsTakenText(const QString& group);

}  // namespace settings
