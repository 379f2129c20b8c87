#include "common/records/ReserveName.h"

#include "common/records/DocumentTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

namespace records {

namespace reserve_name {

void addDocumentRow(const db::Connection& connection, const NameRequest& request, const ColumnValues& columns)
{
    ColumnValues row{{QStringLiteral("DokuBez"), request.dokuBez},
                     {QStringLiteral("RevBez"), request.revBez},
                     {QStringLiteral("Dateiname"), request.dateiname}};
    row += columns;
    connection.insertRow(knownDocumentTable(request.table), row);
}

}  // namespace reserve_name

ReservedName ReserveName(const db::Connection& connection, const NameRequest& request, const ColumnValues& columns)
{
    ReservedName reserved;
    try {
        db::Transaction transaction(connection);
        reserved.check = NameIsFree(connection, request);
        if (!reserved.check.free())
            return reserved;
        reserve_name::addDocumentRow(connection, request, columns);
        transaction.commit();
    } catch (const db::Error& error) {
        // The table's own refusal of a repeated key tells a taken key, as it always did.
        if (error.kind() == db::Error::Kind::DuplicateKey) {
            reserved.check.answer = NameAnswer::KeyTaken;
            reserved.check.table = request.table;
        } else {
            reserved.addFailure = error;
        }
    } catch (const runtime::Error& error) {
        reserved.addFailure = error;
    } catch (const std::exception& caught) {
        reserved.addFailure = runtime::Error(0, db::Error::driverSource(), QString::fromUtf8(caught.what()));
    }
    return reserved;
}

}  // namespace records
