#pragma once
// Opening one document table as the browser's list of it.

#include <QString>

#include <cstdint>

class QWidget;
namespace db {
class Connection;
class Recordset;
}  // namespace db
namespace ui {
class Ui;
}

namespace mainwindow {

// Opens every row of table (one of the eight document tables) that clause lets through
// (clause " WHERE (…)" of the rights, or empty) into recordset, read-only, ordered by
// DokuBez and RevBez descending, positioned on its first row. mode becomes 1 (no row) or
// 2 (rows) and count the row count (0 without rows). On failure the warning and error box
// follow (mainWindow gets the focus) and mode and count stay as far as they were set.
void OpenTypeRecordset(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow, int16_t& mode,
                       const QString& table, db::Recordset& recordset, int32_t& count, const QString& clause);

// The SELECT text OpenTypeRecordset runs on a checked table name.
QString typeRecordsetSql(const QString& table, const QString& clause);

}  // namespace mainwindow
