#pragma once
// The list of messages addressed to a user (review requests and answers, forwarded
// documents), their marking as read and their deletion. Failures are db::Errors.

#include "common/workflow/Context.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace db { class Recordset; }

namespace workflow {

// One message as the list showed it: kind, sender and file, and the texts of its other columns.
struct MessageKey {
    int16_t kind = 0;
    QString sender;
    QString filename;
    QStringList shown;  // name, revision, time, file name and comment as the list shows them
};

// The message of the list's row at index (among the rows shown).
MessageKey messageKeyAt(const db::Recordset& list, int index);

// The text of a kind in the column "Aufgabe" of the program's list; empty for a kind the
// list does not show. The finder also names invalid answers and messages in preparation.
QString messageKindText(int kind, Program program = Program::Creator);

// A new, open, empty list without connection: ADForward (integer), ArtForward,
// DokuBezForward, RevBezForward, SenderForward, DateTimeForward ("dd.mm.yy hh:mm"),
// DateinameForward, KommentarForward, filenameForward.
std::shared_ptr<db::Recordset> newMessageList();

// Appends the messages of kinds 6, 7, 91, 92, 11, 12, 31, 32, 41 and 42 (the finder's list
// also 51 and 52; with withPrepared every kind above 2) addressed to user, in the table's
// order. Without the comment column each comment reads "Kommentarspalte fehlt in 'CheckInOut'!".
void appendMessages(const db::Connection& connection, const QString& user, db::Recordset& list,
                    Program program = Program::Creator, bool withPrepared = false);

// Marks the user's unread messages about the file as read: 6, 11, 31, 41 and 91 (the
// finder's also 51) become 7, 12, 32, 42 and 92 (52), whoever sent them; rows to other
// users stay.
void markMessagesRead(const db::Connection& connection, const QString& user, const QString& filename,
                      Program program = Program::Creator);

// Deletes the user's messages of these keys, an unread kind also in its read form (the
// list keeps the kind it read), all in one transaction; a row that no longer shows what the
// list showed (a forwarding renewed since, with its new comment) stays.
void deleteMessages(const db::Connection& connection, const QString& user, const QList<MessageKey>& messages);

}  // namespace workflow
