/*
 * Clicks the entries of the task menu and checks the frame that opens, or the box that refuses,
 * and that the menu closes. An entry is a caption at an index of LblSelectTask, and there are
 * three layouts of captions for models, assemblies and drawings. show() puts a document and a
 * layout in place and ends with openMenu(), which also clears the recorded hook calls; a further
 * click in the same test needs the menu opened again. TitleBlockTaskTest adds an active drawing
 * and rows of the Blattformat table, from which the title block task takes its offsets and its
 * table name.
 */
#include "brenvik/workbench/WorkbenchCadTest.h"

#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The position in the list is the index passed to LblSelectTask_Click. "Senden..." stands at 0
// here, at 1 for assemblies and at 2 for drawings, so inserting an entry shifts the indexes in the
// tables of cases below.
const QStringList kModelMenu{"Senden...", "Versandauftrag...", "Ersetzen(1)...", "Als Bild speichern...",
                             "Aufträge verwalten..."};
const QStringList kAssemblyMenu{"Auszüge...", "Senden...", "Ersetzen(1)...", "Als Bild speichern...",
                                "Aufträge verwalten..."};
const QStringList kDrawingMenu{"Schriftkopf...", "Plotten...", "Senden...", "Plot-Versandauftrag...",
                               "Versandauftrag...", "Als Bild speichern...", "Als PDF speichern...",
                               "Als TIFF speichern...", "Aufträge verwalten..."};
const char* const kNoImage = "Es muss ein Dokument in Solid Edge geöffnet sein!\r\n\r\n"
                         "Das Dokument muss in der gewünschten Größe auf dem Bildschirm sichtbar sein.";

class TaskMenuTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        // The only printer on offer is the one named in the defaults below, so the defaults can be
        // found in the list.
        state.printerNames = [] { return QStringList{"Plotter A0"}; };
        for (settings::OutputDefaults* defaults : {&state.PlotDefaults, &state.PdfDefaults, &state.TiffDefaults})
            *defaults = {"Plotter A0", "Wie in Solid Edge", "Schwarz", 1, "Querformat", 1.0};
        state.PdfDefaults.NumCopies = 300;
        state.TiffDefaults.NumCopies = 300;
        // Comes last, since the lists are filled from the state set above.
        output::FillPlotChoiceLists(state, workbench->plotChoiceControls());
    }

    // The workbench shows file (registered or not) with the menu of that layout open.
    void show(const QString& file, const QStringList& menu, bool registered = true)
    {
        // Writes the document straight into the fields and the state, without loading it.
        // registered only sets the flag that the tasks ask for; no row is added to the database.
        FormDozezazAZ& w = *workbench;
        w.Txtfilename->setText(sample(file));
        w.TxtDateiName->setText(file);
        state.DocumentInDatabase = registered;
        state.CurrentDocument.DocumentSource = 1;
        state.EditedDocument.DocumentSource = 1;
        // Labels past the end of the layout are emptied, so that a shorter menu keeps no captions
        // of a longer one: with the five model entries, the labels from index 5 on become blank.
        for (size_t i = 0; i < w.LblSelectTask.size(); ++i)
            w.LblSelectTask[i]->setText(i < static_cast<size_t>(menu.size()) ? menu[static_cast<qsizetype>(i)] : QString());
        openMenu();
    }

    // Sets up an open menu by hand, pane and pressed button, without the toolbar's handler.
    // Clearing the calls comes last, so that only what the next click triggers is counted.
    void openMenu()
    {
        workbench->FrmArray[19]->show();
        workbench->ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
        workbench->ToolbarBestandTop->setValue(5, true);
        workbench->hooks.calls.clear();
    }

    // The task frames shown, by index.
    QString shownFrames() const
    {
        QStringList shown;
        for (size_t i = 0; i < workbench->FrmTask.size(); ++i)
            if (!workbench->FrmTask[i]->isHidden())
                shown << QString::number(i);
        return shown.join(' ');
    }

    bool menuOpen() const { return !workbench->FrmArray[19]->isHidden(); }
};

TEST_F(TaskMenuTest, EachEntryOfTheThreeLayoutsStartsItsTaskOrRefuses)
{
    struct Case {
        const char* file;
        const QStringList* menu;
        int index;
        const char* frames;  // the task frames shown afterwards; "" when the menu refused
        const char* title;   // the box shown, or ""
        const char* text;    // its text (contained), or ""
        const char* hook;    // a hook call expected, or ""
    };
    // An empty frames column does not always mean a refusal: the "Aufträge verwalten..." rows
    // raise no box either and show up only as the hook call frmManageOrders. No CAD document is
    // open here, so the image entries are refused, while plot, PDF and TIFF warn and still open
    // their frames for an offline order.
    const Case cases[] = {
        {"Welle.par", &kModelMenu, 0, "8", "", "", ""},
        {"Welle.par", &kModelMenu, 1, "8", "", "", ""},
        {"Welle.par", &kModelMenu, 2, "", "Teil ersetzen", "Für das Teil ist keine Verwendung in der Datenbank eingetragen!", ""},
        {"Welle.par", &kModelMenu, 3, "", "Als Bild speichern", kNoImage, ""},
        {"Welle.par", &kModelMenu, 4, "", "", "", "frmManageOrders"},
        {"Getriebe.asm", &kAssemblyMenu, 0, "7", "", "", ""},
        {"Getriebe.asm", &kAssemblyMenu, 1, "8", "", "", ""},
        {"Getriebe.asm", &kAssemblyMenu, 4, "", "", "", "frmManageOrders"},
        {"Welle.dft", &kDrawingMenu, 0, "", "DA-Zada: Schriftkopf", "Es muß eine Zeichnung geöffnet sein!", "CheckActiveDocumentMatches"},
        {"Welle.dft", &kDrawingMenu, 1, "10", "Plotten oder Offline-Plotauftrag", "", ""},
        {"Welle.dft", &kDrawingMenu, 2, "8", "", "", ""},
        {"Welle.dft", &kDrawingMenu, 3, "10", "", "", ""},
        {"Welle.dft", &kDrawingMenu, 4, "8", "", "", ""},
        {"Welle.dft", &kDrawingMenu, 5, "", "Als Bild speichern", kNoImage, ""},
        {"Welle.dft", &kDrawingMenu, 6, "11", "'Als PDF speichern' oder Offline PDF-Auftrag", "", ""},
        {"Welle.dft", &kDrawingMenu, 7, "12", "'Als TIFF speichern' oder Offline TIFF-Auftrag", "", ""},
        {"Welle.dft", &kDrawingMenu, 8, "", "", "", "frmManageOrders"},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1 %2").arg(c.file).arg(c.index);
        show(c.file, *c.menu);
        // Hidden after show() and before the click, so that a frame found afterwards was opened by
        // this entry and not by the row before.
        for (QFrame* frame : workbench->FrmTask)
            frame->hide();
        // The list of boxes grows over the whole loop; the difference to this count gives the
        // boxes of one click, 1 with a title and 0 without.
        const qsizetype before = ui.boxes().size();
        if (*c.title)
            ui.expectBoxContaining(c.title, QString::fromUtf8(c.text));
        workbench->LblSelectTask_Click(c.index);
        EXPECT_EQ(shownFrames(), c.frames) << name.toStdString();
        EXPECT_EQ(ui.boxes().size() - before, *c.title ? 1 : 0) << name.toStdString();
        if (*c.hook) {
            EXPECT_TRUE(workbench->hooks.calls.contains(c.hook)) << name.toStdString();
        }
        EXPECT_FALSE(menuOpen()) << name.toStdString();
        EXPECT_EQ(workbench->SSTabDataGrid->currentIndex(), 0);
    }
    // The dispatch order shows its order pane without the zip tab; sending by mail the reverse.
    show("Welle.par", kModelMenu);
    // This order matters: the dispatch order hides the zip tab first, so the mail task after it
    // has to bring the tab back and rename the first one.
    workbench->LblSelectTask_Click(1);
    EXPECT_FALSE(workbench->FrmArray[18]->isHidden());
    EXPECT_EQ(workbench->SSTabMail->tabText(0), "Versandauftrag");
    EXPECT_FALSE(workbench->SSTabMail->isTabVisible(1));
    show("Welle.par", kModelMenu);
    workbench->LblSelectTask_Click(0);
    EXPECT_TRUE(workbench->FrmArray[18]->isHidden());
    EXPECT_EQ(workbench->SSTabMail->tabText(0), "Senden");
    EXPECT_TRUE(workbench->SSTabMail->isTabVisible(1));
}

TEST_F(TaskMenuTest, UnregisteredOrMissingDocumentsAreRefusedWithTheTasksTexts)
{
    struct Case {
        const char* file;
        const QStringList* menu;
        int index;
        bool registered;
        const char* title;
        const char* text;
    };
    // The entries are the same as in the table above, but the documents are unregistered. Each
    // task has its own title and wording, so the texts are compared in full.
    const Case cases[] = {
        {"Getriebe.asm", &kAssemblyMenu, 0, false, "DA-Zada: Auszüge können nicht erstellt werden",
         "Die Ausgangsdatei ist in der Datenbank nicht eingetragen!\r\nDie Auszüge können nicht erstellt werden."},
        {"Welle.dft", &kDrawingMenu, 3, false, "Empfänger kann nicht eingetragen werden",
         "Die Ausgangsdatei ist in der Datenbank nicht eingetragen!\r\nDer Empfänger kann nicht eingetragen werden."},
        {"Welle.par", &kModelMenu, 1, false, "Empfänger kann nicht eingetragen werden",
         "Die Ausgangsdatei ist in der Datenbank nicht eingetragen!\r\nDer Empfänger kann nicht eingetragen werden."},
        {"Welle.par", &kModelMenu, 3, false, "Ergebnis als zusätzliches Dokument eintragen",
         "Die Ausgangsdatei ist in der Datenbank nicht eingetragen!\r\n"
         "Das Ergebnis kann nicht als zusätzliches Dokument erfasst werden."},
        {"Welle.par", &kModelMenu, 2, false, "Teil ersetzen",
         "Das Dokument ist in der Datenbank nicht eingetragen!\r\nDas Teil kann nicht ersetzt werden."},
    };
    for (const Case& c : cases) {
        show(c.file, *c.menu, c.registered);
        ui.expectBox(c.title, c.text);
        workbench->LblSelectTask_Click(c.index);
        EXPECT_FALSE(menuOpen()) << c.title;
        // A refusal has to release the menu button as well as hide the pane; otherwise the toolbar
        // would show a menu that is gone.
        EXPECT_FALSE(workbench->ToolbarBestandTop->value(5)) << c.title;
        EXPECT_EQ(workbench->ToolbarBestandTop->style(5), ui::ButtonStyle::DropDown);
    }
    // Without a file the plot and the PDF are refused before any other check.
    show("Welle.dft", kDrawingMenu);
    // Cleared after show(), which fills it in. The document counts as registered here, so the
    // missing path is the reason for the refusal.
    workbench->Txtfilename->clear();
    ui.expectBox("Plotten", "Es ist kein Dokument zum Plotten ausgewählt!");
    workbench->LblSelectTask_Click(1);
    // Restores the open menu for the second click, while the path stays empty.
    openMenu();
    ui.expectBox("PDF-Daten", "Es ist kein Dokument zum PDF-Datei erstellen ausgewählt!");
    workbench->LblSelectTask_Click(6);
    // Without a revision manager the replacement is refused.
    show("Welle.par", kModelMenu);
    // With the manager available, the same click on this part ends at the box about a missing use
    // in the first test. Here the other box comes instead, so the manager is called before the
    // uses are looked up.
    factory.setRevisionManagerAvailable(false);
    ui.expectBox("Teil ersetzen", "Der Revisionmanager konnte nicht aufgerufen werden!");
    workbench->LblSelectTask_Click(2);
}

TEST_F(TaskMenuTest, AnEntryAtAnotherIndexOrAnUnknownCaptionDoesNothing)
{
    // "Senden..." is a known caption but does nothing at index 3, since caption and index have to
    // fit together. Index 4 has an unknown caption, and so has index 1.
    show("Welle.par", {"Senden...", "x", "y", "Senden...", "Anderes..."});
    // A task that starts goes back to tab 0; starting from tab 2 shows that nothing was started.
    workbench->SSTabDataGrid->setCurrentIndex(2);
    for (int index : {3, 4, 1}) {
        workbench->LblSelectTask_Click(index);
        EXPECT_TRUE(menuOpen()) << index;
        EXPECT_TRUE(workbench->ToolbarBestandTop->value(5));
        EXPECT_TRUE(ui.boxes().isEmpty());
        EXPECT_TRUE(workbench->hooks.calls.isEmpty());
        EXPECT_EQ(workbench->SSTabDataGrid->currentIndex(), 2);
    }
}

TEST_F(TaskMenuTest, TheLocalOrderQuestionAnsweredNoClosesTheMenuBeforeTheRecipients)
{
    // The question comes up only for the dispatch tasks' order folder, so both the switch and the
    // folder are set before the click.
    state.LocalOrdersOn = true;
    state.OfflineDispatchFolder = "/lokal/Offline_Versand";
    show("Welle.par", kModelMenu);
    ui.expectBox("Lokales Auftragsverzeichnis?",
                 "/lokal/Offline_Versand\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' eingestellt!\r\n\r\n"
                 "Möchten Sie fortfahren?",
                 ui::Answer::No);
    // A marker: setting up the recipients would overwrite the count, so "7" surviving shows that
    // the answer No left before that step.
    workbench->LblAnzSendTo[0]->setText("7");
    workbench->LblSelectTask_Click(1);
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(shownFrames(), "");
    EXPECT_EQ(workbench->LblAnzSendTo[0]->text(), "7");
}

TEST_F(TaskMenuTest, PdfAndTiffTickTheirStoragePlacesAndAnUnsetPlaceBecomesBoth)
{
    struct Case {
        int index;
        int16_t stored;
        bool beside;
        bool inFolder;
        int16_t after;
    };
    // The stored place works like a sum: 1 ticks the first box, beside the document, 2 the second,
    // in the folder, and 3 stands for both. Row {6, 0, true, true, 3} starts with nothing stored;
    // both boxes get ticked and 3 is written back. The values 1 and 2 stay as they are.
    const Case cases[] = {{6, 0, true, true, 3}, {6, 1, true, false, 1}, {6, 2, false, true, 2},
                          {7, 0, true, true, 3}, {7, 2, false, true, 2}};
    for (const Case& c : cases) {
        // Entry 6 of the drawing menu is PDF and entry 7 is TIFF; this flag picks the state field
        // and the controls that belong to it.
        const bool pdf = c.index == 6;
        (pdf ? state.PdfStorageLocation : state.TiffStorageLocation) = c.stored;
        state.PdfFolder = "/pdf";
        state.TiffFolder = "/tiff";
        show("Welle.dft", kDrawingMenu);
        ui.expectBoxContaining(pdf ? "'Als PDF speichern' oder Offline PDF-Auftrag"
                                   : "'Als TIFF speichern' oder Offline TIFF-Auftrag",
                               "");
        workbench->LblSelectTask_Click(c.index);
        // The two outputs share one array: the PDF boxes are 0 and 1, the TIFF boxes 4 and 5.
        const size_t first = pdf ? 0 : 4;
        EXPECT_EQ(workbench->ChSavePDF_TIFF[first]->isChecked(), c.beside) << c.index << ' ' << c.stored;
        EXPECT_EQ(workbench->ChSavePDF_TIFF[first + 1]->isChecked(), c.inFolder) << c.index << ' ' << c.stored;
        EXPECT_EQ(pdf ? state.PdfStorageLocation : state.TiffStorageLocation, c.after);
        EXPECT_EQ(workbench->TxtFolderPDF_TIFF[pdf ? 0 : 1]->text(), pdf ? "/pdf" : "/tiff");
        EXPECT_TRUE(workbench->OpFormatName[pdf ? 0 : 2]->isChecked());
    }
}

TEST_F(TaskMenuTest, TheSelectionButtonOpensAndClosesTheMenu)
{
    show("Welle.par", kModelMenu);
    // show() leaves the menu open, so the pane is hidden to make the first click an opening one.
    workbench->FrmArray[19]->hide();
    const int selection = workbench->ToolbarBestandTop->indexOf("Auswahl");
    // Goes through the toolbar's own click, so the connection to the handler is tested along with
    // it.
    workbench->ToolbarBestandTop->click(selection);
    EXPECT_TRUE(menuOpen());
    EXPECT_TRUE(workbench->ToolbarBestandTop->value(selection));
    workbench->ToolbarBestandTop->click(selection);
    EXPECT_FALSE(menuOpen());
    EXPECT_FALSE(workbench->ToolbarBestandTop->value(selection));
    // Closing the menu without choosing a task brings back the document frame.
    EXPECT_EQ(shownFrames(), "0");

    workbench->TxtDateiName->clear();
    ui.expectBox("DA-Zada: Keine Datei ausgewählt", "Es ist keine Datei ausgewählt!");
    workbench->ToolbarBestandTop->click(selection);
    EXPECT_FALSE(menuOpen());
}

// Adds what the title block task needs: an active drawing that is also the one the workbench
// shows.
class TitleBlockTaskTest : public TaskMenuTest {
protected:
    void SetUp() override
    {
        TaskMenuTest::SetUp();
        // Opened before attaching, so that the state picks up the drawing as the active document.
        // A test that opens another document has to attach again.
        session().open(sample("Welle.dft"));
        startup::AttachSolidEdge(state);
        show("Welle.dft", kDrawingMenu);
        // Set after show(), which puts 1 into the same field.
        state.CurrentDocument.DocumentSource = 2;
        state.CurrentDocument.Autor = "huber";
    }

    // Adds one row for the given sheet format. The offsets go in as millimetres, while the
    // workbench keeps metres.
    void addFormat(const QVariant& versatzX, const QVariant& versatzY, const QString& table,
                   const QString& format = "A3-Rahmen quer")
    {
        connection.execute("INSERT INTO Blattformat (Template, Blattformat, VersatzX, VersatzY, Schriftkopftabelle) "
                           "VALUES ('normal.DFT', ?, ?, ?, ?)",
                           {format, versatzX, versatzY, table});
    }
};

TEST_F(TitleBlockTaskTest, TheSheetFormatsRowGivesOffsetsInMetresAndTheTable)
{
    // The offset is divided by 1000: 250 in the row becomes 0.25.
    addFormat(250, 0, "Schriftkopf03");
    addFormat(999, 999, "Schriftkopf05");  // a second row of the same format does not count
    workbench->LblSelectTask_Click(0);
    EXPECT_DOUBLE_EQ(workbench->TitleBlockOffsetX, 0.25);
    EXPECT_DOUBLE_EQ(workbench->TitleBlockOffsetY, 0.0);
    EXPECT_EQ(workbench->TitleBlockTableName, "Schriftkopf03");
    // The last digit of the table name picks the option, counted from zero: "Schriftkopf03" gives
    // index 2.
    EXPECT_TRUE(workbench->optSKInhalt[2]->isChecked());
    EXPECT_EQ(shownFrames(), "6");
    EXPECT_FALSE(menuOpen());
    EXPECT_TRUE(workbench->hooks.calls.contains("CollectEditedDocument"));
    EXPECT_EQ(workbench->FrmArray[24]->title(), "Zeitstempel Autor = Bearbeiter");
    EXPECT_EQ(workbench->txtAutor[0]->text(), "huber");
    EXPECT_EQ(workbench->txtAutor[2]->text(), "maier");
}

TEST_F(TitleBlockTaskTest, ATableNameNotEndingInOneToSixIsKeptAndNoOptionChanges)
{
    addFormat(0, 120, "Schriftkopf07");
    // Ticked beforehand as a marker: 7 lies outside 1 to 6, so no option is chosen and this one
    // must stay.
    workbench->optSKInhalt[1]->setChecked(true);
    workbench->LblSelectTask_Click(0);
    EXPECT_EQ(workbench->TitleBlockTableName, "Schriftkopf07");
    EXPECT_DOUBLE_EQ(workbench->TitleBlockOffsetX, 0.0);
    EXPECT_DOUBLE_EQ(workbench->TitleBlockOffsetY, 0.12);
    EXPECT_TRUE(workbench->optSKInhalt[1]->isChecked());
}

TEST_F(TitleBlockTaskTest, AnEmptyTableRefusesAMissingRowAsksAndAMissingTableIsAnError)
{
    // The table exists but has no rows at all, which is refused outright and without a question.
    ui.expectBox("DA-Zada: Schriftkopf", "Kein Zugriff auf Blattformat-Tabelle!");
    workbench->LblSelectTask_Click(0);
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(ui.focusCalls().constLast(), workbench.get());

    // Now there is a row, but for another format than the drawing's A3 frame. That leads to the
    // question instead of the refusal.
    addFormat(10, 10, "Schriftkopf02", "A4-Rahmen hoch");
    openMenu();
    ui.expectBoxContaining("Beschriften Zeichnungskopf?", "Spalte 'Blattformat':           A3-Rahmen quer",
                           ui::Answer::Cancel);
    workbench->LblSelectTask_Click(0);
    // The first table is entered before the question is asked, so it stays in place even after
    // Cancel.
    EXPECT_EQ(workbench->TitleBlockTableName, "Schriftkopf01");
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(shownFrames(), "");

    // With the table gone the query itself fails, so the click ends in the general error handling,
    // which has to close the menu too.
    connection.execute("DROP TABLE Blattformat");
    openMenu();
    ui.expectBox("DA-Zada: Fehler", "Fehler bei Auswahl einer Aufgabe!");
    ui.queueAnswer(ui::Answer::Ok);
    workbench->LblSelectTask_Click(0);
    EXPECT_FALSE(menuOpen());
}

TEST_F(TitleBlockTaskTest, EachQuestionOfTheChoiceGoesOnWithoutOffsetsOrLeaves)
{
    // One row has to exist, or each case would end at the refusal for an empty table. It fits the
    // A3 frame, yet the first two cases do not use it, because their template already raises the
    // question.
    addFormat(250, 30, "Schriftkopf03");
    const struct Case {
        const char* templateName;
        const char* frame;
        const char* question;
    } cases[] = {
        {"", "A3-Rahmen quer", "Der Name der Template konnte nicht ermittelt werden!"},
        {"Normal.par", "A3-Rahmen quer", "Die Template ist keine Zeichnung!\r\n\r\nNormal.par\r\n\r\n"},
        {"Normal.dft", "", "Der Name des Blattformats konnte nicht ermittelt werden!"},
        {"Normal.dft", "A4-Rahmen hoch", "Als Schriftkopftabelle wird\r\n'Schriftkopf01' verwendet."},
    };
    for (const Case& c : cases) {
        cad::DocumentFile file(cad::DocumentType::Draft);
        file.properties().item("SummaryInformation").item("Template").setValue(QString::fromUtf8(c.templateName));
        cad::DrawingSheet sheet;
        sheet.setup.backgroundName = QString::fromUtf8(c.frame);
        file.sheets().sheets = {sheet};
        // The pointer difference is the index of the case, so the files are named Frage0.dft to
        // Frage3.dft and no case overwrites another's. It needs c to be a reference into the
        // array.
        const QString path = rootPath(QStringLiteral("Frage%1.dft").arg(&c - cases));
        file.save(path);
        session().open(path);
        startup::AttachSolidEdge(state);
        // Values as an earlier opening would leave them. The offset has to go back to 0, whereas
        // the table name is kept unless the format's row is missing.
        workbench->TitleBlockTableName = "Schriftkopf05";
        workbench->TitleBlockOffsetX = 1.0;
        // Cancel comes first, so it is the pass that shows the offset being reset before the
        // question; by the time of Ok it is already 0. Ok then opens frame 6 without offsets.
        for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
            openMenu();
            for (QFrame* frame : workbench->FrmTask)
                frame->hide();
            ui.expectBoxContaining("Beschriften Zeichnungskopf?", QString::fromUtf8(c.question), answer);
            workbench->LblSelectTask_Click(0);
            EXPECT_EQ(shownFrames(), answer == ui::Answer::Ok ? "6" : "") << c.question;
            EXPECT_DOUBLE_EQ(workbench->TitleBlockOffsetX, 0.0) << c.question;
        }
        // Without a Blattformat row the first table is used; else the last opening's table stays.
        const bool missingRow = std::string(c.frame) == "A4-Rahmen hoch";
        EXPECT_EQ(workbench->TitleBlockTableName, missingRow ? "Schriftkopf01" : "Schriftkopf05") << c.question;
        // Same rule as for a table found in a row: "Schriftkopf01" gives option 0 and the kept
        // "Schriftkopf05" gives option 4.
        EXPECT_TRUE(workbench->optSKInhalt[missingRow ? 0 : 4]->isChecked()) << c.question;
    }
}

TEST_F(TitleBlockTaskTest, AnActiveDocumentThatIsNoDrawingIsRefused)
{
    // Opening the part makes it the active document, while the workbench still shows the drawing
    // and its menu. The refusal therefore goes by the type of the active document and not by the
    // file shown.
    session().open(sample("Welle.par"));
    startup::AttachSolidEdge(state);
    ui.expectBox("Keine Zeichnung", "Das aktive Dokument ist keine Zeichnung!");
    workbench->LblSelectTask_Click(0);
    EXPECT_FALSE(menuOpen());
}

}  // namespace
