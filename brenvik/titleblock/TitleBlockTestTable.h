#pragma once
// Test helper: rows of a title-block table, one per ID, with plain values each test changes.

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace titleblocktest {

// Feld0 to Feld13 of the row of id: printed only when printed, a box 30 × 5 mm at
// (id, 100) mm, 20 characters, left, Arial 3.5 mm, plain; Feld1 names "Eigenschaft<id>".
inline QVariantList plainRow(int id, bool printed)
{
    return {id, QStringLiteral("Eigenschaft%1").arg(id), printed ? 1 : 0, id, 100, 30, 5, 20, QStringLiteral("L"),
            QStringLiteral("Arial"), 3.5, 0, 0, 0};
}

// Writes the rows of IDs 1 to count into table, each changed by edit first.
inline void writeRows(const db::Connection& connection, const QString& table, int count,
                      const std::function<bool(int)>& printed,
                      const std::function<void(int, QVariantList&)>& edit = {})
{
    for (int id = 1; id <= count; ++id) {
        QVariantList row = plainRow(id, printed(id));
        if (edit)
            edit(id, row);
        connection.execute(QStringLiteral("INSERT INTO ") + table
                               + QStringLiteral(" (Feld0, Feld1, Feld2, Feld3, Feld4, Feld5, Feld6, Feld7, Feld8, Feld9,"
                                                " Feld10, Feld11, Feld12, Feld13) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           row);
    }
}

}  // namespace titleblocktest
