// The task menu FrmArray(19): a click on one of its entries checks the task's conditions
// for the shown document, prepares the task's frame and shows it, or tells why not.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/records/WhereUsed.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/DrawingSheets.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace formdozezazaztaskmenu {

// Thrown once the task menu has answered the click itself (a refusal or a question's Cancel).
struct MenuClosed {};

// LblSelectTask_Click drops an error with this number without telling the user.
constexpr int kObjectUnloaded = 364;

const QString kNotRegistered = QStringLiteral("Die Ausgangsdatei ist in der Datenbank nicht eingetragen!");
// The askOrLeave helper of titleBlockTask appends this to each question, so the texts passed to it
// leave out the meaning of the two buttons.
const QString kContinueLines = QStringLiteral("\r\n\r\nOK =                 weiter\r\nAbbrechen =    abbrechen");
const QString kNoCorrection = QStringLiteral("Es wird keine Korrektur der Koordinaten\r\nfür den Schriftkopf vorgenommen.");

// The refusal text of a document without a row, with its consequence.
QString notRegisteredText(const QString& consequence)
{
    return kNotRegistered + QStringLiteral("\r\n") + consequence;
}

// A title-block offset from its column: thousandths of a metre, 0 as no correction.
double offsetOf(const QVariant& value)
{
    // A NULL column counts as 0, the same as a stored 0. A stored 25 gives 25 / 1000 = 0.025.
    const double thousandths = value.isNull() ? 0.0 : value.toDouble();
    return thousandths == 0.0 ? 0.0 : thousandths / 1000;
}

// The active drawing's background sheet name; empty when it cannot be read.
QString sheetFormatName(cad::Document& drawing)
{
    try {
        // Both a missing active sheet and a failed read end in an empty name, which titleBlockTask
        // answers by going on without a correction.
        const cad::DrawingSheets sheets = drawing.sheets();
        const cad::DrawingSheet* active = sheets.active();
        return active ? active->setup.backgroundName : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace formdozezazaztaskmenu

// Runs the steps of the clicked entry and is the one place where their exceptions end. MenuClosed
// does not derive from std::exception, so it needs its own handler: the user has already answered,
// and only the menu is left to close.
void FormDozezazAZ::LblSelectTask_Click(int index)
{
    try {
        taskMenuSteps(index);
    } catch (const formdozezazaztaskmenu::MenuClosed&) {
        closeTaskMenu();
    } catch (const std::exception& caught) {
        // The menu is hidden before the error number is looked at, so it goes away even when the
        // error is then dropped silently.
        FrmArray[19]->hide();
        const auto* error = dynamic_cast<const runtime::Error*>(&caught);
        if (error && error->number() == formdozezazaztaskmenu::kObjectUnloaded)
            return;
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler bei Auswahl einer Aufgabe!"), caught);
    }
}

// Works as a toggle. If the menu or the extracts frame is open, the click closes it and returns to
// the stock view; otherwise it opens the menu, provided a file name is present.
void FormDozezazAZ::SelectionButton_Click()
{
    constexpr int selection = 5;
    // The menu is open, or the extracts it started are shown: the button is pressed.
    const bool pressed = !FrmArray[19]->isHidden() || !FrmTask[7]->isHidden();
    // The state was read just above, before this line hides the menu. In the reverse order an open
    // menu would never count as pressed.
    FrmArray[19]->hide();
    ToolbarBestandTop->setStyle(selection, ui::ButtonStyle::DropDown);
    if (pressed) {
        // Drops the search results held in the shared state before the stock view comes back.
        state_.ContainingAssemblies.reset();
        state_.ContainingDrawings.reset();
        ShowTaskFrame(QStringLiteral("InfoBestand"));
        return;
    }
    if (TxtDateiName->text().isEmpty()) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(workbench::kNoFileTitle, workbench::kNoFileText, ui::Icon::Warning);
        // The button is released again because no menu was opened.
        ToolbarBestandTop->setValue(selection, false);
        return;
    }
    ToolbarBestandTop->setValue(selection, true);
    FrmArray[19]->move(ui::twipsToPixels(2100), ui::twipsToPixels(300));
    FrmArray[19]->show();
    FrmArray[19]->raise();
    // The toolbar is raised after the menu, so it stays on top where the two overlap.
    ToolbarBestandTop->raise();
}

// Ends a task that cannot start: first the message, then the menu is closed. It returns nothing,
// so that callers can leave with "return refuseTask(...)". A null focusWindow leaves the focus
// where it is.
void FormDozezazAZ::refuseTask(QWidget* focusWindow, const QString& title, const QString& text)
{
    if (focusWindow)
        state_.ui->focus(focusWindow);
    state_.ui->inform(title, text, ui::Icon::Warning);
    closeTaskMenu();
}

// The common last step of a task whose checks have passed. Callers fill the frame's controls
// first, so the frame appears with its contents ready.
void FormDozezazAZ::startTaskFrame(const QString& name)
{
    ShowTaskFrame(name);
    hooks.ResetTopToolbarButtons();
    FrmArray[19]->hide();
}

// Turns the clicked entry into one of the task flags, then runs that task's checks in order and
// stops at the first one that fails. The frame is shown only at the end, so a refused task leaves
// the current frame in place.
void FormDozezazAZ::taskMenuSteps(int index)
{
    const QString caption = LblSelectTask.at(static_cast<size_t>(index))->text();
    const bool registered = state_.DocumentInDatabase;
    const bool chosen = !Txtfilename->text().isEmpty();
    // Caption and index must both match, because the same position carries different entries.
    // Index 1 is a plot with "Plotten...", but a dispatch order with "Versandauftrag...".
    const auto is = [&](const char* entry, std::initializer_list<int> indices) {
        return caption == QString::fromUtf8(entry) && std::find(indices.begin(), indices.end(), index) != indices.end();
    };
    const bool extracts = is("Auszüge...", {0});
    const bool titleBlock = is("Schriftkopf...", {0});
    const bool plot = is("Plotten...", {1});
    const bool plotDispatch = is("Plot-Versandauftrag...", {3});
    const bool dispatchOrder = is("Versandauftrag...", {1, 4});
    // A dispatch order counts as sending too. Both share one branch below, where dispatchOrder
    // decides which parts of the frame are shown.
    const bool send = is("Senden...", {0, 1, 2}) || dispatchOrder;
    const bool image = is("Als Bild speichern...", {3, 5});
    const bool pdf = is("Als PDF speichern...", {6});
    const bool tiff = is("Als TIFF speichern...", {7});
    const bool orders = is("Aufträge verwalten...", {4, 8});
    const bool replace = is("Ersetzen(1)...", {2});
    // An entry that matches no task is ignored, and the menu stays as it is.
    if (!(extracts || titleBlock || plot || plotDispatch || send || image || pdf || tiff || orders || replace))
        return;
    SSTabDataGrid->setCurrentIndex(0);

    if (extracts) {
        if (!registered)
            return refuseTask(state_.MainWindow, QStringLiteral("DA-Zada: Auszüge können nicht erstellt werden"),
                              formdozezazaztaskmenu::notRegisteredText(QStringLiteral("Die Auszüge können nicht erstellt werden.")));
        // Runs before SEActiveDocType is read in the next line.
        startup::AttachSolidEdge(state_);
        LabelDoku[63]->setVisible(state_.SEActiveDocType != 3);
        // Unlike startTaskFrame, this leaves the top toolbar's buttons alone.
        // SelectionButton_Click counts the shown extracts as a pressed button, so the next click
        // leads back from them.
        ShowTaskFrame(QStringLiteral("Auszüge"));
        FrmArray[19]->hide();
    } else if (titleBlock) {
        titleBlockTask();
    } else if (plot) {
        state_.PlotWithDispatch = false;
        if (!chosen)
            return refuseTask(nullptr, QStringLiteral("Plotten"), QStringLiteral("Es ist kein Dokument zum Plotten ausgewählt!"));
        // When this check fails the method just leaves and adds no message of its own.
        if (!CheckPlotSendDocument())
            return;
        output::ReadPrinterData(state_, plotChoiceControls(), index);
        startTaskFrame(QStringLiteral("Plotauftrag"));
    } else if (plotDispatch) {
        // dispatchAllowed has already told the user the reason when it refuses, so nothing is left
        // to do here.
        if (!dispatchAllowed(QStringLiteral("Plot-Versandauftrag"),
                             QStringLiteral("Es ist kein Dokument zum Plotversand ausgewählt!")))
            return;
        FillSendToNames();
        output::ReadPrinterData(state_, plotChoiceControls(), index);
        startTaskFrame(QStringLiteral("PlotVersandAuftrag"));
    } else if (send) {
        if (!dispatchAllowed(QStringLiteral("Versenden per E-Mail"),
                             QStringLiteral("Es ist kein Dokument zum Versenden ausgewählt!")))
            return;
        FillSendToNames();
        // The two panes exclude each other: FrmArray[18] belongs to the dispatch order,
        // FrmArray[17] to plain sending. The second mail tab is likewise shown for sending only.
        FrmArray[18]->setVisible(dispatchOrder);
        FrmArray[17]->setVisible(!dispatchOrder);
        SSTabMail->setTabText(0, dispatchOrder ? QStringLiteral("Versandauftrag") : QStringLiteral("Senden"));
        SSTabMail->setTabVisible(1, !dispatchOrder);
        startTaskFrame(QStringLiteral("Versenden"));
    } else if (image) {
        const QString title = QStringLiteral("Als Bild speichern");
        const QString size = QStringLiteral("\r\n\r\nDas Dokument muss in der gewünschten Größe auf dem Bildschirm sichtbar sein.");
        if (!registered)
            return refuseTask(state_.MainWindow, QStringLiteral("Ergebnis als zusätzliches Dokument eintragen"),
                              formdozezazaztaskmenu::notRegisteredText(QStringLiteral("Das Ergebnis kann nicht als zusätzliches Dokument erfasst werden.")));
        if (!state_.SEHasActiveDocument)
            return refuseTask(nullptr, title, QStringLiteral("Es muss ein Dokument in Solid Edge geöffnet sein!") + size);
        // Without an application object this test is skipped. A window state of 1 is refused with
        // the text that the document must be visible.
        if (state_.SEApplication && state_.SEApplication->windowState() == 1)
            return refuseTask(nullptr, title, QStringLiteral("Das Dokument muss in Solid Edge sichtbar sein!") + size);
        startTaskFrame(QStringLiteral("AlsBildSpeichern"));
    } else if (pdf || tiff) {
        const QString word = pdf ? QStringLiteral("PDF") : QStringLiteral("TIFF");
        if (!chosen)
            return refuseTask(nullptr, word + QStringLiteral("-Daten"),
                              QStringLiteral("Es ist kein Dokument zum %1-Datei erstellen ausgewählt!").arg(word));
        if (!CheckPlotSendDocument())
            return;
        (pdf ? SSTabPDF : SSTabTIFF)->setCurrentIndex(0);
        OpFormatName[pdf ? 0 : 2]->setChecked(true);
        // A reference into the shared state, so that the last branch below writes back its
        // corrected value. 1 ticks only the first box, 2 only the second, and any other number
        // ticks both and is stored as 3; a stored 0 therefore becomes 3.
        int16_t& location = pdf ? state_.PdfStorageLocation : state_.TiffStorageLocation;
        QCheckBox* beside = ChSavePDF_TIFF[pdf ? 0 : 4];
        QCheckBox* inFolder = ChSavePDF_TIFF[pdf ? 1 : 5];
        // The box to tick is set first, so that both are never clear at once.
        if (location == 1) {
            beside->setChecked(true);
            inFolder->setChecked(false);
        } else if (location == 2) {
            inFolder->setChecked(true);
            beside->setChecked(false);
        } else {
            beside->setChecked(true);
            inFolder->setChecked(true);
            location = 3;
        }
        // The folder shown is the stored one of the page concerned, so text left in the field from
        // an earlier visit is replaced.
        TxtFolderPDF_TIFF[pdf ? 0 : 1]->setText(pdf ? state_.PdfFolder : state_.TiffFolder);
        output::ReadPrinterData(state_, plotChoiceControls(), index);
        startTaskFrame(pdf ? QStringLiteral("AlsPDFSpeichern") : QStringLiteral("AlsTIFFSpeichern"));
    } else if (orders) {
        // Managing orders needs neither a chosen nor a registered document, so this branch has no
        // checks.
        hooks.ResetTopToolbarButtons();
        hooks.frmManageOrders();
        FrmArray[19]->hide();
    } else {
        replacementTask();
    }
}

// The gate shared by the plot-dispatch, send and dispatch-order entries. It checks in turn that
// the document is registered, that one is chosen and that CheckPlotSendDocument agrees. The
// question about the local order folder comes last, so the user is not asked about a task that
// would be refused anyway.
bool FormDozezazAZ::dispatchAllowed(const QString& chosenTitle, const QString& chosenText)
{
    if (!state_.DocumentInDatabase) {
        refuseTask(state_.MainWindow, QStringLiteral("Empfänger kann nicht eingetragen werden"),
                   formdozezazaztaskmenu::notRegisteredText(QStringLiteral("Der Empfänger kann nicht eingetragen werden.")));
        return false;
    }
    if (Txtfilename->text().isEmpty()) {
        refuseTask(nullptr, chosenTitle, chosenText);
        return false;
    }
    if (!CheckPlotSendDocument())
        return false;
    // The question is asked only while local orders are switched on. Answering no closes the menu
    // without a further message.
    if (state_.LocalOrdersOn
        && !state_.ui->askYesNo(QStringLiteral("Lokales Auftragsverzeichnis?"),
                                state_.OfflineDispatchFolder
                                    + QStringLiteral("\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' eingestellt!"
                                                     "\r\n\r\nMöchten Sie fortfahren?"))) {
        closeTaskMenu();
        return false;
    }
    return true;
}

// Prepares the title block in stages: the drawing, its template, its background sheet and the
// matching row in Blattformat. Once a stage fails and the user still goes on, "correction" is
// false and the later lookups are skipped, with both offsets left at 0. Cancel in any question
// leaves through MenuClosed, which LblSelectTask_Click catches.
void FormDozezazAZ::titleBlockTask()
{
    using namespace formdozezazaztaskmenu;
    const QString title = QStringLiteral("DA-Zada: Schriftkopf");
    if (state_.SEHasActiveDocument) {
        // The test below looks at the last four characters, so the master suffix has to be cut off
        // first. The comparison ignores case: a name ending in ".DFT" passes.
        const QString fullName = records::CutMasterSuffix(records::UncToDrive(
            state_.SEApplication->activeDocument()->fullName(), *state_.ui, state_.MainWindow, state_.mounts()));
        if (fullName.right(4).toLower() != u".dft")
            return refuseTask(nullptr, QStringLiteral("Keine Zeichnung"), QStringLiteral("Das aktive Dokument ist keine Zeichnung!"));
    }
    // A mismatch only closes the menu; no text is shown from here.
    if (!hooks.CheckActiveDocumentMatches())
        return closeTaskMenu();
    if (state_.CurrentDocument.DocumentSource == 1)
        return refuseTask(nullptr, title, QStringLiteral("Es muß eine Zeichnung geöffnet sein!"));
    // Asks for any row at all, so an empty table is refused with the same text as one that gives
    // no answer.
    if (!state_.DbConnection.firstRow(QStringLiteral("SELECT 1 FROM Blattformat")))
        return refuseTask(this, title, QStringLiteral("Kein Zugriff auf Blattformat-Tabelle!"));

    // Each question's OK goes on without correcting the coordinates; Cancel ends the task.
    const auto askOrLeave = [this](const QString& text) {
        // The helper throws because a return inside the lambda would end only the lambda and not
        // the task. Any answer other than OK counts as Cancel.
        state_.ui->focus(this);
        if (state_.ui->message({QStringLiteral("Beschriften Zeichnungskopf?"), text + kContinueLines, ui::Icon::Question,
                                ui::Buttons::OkCancel, 0})
            != ui::Answer::Ok)
            throw MenuClosed{};
    };
    // Cleared first, so that offsets from a drawing handled earlier cannot carry over when no
    // correction is found.
    TitleBlockOffsetX = 0.0;
    TitleBlockOffsetY = 0.0;
    // Without an application object or an active document the pointer is null. The error thrown
    // next is then reported by LblSelectTask_Click.
    std::shared_ptr<cad::Document> drawing = state_.SEApplication ? state_.SEApplication->activeDocument() : nullptr;
    if (!drawing)
        throw runtime::Error(91, QStringLiteral("Brenvik"), QStringLiteral("Objektvariable nicht festgelegt"));
    // The template is item 6 of the summary set (items numbered from 1 on an open document).
    constexpr int kTemplatePosition = 6;
    const QVariant templateValue =
        drawing->properties().item(QStringLiteral("SummaryInformation")).item(kTemplatePosition).value();
    // A property without a value gives an empty name, which the next test handles as an unknown
    // template.
    const QString templateName = templateValue.isValid() ? templateValue.toString() : QString();
    bool correction = true;
    if (templateName.isEmpty()) {
        correction = false;
        askOrLeave(QStringLiteral("Der Name der Template konnte nicht ermittelt werden!\r\n\r\n"
                                  "Es kann keine Korrektur der Koordinaten\r\nfür den Schriftkopf vorgenommen werden."));
    } else if (templateName.right(3).toLower() != u"dft") {
        correction = false;
        askOrLeave(QStringLiteral("Die Template ist keine Zeichnung!\r\n\r\n") + templateName + QStringLiteral("\r\n\r\n")
                   + kNoCorrection);
    }
    QString sheetFormat;
    if (correction) {
        // An unreadable sheet name switches the correction off, since the row is looked up by
        // template and sheet format together.
        sheetFormat = sheetFormatName(*drawing);
        if (sheetFormat.isEmpty()) {
            correction = false;
            askOrLeave(QStringLiteral("Der Name des Blattformats konnte nicht ermittelt werden!\r\n\r\n") + kNoCorrection);
        }
    }
    if (correction) {
        // The names are bound as parameters, so quotes in a template name cannot break the
        // statement. The row's values come back in the order of the selected columns, which the
        // positions 0, 1 and 2 below rely on.
        const std::optional<QVariantList> row = state_.DbConnection.firstRow(
            QStringLiteral("SELECT VersatzX, VersatzY, Schriftkopftabelle FROM Blattformat "
                           "WHERE Template = ? AND Blattformat = ?"),
            {templateName, sheetFormat});
        if (!row) {
            // Set before the question because its text names the table. The offsets remain 0 in
            // this case.
            TitleBlockTableName = QStringLiteral("Schriftkopf01");
            askOrLeave(QStringLiteral("Die Template und/oder das Blattformat ist nicht\r\nin der Tabelle 'Blattformat' "
                                      "eingetragen!\r\n\r\nSpalte 'Template':               ")
                       + templateName + QStringLiteral("\r\nSpalte 'Blattformat':           ") + sheetFormat
                       + QStringLiteral("\r\nSpalte 'VersatzX':               Abstand linker Rand zum Schriftkopf"
                                        "\r\nSpalte 'VersatzY':               Abstand unterer Rand zum Schriftkopf"
                                        "\r\nSpalte 'Schriftkopftabelle': Name der zugehörigen Tabelle\r\n\r\n")
                       + kNoCorrection + QStringLiteral("\r\n\r\nAls Schriftkopftabelle wird\r\n'")
                       + TitleBlockTableName + QStringLiteral("' verwendet."));
        } else {
            TitleBlockOffsetX = offsetOf(row->at(0));
            TitleBlockOffsetY = offsetOf(row->at(1));
            TitleBlockTableName = row->at(2).toString();
        }
    }
    // Only the last character counts: "Schriftkopf03" gives 3 and selects optSKInhalt[2]. A name
    // that is empty, or ends in a letter or in a digit outside 1 to 6, leaves the current choice
    // as it is.
    const int number = TitleBlockTableName.right(1).toInt();
    if (!TitleBlockTableName.isEmpty() && TitleBlockTableName.back().isDigit() && number >= 1 && number <= 6)
        optSKInhalt[static_cast<size_t>(number - 1)]->setChecked(true);

    // Emptied before the two fields are set and CollectEditedDocument runs, so that nothing from a
    // previously edited document remains.
    records::ClearDocumentRecord(state_.EditedDocument);
    const bool registered = state_.DocumentInDatabase;
    // A registered document takes its names from the fields ending in Vorh, a new one from those
    // ending in Neu.
    state_.EditedDocument.DokuBez = (registered ? TxtDokuBezVorh : TxtDokuBezNeu)->text();
    state_.EditedDocument.RevBez = (registered ? TxtRevBezVorh : TxtRevBezNeu)->text();
    hooks.CollectEditedDocument();
    SSTabDataGrid->setCurrentIndex(0);
    showTimeStampFrame();
    startTaskFrame(QStringLiteral("Schriftkopf"));
}

// Fills one frame in two ways. Without revisions it shows the author and the creation time of the
// current document; otherwise it shows the date of the last revision record and hides the author
// fields. The current user's name is shown in both cases.
void FormDozezazAZ::showTimeStampFrame()
{
    // A missing recordset counts as no revision. The pointer is tested first, so the count is not
    // read through a null pointer.
    const bool noRevision = !state_.RevisionRecordset || state_.RevisionRecordset->recordCount() == 0;
    FrmArray[24]->setTitle(noRevision ? QStringLiteral("Zeitstempel Autor = Bearbeiter") : QStringLiteral("Zeitstempel Revision"));
    lblAutor[0]->setVisible(noRevision);
    txtAutor[0]->setVisible(noRevision);
    CmChangeAutor->setIcon(QIcon(ImageList[2].value(noRevision ? 0 : 36)));
    if (noRevision) {
        lblAutor[1]->setText(QStringLiteral("Erstellt"));
        lblAutor[2]->setText(QStringLiteral("Änderung erst nach 'Schließen' wirksam."));
        txtAutor[0]->setText(state_.CurrentDocument.Autor);
        txtAutor[1]->setText(state_.CurrentDocument.Erstellt.toString(QStringLiteral("dd.MM.yy hh:mm")));
    } else {
        lblAutor[1]->setText(QStringLiteral("Änderung"));
        lblAutor[2]->setText(QStringLiteral("Datum der letzten Änderung der Revision."));
        // There is at least one record here, since an empty set took the other branch. The move
        // changes the current record of the shared recordset, not of a copy.
        state_.RevisionRecordset->moveLast();
        txtAutor[1]->setText((*state_.RevisionRecordset)["Datum"].value().toDateTime().toString(QStringLiteral("d/MM/yy")));
    }
    txtAutor[2]->setText(state_.UserName);
}

// Checks whether the part can be replaced: a file is shown, the Revision Manager starts, the
// document is registered, and at least one assembly or drawing uses it. The first failed check
// ends the task.
void FormDozezazAZ::replacementTask()
{
    const QString title = QStringLiteral("Teil ersetzen");
    if (TxtDateiName->text().isEmpty())
        return refuseTask(nullptr, title, workbench::kNoFileText);
    try {
        // Thrown only to reach the handler just below, so a missing factory gives the same refusal
        // as a failed start.
        if (!state_.automation)
            throw runtime::Error(429, QStringLiteral("Brenvik"), QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich"));
        // The started application is kept in the shared state and stays there even if one of the
        // later checks refuses the task.
        state_.RevisionManagerApp = state_.automation->createRevisionManager();
    } catch (const std::exception&) {
        return refuseTask(nullptr, title, QStringLiteral("Der Revisionmanager konnte nicht aufgerufen werden!"));
    }
    if (!state_.DocumentInDatabase)
        return refuseTask(nullptr, title,
                          QStringLiteral("Das Dokument ist in der Datenbank nicht eingetragen!\r\nDas Teil kann nicht ersetzt werden."));
    const QString path = Txtfilename->text();
    const int type = records::DocTypeOfFile(path, *state_.ui, state_.MainWindow);
    // Both searches run before the test. Joined by || in one condition, a hit among the assemblies
    // would skip the search through the drawings.
    const bool inAssemblies = records::FindContainingAssemblies(state_, type, path);
    const bool inDrawings = records::FindContainingDrawings(state_, path);
    if (!inAssemblies && !inDrawings)
        return refuseTask(this, title, QStringLiteral("Für das Teil ist keine Verwendung in der Datenbank eingetragen!"));
    hooks.FindHighestRevision();
    SSTabDataGrid->setCurrentIndex(0);
    startTaskFrame(QStringLiteral("Ersetzen"));
}
