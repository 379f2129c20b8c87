#pragma once
// The in-work and review rows of one file as both programs' in-use notices read them, the
// holder lines the notices show, and the removal of exact twins (rows of the same user,
// computer and path).

#include "platform/db/HeldRow.h"

#include <QList>
#include <QString>

namespace db { class Connection; }

namespace workflow {

// One CheckInOut row of a file, the start time in the general date-and-time text.
struct UseRow {
    qint64 rowKey = 0;
    qint64 kind = 0;
    QString dokuBez;
    QString revBez;
    QString dateiname;
    QString user;
    QString computer;
    QString started;
    QString path;
    QString comment;
    // Kind, user, computer and path as stored, for a deletion while the row holds them.
    QList<db::ColumnValue> held;
};

// The rows of that kind whose path equals filename, in the table's order.
QList<UseRow> useRows(const db::Connection& connection, int kind, const QString& filename);

// "Anwender:", "Rechner:" and "Beginn:" of the row, on three lines.
QString holderLines(const UseRow& row);

// The rows without the later twins of an earlier row; twins receives the rows left out.
QList<UseRow> withoutTwins(const QList<UseRow>& rows, QList<UseRow>& twins);

// Deletes the rows in one transaction, each only while its number still holds the kind,
// user, computer and path read: a box shown since, another workstation may have deleted it
// and written another row under its number.
void deleteUseRows(const db::Connection& connection, const QList<UseRow>& rows);

}  // namespace workflow
