#include "common/records/NameIsFree.h"

#include "common/records/DocumentTables.h"
#include "common/records/FieldLimits.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QStringList>
#include <QVariantList>

namespace records {

namespace {

// The five tables of the CAD file types; a generated name is unique over all of them.
QStringList typeTables()
{
    return documentTables().mid(0, 5);
}

// The rows that do not count: the user's own reservation of exactly this name.
struct OwnReservation {
    QString sql;
    QVariantList parameters;
};

OwnReservation ownReservationOf(const NameRequest& request)
{
    if (request.reservingUser.isEmpty())
        return {};
    return {QStringLiteral(" AND NOT (DokuBez = ? AND RevBez = ? AND Dateiname = ? AND Autor = ?"
                           " AND ifnull(Bearbeiter, '') = '')"),
            {request.dokuBez, request.revBez, request.dateiname, request.reservingUser.left(kAutorLimit)}};
}

bool anyRow(const db::Connection& connection, const QString& table, const QString& condition,
            QVariantList parameters, const OwnReservation& own)
{
    parameters += own.parameters;
    return connection
        .firstRow(QStringLiteral("SELECT 1 FROM ") + connection.table(table) + QStringLiteral(" WHERE ") + condition
                      + own.sql + QStringLiteral(" LIMIT 1"),
                  parameters)
        .has_value();
}

NameCheck taken(NameAnswer answer, const QString& table)
{
    NameCheck check;
    check.answer = answer;
    check.table = table;
    return check;
}

}  // namespace

NameCheck NameIsFree(const db::Connection& connection, const NameRequest& request)
{
    try {
        const QString table = knownDocumentTable(request.table);
        if (table.isEmpty())
            throw db::Error(db::Error::Kind::NoSuchTable, request.table);
        const OwnReservation own = ownReservationOf(request);
        switch (request.proposal) {
        case NameProposal::RunningNumber:
        case NameProposal::DateNumber:
        case NameProposal::DateTime:
            for (const QString& typeTable : typeTables())
                if (anyRow(connection, typeTable, QStringLiteral("DokuBez = ?"), {request.dokuBez}, own))
                    return taken(NameAnswer::DocumentNameTaken, typeTable);
            break;
        case NameProposal::FreeName:
            if (anyRow(connection, table, QStringLiteral("DokuBez = ?"), {request.dokuBez}, own))
                return taken(NameAnswer::DocumentNameTaken, table);
            break;
        case NameProposal::FirstPart:
        case NameProposal::GivenKey:
        case NameProposal::ExistingFile:
            if (anyRow(connection, table, QStringLiteral("DokuBez = ? AND RevBez = ?"), {request.dokuBez, request.revBez},
                       own))
                return taken(NameAnswer::KeyTaken, table);
            break;
        }
        if (!request.dateiname.isEmpty() && request.proposal != NameProposal::ExistingFile
            && anyRow(connection, table, QStringLiteral("Dateiname = ?"), {request.dateiname}, own))
            return taken(NameAnswer::FileNameTaken, table);
        return {};
    } catch (const runtime::Error& error) {
        NameCheck check;
        check.answer = NameAnswer::Failed;
        check.failure = error;
        return check;
    } catch (const std::exception& caught) {
        NameCheck check;
        check.answer = NameAnswer::Failed;
        check.failure = runtime::Error(0, db::Error::driverSource(), QString::fromUtf8(caught.what()));
        return check;
    }
}

}  // namespace records
