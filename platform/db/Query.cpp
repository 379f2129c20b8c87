/*
 * Prepares the statement on construction; the destructor is defined here, where Statement is
 * complete.
 */
#include "platform/db/Query.h"

#include "platform/db/Statement.h"

namespace db {

Query::Query(const Connection& connection, const QString& sql)
    : connection_(connection)
    , statement_(std::make_unique<Statement>(connection.database(), sql))
{
}

Query::~Query() = default;

}  // namespace db
