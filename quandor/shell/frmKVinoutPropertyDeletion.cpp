// The deletion runs of frmKVinout on the sub-page "Eigenschaften/Merkmale löschen ": the
// document number and revision emptied in the work list's files, or the marked
// properties deleted from the files and their rows.

#include "quandor/shell/frmKVinout.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/FileTypes.h"
#include "quandor/import/RunReports.h"
#include "quandor/maintenance/PropertyDeletions.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"
#include "quandor/worklist/WorkListWalk.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace frm_kvinout_property_deletion {

// Empties or deletes properties in the CAD files of the work list, in two kinds of run that share
// one loop. Each click handler opens the protocol, reads the check boxes once and passes
// runPropertyDeletion its texts, a worker for one file and a flag for the change times. The loop
// asks for confirmation, creates the shared SEFileProperties object and walks the rows, handing
// CAD paths to the worker. An exception from the loop ends in the handler's catch block, which
// undoes the busy state and releases that object.
const QString kDeletionCrLf = QStringLiteral("\r\n");

// The CAD endings the deletion runs hand to their worker.
bool isCadFile(const QString& path)
{
    // Case does not matter and the dot is part of the ending: "X.PAR" gives ".par" and matches,
    // while "par" alone stays "par" and does not.
    const QString ending = path.right(4).toLower();
    return ending == u".psm" || ending == u".par" || ending == u".asm" || ending == u".dft" || ending == u".pwd";
}

}  // namespace frm_kvinout_property_deletion

using namespace frm_kvinout_property_deletion;

void frmKVinout::CmDeleteDokuRev_Click()
{
    EventLog& log = state_.events;
    try {
        // Without an open protocol the click ends here, before the labels or the clock are
        // touched.
        if (!dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short))
            return;
        dbimport::writeProtocolHeading(log, {QStringLiteral("Löschen Dokumentname und Revision aus Solid Edge-Datei")});
        worklist::restartClock(state_.Progress);
        for (int number : {73, 107})
            Label[number]->setText(QStringLiteral("0"));
        const bool number = ChDelete[0]->isChecked();
        const bool revision = ChDelete[1]->isChecked();
        // The closing false clears EnteredTypeCount before the run and leaves out the change times
        // after it.
        runPropertyDeletion(
            QStringLiteral("Dokumentname und/oder Revision löschen."),
            {QStringLiteral("A C H T U N G !"),
             QStringLiteral("Vor dem Löschen Dokumentname und/oder Revision muss das Dokument in der"),
             QStringLiteral("Datenbank gelöscht werden. "), QString(),
             QStringLiteral("Sind Sie sicher, dass bei denen im Zwischenspeicher stehenden Dokumenten"),
             QStringLiteral("der Dokumentname und/oder die Revision gelöscht werden soll?")},
            QStringLiteral("OK =                Bezeichnungen löschen"),
            [&](const QString& path) {
                // The object is dereferenced only when a row is handled. runPropertyDeletion
                // creates it after the confirmation, so it must not be bound to a reference while
                // the handler is still setting up.
                maintenance::DeleteDocNameRevInFile(log, state_.DbConnection, *state_.SEFileProperties, path, number,
                                                     revision);
            },
            false);
    } catch (const std::exception& caught) {
        // An exception skips the loop's own ending, so the busy state and the file object have to
        // be released here, before the error box appears. CurrentFullName still holds the path of
        // the row being handled, which is how the box names the file.
        state_.ui->setBusy(false);
        state_.SEFileProperties.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Dokumentname und Revision löschen"),
                             log.CurrentFullName + kDeletionCrLf + kDeletionCrLf +
                                 QStringLiteral("Fehler beim Löschen Dokumentname und/oder Revision aus Solid Edge-Datei!"),
                             caught);
    }
}

void frmKVinout::CmDeleteEigen_Click()
{
    EventLog& log = state_.events;
    try {
        if (!dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short))
            return;
        dbimport::writeProtocolHeading(log, {QStringLiteral("Löschen der markierten Eigenschaften aus Solid Edge-Datei")});
        // The marks are copied from the check boxes once, so every file of the run is treated by
        // the same selection.
        maintenance::PropertyDeleteMarks marks;
        marks.Projekt = ChProjekt->isChecked();
        marks.Material = ChMaterial->isChecked();
        marks.Titel = ChTitel->isChecked();
        marks.Thema = ChThema->isChecked();
        marks.Stichwoerter = Chkeyword->isChecked();
        marks.Manager = ChManager->isChecked();
        marks.Firma = ChFirma->isChecked();
        marks.Kategorie = ChKategorie->isChecked();
        marks.HauptMerk = ChHauptMerk->isChecked();
        marks.HauptWert = ChHauptWert->isChecked();
        marks.ZusDoku = ChZusDoku->isChecked();
        marks.DokuRev = ChDokuRev->isChecked();
        marks.Sonstige = ChSonstige->isChecked();
        // An empty table name stands for file mode. It reaches the worker only through the job;
        // the rows walked come from the work list either way.
        const QString table = OpWorkOnFile[0]->isChecked() ? QString() : PropertyTable;
        runPropertyDeletion(
            QStringLiteral("Markierte Eigenschaften u. Merkmale löschen."),
            {QStringLiteral("Sind Sie sicher, dass bei denen im Zwischenspeicher stehenden Dokumenten"),
             QStringLiteral("die markierten Eigenschaften u. Merkmale gelöscht werden sollen?")},
            QStringLiteral("OK =                Eigenschaften u. Merkmale löschen"),
            [&](const QString& path) {
                // Each file gets a fresh job, so nothing the worker stores in it carries over to
                // the next file; only the table and the marks are the same throughout.
                maintenance::PropertyDeleteJob job{
                    .log = log, .connection = state_.DbConnection, .properties = *state_.SEFileProperties};
                job.table = table;
                job.marks = marks;
                maintenance::DeletePropertiesInFile(job, path);
            },
            true);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        state_.SEFileProperties.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Löschen Eigenschaften und Merkmale"),
                             log.CurrentFullName + kDeletionCrLf + kDeletionCrLf +
                                 QStringLiteral("Fehler beim Löschen der Eigenschaften und Merkmale!"),
                             caught);
    }
}

// Returns false when the work list is empty or the user declines, and true once the walk has
// ended, also when Esc ended it early. A failure in the worker is not caught here but passes to
// the click handler.
bool frmKVinout::runPropertyDeletion(const QString& title, const QStringList& question, const QString& okLine,
                                     const std::function<void(const QString&)>& deleteInFile, bool changeTimes)
{
    EventLog& log = state_.events;
    ui::Ui& ui = *state_.ui;
    // The question is followed by a blank line and the two button lines: two question lines become
    // five lines joined by four line breaks.
    const QString text = (question + QStringList{QString(), okLine, QStringLiteral("Abbrechen =    Vorgang abbrechen")})
                             .join(kDeletionCrLf);
    // The deletions work on the work list's files in either mode.
    if (state_.IntermediateTable->recordCount() == 0) {
        // An empty list is reported before the question, so nobody confirms a run that has no
        // rows.
        informWorkListEmpty(true);
        Label[81]->setText(QStringLiteral("0"));
        return false;
    }
    if (!askToGoOn(title, text))
        return false;
    // Created only after the confirmation, and needed before the first call of deleteInFile, whose
    // lambdas dereference it.
    state_.SEFileProperties = state_.automation->createFileProperties();
    db::Recordset& list = *state_.IntermediateTable;
    if (!changeTimes)
        state_.Progress.EnteredTypeCount = {};
    beginDeletionRun();
    Label[93]->show();
    ui.setBusy(true);
    int handled = 0;  // the rows handled, of every kind
    {
        // The inner block ends the walk's lifetime before the busy state is lifted and the totals
        // are shown.
        worklist::WorkListWalk walk(state_.IntermediateTable);
        while (walk.next()) {
            // Esc is looked at before the row is touched, so a file is never left half done by it.
            // With answers false, false, true the first two rows are handled and the third stays
            // in the list with those after it.
            if (ui.escapePressed())
                break;
            log.CurrentFullName = list[QStringLiteral("ZWfilename")].textOrEmpty();
            StatusBarDatei->setPanelText(2, log.CurrentFullName);
            // A row with another ending, such as ".txt", skips the worker but is still marked done
            // and counted.
            if (isCadFile(log.CurrentFullName))
                deleteInFile(log.CurrentFullName);
            // Comes after the worker, so a row whose worker throws is not marked done. It also has
            // to precede rowsLeft(), which is read for the display just below.
            walk.done();
            ++handled;
            countDeletedRow(log.CurrentFullName, walk.rowsLeft());
        }
    }
    ui.setBusy(false);
    showDeletionRunEnd(handled);
    Label[92]->setText(QStringLiteral("0"));
    state_.SEFileProperties.reset();
    // Also reached after Esc, because the break leaves only the loop; the types edited up to then
    // still get their times.
    if (changeTimes) {
        dbimport::WriteChangeTimes(state_.DbConnection, state_.Progress.EditedTypeCount, log);
    }
    StatusBarDatei->setPanelText(2, QString());
    Label[93]->hide();
    return true;
}
