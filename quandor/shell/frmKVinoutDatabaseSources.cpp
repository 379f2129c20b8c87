// The database sources of frmKVinout's work list: the chosen source runs on the database
// and enters its paths; the duplicate search shows its first rows in a small preview.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/BusyPointer.h"
#include "platform/ui/Ui.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/UncToDrive.h"
#include "quandor/worklist/DatabaseSources.h"
#include "quandor/worklist/WorkListTable.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include <optional>

namespace kvinout_database_sources {

// The database source whose option is set, tested in the options' order.
std::optional<worklist::DatabaseSource> chosenSource(const frmKVinout& window)
{
    const std::pair<QRadioButton*, worklist::DatabaseSource> options[] = {
        {window.OpZusBauPart, worklist::DatabaseSource::OpZusBauPart},
        {window.OpZusBauSubAss, worklist::DatabaseSource::OpZusBauSubAss},
        {window.OpNoUsePart, worklist::DatabaseSource::OpNoUsePart},
        {window.OpNoUseAssemb, worklist::DatabaseSource::OpNoUseAssemb},
        {window.OpNoUseDrawing, worklist::DatabaseSource::OpNoUseDrawing},
        {window.OpDoubleFileName, worklist::DatabaseSource::OpDoubleFileName},
    };
    for (const auto& [option, source] : options)
        if (option->isChecked())
            return source;
    return std::nullopt;
}

}  // namespace kvinout_database_sources

using namespace kvinout_database_sources;

bool frmKVinout::fillFromDatabase()
{
    const std::optional<worklist::DatabaseSource> source = chosenSource(*this);
    if (!source)
        return false;
    ClearIntermediateTable();
    ui::BusyPointer busy(*state_.ui);
    const bool duplicates = *source == worklist::DatabaseSource::OpDoubleFileName;
    if (duplicates) {
        state_.DuplicatePreview = worklist::newWorkList();
        workListModel_->setRecordset(state_.DuplicatePreview.get());
    }
    worklist::DatabaseSourceHooks hooks;
    hooks.escapePressed = [this] { return state_.ui->escapePressed(); };
    hooks.ZeitAngabe = [this] { ZeitAngabe(); };
    hooks.UncToDrive = [this](const QString& path) { return shell::UncToDrive(state_, path); };
    hooks.rowEntered = [this] {
        if (workListModel_->recordset() != state_.IntermediateTable.get())
            workListModel_->setRecordset(state_.IntermediateTable.get());
    };
    hooks.groupCounted = [this](int groups) {
        Label[81]->setText(QString::number(groups));
        Label[81]->repaint();
    };
    hooks.report = [this](const QString& title, const QString& text, const std::exception& caught, bool alwaysShown) {
        state_.ui->setBusy(false);
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, title, text, caught,
                             alwaysShown || dbimport::ShowsBoxes(state_.events));
    };
    worklist::DatabaseSources sources(state_.DbConnection, *state_.IntermediateTable, state_.DuplicatePreview.get(),
                                      hooks);
    const int count = sources.run(*source);
    if (duplicates) {
        workListModel_->setRecordset(state_.IntermediateTable.get());
        DataGridZT->setEnabled(true);
        Label[81]->setText(QString::number(count));
    }
    return true;
}
