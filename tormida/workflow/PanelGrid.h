#pragma once
// A grid of a workflow panel over a recordset it keeps alive: the columns chosen once, the
// recordset exchanged at every rebuild, the grid's current row and the recordset's kept
// in step both ways.

#include "platform/db/RecordsetTableModel.h"

#include <QList>

#include <memory>

class QTableView;
class QWidget;
namespace db {
class Recordset;
class RecordsetBinder;
}  // namespace db

namespace workflow {

class PanelGrid {
public:
    // A grid inside parent at the twips place, showing columns.
    PanelGrid(QWidget* parent, const QList<db::RecordsetTableModel::Column>& columns, int left, int top, int width,
              int height);
    ~PanelGrid();
    PanelGrid(const PanelGrid&) = delete;
    PanelGrid& operator=(const PanelGrid&) = delete;

    // Shows rows (null: nothing); the grid holds them until the next bind.
    void bind(std::shared_ptr<db::Recordset> rows);
    // The rows shown; null before the first bind.
    db::Recordset* rows() const { return rows_.get(); }
    QTableView* view() const { return view_; }

private:
    QTableView* view_;
    db::RecordsetTableModel* model_;
    std::shared_ptr<db::Recordset> rows_;
    std::unique_ptr<db::RecordsetBinder> binder_;
};

// True when rows has a current row (it is open and stands on a row).
bool hasCurrentRow(const db::Recordset* rows);

}  // namespace workflow
