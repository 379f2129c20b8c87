#pragma once
// What the settings steps share: their queries on Ini, new rows, the warning about a
// missing group and the number conversions that fail as the loader's error exit expects.

#include "platform/db/Recordset.h"
#include "platform/print/DefaultPrinter.h"
#include "platform/runtime/Error.h"

#include <QString>
#include <QVariantList>

#include <cstdint>

struct BrenvikState;

namespace startup {

// Opens the DISTINCT columns of the Ini rows whose Feld1, Feld2, … equal the values in
// order (one to four of them), in the order the rows were written.
void openIniRows(db::Recordset& rows, const BrenvikState& state, const QString& columns, const QVariantList& values,
                 db::LockType lock = db::LockType::Optimistic);
// Inserts one Ini row with Feld1, Feld2, … set to fields in order; the rest stay Null.
void insertIniRow(const BrenvikState& state, const QVariantList& fields);
// Inserts the row fields in one transaction unless another program has written a row of
// the query values (Feld1, Feld2, …) since the step looked.
void insertUnlessPresent(const BrenvikState& state, const QVariantList& queryValues, const QVariantList& fields);
// The box "Modul: Falscher Eintrag Ini-Tabelle" (warning icon, OK) with text.
void warnWrongEntry(const BrenvikState& state, const QString& text);
// The text of that box for a group that has no rows: the defaults are taken.
QString defaultsTakenText(const QString& group);
// The error of a number beyond the range of its integer type.
runtime::Error overflowError(const BrenvikState& state);
// The error of a text that cannot be read as a number.
runtime::Error typeMismatchError(const BrenvikState& state);
// A numeric text as a 16-bit integer (rounded half to even); beyond 16 bits throws the
// overflow error.
int16_t int16OfNumeric(const BrenvikState& state, const QString& text);
// The default printer of this computer (or the one the state is given); none without one.
std::optional<print::PrinterSettings> defaultPrinterOf(const BrenvikState& state);

}  // namespace startup
