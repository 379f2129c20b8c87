#include "brenvik/revisions/NewRevisionCopy.h"

#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/revisions/CreateBestandNew.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTables.h"
#include "common/records/FileNameCharacters.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/ErrorBox.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace revisions {

namespace newrevisioncopy {

struct TypeColumn {
    int16_t docType;
    const char* caption;
    const char* revisionFailure;
    const char* copyFailure;
};

constexpr TypeColumn kTypes[] = {
    {1, "Bauteil:", "Fehler beim Erstellen der Revision des Bauteils!", "Fehler beim Erstellen einer Kopie des Bauteils!"},
    {4, "Blechteil:", "Fehler beim Erstellen der Revision des Blechteils!",
     "Fehler beim Erstellen einer Kopie des Blechteils!"},
    {3, "Baugruppe:", "Fehler beim Erstellen der Revision der Baugruppe!",
     "Fehler beim Erstellen einer Kopie der Baugruppe!"},
    {2, "Zeichnung:", "Fehler beim Erstellen der Revision der Zeichnung!",
     "Fehler beim Erstellen einer Kopie der Zeichnung!"},
    {6, "Schweißteil:", "Fehler beim Erstellen der Revision des Schweißteils!",
     "Fehler beim Erstellen einer Kopie des Schweißteils!"}};

bool missing(BrenvikState& state, FormDozezazAZ& workbench, const QString& title, const QString& text)
{
    state.ui->focus(&workbench);
    state.ui->inform(title, text, ui::Icon::Warning);
    return false;
}

// File name and folder, shared by both checks; false after the reason was told.
bool checkFileAndFolder(BrenvikState& state, FormDozezazAZ& workbench, RevisionCopyEntries& entries)
{
    if (entries.dateiname.isEmpty())
        return missing(state, workbench, QStringLiteral("DA-Zada: Dateiname"), QStringLiteral("Der Dateiname fehlt!"));
    if (records::HasForbiddenFileNameCharacter(entries.dateiname))
        return missing(state, workbench, records::kForbiddenCharacterTitle, records::kForbiddenCharacterText);
    const QString checked =
        records::CheckExtensionMatchesType(state.NewDocType, entries.dateiname, *state.ui, state.MainWindow);
    if (checked.isEmpty())
        return false;
    entries.dateiname = checked;
    state.NewDateiname = checked;
    if (entries.folder.isEmpty())
        return missing(state, workbench, QStringLiteral("DA-Zada: Pfadname"),
                       QStringLiteral("Es ist kein Pfadname vorhanden!"));
    state.NewFilePath = QDir(entries.folder).filePath(checked);
    return true;
}

// Deletes the user-defined properties named after a recipient's Kennung; how many went.
int removeDispatchStamps(BrenvikState& state)
{
    db::Recordset* props = state.CustomPropsRecordset.get();
    if (!props || props->recordCount() == 0)
        return 0;
    int removed = 0;
    state.CustomPropsBusy = true;
    try {
        for (props->moveFirst(); !props->eof(); props->moveNext()) {
            const QString name = props->field(QStringLiteral("Name")).value().toString();
            db::Recordset kennung(state.DbConnection, QStringLiteral("SELECT Kennung FROM Adresstabelle WHERE Kennung = ?"),
                                  {name}, db::LockType::ReadOnly);
            if (kennung.recordCount() > 0) {
                props->deleteRow();
                ++removed;
            }
        }
    } catch (const runtime::Error&) {
        // The stamps that remain stay in the list; the finish goes on.
    }
    state.CustomPropsBusy = false;
    return removed;
}

void setHeader(BrenvikState& state, FormDozezazAZ& workbench)
{
    const QString caption = workbench.LblDAZadaBestand[0]->text();
    const QString& summary = state.CurrentDocument.CaptionText;
    const QString prefix = summary.isEmpty()
                               ? QString(QStringLiteral(" Bestehendes Dokument ") + caption + QLatin1Char(' '))
                               : QString(QLatin1Char(' ') + summary + QLatin1Char(' ') + caption + QLatin1Char(' '));
    workbench.LblDAZadaBestand[0]->setText(prefix + state.EditedDocument.DokuBez + QStringLiteral(" Rev. ") +
                                           state.EditedDocument.RevBez);
}

// The reload of a document read without its file, now from the new file.
bool reloadWhenReadWithoutFile(BrenvikState& state, FormDozezazAZ& workbench)
{
    if (!state.PropertiesOpenFailed)
        return false;
    state.PropertiesOpenFailed = false;
    state.CurrentDocument.filename = workbench.Txtfilename->text();
    loadsave::ResetRevisionGrid(state, workbench);
    workbench.hooks.ReadDocumentFile();
    return true;
}

void endTask(BrenvikState& state, FormDozezazAZ& workbench)
{
    state.CurrentDocument.filename = state.EditedDocument.filename;
    loadsave::AddLastUsedDocument(state, workbench, state.EditedDocument.filename);
    loadsave::ApplyWriteProtection(state, workbench, false);
    loadsave::ShowToolbarBestandB(state, workbench, QStringLiteral("YES"));
    for (int button = 15; button <= 18; ++button)
        workbench.ToolbarBestandTop->setButtonVisible(button, false);
    workbench.ToolbarBestandTop->setButtonVisible(13, state.ForwardOn == 1);
    state.TaskRunning = false;
}

void FinishNewRevision(BrenvikState& state, FormDozezazAZ& workbench, const QString& changeNote)
{
    if (!reloadWhenReadWithoutFile(state, workbench) && state.RevisionRecordset) {
        db::Recordset& history = *state.RevisionRecordset;
        history.addNew();
        history[QStringLiteral("Nr")].setValue(state.NewRevBez);
        history[QStringLiteral("Datum")].setValue(QDate::currentDate().toString(QStringLiteral("d/MM/yy")));
        history[QStringLiteral("Name")].setValue(state.UserName);
        history[QStringLiteral("Text")].setValue(changeNote);
        history.update();
        if (auto* model = qobject_cast<db::RecordsetTableModel*>(workbench.DataGridRevision->model()))
            model->setRecordset(&history);
    }
    setHeader(state, workbench);
    workbench.LabelDoku[68]->setEnabled(true);
    workbench.CmEditChange->setEnabled(true);
    if (removeDispatchStamps(state) > 0)
        state.CustomPropsChanged = true;
    endTask(state, workbench);
}

void FinishNewCopy(BrenvikState& state, FormDozezazAZ& workbench, const RevisionCopyEntries& entries)
{
    reloadWhenReadWithoutFile(state, workbench);
    state.EditedDocument.DokuBez = entries.dokuBez;
    state.EditedDocument.RevBez = entries.revBez;
    setHeader(state, workbench);
    loadsave::ResetRevisionGrid(state, workbench);
    if (removeDispatchStamps(state) > 0) {
        state.CustomPropsChanged = true;
        if (auto* model = qobject_cast<db::RecordsetTableModel*>(workbench.DataGridBenutzDef->model()))
            model->setRecordset(state.CustomPropsRecordset.get());
    }
    endTask(state, workbench);
}

}  // namespace newrevisioncopy

bool CheckCompleteRevision(BrenvikState& state, FormDozezazAZ& workbench, RevisionCopyEntries& entries)
{
    using newrevisioncopy::missing;
    if (entries.dokuBez.isEmpty())
        return missing(state, workbench, QStringLiteral("DA-Zada: Dokumentname"), QStringLiteral("Der Dokumentname fehlt!"));
    state.NewDokuBez = entries.dokuBez;
    if (entries.revBez.isEmpty())
        return missing(state, workbench, QStringLiteral("DA-Zada: Revision"), QStringLiteral("Die Revision fehlt!"));
    state.NewRevBez = entries.revBez;
    if (!newrevisioncopy::checkFileAndFolder(state, workbench, entries))
        return false;
    if (entries.changeNote.isEmpty())
        return missing(state, workbench, QStringLiteral("Text der Änderung eingetragen"),
                       QStringLiteral("Es ist kein Text der Änderung eingetragen!"));
    return true;
}

bool CheckCompleteCopy(BrenvikState& state, FormDozezazAZ& workbench, RevisionCopyEntries& entries)
{
    using newrevisioncopy::missing;
    if (entries.dokuBez.isEmpty())
        return missing(state, workbench, QStringLiteral("DA-Zada: Dokumentname"), QStringLiteral("Der Dokumentname fehlt!"));
    state.NewDokuBez = entries.dokuBez;
    if (entries.revBez.isEmpty()) {
        entries.revBez = QStringLiteral("0");
        state.NewRevBez = entries.revBez;
        return false;
    }
    state.NewRevBez = entries.revBez;
    return newrevisioncopy::checkFileAndFolder(state, workbench, entries);
}

bool CreateRevisionOrCopy(BrenvikState& state, FormDozezazAZ& workbench, int index, bool revision,
                          RevisionCopyEntries& entries)
{
    if (index < 0 || index > 4)
        return false;
    const newrevisioncopy::TypeColumn& type = newrevisioncopy::kTypes[index];
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, true);
    state.CurrentDocument.NewIsRevision = revision;
    state.NewDocType = type.docType;
    try {
        if (!(revision ? CheckCompleteRevision(state, workbench, entries) : CheckCompleteCopy(state, workbench, entries)))
            return false;
        const NewDocumentKey key{state.NewFilePath, state.NewDateiname, records::documentTableOf(type.docType),
                                 state.NewDokuBez, state.NewRevBez, entries.changeNote};
        if (!CreateBestandNew(state, workbench, key))
            return false;
        workbench.LblDAZadaBestand[0]->setText(QString::fromUtf8(type.caption));
        if (revision)
            newrevisioncopy::FinishNewRevision(state, workbench, entries.changeNote);
        else
            newrevisioncopy::FinishNewCopy(state, workbench, entries);
        return true;
    } catch (const runtime::Error& error) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("DA-Zada: Fehler"),
                         QString::fromUtf8(revision ? type.revisionFailure : type.copyFailure), ui::Icon::Warning);
        startup::ShowErrorBox(*state.ui, error);
        state.TaskRunning = false;
        return false;
    }
}

}  // namespace revisions
