// The link check of frmKVinout's page "Verweise / Inhalt": the search for documents whose
// file is missing and for links whose target is missing, listed in the work list, and
// the repair of the listed links.

#include "quandor/shell/frmKVinout.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/Ui.h"
#include "quandor/maintenance/LinkRepair.h"
#include "quandor/maintenance/MissingLinks.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/UncToDrive.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace missing_links_page {

// The grid's six columns of the link check; the file check shows the first two fields.
QList<db::RecordsetTableModel::Column> linkColumns(bool assemblies)
{
    // FindMissingFiles shows and hides these columns by position, so their order must stay in step
    // with the indexes used there: 0 status, 1 and 2 the document, 3 and 4 the missing target, 5
    // the replacement found.
    const QString what = assemblies ? QStringLiteral("Baugruppe") : QStringLiteral("Zeichnung");
    const QString missing = assemblies ? QStringLiteral("fehlendes Teil") : QStringLiteral("fehlendes Modell");
    return {{maintenance::kStatusField, QStringLiteral("Ersetzen Status")},
            {worklist::kFileNameField, QStringLiteral("Dateiname ") + what},
            {worklist::kPathField, QStringLiteral("Pfad- und Dateiname ") + what},
            {maintenance::kPartNameField, QStringLiteral("Dateiname ") + missing},
            {maintenance::kPartPathField, QStringLiteral("Pfad- u. Dateiname ") + missing},
            {maintenance::kReplacementField, QStringLiteral("Gefundener Pfad- u. Dateiname")}};
}

// Names the folders in which a check could not judge whether a file is missing, and what
// the user can do about them: connect the share and check again, or delete the entries of
// files that are gone for good in the finder.
void tellUnjudgedFolders(ui::Ui& ui, QWidget* window, const QStringList& folders)
{
    // Without such folders there is nothing to tell, so callers may pass an empty list and no box
    // appears.
    if (folders.isEmpty())
        return;
    ui.focus(window);
    ui.inform(QStringLiteral("Verzeichnis nicht prüfbar"),
              QStringLiteral("Diese Verzeichnisse fehlen, sind leer oder konnten nicht gelesen werden (z. B. ein "
                             "nicht verbundenes Netzlaufwerk). Ihre Dateien wurden nicht als fehlend eingetragen:"
                             "\r\n\r\n")
                  + maintenance::namedLines(folders)
                  + QStringLiteral("\r\n\r\nIst ein Netzlaufwerk nicht verbunden, verbinden Sie es und "
                                   "wiederholen Sie die Prüfung.\r\nGibt es die Dateien eines Verzeichnisses "
                                   "nicht mehr, löschen Sie ihre Einträge in Tormida "
                                   "(\"Löschen Eintrag in Datenbank...\")."),
              ui::Icon::Warning);
}

}  // namespace missing_links_page

using namespace missing_links_page;

void frmKVinout::resetLinkCounters()
{
    // The four labels count the missing files of the file check, the missing targets of the link
    // check, the replacements found and the links replaced, in this order.
    for (size_t i = 0; i < 4; ++i)
        LabelAnz[i]->setText(QStringLiteral("0"));
}

void frmKVinout::showFileCheckList(const QString& nameCaption, const QString& pathCaption)
{
    // The list is detached while the columns change and attached again afterwards, so the model
    // does not combine new columns with the fields of the previous list.
    workListModel_->setRecordset(nullptr);
    workListModel_->setColumns({{worklist::kFileNameField, nameCaption}, {worklist::kPathField, pathCaption}});
    workListModel_->setRecordset(state_.IntermediateTable.get());
    // An earlier link check may have hidden columns in the view. Without this loop the file name
    // or path could stay invisible here.
    for (int column = 0; column < 6; ++column)
        DataGridZT->setColumnHidden(column, false);
}

void frmKVinout::endMissingFileCheck()
{
    // A check sets the maximum to its row count. With 0 rows minimum and maximum are equal, which
    // Qt shows as a busy indicator; the range up to 100 ends that.
    PrgBarFolder->setMaximum(100);
    PrgBarFolder->setValue(0);
    PrgBarFolder->setMinimum(0);
    if (workListModel_->recordset() != state_.IntermediateTable.get())
        workListModel_->setRecordset(state_.IntermediateTable.get());
    DataGridZT->setEnabled(true);
    DataGridZT->repaint();
}

// Bundles the connection, the list to fill and the callbacks through which a check reports to this
// window. The check keeps a reference to the list, so the list must outlive it. The members are
// filled by position, so their order has to match the structure.
maintenance::MissingCheck frmKVinout::missingCheck(db::Recordset& list)
{
    return {state_.events,
            state_.DbConnection,
            list,
            state_.SpecialTableNames,
            [this] { return state_.ui->escapePressed(); },
            [this](int rows) {
                // The bar starts full and runs down: 40 rows set it to 40, and each step takes one
                // off. The step callback stops at 0 if more steps than rows are reported.
                PrgBarFolder->setMinimum(0);
                PrgBarFolder->setMaximum(rows);
                PrgBarFolder->setValue(rows);
            },
            [this] { PrgBarFolder->setValue(std::max(PrgBarFolder->value() - 1, 0)); },
            [this](int missing) {
                // The flag is read when the count is reported, not when the check is built. It
                // therefore has to be set before the check runs, as FindMissingFiles does for
                // indexes 0 and 1.
                QLabel* count = state_.ZtHasLinkLayout ? LabelAnz[1] : LabelAnz[0];
                count->setText(QString::number(missing));
                count->repaint();
            },
            [this](int found) {
                LabelAnz[2]->setText(QString::number(found));
                LabelAnz[2]->repaint();
            }};
}

// Index 0 looks for documents whose file is missing, index 1 for links whose target is missing,
// and index 2 just shows an empty list in the file layout. The folders that could not be judged
// are kept outside the try block, so they can be reported once the list is complete.
void frmKVinout::FindMissingFiles(int index)
{
    QStringList unjudged;
    try {
        if (index == 0) {
            state_.ZtFromFileCheck = true;
            state_.ZtHasLinkLayout = false;
            resetLinkCounters();
            state_.IntermediateTable = worklist::newWorkList();
            state_.ZtHoldsMissingEntries = false;
            int option = 8;
            // Counting down lets the lowest checked option win: with 2 and 5 checked the result is
            // 2. If none is checked, option stays 8.
            for (int i = 7; i >= 0; --i)
                if (OpFolder[size_t(i)]->isChecked())
                    option = i;
            const maintenance::FileCheckChoice choice = maintenance::fileCheckChoice(option);
            showFileCheckList(choice.nameCaption, choice.pathCaption);
            // One check serves all tables of the choice, so their missing files end up in the same
            // list, and flag and folders are read once after the loop.
            maintenance::MissingCheck check = missingCheck(*state_.IntermediateTable);
            for (const QString& table : choice.tables)
                maintenance::CollectMissingFilesOfTable(check, table);
            state_.ZtHoldsMissingEntries = check.ZtHoldsMissingEntries;
            unjudged = check.unjudgedFolders;
        } else if (index == 1) {
            state_.ZtFromFileCheck = false;
            state_.ZtHasLinkLayout = true;
            resetLinkCounters();
            const bool assemblies = OpFolderLink[0]->isChecked();
            state_.IntermediateTable = maintenance::newLinkCheckList();
            state_.ZtHoldsMissingEntries = false;
            // Detach, change the columns, attach: the link columns need fields that only the link
            // check's list provides.
            workListModel_->setRecordset(nullptr);
            workListModel_->setColumns(linkColumns(assemblies));
            workListModel_->setRecordset(state_.IntermediateTable.get());
            const bool search = ChSearchFile->isChecked();
            // With the search on, view 0 shows all six columns, view 1 drops the document's path,
            // and view 2 drops both paths, leaving 0, 1, 3 and 5. With the search off, columns 0
            // and 5 disappear, and view 2 keeps the target's path in column 4.
            const int view = OpViewColumn[0]->isChecked() ? 0 : OpViewColumn[1]->isChecked() ? 1 : 2;
            DataGridZT->setColumnHidden(0, !search);
            DataGridZT->setColumnHidden(1, false);
            DataGridZT->setColumnHidden(3, false);
            DataGridZT->setColumnHidden(2, view != 0);
            DataGridZT->setColumnHidden(4, view == 2 && search);
            DataGridZT->setColumnHidden(5, !search);
            maintenance::MissingCheck check = missingCheck(*state_.IntermediateTable);
            maintenance::CheckMissingLinks(check, assemblies, search);
            state_.ZtHoldsMissingEntries = check.ZtHoldsMissingEntries;
            unjudged = check.unjudgedFolders;
        } else if (index == 2) {
            resetLinkCounters();
            state_.IntermediateTable = worklist::newWorkList();
            state_.ZtHoldsMissingEntries = false;
            showFileCheckList(QStringLiteral("Dateiname"), QStringLiteral("Pfad- u. Dateiname"));
        }
        endMissingFileCheck();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Datei im Verzeichnis vorhanden?"),
                             QStringLiteral("Fehler bei 'Datei im Verzeichnis vorhanden?'!"), caught);
    }
    // This comes after the try block so that the finished list is already visible behind the box.
    // If a check throws, the folder list is still empty and no second box follows.
    tellUnjudgedFolders(*state_.ui, this, unjudged);
}

// Another file choice makes the earlier results meaningless, so counters, list and the flag for
// missing entries are reset together.
void frmKVinout::OpFolder_Click()
{
    resetLinkCounters();
    state_.IntermediateTable = worklist::newWorkList();
    state_.ZtHoldsMissingEntries = false;
}

// Does the same for the link choice, but with an empty list that has the link check's fields.
void frmKVinout::OpFolderLink_Click()
{
    resetLinkCounters();
    state_.IntermediateTable = maintenance::newLinkCheckList();
    state_.ZtHoldsMissingEntries = false;
}

// Replacing needs the replacements that the search finds, so the controls for it are usable only
// while the search is switched on.
void frmKVinout::ChSearchFile_Click()
{
    const bool on = ChSearchFile->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{Label[39], Label[56], CmReplaceFolder, Label[62], LabelAnz[3],
                                                            Frame34, OpReplaceBase[0], OpReplaceBase[1]})
        control->setEnabled(on);
}

// Repairs the listed links. The guard lets only a link list through, since a file check's list has
// no fields for target and replacement.
void frmKVinout::ReplaceMissingLinks()
{
    if (!state_.IntermediateTable || !state_.ZtHasLinkLayout)
        return;
    maintenance::LinkRepair repair{state_.events,
                                   state_.DbConnection,
                                   *state_.automation,
                                   [this](const QString& path) { return shell::UncToDrive(state_, path); },
                                   OpReplaceBase[1]->isChecked(),
                                   [this](int replaced) {
                                       LabelAnz[3]->setText(QString::number(replaced));
                                       // Painting at once keeps the number current while the
                                       // repair is still occupying the thread.
                                       LabelAnz[3]->repaint();
                                   }};
    maintenance::ReplaceMissingLinks(repair, *state_.IntermediateTable);
    // The repair works on the recordset directly and not through the model, so the visible rows
    // are redrawn here to show their new status.
    DataGridZT->viewport()->update();
}
