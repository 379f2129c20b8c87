#pragma once
// The pieces every check-in/out procedure shares: one row as written, its insertion and
// rewriting, the comment rule, and the boxes of a failed procedure.

#include "common/workflow/Context.h"
#include "platform/db/HeldRow.h"
#include "platform/db/SamePath.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <exception>

namespace db { class Recordset; }

namespace workflow {

// The nine columns of a CheckInOut row, in the order they are written.
struct Row {
    QString dokuBez;
    QString revBez;
    QString dateiname;
    int16_t kind = 0;
    QString anwender;
    QString rechner;
    QDateTime time;
    QString filename;
    QString kommentar;
};

// The condition of a row's file (filenameNutzer): its path, compared by its bytes; one
// bound value.
inline const QString kRowPath = db::samePath(QStringLiteral("filenameNutzer"));

// The text written for an empty name or revision.
inline const QString kLeer = QStringLiteral("leer");

// The text itself, or "leer" when it is empty.
QString orLeer(const QString& text);

// The comment a row stores: a MessageComment over 255 characters is first cut, in the
// program's variable, to its last 255 characters.
QString storedComment(const Context& context);

// Inserts the row.
void insertRow(const db::Connection& connection, const Row& row);
// Overwrites all nine columns of the current row of an updatable CheckInOut recordset and stores it.
void setRow(db::Recordset& rows, const Row& row);

// Kind, user, computer and path of the current row of a CheckInOut recordset as stored:
// what a later write by the row's number requires it still to hold.
QList<db::ColumnValue> heldIdentity(db::Recordset& rows);

// The row keys of the CheckInOut rows that match the condition, in the table's order.
QList<qint64> rowKeysWhere(const db::Connection& connection, const QString& condition, const QVariantList& values);

// True when a failure is another user's lock on the rows or a change behind our back.
bool isLockConflict(const std::exception& caught);

// The main window gets the focus, a plain box shows the text, then the error box reports
// the failure (whose Cancel ends the program).
void reportRowFailure(const Context& context, const QString& text, const std::exception& caught);

}  // namespace workflow
