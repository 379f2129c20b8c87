/*
 * Ties a write transaction to a guard object's lifetime, with open_ deciding whether the
 * destructor rolls back.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

namespace db {

Transaction::Transaction(const Connection& connection) : database_(connection.database_)
{
    connection.database().begin();
}

Transaction::~Transaction()
{
    if (open_)
        database_->rollback();
}

void Transaction::commit()
{
    if (!open_)
        throw Error(Error::Kind::Closed, QStringLiteral("Die Transaktion ist bereits beendet."));
    database_->commit();
    // Cleared only once the commit has returned: if it throws, the destructor still rolls back.
    open_ = false;
}

}  // namespace db
