/*
 * Begins and ends a read transaction; beginRead's result in own_ decides whether the destructor
 * and renew() call endRead.
 */
#include "platform/db/ReadSnapshot.h"

#include "platform/db/Database.h"

namespace db {

ReadSnapshot::ReadSnapshot(const Connection& connection) : database_(connection.database_)
{
    own_ = connection.database().beginRead();
}

ReadSnapshot::~ReadSnapshot()
{
    if (own_)
        database_->endRead();
}

void ReadSnapshot::renew()
{
    if (!own_)
        return;
    database_->endRead();
    own_ = database_->beginRead();
}

}  // namespace db
