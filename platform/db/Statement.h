#pragma once
// Internal to platform/db: one prepared SQLite statement with its parameters bound
// from Qt values or stored cells; failures become db::Error.

#include "platform/db/RowStore.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

namespace db {

class Database;

class Statement {
public:
    // Prepares the one statement of sql.
    Statement(Database& database, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The SQLite statement, for reading columns.
    sqlite3_stmt* handle() const { return stmt_; }
    // Number of result columns.
    int columnCount() const;
    // The text of a result column of the current row (empty for Null).
    QString text(int column) const;

    // Binds the values to the parameters in order; their count must match.
    void bindAll(const QVariantList& values);
    // Binds one value to parameter index (1-based): QDateTime and QDate as ISO text,
    // bool as -1 or 0, an invalid or null QVariant as Null.
    void bind(int index, const QVariant& value);
    // Binds a stored cell to parameter index (1-based).
    void bind(int index, const RowStore& store, Cell cell);
    // As bind() of a stored cell, without copying its text or bytes: the store must stay
    // unchanged until reset().
    void bindInPlace(int index, const RowStore& store, Cell cell);

    // Makes the statement ready to run again, without bindings.
    void reset();
    // The value of a result column of the current row: a number, a text, bytes, or an
    // invalid QVariant for Null.
    QVariant value(int column) const;
    // The values of every result column of the current row.
    QVariantList row() const;
    // Runs to the next row: true when one is there, false at the end.
    bool step();
    // Runs a statement that returns no rows and gives the rows it changed.
    qint64 execute();
    // Reads the current row's columns from first on into a new row of the store; returns
    // the row's number.
    uint32_t readRow(RowStore& store, int first);

private:
    void bindCell(int index, const RowStore& store, Cell cell, void (*keep)(void*));

    Database& database_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace db
