/*
 * Builds an empty recordset with four text columns, makes it the state's revision list and then
 * binds the grid's model to it. The two steps have separate try blocks, so a failure in the first
 * still lets the binding and the disabling run.
 */
#include "brenvik/loadsave/ResetRevisionGrid.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <exception>
#include <memory>

namespace loadsave {

void ResetRevisionGrid(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        auto revisions = std::make_shared<db::Recordset>();
        for (const char* field : {"Nr", "Datum", "Name", "Text"})
            revisions->appendField(QString::fromUtf8(field), db::FieldType::Text);
        revisions->open();
        // Assigned only after open() succeeded; an exception before this line leaves the previous
        // list in place.
        state.RevisionRecordset = revisions;
    } catch (const std::exception&) {
        // The grid keeps the list it had.
    }
    try {
        // The model is passed a bare pointer while RevisionRecordset stays the owner. A model of
        // another type makes the cast null and is left alone.
        if (auto* model = qobject_cast<db::RecordsetTableModel*>(workbench.DataGridRevision->model()))
            model->setRecordset(state.RevisionRecordset.get());
    } catch (const std::exception&) {
        // The grid keeps its binding.
    }
    workbench.LabelDoku[68]->setEnabled(false);
    workbench.CmEditChange->setEnabled(false);
}

}  // namespace loadsave
