/*
 * Keeps the review messages of a file in CheckInOut: a request is entered, read, answered and, if
 * need be, its answer taken back, and prepared messages are released. A request starts as kind 5
 * and is raised to 6 when released; an answer reuses the request's row with sender and addressee
 * swapped. Because other users write the same table, rows are either read again inside the
 * transaction or rewritten only while they hold the values read. Failures do not leave these
 * functions: they are reported, except in the release, and come back as false or 0 where there is
 * a result.
 */
#include "common/workflow/ReviewRows.h"

#include "common/workflow/RowSupport.h"
#include "platform/db/HeldRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QStringList>

namespace workflow {

namespace {

const QString kWorkflowStopped = QStringLiteral("Workflow wird abgebrochen");
const QString kNoNotice =
    QStringLiteral("Eine Benachrichtigung innerhalb des Workflows\r\nkann nicht erfolgen.");
// Used for both the reading and the deletion in ReadReviewKind, so that both mean the same rows.
// The file name is its only parameter.
const QString kRequestCondition = QStringLiteral("ADNutzer IN (5, 6, 7) AND ") + kRowPath;

// Gives the row of the number kind, sender, addressee and comment "to" only while it still
// holds "from": a row changed meanwhile, or another that took its number, is left alone.
// True when the row was written.
bool rewriteHeldRow(const db::Connection& connection, qint64 rowKey, const QVariantList& from, const QVariantList& to)
{
    // The lists passed as from and to follow this order and need four values each. The time is not
    // among the columns, so an answer and its taking back leave it as it was.
    static const QStringList columns{QStringLiteral("ADNutzer"), QStringLiteral("AnwenderNutzer"),
                                     QStringLiteral("RechnerNutzer"), QStringLiteral("KommentarNutzer")};
    QList<db::ColumnValue> held;
    QList<db::ColumnValue> changes;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        held.append({columns.at(i), from.at(i)});
        changes.append({columns.at(i), to.at(i)});
    }
    return db::updateWhileHolding(connection, QStringLiteral("CheckInOut"), rowKey, held, changes);
}

void warn(const Context& context, const QString& text)
{
    context.ui->message(ui::Box{kWorkflowStopped, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

}  // namespace

// The first message to this user about the file decides. None gives a new request; kind 11 or 12
// is turned into the request in place; any other kind from 3 to 89 stops it with false. So an 11
// from schulz to mueller becomes, when mueller asks meier, a 5 from mueller to meier.
bool SetReviewEntry(const Context& context, const QString& dokuBez, const QString& revBez, const QString& dateiname,
                    const QString& reviewer, const QString& filename)
{
    const auto messagesToEditor = [&](db::LockType lock) {
        return db::Recordset(context.connection,
                             QStringLiteral("SELECT * FROM CheckInOut WHERE ADNutzer > 2 AND ADNutzer < 90 "
                                            "AND RechnerNutzer = ? AND ")
                                 + kRowPath + QStringLiteral(" ORDER BY ") + db::kRowKey,
                             {context.userName, filename}, lock);
    };
    // Reads the current row, so the callers test for eof first.
    const auto renewable = [](db::Recordset& rows) {
        const qint64 kind = rows["ADNutzer"].integer();
        return kind == 11 || kind == 12;
    };
    try {
        // A look without the lock spares it when another message stops the request.
        if (db::Recordset first = messagesToEditor(db::LockType::ReadOnly); !first.eof() && !renewable(first))
            return false;
        // Read again under the write lock: a number read before waiting for it could
        // meanwhile belong to another user's row.
        db::Transaction transaction(context.connection);
        db::Recordset rows = messagesToEditor(db::LockType::Optimistic);
        // The row seen in the first look may be gone by now, and then a new one is inserted as if
        // there had been none.
        if (rows.eof()) {
            const Row row{orLeer(dokuBez), orLeer(revBez), dateiname,           kind::ReviewRequestPrepared,
                          context.userName, reviewer,       runtime::Clock::now(), filename,
                          storedComment(context)};
            insertRow(context.connection, row);
            transaction.commit();
            return true;
        }
        // The kind may have changed since the first look, so it is tested again. Nothing has been
        // written when this leaves without a commit.
        if (!renewable(rows))
            return false;
        // Document number, revision, file name and path keep their old values in a renewed row;
        // only these five fields change.
        rows["ADNutzer"].setValue(kind::ReviewRequestPrepared);
        rows["AnwenderNutzer"].setValue(context.userName);
        rows["RechnerNutzer"].setValue(reviewer);
        rows["DateTimeNutzer"].setValue(runtime::Clock::now());
        rows["KommentarNutzer"].setValue(storedComment(context));
        rows.update();
        transaction.commit();
        return true;
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Eintrag oder Wechsel bei 'Prüfung'!"), caught);
        return false;
    }
}

// Gives the kind of the single request, 0 for none or after a failure, and 9 when there were
// several and they have been deleted. Only a single request fills reviewer, sender and the
// context's comment; otherwise the caller's values stay as they were.
int16_t ReadReviewKind(const Context& context, const QString& filename, QString& reviewer, QString& sender)
{
    try {
        db::Recordset rows(context.connection,
                           QStringLiteral("SELECT ADNutzer, AnwenderNutzer, RechnerNutzer, KommentarNutzer "
                                          "FROM CheckInOut WHERE ")
                               + kRequestCondition + QStringLiteral(" ORDER BY ") + db::kRowKey,
                           {filename}, db::LockType::ReadOnly);
        const int count = rows.recordCount();
        if (count == 0)
            return 0;
        if (count == 1) {
            reviewer = rows["RechnerNutzer"].textOrEmpty();
            sender = rows["AnwenderNutzer"].textOrEmpty();
            *context.messageComment = rows["KommentarNutzer"].textOrEmpty();
            return static_cast<int16_t>(rows["ADNutzer"].integer());
        }
        // The reading is closed before the box, so it is not held open while the user reads or
        // during the deletion that follows.
        rows.close();
        warn(context, QStringLiteral("WORKFLOW   Unstimmigkeiten beim Prüfer\r\n\r\nFür das Dokument sind ")
                          + QString::number(count) + QStringLiteral(" Prüfer eingetragen.\r\n\r\n") + kNoNotice);
        {
            // The block ends the transaction before the status is selected again, so that the
            // selection finds the rows already gone.
            db::Transaction transaction(context.connection);
            context.connection.execute(QStringLiteral("DELETE FROM CheckInOut WHERE ") + kRequestCondition,
                                       {filename});
            transaction.commit();
        }
        if (context.reselectLoadedStatus)
            context.reselectLoadedStatus();
        return 9;
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Lesen der Prüfungsart!"), caught);
        return 0;
    }
}

// Answers the requests of kind 6 and 7 addressed to this user. True needs two things: the last
// request by row key was a delivered one, and its row was really rewritten. With a 6 followed by a
// 5, the 6 is answered but the result is false.
bool ChangeReviewKind(const Context& context, int16_t answerKind, const QString& filename,
                      QList<ChangedRequest>* changed)
{
    try {
        QList<ChangedRequest> delivered;
        bool anyPrepared = false;
        qint64 lastKind = 0;
        {
            // The block closes the reading before the warning and before the first write.
            db::Recordset rows(context.connection,
                               QStringLiteral("SELECT ") + db::kRowKey
                                   + QStringLiteral(" AS RowKey, ADNutzer, AnwenderNutzer, RechnerNutzer, KommentarNutzer "
                                                    "FROM CheckInOut WHERE ADNutzer IN (5, 6, 7) AND RechnerNutzer = ? "
                                                    "AND ") + kRowPath + QStringLiteral(" ORDER BY ")
                                   + db::kRowKey,
                               {context.userName, filename}, db::LockType::ReadOnly);
            for (; !rows.eof(); rows.moveNext()) {
                lastKind = rows["ADNutzer"].integer();
                if (lastKind == kind::ReviewRequestPrepared) {
                    anyPrepared = true;
                    continue;
                }
                // The values are stored in the column order of rewriteHeldRow; the answer is
                // filled in later.
                delivered.append({rows["RowKey"].integer(),
                                  {rows["ADNutzer"].value(), rows["AnwenderNutzer"].value(),
                                   rows["RechnerNutzer"].value(), rows["KommentarNutzer"].value()},
                                  {}});
            }
        }
        // No row was read, so there is nothing to answer and nothing to warn about.
        if (lastKind == 0)
            return false;
        // Shown before the transaction begins, so no write lock is held while the box waits for
        // the user.
        if (anyPrepared)
            warn(context, QStringLiteral("WORKFLOW   Unstimmigkeiten in der Reihenfolge\r\n\r\n") + kNoNotice);
        const QString comment = storedComment(context);
        QList<ChangedRequest> written;
        bool lastWritten = false;
        db::Transaction transaction(context.connection);
        if (anyPrepared)
            context.connection.execute(
                QStringLiteral("DELETE FROM CheckInOut WHERE ADNutzer = 5 AND ") + kRowPath, {filename});
        // The warning above may have shown a while: each request read becomes the answer
        // only while it still holds what was read. Sender and addressee swap places.
        for (ChangedRequest& request : delivered) {
            // Index 1 is the request's sender. With answer kind 11, {6, schulz, mueller, text}
            // becomes {11, mueller, schulz, comment}.
            request.answer = {answerKind, context.userName, request.request.at(1), comment};
            lastWritten = rewriteHeldRow(context.connection, request.rowKey, request.request, request.answer);
            if (lastWritten)
                written.append(request);
        }
        transaction.commit();
        // Filled only after the commit and only with rows really written, so TakeBackReviewAnswers
        // gets no answer that was never stored. A caller without use for the list passes null.
        if (changed)
            changed->append(written);
        return lastKind > kind::ReviewRequestPrepared && lastWritten;
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Ändern der Prüfungsart!"), caught);
        return false;
    }
}

void TakeBackReviewAnswers(const Context& context, const QList<ChangedRequest>& changed)
{
    if (changed.isEmpty())
        return;
    try {
        db::Transaction transaction(context.connection);
        // The same rewriting with the roles exchanged: the row must still hold the answer and gets
        // the request back. An answer changed in the meantime stays.
        for (const ChangedRequest& request : changed)
            rewriteHeldRow(context.connection, request.rowKey, request.answer, request.request);
        transaction.commit();
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Ändern der Prüfungsart!"), caught);
    }
}

void ReleasePreparedMessages(const Context& context, const QString& filename)
{
    try {
        db::Transaction transaction(context.connection);
        // Each prepared kind rises by one, such as 5 to 6 or 90 to 91. None of the resulting kinds
        // is in the list, so a second run does not raise a message again.
        context.connection.execute(QStringLiteral("UPDATE CheckInOut SET ADNutzer = ADNutzer + 1 "
                                                  "WHERE ADNutzer IN (5, 10, 30, 40, 50, 90) AND ") + kRowPath,
                                   {filename});
        transaction.commit();
    } catch (const std::exception&) {
        // Delivery is retried with the next closing of the document.
    }
}

}  // namespace workflow
