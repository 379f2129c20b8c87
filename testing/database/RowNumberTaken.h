#pragma once
// Another workstation's writes while a box shows a CheckInOut row, for the tests of the
// writes after such a box. Two forms of the table: the schema's, whose row numbers are
// never handed out again, and a database created before it kept them, where SQLite gives
// the number of a deleted last row to the next row written.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class WriteDuringBoxUi;

namespace row_number_taken {

enum class CheckInOutForm { KeptNumbers, ReusedNumbers };

// The form's name for a test's trace.
const char* nameOf(CheckInOutForm form);

// Makes the empty CheckInOut table of the database the given form.
void useForm(const db::Connection& connection, CheckInOutForm form);

// The other workstation deletes the table's last row and writes another user's in-work
// row, which in the older form takes the deleted row's number. Returns that number.
qint64 replaceLastRow(const db::Connection& other);

// Runs the operation with a connection of this workstation of its own while the other
// workstation holds the file's write lock with its write made; the other commits the moment
// the operation first waits for the lock, right after atCommit (when given) ran. The
// operation must wait, or the test fails.
void whileAnotherWrites(const QString& databasePath, const std::function<void(const db::Connection& other)>& write,
                        const std::function<void(const db::Connection& own)>& operation,
                        const std::function<void()>& atCommit = {});

// whileAnotherWrites() with replaceLastRow() as the other's write.
void whileTheNumberIsTaken(const QString& databasePath, const std::function<void(const db::Connection& own)>& operation);

// The settings rows' counterpart of replaceLastRow(): the other workstation deletes the last
// Ini row and writes another user's row, which takes its number (Ini keeps no numbers).
// Then the operation runs as whileAnotherWrites() runs it; afterwards the row of that
// number must still be the other user's as written.
void expectTheIniRowThatTookTheNumberLeftAlone(const db::Connection& connection,
                                               const std::function<void(const db::Connection& own)>& operation);

// The other user's row as replaceLastRow() wrote it, as checkInOutLines() shows it.
inline const QString kOtherUsersRow = QStringLiteral("1 schulz CAD-2 /cad/fremd.par fremd");

// Every row of CheckInOut as "kind user computer path comment", in the order written.
QStringList checkInOutLines(const db::Connection& connection);

// The ui of a program's pass, beside which the other workstation writes during each box; a
// box nobody expected fails the test.
std::unique_ptr<WriteDuringBoxUi> neighbourUi(const QString& databasePath, const QString& programName);

// Runs the test's runs once in each form of the table, starting from the schema's form (call
// it once per test): during every box the other workstation deletes the table's last row
// and writes another user's row, which in the older form takes the deleted row's number.
// Every box must let that write through.
void expectTheRowThatTookTheNumberLeftAlone(const db::Connection& connection, WriteDuringBoxUi& ui,
                                            const std::function<void(CheckInOutForm form)>& runs);

// One run of such a test: an empty table, prepare writes the rows (the last is the one the
// box shows), run does the operation with its box; then the table holds expectedLines (as
// checkInOutLines() shows them), and in the older form the other row took the number.
void expectAfterTheBox(const db::Connection& connection, CheckInOutForm form, const std::function<void()>& prepare,
                       const std::function<void()>& run, const QStringList& expectedLines);

// One pass of a program's workflow watch, as its test drives it.
struct WatchPass {
    std::function<void(int kind)> prepare;  // CheckInOut holds one row of kind for this user; both switches on
    std::function<void()> run;              // the pass; it answers the box with the answer queued on the ui
};

// Every answer of the watches' boxes (a review request's OK, an answer's and a forwarding's
// Yes, No and Cancel), in both forms of the table: while the box shows, the other
// workstation deletes the shown row and writes another user's row; after the pass that row
// is left unchanged and alone.
void expectEveryAnswerLeavesTheRowThatTookTheNumber(const db::Connection& connection, WriteDuringBoxUi& ui,
                                                    const WatchPass& pass);

// Every answer of a forwarding's announcement (kind 91): while the box shows, the sender
// forwards the file again, which renews the row in place (prepared, comment "neu"); after
// the pass the row is left as renewed, renewedLine as checkInOutLines() shows it.
void expectARenewedForwardingLeftAlone(const db::Connection& connection, WriteDuringBoxUi& ui, const WatchPass& pass,
                                       const QString& renewedLine);

}  // namespace row_number_taken
