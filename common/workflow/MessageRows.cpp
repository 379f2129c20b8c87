/*
 * Writes, renews, deletes and reads the message rows of the table CheckInOut. A forwarding is
 * identified by sender, recipient and file: RegisterForwarding inserts it when no such row exists
 * and otherwise renews the rows found. It first reads and asks, and only then opens the
 * transaction that writes. Failures do not reach the caller: the two writing methods report them,
 * and ReadComments returns what it has.
 */
#include "common/workflow/MessageRows.h"

#include "common/workflow/RowSupport.h"
#include "platform/db/HeldRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Ui.h"

#include <QList>

namespace workflow {

namespace {

// The rows of one forwarding: from the sender to the recipient about the file.
const QString kForwardingCondition = QStringLiteral(
    "ADNutzer IN (90, 91, 92) AND AnwenderNutzer = ? AND RechnerNutzer = ? AND ") + kRowPath;

// The finder's question before a delivered message is overwritten; true on Yes.
bool mayOverwrite(const Context& context, const QString& recipient, const QString& filename)
{
    const QString text = filename + QStringLiteral("\r\n\r\nEs wurde bereits eine Nachricht zu diesem Dokument für \r\n")
                         + recipient
                         + QStringLiteral(" bereitgestellt!\r\n\r\nDiese Nachricht wurde vom Empfänger noch nicht "
                                          "abgerufen.\r\n\r\nSoll diese Nachricht überschrieben werden?");
    // The main window gets the focus before the question is put.
    context.ui->focus(context.mainWindow);
    return context.ui->askYesNo(QStringLiteral("Vorhandene Nachricht überschreiben?"), text);
}

}  // namespace

void RegisterForwarding(const Context& context, int16_t kind, const QString& dokuBez, const QString& revBez,
                        const QString& dateiname, const QString& recipient, const QString& filename)
{
    try {
        // Each row to renew: its number and the values read that make it this forwarding.
        QList<std::pair<qint64, QList<db::ColumnValue>>> overwrite;
        {
            // The inner block ends the read before the updates begin; what they need is carried
            // out of it in overwrite. The order by row number fixes the order in which the
            // questions come.
            db::Recordset rows(context.connection,
                               QStringLiteral("SELECT ") + db::kRowKey
                                   + QStringLiteral(" AS RowKey, ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer "
                                                    "FROM CheckInOut WHERE ")
                                   + kForwardingCondition + QStringLiteral(" ORDER BY ")
                                   + db::kRowKey,
                               {context.userName, recipient, filename}, db::LockType::ReadOnly);
            // Without a row of kind 90, 91 or 92 a new one is inserted. This is the only path here
            // that writes a time, and empty name or revision goes through orLeer.
            if (rows.eof()) {
                rows.close();
                const Row row{orLeer(dokuBez), orLeer(revBez), dateiname,           kind,
                              context.userName, recipient,      runtime::Clock::now(), filename,
                              storedComment(context)};
                db::Transaction transaction(context.connection);
                insertRow(context.connection, row);
                transaction.commit();
                return;
            }
            // A No ends the loop, so neither this row nor the later ones are renewed, but those
            // gathered before it are. With two delivered rows, Yes and then No renews the first
            // alone. The creator is not asked, nor is the finder about kinds 90 and 92.
            for (; !rows.eof(); rows.moveNext()) {
                if (context.program == Program::Finder && rows["ADNutzer"].integer() == kind::ForwardDelivered
                    && !mayOverwrite(context, recipient, filename))
                    break;
                // The identity is taken from the columns selected above, so a column dropped from
                // that query would be missing here.
                overwrite.append({rows["RowKey"].integer(), heldIdentity(rows)});
            }
        }
        // A No to the first question leaves nothing to write, and no transaction is opened.
        if (overwrite.isEmpty())
            return;
        // Read once, so all renewed rows get the same comment. DateTimeNutzer is not among the
        // updated columns: a renewed message keeps its first time.
        const QString comment = storedComment(context);
        db::Transaction transaction(context.connection);
        // After the finder's question a row is renewed only while it is still this forwarding:
        // its number may have gone to another row meanwhile.
        for (const auto& [rowKey, held] : overwrite)
            db::updateWhileHolding(context.connection, QStringLiteral("CheckInOut"), rowKey, held,
                                   {{QStringLiteral("DokuBezNutzer"), orLeer(dokuBez)},
                                    {QStringLiteral("RevBezNutzer"), orLeer(revBez)},
                                    {QStringLiteral("ADNutzer"), kind},
                                    {QStringLiteral("KommentarNutzer"), comment}});
        transaction.commit();
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Eintrag Dokument zum Weiterleiten!"), caught);
    }
}

// Deletes by the exact kind, unlike deleteMessages: a call with 6 leaves a row that has become 7
// in the meantime. The recipient is the context's user, so rows addressed to others are not
// touched.
void DeleteMessage(const Context& context, int16_t kind, const QString& sender, const QString& filename)
{
    try {
        db::Transaction transaction(context.connection);
        context.connection.execute(QStringLiteral("DELETE FROM CheckInOut WHERE ADNutzer = ? AND AnwenderNutzer = ? "
                                                  "AND RechnerNutzer = ? AND ") + kRowPath,
                                   {kind, sender, context.userName, filename});
        transaction.commit();
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Löschen Nachricht!"), caught);
    }
}

// Returns the comment of the last matching row by row number, and an empty text when there is
// none. The kind is an exclusive lower bound: 5 takes in 6 and above, but not 5 itself.
QString ReadComments(const Context& context, int16_t kind, const QString& filename)
{
    QString comment;
    try {
        QString condition = QStringLiteral("ADNutzer > ? AND ") + kRowPath;
        QVariantList values{kind, filename};
        // The finder sees only comments addressed to its user, the creator those of the file
        // whoever receives them. The value is appended last because its placeholder comes last.
        if (context.program == Program::Finder) {
            condition += QStringLiteral(" AND RechnerNutzer = ?");
            values.append(context.userName);
        }
        db::Recordset rows(context.connection,
                           QStringLiteral("SELECT KommentarNutzer FROM CheckInOut WHERE ") + condition
                               + QStringLiteral(" ORDER BY ") + db::kRowKey,
                           values, db::LockType::ReadOnly);
        // A later comment replaces an earlier one, while a null one is skipped and leaves the
        // earlier standing.
        for (; !rows.eof(); rows.moveNext())
            if (!rows["KommentarNutzer"].isNull())
                comment = rows["KommentarNutzer"].text();
    } catch (const std::exception&) {
        // The comment read so far stands.
    }
    return comment;
}

}  // namespace workflow
