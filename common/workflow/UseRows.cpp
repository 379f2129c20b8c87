/*
 * Reads the rows of one kind and file into plain UseRow values, separates duplicates from them and
 * deletes chosen rows. The values outlive the recordset, so a notice can stay open between reading
 * and deleting. The held columns read with each row travel along and guard the deletion by row
 * number.
 */
#include "common/workflow/UseRows.h"

#include "common/workflow/RowSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/HeldRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateText.h"

#include <algorithm>

namespace workflow {

QList<UseRow> useRows(const db::Connection& connection, int kind, const QString& filename)
{
    // Sorting by row key decides which of several twins withoutTwins keeps: the one with the
    // lowest key. A missing start time becomes empty text.
    db::Recordset rows(connection,
                       QStringLiteral("SELECT ") + db::kRowKey
                           + QStringLiteral(" AS RowKey, * FROM CheckInOut WHERE ADNutzer = ? "
                                            "AND ") + kRowPath + QStringLiteral(" ORDER BY ")
                           + db::kRowKey,
                       {kind, filename}, db::LockType::ReadOnly);
    QList<UseRow> result;
    for (; !rows.eof(); rows.moveNext())
        result.append({rows["RowKey"].integer(), rows["ADNutzer"].integer(), rows["DokuBezNutzer"].textOrEmpty(),
                       rows["RevBezNutzer"].textOrEmpty(), rows["DateinameNutzer"].textOrEmpty(),
                       rows["AnwenderNutzer"].textOrEmpty(), rows["RechnerNutzer"].textOrEmpty(),
                       rows["DateTimeNutzer"].isNull() ? QString()
                                                       : runtime::generalDateText(rows["DateTimeNutzer"].dateTime()),
                       rows["filenameNutzer"].textOrEmpty(), rows["KommentarNutzer"].textOrEmpty(),
                       heldIdentity(rows)});
    return result;
}

QString holderLines(const UseRow& row)
{
    return QStringLiteral("Anwender:  ") + row.user + QStringLiteral("\r\nRechner:    ") + row.computer
           + QStringLiteral("\r\nBeginn:      ") + row.started;
}

QList<UseRow> withoutTwins(const QList<UseRow>& rows, QList<UseRow>& twins)
{
    QList<UseRow> kept;
    for (const UseRow& row : rows) {
        // Kind, document, start time and comment are not compared. With rows 1 (mueller, PC7), 2
        // (hahn, PC3) and 3 (mueller, PC7) on one path, 1 and 2 are kept and 3 goes to twins,
        // which is appended to and not cleared first.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const UseRow& k) {
            return k.user == row.user && k.computer == row.computer && k.path == row.path;
        });
        if (seen)
            twins.append(row);
        else
            kept.append(row);
    }
    return kept;
}

void deleteUseRows(const db::Connection& connection, const QList<UseRow>& rows)
{
    if (rows.isEmpty())
        return;
    db::Transaction transaction(connection);
    for (const UseRow& row : rows)
        db::deleteWhileHolding(connection, QStringLiteral("CheckInOut"), row.rowKey, row.held);
    // Reached only when no deletion has thrown, so the rows are committed together.
    transaction.commit();
}

}  // namespace workflow
