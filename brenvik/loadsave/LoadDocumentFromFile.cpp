/*
 * Loads a closed document file onto the workbench in two phases. prepare() picks target table and
 * document type, refuses files that do not belong there and creates the file-properties object.
 * readAndShow() opens the file, fills CurrentDocument from it, shows the result and settles write
 * protection before a check-out row is written. In the first phase an exception ends the load:
 * LoadEnded silently after a refusal, other failures with a report. In the second phase most steps
 * run through skipFailedStep, so one failing display does not stop the next. When the properties
 * cannot be had, only the key of the table row is shown.
 */
#include "brenvik/loadsave/LoadDocumentFromFile.h"

#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/loadsave/WorkbenchTypeTable.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/records/CheckDokuBezRevBez.h"
#include "brenvik/records/CorrectStatusFromFile.h"
#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/InUseNotices.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/HighestRevision.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include <exception>
#include <memory>

namespace loadsave {

namespace loaddocumentfromfile {

const QString kLoaderErrorTitle = QStringLiteral("DA-Zada: Aufbereiten Bestandsdaten");
constexpr int kEditButton = 1;        // ToolbarBestandTop
constexpr int kSelectionButton = 5;   // ToolbarBestandTop "Auswahl"
constexpr int kCloseButton = 14;      // ToolbarBestandB
constexpr int kBrowserButton = 2;     // ToolbarBestandA "Bearbeiten von"

// The load ends early (after a refusal or a left document).
struct LoadEnded {};

// Runs one step of the part after the file was opened; its failure is passed over.
template <typename Step>
bool skipFailedStep(Step step)
{
    // Swallows std::exception and its descendants only. LoadEnded is not derived from it and would
    // pass through.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        // The callers here ignore this result. Where success matters they preset a variable
        // outside the step and set it inside, so after a failure the preset value counts.
        return false;
    }
}

// Serves one load: it keeps references to state and workbench, which must outlive it, and writes
// straight into state.CurrentDocument through document_.
class ClosedFileLoad {
public:
    ClosedFileLoad(BrenvikState& state, FormDozezazAZ& workbench)
        : state_(state), workbench_(workbench), document_(state.CurrentDocument), path_(document_.filename)
    {
    }

    // Steps 1 to 6 up to the creation of the file-properties object; a failure leaves.
    std::unique_ptr<cad::FileProperties> prepare()
    {
        // Comes before any refusal, because refuse() takes back the pending marks that are set
        // here.
        startMarks();
        // Only 1 to 3 name a special table; 0 and any other value take the standard table.
        if (state_.TargetTable >= 1 && state_.TargetTable <= 3)
            prepareSpecialTable();
        else
            prepareStandardTable();
        // Reached only when the table was accepted, so a file refused up to here never appears in
        // the status bar.
        document_.Dateiname = records::FileNameOfPath(path_);
        workbench_.StatusBarDozezazAZ->setPanelText(2, document_.Dateiname);
        workbench_.StatusBarDozezazAZ->setPanelText(4, document_.Folder);
        workbench_.LblKopfStatus[0]->setFrameShape(QFrame::Box);
        // Runs after captions and icons were already changed; refuse() puts those back.
        refuseActiveDocument();
        return state_.automation->createFileProperties();
    }

    // Steps 6 to 15 from the opening of the file; a failing step is skipped.
    void readAndShow(cad::FileProperties& file)
    {
        // Cleared first because the mark may stem from an earlier load. Only a failing open() sets
        // it; properties that cannot be read leave it false.
        state_.PropertiesOpenFailed = false;
        try {
            file.open(path_, true);
        } catch (const std::exception&) {
            state_.PropertiesOpenFailed = true;
            // Filled by MessageUserWork and looked at only when that call reports the file as in
            // work.
            workflow::WorkNotice notice = workflow::WorkNotice::Opening;
            bool inWork = false;
            // If the lookup itself fails, inWork stays false and the file is treated like any
            // other that cannot be opened: warning and refusal.
            skipFailedStep([&] { inWork = workflow::MessageUserWork(state_, notice, path_); });
            if (!inWork) {
                warn(QStringLiteral("DA-Zada: Auswahl Dokument"),
                     {QStringLiteral("Fehler bei Auswahl des Dokuments!"), path_, QString(),
                      QStringLiteral("Mögliche Ursache:"), QStringLiteral("- falscher Pfad- und/oder Dateiname"),
                      QStringLiteral("- die Datei ist geöffnet")});
                refuse();
                return;
            }
            // Three ways out of a failed opening: not in work refuses, Cancelled ends without
            // showing the row, any other notice shows the key of the row.
            if (notice != workflow::WorkNotice::Cancelled)
                showDatabaseOnly();
            return;
        }
        bool read = false;
        // Fills document_ from the file. A false result and an exception end alike, with read
        // still false.
        skipFailedStep([&] { read = fileprops::ReadFilePropertiesClean(state_, file, document_, document_.DocType, false); });
        // Closed before any box appears, so the file is not held while the user thinks. It is
        // reached after a failed read too, since the step above lets no std::exception out.
        file.close();
        if (!read) {
            warn(QStringLiteral("DA-Zada: Eigenschaften der Solid Edge-Datei"),
                 {QStringLiteral("Die Eigenschaften der Solid Edge-Datei"), path_, QStringLiteral("konnten nicht gelesen werden!")});
            showDatabaseOnly();
            return;
        }
        // Needs the key just read from the file, and so do the database check and the revision
        // check that follow.
        skipFailedStep([&] { showHeader(); });
        skipFailedStep([&] { showDatabaseCheck(); });
        skipFailedStep([&] { showOnWorkbench(); });
        // False means the user left and the workbench is already emptied. The toolbar and frame
        // steps below would bring it back into its loaded look.
        if (!decideWriteProtection())
            return;
        // Relies on CurrentReadOnly being final: a protected document gets "NO", an editable one
        // "YES".
        skipFailedStep([&] { workbench_.hooks.ShowToolbarBestandB(state_.CurrentReadOnly ? QStringLiteral("NO") : QStringLiteral("YES")); });
        skipFailedStep([&] { workbench_.hooks.ShowToolbarBestandTop(QStringLiteral("YES")); });
        skipFailedStep([&] { workbench_.ShowTaskFrame(QStringLiteral("InfoBestand")); });
        workbench_.show();
    }

    // The refusal clean-up; its own failures are passed over.
    void refuse()
    {
        // An empty table name is part of the refused state and is set outside the guarded step, so
        // it holds even if a widget call fails.
        state_.CurrentTableName.clear();
        skipFailedStep([&] {
            workbench_.LblDAZadaBestand[0]->setText(QStringLiteral(" Bestehendes Solid Edge-Dokument"));
            // Icons 10 and 12 take back 19 and 18, which prepareSpecialTable() sets.
            workbench_.ToolbarBestandTop->setButtonIcon(kEditButton, QIcon(workbench_.ImageList[1].value(10)));
            workbench_.ToolbarBestandB->setButtonIcon(kCloseButton, QIcon(workbench_.ImageList[0].value(12)));
            workbench_.ToolbarBestandTop->setValue(kSelectionButton, false);
            workbench_.ToolbarBestandTop->setStyle(kSelectionButton, ui::ButtonStyle::DropDown);
            workbench_.ChAlleDaten->hide();
        });
        // Placed after the guarded block, so the marks fall even when that block broke off
        // halfway.
        state_.WorkbenchTaskPending = false;
        state_.PendingFirstPartFolderChoice = false;
        // Tab 0 stays enabled, so the user can choose another document.
        for (int tab = 1; tab <= 6; ++tab)
            workbench_.SSTabDataGrid->setTabEnabled(tab, false);
        skipFailedStep([&] { workbench_.hooks.ShowStatusLabel(0, 0, QString()); });
    }

private:
    void warn(const QString& title, const QStringList& lines)
    {
        state_.ui->focus(&workbench_);
        state_.ui->message({title, lines.join(QStringLiteral("\r\n")), ui::Icon::Warning, ui::Buttons::Ok, 0});
    }

    bool ask(const QString& title, const QStringList& lines)
    {
        return state_.ui->askYesNo(title, lines.join(QStringLiteral("\r\n")));
    }

    // For prepare() and its helpers only, as LoadDocumentFromFile catches LoadEnded around that
    // call. readAndShow() runs outside that try and therefore calls refuse() and returns.
    [[noreturn]] void refuseAndEnd()
    {
        refuse();
        throw LoadEnded{};
    }

    void startMarks()
    {
        state_.EntriesChanged = false;
        state_.MainValueNameListsLoaded = {true, false, false, false, false};  // Part, SheetM, Assemb, Draft, Weld
        state_.WorkbenchTaskPending = true;
        // Set again only by prepareStandardTable(), and only for a drawing.
        state_.PendingFirstPartFolderChoice = false;
    }

    // Valid for TargetTable 1 to 3 only, which prepare() checks. With 0 the index would wrap to a
    // huge size_t.
    QString specialTableName() const { return state_.SpecialTableNames[size_t(state_.TargetTable - 1)]; }

    void prepareSpecialTable()
    {
        const QString name = specialTableName();
        const QString title = QStringLiteral("Sondertabelle:") + name;
        // Takes the last three characters in lower case, so "Passfeder.PAR" gives "par" and type
        // 1, while "Liste.txt" gives "txt" and type 0.
        const QString ending = path_.right(3).toLower();
        const int docType = ending == QStringLiteral("par")   ? 1
                            : ending == QStringLiteral("psm") ? 4
                            : ending == QStringLiteral("asm") ? 3
                            : ending == QStringLiteral("pwd") ? 6
                                                              : 0;
        const QString setting = QStringLiteral("Es ist '") + name + QStringLiteral("' eingestellt!");
        // Tested before the type, because "dft" also yields 0 above and would otherwise be
        // reported as no Solid Edge file.
        if (ending == QStringLiteral("dft")) {
            warn(title, {path_, QString(), setting, QString(),
                         QStringLiteral("Eine Zeichnung kann nicht in die 'Sondertabellen' eingelesen werden.")});
            refuseAndEnd();
        }
        if (docType == 0) {
            warn(title, {path_, QString(), QStringLiteral("Ausnahmefehler!"), QString(), QStringLiteral("Keine Solid Edge-Datei.")});
            refuseAndEnd();
        }
        // The standard table that belongs to the type; for a "par" file, type 1, this is
        // PartTabelle.
        const QString standard = records::documentTableOf(docType);
        QString dokuBez;
        QString revBez;
        QString dateiname;
        // A lookup without a result counts as not entered, so the load goes on. The three texts
        // are only there to receive the found row.
        if (records::FindDocumentByFileName(state_, standard, path_, dokuBez, revBez, dateiname).value_or(false)) {
            warn(title, {path_, QString(), setting, QString(),
                         QStringLiteral("Das Dokument ist bereits in der '") + standard + QStringLiteral("' eingetragen.")});
            refuseAndEnd();
        }
        const QString tables[] = {records::kSTbl1Tabelle, records::kSTbl2Tabelle, records::kSTbl3Tabelle};
        // Same order as SpecialTableNames: TargetTable 1 takes the first entry of both lists.
        state_.CurrentTableName = tables[state_.TargetTable - 1];
        // Kept for showHeader(): the name Normteile becomes "Normteile:" and later " Bestehendes
        // Dokument Normteile: KV-10002 Rev. A".
        typeCaption_ = name + QLatin1Char(':');
        workbench_.LblDAZadaBestand[0]->setText(typeCaption_);
        workbench_.ToolbarBestandTop->setButtonIcon(kEditButton, QIcon(workbench_.ImageList[1].value(19)));
        workbench_.ToolbarBestandB->setButtonIcon(kCloseButton, QIcon(workbench_.ImageList[0].value(18)));
        // Set only after all refusals of this path; the properties reader gets this type later.
        document_.DocType = int16_t(docType);
    }

    void prepareStandardTable()
    {
        QString foundIn;
        // A file of a special table may still be loaded here if the user agrees. The row in the
        // special table is not touched by this step.
        if (records::IsInSpecialTable(state_, path_, foundIn).value_or(false)) {
            const bool goOn = ask(QStringLiteral("Sondertabelle:") + foundIn + QStringLiteral(" bearbeiten?"),
                                  {path_, QString(),
                                   QStringLiteral("Das Dokument ist in der Tabelle '") + foundIn + QStringLiteral("' eingetragen!"),
                                   QString(), QStringLiteral("Möchten Sie fortfahren?")});
            if (!goOn)
                refuseAndEnd();
        }
        for (QFrame* line : workbench_.LinePlot)
            line->hide();
        document_.DocType = int16_t(records::DocTypeOfFile(path_, *state_.ui, state_.MainWindow));
        // The order matters: WorkbenchTypeTable is called only for a known type, and its false
        // refuses the file as well.
        if (document_.DocType == 0 || !WorkbenchTypeTable(state_, workbench_, document_.DocType))
            refuseAndEnd();
        // Reads the type word that WorkbenchTypeTable has just left in the label, so it cannot
        // move above that call. "Bauteil" becomes "Bauteil:".
        typeCaption_ = workbench_.LblDAZadaBestand[0]->text() + QLatin1Char(':');
        workbench_.LblDAZadaBestand[0]->setText(typeCaption_);
        if (document_.DocType == 2)
            state_.PendingFirstPartFolderChoice = true;
        SetTaskMenuButton(workbench_, QStringLiteral("Auswahl"), false);
        const bool drawing = document_.DocType == 2;
        const bool allData = workbench_.ChAlleDaten->isChecked();
        // For a drawing exactly one of the two labels shows, 65 without and 52 with all data; for
        // other types both are hidden.
        workbench_.LabelDoku[65]->setVisible(drawing && !allData);
        workbench_.LabelDoku[52]->setVisible(drawing && allData);
        workbench_.CmRevisionenVomTeil->setVisible(drawing);
    }

    // The file may not be the CAD application's active document (path compared exactly).
    void refuseActiveDocument()
    {
        // Has to come first, as the two state fields tested next describe the active document.
        startup::AttachSolidEdge(state_);
        if (!state_.SEActiveDocHasPath || !state_.ActiveSEDocument)
            return;
        // The CAD application's name for the file passes through both path helpers before it is
        // compared with path_, which is used as it was given.
        const QString active = records::CutMasterSuffix(
            records::UncToDrive(state_.ActiveSEDocument->fullName(), *state_.ui, state_.MainWindow, state_.mounts()));
        if (active != path_)
            return;
        warn(QStringLiteral("Aktives Dokument"),
             {QStringLiteral("Die Solid Edge-Datei"), path_, QStringLiteral("ist das aktive Dokument!")});
        refuseAndEnd();
    }

    void showHeader()
    {
        // With "Bauteil:", KV-10002 and A the caption reads " Bestehendes Dokument Bauteil:
        // KV-10002 Rev. A". The colon is already in typeCaption_.
        workbench_.LblDAZadaBestand[0]->setText(QStringLiteral(" Bestehendes Dokument ") + typeCaption_ + QLatin1Char(' ') +
                                                document_.DokuBez + QStringLiteral(" Rev. ") + document_.RevBez);
    }

    void showDatabaseCheck()
    {
        // A check without a result counts as not registered, so the key then appears in the fields
        // for a new document.
        const bool registered =
            records::CheckDokuBezRevBez(state_, state_.CurrentTableName, document_.DokuBez, document_.RevBez, path_)
                .value_or(false);
        // Two pairs of fields exist, one for a key found in the table and one for a new key. The
        // filled pair is raised so that it lies on top.
        QLineEdit* name = registered ? workbench_.TxtDokuBezVorh : workbench_.TxtDokuBezNeu;
        QLineEdit* revision = registered ? workbench_.TxtRevBezVorh : workbench_.TxtRevBezNeu;
        name->setText(document_.DokuBez);
        revision->setText(document_.RevBez);
        name->raise();
        revision->raise();
        state_.DocumentInDatabase = registered;
        // An unregistered document starts unticked and may be ticked. A registered one keeps the
        // tick as it was, but locked.
        if (!registered)
            workbench_.ChDokuEqualDatei->setChecked(false);
        workbench_.ChDokuEqualDatei->setEnabled(!registered);
    }

    // Step 10's common part: the pages hidden, the file named, the action toolbar in place.
    void bindFile()
    {
        if (state_.NewDocPageLoaded || state_.AssistantPageLoaded)
            workbench_.hooks.HideNewDocumentPages();
        workbench_.TxtDateiName->setText(document_.Dateiname);
        workbench_.Txtfilename->setText(path_);
        // From here on the workbench counts as holding a document; LeaveExistingDocument sets this
        // back to true.
        state_.NoDocumentBound = false;
        // 1440 twips make an inch, so 360 are a quarter inch, or 24 pixels at 96 dpi.
        workbench_.ToolbarBestandB->move(0, ui::twipsToPixels(360));
        workbench_.ToolbarBestandB->show();
        workbench_.ToolbarBestandA->hide();
        workbench_.ToolbarBestandA->setStyle(kBrowserButton, ui::ButtonStyle::Default);
        workbench_.ToolbarBestandA->setValue(kBrowserButton, false);
    }

    void showOnWorkbench()
    {
        bindFile();
        // Guarded on its own, so a failing filter does not cost the revision label below.
        skipFailedStep([&] { fileprops::BuildCharacteristicFilter(state_); });
        // Only the standard tables are searched for a higher revision; for a special table the
        // label keeps its state.
        if (state_.TargetTable == 0) {
            workbench_.LabelDoku[51]->setVisible(records::HighestRevision(
                state_.DbConnection, *state_.ui, state_.MainWindow, QStringLiteral("Modul: Fehler"), document_.DokuBez,
                document_.RevBez, state_.CurrentTableName));
        }
    }

    // Steps 11 to 14, the protection decided before any check-out row is written; false
    // when the user left the document.
    bool decideWriteProtection()
    {
        state_.CurrentReadOnly = false;
        // Preset to true, so a failing attribute check leaves the file protected.
        bool attributeSet = true;
        // A file that no longer exists also counts as protected.
        skipFailedStep([&] { attributeSet = !QFileInfo::exists(path_) || os::isReadOnly(path_); });
        const int status = document_.Status;
        // The attribute wins over the status: a file with attribute and status 3 brings up only
        // this box, without the status question or the status correction.
        if (attributeSet) {
            warn(QStringLiteral("DA-Zada: Schreibgeschützt"), {QStringLiteral("Die Datei ist schreibgeschützt!")});
            state_.CurrentReadOnly = true;
        } else if (status >= 3) {
            // A status above 5 has no word of its own, so the sentence in the box then ends after
            // "ist ".
            const QString words = status == 3 ? QStringLiteral("bereits freigegeben.")
                                  : status == 4 ? QStringLiteral("festgeschrieben.")
                                  : status == 5 ? QStringLiteral("ungültig.")
                                                : QString();
            state_.ui->focus(&workbench_);
            if (!ask(QStringLiteral("Dokument mit Status 3, 4 oder 5 schreibgeschützt öffnen?"),
                     {QStringLiteral("Das angeforderte Dokument ist ") + words,
                      QStringLiteral("Die Datei wird schreibgeschützt geöffnet."), QString(),
                      QStringLiteral("Möchten Sie fortfahren?"), QString()})) {
                state_.ui->setBusy(false);
                // Empties CurrentDocument, which document_ refers to; status and path_ are copies
                // and keep their values.
                LeaveExistingDocument(state_, workbench_);
                return false;
            }
            state_.CurrentReadOnly = true;
            skipFailedStep([&] {
                // Brings the row in line with the file: a row with status 0 whose file says 4 ends
                // with 4. It runs only after the user agreed.
                records::CorrectStatusFromFile(state_, status, path_, [this](int docType) {
                    startup::WriteChangeTime(state_, int16_t(docType));
                });
            });
        }
        // Opened before the question about another user's work; if that is answered with No,
        // leaving closes the tabs again.
        for (int tab = 1; tab <= 6; ++tab)
            workbench_.SSTabDataGrid->setTabEnabled(tab, true);
        skipFailedStep([&] { workbench_.hooks.ShowStatusLabel(0, status, document_.LastAuthor); });
        // Nothing in this class sets this mark, it comes from the calls made before, so the test
        // must stay behind them. The question is also asked when the document is already
        // protected.
        if (state_.HeldByOtherUser) {
            state_.ui->focus(&workbench_);
            const QString& editor = document_.LastAuthor;
            if (!ask(QStringLiteral("Dokument mit Status 1 = 'In Arbeit' von ") + editor + QStringLiteral(" öffnen?"),
                     {QStringLiteral("Das angeforderte Dokument ist von"), QString(), QStringLiteral("Bearbeiter: ") + editor,
                      QString(), QStringLiteral("als Status 1 = 'In Arbeit' markiert."), QString(),
                      QStringLiteral("Die Datei wird schreibgeschützt geöffnet."), QString(),
                      QStringLiteral("Möchten Sie fortfahren?"), QString()})) {
                LeaveExistingDocument(state_, workbench_);
                return false;
            }
            state_.CurrentReadOnly = true;
        }
        // The check-out row is written only when neither attribute, status nor another user has
        // protected the document.
        if (!state_.CurrentReadOnly) {
            skipFailedStep([&] {
                // Copies are handed over, so the call cannot change the key held in
                // CurrentDocument.
                QString dokuBez = document_.DokuBez;
                QString revBez = document_.RevBez;
                workflow::RegisterInWork(workflow::creatorContext(state_), dokuBez, revBez, document_.Dateiname, path_);
            });
        }
        // Last, because only now is CurrentReadOnly final.
        skipFailedStep([&] { ApplyWriteProtection(state_, workbench_, state_.CurrentReadOnly); });
        return true;
    }

    // The row's key alone, for a file whose properties could not be read.
    void showDatabaseOnly()
    {
        skipFailedStep([&] { bindFile(); });
        QString dokuBez;
        QString revBez;
        QString dateiname;
        bool found = false;
        skipFailedStep([&] {
            // Searches by path, since the key could not be read from the file.
            found = records::FindDocumentByFileName(state_, state_.CurrentTableName, path_, dokuBez, revBez, dateiname)
                        .value_or(false);
        });
        // A failed lookup ends here as well, because found is still false then.
        if (!found) {
            warn(QStringLiteral("Kein eintrag in Datenbank"),
                 {path_, QString(), QStringLiteral("Dokument ist in der Datenbank nicht vorhanden!")});
            refuse();
            return;
        }
        state_.DocumentInDatabase = true;
        workbench_.TxtDokuBezVorh->setText(dokuBez);
        workbench_.TxtRevBezVorh->setText(revBez);
        // showHeader() builds the caption from document_, so the found key has to be stored there
        // first.
        document_.DokuBez = dokuBez;
        document_.RevBez = revBez;
        skipFailedStep([&] { showHeader(); });
        skipFailedStep([&] { workbench_.hooks.ShowStatusLabel(0, 0, QString()); });
        // Chosen before the others are disabled; Qt would otherwise pick another page itself when
        // the current one is switched off.
        workbench_.SSTabDataGrid->setCurrentIndex(0);
        for (int tab = 1; tab <= 6; ++tab)
            workbench_.SSTabDataGrid->setTabEnabled(tab, false);
        // "YESNO" sets this reduced view apart from the "YES" of a full load. Neither write
        // protection is decided nor a check-out written on this path.
        skipFailedStep([&] { workbench_.hooks.ShowToolbarBestandTop(QStringLiteral("YESNO")); });
        skipFailedStep([&] { workbench_.hooks.ShowToolbarBestandB(QStringLiteral("NO")); });
        skipFailedStep([&] { workbench_.ShowTaskFrame(QStringLiteral("InfoBestand")); });
        workbench_.show();
    }

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    records::DocumentRecord& document_;
    // A copy, because leaving or reading changes CurrentDocument. It is initialised from
    // document_, which must therefore stay declared before it.
    const QString path_;
    QString typeCaption_;  // the type word or special table with a colon
};

}  // namespace loaddocumentfromfile

void LoadDocumentFromFile(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace loaddocumentfromfile;
    // Takes the path from CurrentDocument.filename at this moment, so the caller must have set it
    // before.
    ClosedFileLoad load(state, workbench);
    std::unique_ptr<cad::FileProperties> file;
    try {
        file = load.prepare();
    } catch (const LoadEnded&) {
        // The user was already told and refuse() has run, so nothing is left to report.
        return;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, kLoaderErrorTitle,
                               QStringLiteral("Fehler beim Aufbereiten (gemeinsamer Teil) der Bestandsdaten!"), caught);
        return;
    }
    // Reached only when prepare() returned normally, since both handlers above return.
    load.readAndShow(*file);
}

}  // namespace loadsave
