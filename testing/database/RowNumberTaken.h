#pragma once
// Another workstation's writes while a box shows a CheckInOut row, for the tests of the
// writes after such a box. Two forms of the table: the schema's, whose row numbers are
// never handed out again, and a database created before it kept them, where SQLite gives
// the number of a deleted last row to the next row written.

#include "platform/db/Connection.h"

#include <QString>

namespace row_number_taken {

enum class CheckInOutForm { KeptNumbers, ReusedNumbers };

// The form's name for a test's trace.
const char* nameOf(CheckInOutForm form);

// Makes the empty CheckInOut table of the database the given form.
void useForm(const db::Connection& connection, CheckInOutForm form);

// The other workstation deletes the table's last row and writes another user's in-work
// row, which in the older form takes the deleted row's number. Returns that number.
qint64 replaceLastRow(const db::Connection& other);

// The other user's row as replaceLastRow() wrote it, "kind user computer path comment".
inline const QString kOtherUsersRow = QStringLiteral("1 schulz CAD-2 /cad/fremd.par fremd");

// Every row of CheckInOut as "kind user computer path comment", in the order written.
QStringList rowsOf(const db::Connection& connection);

}  // namespace row_number_taken
