#pragma once
// A read-only query prepared once and run again and again with new parameter values, for
// look-ups repeated many times in one operation; each run fills a recordset.

#include "platform/db/Connection.h"
#include "platform/db/FieldType.h"

#include <QHash>
#include <QString>

#include <QStringList>

#include <memory>
#include <vector>

namespace db {

class Statement;

class Query {
public:
    // Prepares sql, one statement that reads rows, on the connection.
    Query(const Connection& connection, const QString& sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

private:
    friend class Recordset;
    Connection connection_;
    std::unique_ptr<Statement> statement_;
    // The result's fields, read from the statement at its first run.
    QStringList fieldNames_;
    std::vector<FieldType> fieldTypes_;
    QHash<QString, int> fieldIndex_;  // the fields by name, shared by the recordsets of its runs
};

}  // namespace db
