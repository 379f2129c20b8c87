#pragma once
// The database viewer frmDBViewer: the rows of one table of the database in use, read
// only, with the table's name and number of rows above them.

#include "platform/db/Connection.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QTableView;
namespace db { class Recordset; class RecordsetTableModel; }

class frmDBViewer : public QDialog {
    Q_OBJECT

public:
    // Opens every row of table, a name of the database's own list of tables, on
    // connection; fails with the database's error when the table cannot be read.
    frmDBViewer(const db::Connection& connection, const QString& table, const QIcon& exitPicture,
                int16_t xpLayoutOffset, QWidget* parent = nullptr);
    ~frmDBViewer() override;

    QLabel* lblRecords;
    QTableView* Grid;
    QPushButton* CmExitDBView;

private:
    db::Recordset* getData_;
    db::RecordsetTableModel* model_;
};
