/*
 * Takes the CAD application's active document onto the workbench in one fixed sequence, and stops
 * with a warning where it cannot go on. loadSteps runs the sequence on the shared state: first the
 * special-table check, then the set-up for the type, then the properties, and after these the
 * steps that need the database. CurrentDocument must already name the file, its folder and its
 * type; later steps read the key and status that earlier ones left in it. An early stop does not
 * take back what was already shown. LoadExistingDocument wraps the sequence, so that a
 * std::exception ends as a reported failure.
 */
#include "brenvik/loadsave/LoadExistingDocument.h"

#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/loadsave/WorkbenchTypeTable.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/records/CheckDokuBezRevBez.h"
#include "brenvik/records/CorrectStatusFromFile.h"
#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/records/HighestRevision.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace loadsave {

namespace loadexistingdocument {

const QString kMainErrorTitle = QStringLiteral("Hauptform: Fehler");
const QString kNotSupportedLines[] = {QStringLiteral("Die Bearbeitung von Dateien in den Sondertabellen mit Solid Edge wird"),
                                      QStringLiteral("von Brenvik nicht unterstützt.")};

// The lines are joined with CR LF, so an empty string in the list becomes a blank line in the box.
// With focusMainWindow false the focus stays where it is.
void warn(BrenvikState& state, const QString& title, const QStringList& lines, bool focusMainWindow = true)
{
    if (focusMainWindow)
        state.ui->focus(state.MainWindow);
    state.ui->message({title, lines.join(QStringLiteral("\r\n")), ui::Icon::Warning, ui::Buttons::Ok, 0});
}

QString specialTableName(const BrenvikState& state)
{
    // 1 and 2 pick the first and second name, any other value the third: with Normteile, Kaufteile
    // and Sonderteile, 1 gives Normteile. As 0 would give the third name too, the caller must rule
    // it out first.
    const size_t index = state.TargetTable == 1 ? 0 : state.TargetTable == 2 ? 1 : 2;
    return state.SpecialTableNames[index];
}

// Refuses a special table as target or a document entered in one; the workbench is left.
bool refusedForSpecialTable(BrenvikState& state, FormDozezazAZ& workbench)
{
    const QString& path = state.CurrentDocument.filename;
    if (state.TargetTable != 0) {
        const QString name = specialTableName(state);
        warn(state, QStringLiteral("Sondertabelle:") + name,
             {path, QString(), QStringLiteral("Es ist '") + name + QStringLiteral("' eingestellt!"), QString(),
              kNotSupportedLines[0], kNotSupportedLines[1]});
        // Leaving comes after the warning because path refers to the filename inside
        // CurrentDocument, which leaving empties.
        LeaveExistingDocument(state, workbench);
        return true;
    }
    // Without a database there is no special table to ask; the load goes on to tell so.
    if (!state.DatabaseOpen)
        return false;
    QString name;
    // A look-up without an answer counts as "not entered", so the load goes on. On a hit, name
    // holds the table's name for the message.
    if (records::IsInSpecialTable(state, path, name).value_or(false)) {
        warn(state, QStringLiteral("Sondertabelle:") + name,
             {path, QString(), QStringLiteral("Das Dokument ist in der Tabelle '") + name +
                                   QStringLiteral("' eingetragen!"),
              QString(), kNotSupportedLines[0], kNotSupportedLines[1], QString(), QStringLiteral("Arbeitsweise:"),
              QStringLiteral("- Eintrag in Datenbank mit 'Quandor'"), QStringLiteral("oder"),
              QStringLiteral("- Eintrag in Datenbank mit 'Brenvik'."),
              QStringLiteral("   Dabei darf die Datei nicht in Solid Edge aktiv geöffnet sein.")});
        LeaveExistingDocument(state, workbench);
        return true;
    }
    return false;
}

// Wraps the caption around the type word that the label holds on entry, so the label must hold
// only that word; a second run on the finished caption would nest it. "Bauteil" becomes "
// Bestehendes Dokument Bauteil ", followed by the key and revision. A filled CaptionText takes the
// place of "Bestehendes Dokument".
void showCaption(BrenvikState& state, FormDozezazAZ& workbench)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    QString caption = workbench.LblDAZadaBestand[0]->text();
    if (document.CaptionText.isEmpty())
        caption = QStringLiteral(" Bestehendes Dokument ") + caption + QLatin1Char(' ');
    else
        caption = QLatin1Char(' ') + document.CaptionText + QLatin1Char(' ') + caption + QLatin1Char(' ');
    workbench.LblDAZadaBestand[0]->setText(caption + document.DokuBez + QStringLiteral(" Rev. ") + document.RevBez);
}

// Shows the key in the boxes of a registered or of a new document.
void showDatabaseCheck(BrenvikState& state, FormDozezazAZ& workbench)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    // A check that yields no answer is treated as "not registered", and the key then goes to the
    // boxes of a new document.
    const bool registered =
        records::CheckDokuBezRevBez(state, state.CurrentTableName, document.DokuBez, document.RevBez, document.filename)
            .value_or(false);
    // Only the chosen pair is filled and raised to the front; the other pair is not touched and
    // keeps its text.
    QLineEdit* name = registered ? workbench.TxtDokuBezVorh : workbench.TxtDokuBezNeu;
    QLineEdit* revision = registered ? workbench.TxtRevBezVorh : workbench.TxtRevBezNeu;
    name->setText(document.DokuBez);
    revision->setText(document.RevBez);
    name->raise();
    revision->raise();
    state.DocumentInDatabase = registered;
    if (registered) {
        // For a registered document the box is only locked and keeps its tick; for a new one the
        // tick is removed and the choice opened.
        workbench.ChDokuEqualDatei->setEnabled(false);
    } else {
        workbench.ChDokuEqualDatei->setChecked(false);
        workbench.ChDokuEqualDatei->setEnabled(true);
    }
}

// Registers an editable document "In Arbeit"; a released or read-only one protects the
// workbench and lets the status stored in its file correct its row.
void decideWriteProtection(BrenvikState& state, FormDozezazAZ& workbench, const cad::Document& active)
{
    records::DocumentRecord& document = state.CurrentDocument;
    const int status = active.status();
    // Both conditions must hold: a document with status 3 takes the protected way, and so does one
    // with status 0 that was opened read-only.
    if (status <= 2 && !active.readOnly()) {
        // The row may name the key "leer"; the shown key stays.
        QString dokuBez = document.DokuBez;
        QString revBez = document.RevBez;
        workflow::RegisterInWork(workflow::creatorContext(state), dokuBez, revBez, document.Dateiname, document.filename);
        workbench.hooks.ShowToolbarBestandB(QStringLiteral("YES"));
        ApplyWriteProtection(state, workbench, false);
        return;
    }
    workbench.hooks.ShowToolbarBestandB(QStringLiteral("NO"));
    ApplyWriteProtection(state, workbench, true);
    // The path is taken from the open document, not from CurrentDocument.filename, and is turned
    // into a drive path without master suffix before the correction gets it.
    const QString path =
        records::CutMasterSuffix(records::UncToDrive(active.fullName(), *state.ui, state.MainWindow, state.mounts()));
    records::CorrectStatusFromFile(state, status, path,
                                   [&state](int docType) { startup::WriteChangeTime(state, static_cast<int16_t>(docType)); });
}

// For a drawing (type 2) exactly one of the two labels shows, chosen by ChAlleDaten as it stands
// at this moment: ticked shows 52, unticked shows 65. For other types both labels and the button
// are hidden.
void showDrawingTakeOver(FormDozezazAZ& workbench, int docType)
{
    const bool drawing = docType == 2;
    const bool allData = workbench.ChAlleDaten->isChecked();
    workbench.LabelDoku[52]->setVisible(drawing && allData);
    workbench.LabelDoku[65]->setVisible(drawing && !allData);
    workbench.CmRevisionenVomTeil->setVisible(drawing);
}

// The side panels of the selection toolbar closed, the action toolbar in its place.
void showActionToolbar(FormDozezazAZ& workbench)
{
    ui::ToolBar& selection = *workbench.ToolbarBestandA;
    // Each pair is a toolbar button and the index of its panel in FrmArray. Index 0 means that
    // there is no panel to hide, as for button 2, so FrmArray[0] itself cannot be listed here.
    const std::pair<int, size_t> panels[] = {{2, 0}, {8, 11}, {10, 16}, {12, 12}};
    for (const auto& [button, panel] : panels) {
        selection.setStyle(button, ui::ButtonStyle::Default);
        selection.setValue(button, false);
        if (panel != 0)
            workbench.FrmArray[panel]->hide();
    }
    selection.hide();
    // 360 twips are a quarter of an inch.
    workbench.ToolbarBestandB->move(0, ui::twipsToPixels(360));
    workbench.ToolbarBestandB->show();
    workbench.ToolbarBestandB->setFocus();
}

bool loadSteps(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Has to come first: a refusal here also leaves the workbench and empties the record that the
    // following steps read.
    if (refusedForSpecialTable(state, workbench))
        return false;
    records::DocumentRecord& document = state.CurrentDocument;
    if (!WorkbenchTypeTable(state, workbench, document.DocType)) {
        warn(state, kMainErrorTitle, {document.filename, QStringLiteral("Der Dokumenttyp wird nicht unterstützt!")});
        return false;
    }
    SetTaskMenuButton(workbench, QStringLiteral("Auswahl"), true);

    document.Dateiname = records::FileNameOfPath(document.filename);
    state.ActiveSEDocument = state.SEApplication->activeDocument();
    // Set before the properties are read; the early returns below do not take it back.
    state.ActiveDocLoaded = true;
    state.StoredOnClose = false;
    // active refers to the object held by the state, so nothing below may release it while the
    // steps still use it.
    cad::Document& active = *state.ActiveSEDocument;
    if (!fileprops::ReadFileProperties(state, active.properties(), document, document.DocType)) {
        warn(state, kMainErrorTitle,
             {QStringLiteral("Die Eigenschaften der aktiven Solid Edge-Datei"), document.filename,
              QStringLiteral("konnten nicht gelesen werden!")});
        return false;
    }
    // Taken from the open document after the properties are read, so this value is the one that
    // stands in the record.
    document.Status = active.status();
    // Must follow the reading of the properties, which supply the key at the end of the caption.
    showCaption(state, workbench);
    workbench.StatusBarDozezazAZ->setPanelText(2, document.Dateiname);
    workbench.StatusBarDozezazAZ->setPanelText(4, document.Folder);
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::Box);
    workbench.hooks.ShowStatusLabel(0, document.Status, document.LastAuthor);
    // The check stands this late so that name, folder and status are shown even without a
    // database. The steps from here on query or write it.
    if (!state.DatabaseOpen) {
        warn(state, kMainErrorTitle,
             {QStringLiteral("Es ist keine Datenbank ausgewählt!"), QString(),
              QStringLiteral("Eine Überprüfung, ob Datei in der Datenbank vorhanden,"),
              QStringLiteral("kann nicht durchgeführt werden.")},
             false);
        return false;
    }
    showDatabaseCheck(state, workbench);
    decideWriteProtection(state, workbench, active);
    showDrawingTakeOver(workbench, document.DocType);
    if (state.NewDocPageLoaded || state.AssistantPageLoaded)
        workbench.hooks.HideNewDocumentPages();
    workbench.TxtDateiName->setText(document.Dateiname);
    workbench.Txtfilename->setText(document.filename);
    // Cleared only when every refusal is behind, so a load that was turned away leaves the flag as
    // it was.
    state.NoDocumentBound = false;
    showActionToolbar(workbench);
    workbench.hooks.SwitchTaskFrame(QStringLiteral("InfoBestand"));
    workbench.ToolbarBestandA->setStyle(2, ui::ButtonStyle::Default);
    workbench.ToolbarBestandA->setValue(2, false);
    fileprops::BuildCharacteristicFilter(state);
    // Points out that the database knows a later revision than the one loaded: with a row for
    // revision "Z" of the same key the label shows, with only the document's own row it stays
    // hidden.
    workbench.LabelDoku[51]->setVisible(records::HighestRevision(state.DbConnection, *state.ui, state.MainWindow,
                                                                 kMainErrorTitle, document.DokuBez, document.RevBez,
                                                                 state.CurrentTableName));
    workbench.show();
    return true;
}

}  // namespace loadexistingdocument

bool LoadExistingDocument(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Catches std::exception and what derives from it; anything else passes on to the caller.
    // State and widgets changed before the throw are not reset here.
    try {
        return loadexistingdocument::loadSteps(state, workbench);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, loadexistingdocument::kMainErrorTitle,
                               QStringLiteral("Fehler beim Einlesen bestehendes Dokument!"), caught);
        return false;
    }
}

}  // namespace loadsave
