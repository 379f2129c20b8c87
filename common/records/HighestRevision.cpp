#include "common/records/HighestRevision.h"

#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"

namespace records {

bool HighestRevision(const db::Connection& connection, ui::Ui& ui, QWidget* focusWindow, const QString& failureTitle,
                     const QString& dokuBez, const QString& revBez, const QString& table)
{
    if (dokuBez.isEmpty() || revBez.isEmpty() || table.isEmpty())
        return false;
    try {
        const QString known = knownDocumentTable(table);
        if (known.isEmpty())
            throw db::Error(db::Error::Kind::NoSuchTable,
                            QStringLiteral("Die Tabelle '%1' ist keine Dokumenttabelle.").arg(table));
        db::Recordset revisions(connection,
                                QStringLiteral("SELECT DISTINCT RevBez FROM ") + db::Connection::quoteIdentifier(known)
                                    + QStringLiteral(" WHERE DokuBez = ? ORDER BY RevBez"),
                                {dokuBez}, db::LockType::ReadOnly);
        if (revisions.eof())
            return false;
        revisions.moveLast();
        return !runtime::equalsNoCase(revisions["RevBez"].textOrEmpty(), revBez);
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, focusWindow, failureTitle,
                               QStringLiteral("Fehler beim Suchen der höchsten Revision!"), caught);
        return false;
    }
}

}  // namespace records
