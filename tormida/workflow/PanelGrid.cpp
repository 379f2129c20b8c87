/*
 * Sets up a read-only grid with single-row selection and swaps the recordset beneath it, a binder
 * tying the selection to the current row.
 */
#include "tormida/workflow/PanelGrid.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeCaptionHeader.h"

#include <QHeaderView>
#include <QTableView>

namespace workflow {

PanelGrid::PanelGrid(QWidget* parent, const QList<db::RecordsetTableModel::Column>& columns, int left, int top,
                     int width, int height)
    : view_(new QTableView(parent))
    , model_(new db::RecordsetTableModel(view_))
{
    model_->setColumns(columns);
    view_->setModel(model_);
    ui::showColumnCaptionsWhole(*view_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(255));
    view_->setGeometry(ui::twipsRect(left, top, width, height));
}

PanelGrid::~PanelGrid() = default;

void PanelGrid::bind(std::shared_ptr<db::Recordset> rows)
{
    // The order matters: the binder works on the old rows and goes first, then the model leaves
    // them, and only then may assigning rows_ destroy them. The model takes its pointer before the
    // move empties rows.
    binder_.reset();
    model_->setRecordset(rows.get());
    rows_ = std::move(rows);
    if (rows_)
        binder_ = std::make_unique<db::RecordsetBinder>(view_->selectionModel(), rows_.get());
}

// An empty list counts as having no current row.
bool hasCurrentRow(const db::Recordset* rows)
{
    return rows && rows->isOpen() && !rows->bof() && !rows->eof();
}

}  // namespace workflow
