/*
 * Runs WritePlotListOrder of the order panel from a filled plot list to the files it leaves on
 * disk. Each test puts rows into state.PlotList, sets the order kind and options, queues the
 * replies to the boxes and dialogs to come, and then starts the writer. The replies must be queued
 * first, because the writer asks for them while it runs. Results are read back as files below
 * "auftraege", boxes shown, the position in the list and the busy flag.
 */
#include "tormida/plotlist/OrderPanelTest.h"

#include "common/orders/FrmPlotorder.h"
#include "common/orders/GoldenFile.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"

#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

// SetUp leaves a state in which an order goes through without a refusal or printer warning, so a
// test changes only the setting it is about.
class PlotListOrderTest : public OrderPanelTest {
protected:
    void SetUp() override
    {
        OrderPanelTest::SetUp();
        // The fixed time makes order names predictable: 15 December 2006, 09:30:12 becomes the
        // digits 061215093012 in "PlotKVP061215093012".
        runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(9, 30, 12)));
        QDir().mkpath(rootPath("auftraege"));
        QDir().mkpath(rootPath("cad"));
        // Only these three drawings exist on disk, and they are empty. Other names used in the
        // tests, such as "Fehlt.dft", stand for listed files that are not there.
        for (const char* name : {"Plan1.dft", "Getriebe.ASM", "Welle.asm"}) {
            QFile file(rootPath("cad/") + QString::fromLatin1(name));
            file.open(QIODevice::WriteOnly);
        }
        state.OfflinePlotProgram = "Quandor";
        state.PrinterAssignment = {"Farbe A0", "Farbe A1", "Farbe A2", "Farbe A3", "Farbe A4",
                                   "SW A0",    "SW A1",    "SW A2",    "SW A3",    "SW A4"};
        state.PrinterAssignmentComplete = true;
        state.PdfWriterName = "Acrobat PDFWriter";
        state.OutputNameOption = "(2)";
        state.PdfDefaults.StoragePlace = 1;
        pdfFolder->setText("/pdf/ablage");
        // Entry 6 is the rank and has to be readable as a number;
        // AnUnreadableRankEndsTheWriterWithItsFailure puts "hoch" here to make the writer fail.
        panel->CbPlotDaten[6]->setCurrentText("3");
        panel->CbPlotDaten[8]->setCurrentText("5");
        // With the flag already up, the writer skips its printer warning, which would otherwise
        // use up one press and write nothing.
        panel->PrinterWarningGiven = true;
        panel->OpFormatName[0]->setChecked(true);
        panel->OpBOMName[0]->setChecked(true);
        tableKinds[0]->setChecked(true);
    }
    void TearDown() override
    {
        // The clock is set through a static call and not through this object, so the fixed time
        // would outlast the test without this reset.
        runtime::Clock::reset();
        OrderPanelTest::TearDown();
    }

    // Appends a row straight to the recordset. The path is put together under "cad/" without a
    // look at the disk, so a row can name a missing file, and empty or zero values are stored as
    // given for the refusal tests.
    void addRow(const QString& name, const QString& printer = "HP DesignJet 800", double scale = 1.0, int copies = 2)
    {
        db::Recordset& list = *state.PlotList;
        panel->PlotListBusy = true;
        list.addNew();
        // Drops the last suffix only: "Getriebe.ASM" is stored as "Getriebe", while Dateiname
        // keeps the full name.
        list["DokuBez"].setValue(QFileInfo(name).completeBaseName());
        list["RevBez"].setValue("A");
        list["Dateiname"].setValue(name);
        list["filename"].setValue(QString(rootPath("cad/") + name));
        list["Status"].setValue(1);
        list["Printer"].setValue(printer);
        list["PaperSize"].setValue("DIN A3, 297 x 420 mm");
        list["ColorMode"].setValue("In Farbe");
        list["NumCopies"].setValue(copies);
        list["Orientation"].setValue("Querformat");
        list["Plotscale"].setValue(scale);
        list.update();
        panel->PlotListBusy = false;
    }
    // The visible bar decides which kind applies: with bars[1] shown the order follows
    // CurrentModelOrderKind, with bars[0] it follows CurrentOrderKind.
    void showModelList()
    {
        bars[0]->hide();
        bars[1]->show();
    }
    // Answers the check dialog with "OK", "Löschen", "close", or "Ausgangsdaten" then OK.
    void answerCheck(const QString& button)
    {
        ui.queueModal([this, button](QDialog& dialog) {
            // The cast to a reference throws std::bad_cast if some other dialog turns up, so a
            // wrong dialog cannot pass for the check dialog.
            auto& check = dynamic_cast<orders::FrmPlotorder&>(dialog);
            // Both texts are taken before a button is clicked, while the dialog still shows the
            // order. Number and suffix are joined with a dot, giving for example
            // "PlotKVP061215093012.kvp".
            shownMessage = check.TxtMessage->toPlainText();
            shownOrder = check.LblPlotauftrag->text() + "." + check.LblPlotDateiendung->text();
            if (button == "Ausgangsdaten") {
                check.CmDeleteRecords->click();
                check.CmPlotOrderOK->click();
            } else if (button == "OK") {
                check.CmPlotOrderOK->click();
            } else if (button == QStringLiteral("Löschen")) {
                check.CmPlotOrderDelete->click();
            } else {
                // Any text not matched above ends here, so a misspelt button name acts like
                // "close".
                check.close();
            }
            return dialog.result();
        });
    }
    // Lists files only, as paths relative to "auftraege", such as
    // "PC1/mueller/PlotKVP061215093012.txt". Empty folders do not appear, so an empty result does
    // not prove that no folder was made. Sorting makes the result independent of the order of the
    // walk.
    QStringList orderFiles()
    {
        QStringList files;
        os::walkFolders(rootPath("auftraege"), {}, [&](const QString& folder, const os::FolderEntries& entries) {
            for (const QString& file : entries.files)
                files << QDir(rootPath("auftraege")).relativeFilePath(QDir(folder).filePath(file));
            return os::WalkOn::Descend;
        });
        files.sort();
        return files;
    }
    // Takes the order number without suffix. The protocol lies two folders down, whereas the
    // released file lies directly in "auftraege".
    QString protocol(const QString& orderNo) { return rootPath("auftraege/PC1/mueller/") + orderNo + ".txt"; }
    // A file that cannot be opened gives an empty array, so two missing files would compare equal;
    // the check of orderFiles is what shows that they exist.
    QByteArray bytes(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Gives "Meier GmbH" an address record. The recipient "Unbekannt" in the table of kinds has
    // none, which covers an order to a name without an address.
    void addAddress()
    {
        connection.execute("INSERT INTO Adresstabelle (Kennung, Firma, Telefon, Strasse, StrPlz, Ort) "
                           "VALUES ('Meier GmbH', 'Meier GmbH', '0711 123', 'Weg 1', '70173', 'Stuttgart')");
    }

    // Both strings keep the values of the last check dialog until the next one. A test that wants
    // to know whether a dialog came must clear them first.
    QString shownMessage;
    QString shownOrder;
};

// One order per kind: the protocol byte for byte, the released file beside it.
TEST_F(PlotListOrderTest, EachKindWritesItsProtocolAndReleasesIt)
{
    struct Case {
        // Kept apart from the released name because cases share order numbers: the first two both
        // release PlotKVP061215093012.kvp but expect different protocols.
        const char* golden;
        const char* kind;  // the drawing list's kind, or "model:<kind>"
        bool drucklan;
        bool complete;
        // Storage place of the PDF file. It shows up in the order name: 1 gives "PDF1KVP...", 3
        // gives "PDF3KVP...".
        int place;
        const char* recipient;
        bool landscape;
        const char* released;
    };
    const Case cases[] = {
        {"PlotKVP061215093012.txt", "Plot", false, true, 0, "", false, "PlotKVP061215093012.kvp"},
        {"PlotKVP_incomplete.txt", "Plot", false, false, 0, "", true, "PlotKVP061215093012.kvp"},
        {"PlSeKVP_address.txt", "PlotSendTo", false, true, 0, "Meier GmbH", false, "PlSeKVP061215093012.kvp"},
        {"PlSeKVP_unknown.txt", "PlotSendTo", false, false, 0, "Unbekannt", false, "PlSeKVP061215093012.kvp"},
        {"PDF1KVP061215093012.txt", "PDF", false, true, 1, "", false, "PDF1KVP061215093012.kvp"},
        {"PDF3KVP061215093012.txt", "PDF", false, true, 3, "", true, "PDF3KVP061215093012.kvp"},
        {"TIF_KVT061215093012.txt", "TIFF", false, true, 0, "", false, "TIF_KVT061215093012.kvt"},
        {"ExpoKVT_drawings.txt", "Export", false, true, 0, "", false, "ExpoKVT061215093012.kvt"},
        {"ExpoKVT_models.txt", "model:Export", false, true, 0, "", true, "ExpoKVT061215093012.kvt"},
        {"StckLst061215093012.txt", "model:BOM", false, true, 0, "", false, "StckLst061215093012.kvt"},
        {"PlotSEP061215093012.txt", "Plot", true, true, 0, "", false, "PlotSEP061215093012.sep"},
        {"PlotSendSEP061215093012.txt", "PlotSendTo", true, true, 0, "Meier GmbH", false, "PlotSendSEP061215093012.sep"},
    };
    addAddress();
    panel->CbPlotDaten[5]->setCurrentText("300");
    panel->CbPlotDaten[2]->setCurrentText("DXF");
    panel->CbPlotDaten[9]->setCurrentText("Stückliste01");
    panel->CbPlotDaten[10]->setCurrentText("Struktur-Stckl.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // The clock stands still, so each case would meet the names of the case before. With old
        // files left in place, the second "Plot" case would move on to the next free second and
        // miss its expected name.
        os::removeUnder(rootPath("auftraege"), root());
        QDir().mkpath(rootPath("auftraege"));
        panel->DeletePlotData();
        QString kind = QString::fromLatin1(c.kind);
        const bool models = kind.startsWith("model:");
        if (models) {
            showModelList();
            // Cuts off the six characters of "model:", so "model:BOM" becomes "BOM".
            state.CurrentModelOrderKind = kind.mid(6);
            addRow("Getriebe.ASM");
            addRow("Welle.asm");
        } else {
            bars[1]->hide();
            bars[0]->show();
            state.CurrentOrderKind = kind;
            const int copies = kind == u"PDF" ? 300 : 2;
            addRow("Plan1.dft", "HP DesignJet 800", 1.0, copies);
            // This drawing is not on disk and has its own scale. A missing file must not stop the
            // order or drop the row; its path is expected in the released file too.
            addRow("Fehlt.dft", "HP DesignJet 800", 0.5, copies);
        }
        state.OfflinePlotProgram = c.drucklan ? "DRUCKLAN" : "Quandor";
        state.PrinterAssignmentComplete = c.complete;
        state.PdfDefaults.StoragePlace = int16_t(c.place);
        // Emptied for every case, so a recipient from an earlier case cannot carry over. An empty
        // recipient string leaves the box without an entry.
        panel->CBPlotSendTo[1]->clear();
        if (*c.recipient)
            panel->CBPlotSendTo[1]->addItem(QString::fromUtf8(c.recipient));
        panel->ChQuerformat[1]->setChecked(c.landscape);
        answerCheck("OK");
        panel->WritePlotListOrder();
        const QString released = rootPath("auftraege/") + c.released;
        // Removes the dot and the three-letter suffix: "PlotSEP061215093012.sep" becomes
        // "PlotSEP061215093012", the name shared with the protocol.
        const QString orderNo = QString::fromLatin1(c.released).chopped(4);
        EXPECT_TRUE(matchesGolden(protocol(orderNo), QString::fromLatin1(c.golden), root())) << orderNo.toStdString();
        EXPECT_EQ(shownOrder, QString::fromLatin1(c.released));
        // The two programs get different content. DRUCKLAN receives only the drawing paths, one
        // per line with CRLF and in Windows-1252; Quandor receives the protocol unchanged.
        const QByteArray expected = c.drucklan ? os::toWindows1252(rootPath("cad/Plan1.dft") + "\r\n"
                                                                   + rootPath("cad/Fehlt.dft") + "\r\n").value()
                                               : bytes(protocol(orderNo));
        EXPECT_EQ(bytes(released), expected);
        QStringList written{"PC1/mueller/" + orderNo + ".txt", QString::fromLatin1(c.released)};
        // The order of the two names depends on the kind: "ExpoKVT..." sorts before "PC1/...", but
        // "PlotKVP..." sorts after it.
        written.sort();
        EXPECT_EQ(orderFiles(), written);
        EXPECT_EQ(state.PlotList->absolutePosition(), 1) << "the list stands on its first row";
        // Only orders from the drawing list carry this warning text; for the model list its
        // absence is checked.
        EXPECT_EQ(shownMessage.contains("ACHTUNG: Überprüfen Sie die Liste des Versandauftrages!"), !models);
        EXPECT_TRUE(shownMessage.endsWith("Die Ausgangsdaten (Inhalt der Tabelle und die Textdatei "
                                          "'KVdrawingPart.txt') können gelöscht werden."));
    }
    EXPECT_EQ(state.OutputNameOption, "(1)") << "the job rows' option stays the user's choice";
    EXPECT_TRUE(noFurtherBoxes());
}

// A listed drawing, or the PDF folder, whose name the order files' code page cannot hold:
// the order is refused with a box that names it, before anything is written.
TEST_F(PlotListOrderTest, ANameTheOrderFileCannotHoldRefusesTheOrderBeforeAnythingIsWritten)
{
    struct Case {
        const char* kind;
        bool drucklan;
        int place;
        QString drawingFolder;
        QString pdfFolder;
        QString named;  // what the box names
    };
    // Windows-1252 has "ý" but neither "č" nor "ł", so one letter in the folder name is enough to
    // refuse the order.
    const QString czech = rootPath("cad/Výkresy č 1");
    const QString polish = rootPath("cad/Rysunki ł");
    // In the last case the drawing path is fine and the PDF folder holds the "ł", so the box must
    // name that folder instead of the drawing.
    const Case cases[] = {
        {"Plot", false, 0, czech, "/pdf/ablage", czech + "/Plan1.dft"},
        {"Plot", true, 0, polish, "/pdf/ablage", polish + "/Plan1.dft"},
        {"PDF", false, 3, polish, "/pdf/ablage", polish + "/Plan1.dft"},
        {"Export", false, 0, czech, "/pdf/ablage", czech + "/Plan1.dft"},
        {"PDF", false, 2, rootPath("cad"), "/pdf/Rysunki ł", "/pdf/Rysunki ł"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        panel->DeletePlotData();
        state.CurrentOrderKind = c.kind;
        state.OfflinePlotProgram = c.drucklan ? "DRUCKLAN" : "Quandor";
        state.PdfDefaults.StoragePlace = int16_t(c.place);
        pdfFolder->setText(c.pdfFolder);
        // Folder and drawing really exist, so a refusal can only come from the name and not from a
        // missing file.
        ASSERT_TRUE(QDir().mkpath(c.drawingFolder));
        QFile(c.drawingFolder + "/Plan1.dft").open(QIODevice::WriteOnly);
        addRow("Plan1.dft", "HP DesignJet 800", 1.0, c.place > 0 ? 300 : 2);
        // addRow always builds a path under "cad/", so the stored path is replaced afterwards. The
        // list holds just this one row, which makes the first row the right one.
        state.PlotList->moveFirst();
        state.PlotList->field("filename").setValue(QString(c.drawingFolder + "/Plan1.dft"));
        state.PlotList->update();
        ui.queueAnswer(ui::Answer::Ok);
        panel->WritePlotListOrder();
        EXPECT_TRUE(boxShownContaining("Auftrag nicht erstellt", c.named + "\r\n\r\nDieser Name enthält Zeichen"));
        EXPECT_TRUE(noFurtherBoxes());
        // Stricter than orderFiles, since folders count as well: the refusal has to come before
        // "PC1/mueller" is created.
        EXPECT_TRUE(QDir(rootPath("auftraege")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

// Every refusal shows its box and leaves no file.
TEST_F(PlotListOrderTest, RefusalsLeaveNoFile)
{
    struct Case {
        const char* title;
        // Null where the expected text is shared or built at run time; the checks after the call
        // then choose it by title.
        const char* text;
        // Runs after the defaults and two valid rows are in place, so it changes only what should
        // trigger the refusal.
        std::function<void()> arrange;
    };
    const QString quandorOnly = "Es muss bei 'Offline-Plotten' die Option 'Quandor' eingestellt sein!\r\n"
                                "(Einstellung wird in der 'Startseite' vorgenommen)";
    const QString recommendation = "\r\n\r\nEmpfehlung:\r\nLöschen Sie die Zeile und fügen Sie den Auftrag erneut\r\n"
                                   "zur Auftragsliste hinzu.";
    const std::vector<Case> cases{
        {"Offline-Aufträge", "Die Auftragstabelle ist leer!", [this] { panel->DeletePlotData(); }},
        {"Nur Baugruppen", "Die Liste der Aufträge darf nur Baugruppen enthalten!",
         [this] {
             showModelList();
             state.CurrentModelOrderKind = "BOM";
             // The list already holds "Plan1.dft" and "Welle.par", so one assembly among them must
             // not be enough for a parts list order.
             addRow("Getriebe.ASM");
         }},
        {"Offline übersetzen von Zeichnungen", nullptr,
         [this] {
             showModelList();
             state.OfflinePlotProgram = "Drucklan";
         }},
        {"PDF-Format Offline erstellen", nullptr,
         [this] {
             state.CurrentOrderKind = "PDF";
             // The program name is spelt "drucklan" here, "Drucklan" in the neighbouring cases and
             // "DRUCKLAN" elsewhere; the comparison has to ignore case.
             state.OfflinePlotProgram = "drucklan";
         }},
        {"Offline Vertiffen von Zeichnungen", nullptr,
         [this] {
             state.CurrentOrderKind = "TIFF";
             state.OfflinePlotProgram = "Drucklan";
         }},
        {"Offline übersetzen von Zeichnungen", nullptr,
         [this] {
             state.CurrentOrderKind = "Export";
             state.OfflinePlotProgram = "Drucklan";
         }},
        {"Versandauftrag", "'Versenden an' ist nicht ausgewählt!", [this] { state.CurrentOrderKind = "PlotSendTo"; }},
        {"Plotauftrag", "Der Plotauftrag wird als 'Inhaus'-Auftrag erstellt!\r\n\r\nMöchten Sie fortfahren?",
         [this] { panel->CBSendType->setCurrentText("PDF/Zeichnung"); }},
        {"Speicherort der PDF-Datei", nullptr,
         [this] {
             state.CurrentOrderKind = "PDF";
             state.PdfDefaults.StoragePlace = 0;
         }},
        {"Auftragsart", "Flasche Auftragsart!", [this] { state.CurrentOrderKind = "DirectMail"; }},
        {"Kein Wert vorhanden", "Wert bei 'Plotter/Drucker' fehlt!", [this] { addRow("Plan1.dft", ""); }},
        {"Kein Wert vorhanden", nullptr, [this] { addRow("Plan1.dft", "HP", 0.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // All cases use the same panel and state, so every setting that an arrange step may change
        // is put back first.
        panel->DeletePlotData();
        bars[1]->hide();
        bars[0]->show();
        state.CurrentOrderKind = "Plot";
        state.CurrentModelOrderKind = "Export";
        state.OfflinePlotProgram = "Quandor";
        state.PdfDefaults.StoragePlace = 1;
        panel->CBSendType->setCurrentText("");
        addRow("Plan1.dft");
        addRow("Welle.par");
        c.arrange();
        const QString title = QString::fromUtf8(c.title);
        // This box is a question, and only "No" ends the order; the others are plain messages
        // closed with OK.
        if (title == u"Plotauftrag")
            ui.queueAnswer(ui::Answer::No);
        else
            ui.queueAnswer(ui::Answer::Ok);
        panel->WritePlotListOrder();
        if (c.text) {
            EXPECT_TRUE(boxShown(title, QString::fromUtf8(c.text)));
        } else if (title == u"Kein Wert vorhanden") {
            EXPECT_TRUE(boxShown(title, "Wert bei 'Skalierung' fehlt!" + recommendation));
        } else if (title.startsWith("Speicherort")) {
            EXPECT_TRUE(boxShownContaining(title, "Es muss ein Speicherort definiert sein!\r\n\r\nSpeichort-Nr. 1"));
        } else {
            EXPECT_TRUE(boxShown(title, quandorOnly));
        }
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_TRUE(orderFiles().isEmpty());
        if (title == u"Kein Wert vorhanden") {
            // Both cases with this title add a third row behind the two defaults. The one with a
            // text lacks the printer, column 5; the one without has scale 0, column 10. The cursor
            // must land on the cell to be filled in.
            EXPECT_EQ(grids[1]->currentIndex().column(), c.text ? 5 : 10);
            EXPECT_EQ(state.PlotList->absolutePosition(), 3) << "the list stays on the refused row";
            EXPECT_FALSE(panel->PlotListBusy);
        }
    }
}

TEST_F(PlotListOrderTest, PrinterWarningsComeOnTheFirstPressOnly)
{
    addRow("Plan1.dft");
    // Keeps the combo box from sending signals while its entry changes; the block lasts until the
    // end of the test.
    const QSignalBlocker quiet(panel->CbPlotDaten[0]);
    panel->CbPlotDaten[0]->addItem("Plotter/Drucker ermitteln");
    panel->CbPlotDaten[0]->setCurrentText("Plotter/Drucker ermitteln");
    // Two separate gaps are set up: incomplete printers concern "Plot" and "PlotSendTo", the
    // missing PDF writer name concerns "PDF".
    state.PrinterAssignmentComplete = false;
    state.PdfWriterName = "Keine Angabe";
    for (const char* kind : {"Plot", "PlotSendTo", "PDF"}) {
        SCOPED_TRACE(kind);
        state.CurrentOrderKind = kind;
        panel->CBPlotSendTo[1]->clear();
        // Without a recipient "PlotSendTo" would be refused for that reason, and the printer
        // warning could not be observed.
        panel->CBPlotSendTo[1]->addItem("Meier GmbH");
        panel->PrinterWarningGiven = false;
        ui.queueAnswer(ui::Answer::Ok);
        panel->WritePlotListOrder();
        EXPECT_TRUE(boxShownContaining("Plotter/Drucker ermitteln",
                                       QByteArrayView(kind) == "PDF" ? "Der Name des PDFWriters fehlt!"
                                                                     : "Druckers sind unvollständig!"));
        // The first press only warns and raises the flag; the raised flag is what lets the second
        // press through.
        EXPECT_TRUE(panel->PrinterWarningGiven);
        EXPECT_TRUE(orderFiles().isEmpty());
        // Cleared so that a filled value after the second press proves a new check dialog, not the
        // one of the previous kind.
        shownOrder.clear();
        answerCheck(QStringLiteral("Löschen"));
        panel->WritePlotListOrder();
        EXPECT_FALSE(shownOrder.isEmpty()) << "the second press writes";
        EXPECT_TRUE(orderFiles().isEmpty()) << "a declined order leaves nothing";
    }
    state.CurrentOrderKind = "TIFF";
    panel->PrinterWarningGiven = false;
    answerCheck("close");
    // Closing the dialog without a button brings a box saying that the order is deleted, so one
    // more reply is needed; "Löschen" above needs none.
    ui.queueAnswer(ui::Answer::Ok);
    panel->WritePlotListOrder();
    EXPECT_TRUE(boxShown("Überprüfen Auftrag", "Der Auftrag wird gelöscht!")) << "TIFF orders are not warned";
    EXPECT_TRUE(orderFiles().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotListOrderTest, SourceDataDeletedInTheDialogAndTheOrderStillReleased)
{
    choose("Plan1");
    press(2);
    press(4);
    ASSERT_EQ(state.PlotList->recordCount(), 1);
    answerCheck("Ausgangsdaten");
    panel->WritePlotListOrder();
    // The rows are deleted while the dialog is still open, yet the order is released: the OK that
    // follows must not depend on the list.
    EXPECT_EQ(state.PlotList->recordCount(), 0);
    EXPECT_EQ(panel->LblCount->text(), "0");
    EXPECT_EQ(orderFiles(), QStringList({"PC1/mueller/PlotKVP061215093012.txt", "PlotKVP061215093012.kvp"}));

    // Pressed again in the same second, the order takes the next free one.
    addRow("Plan1.dft");
    answerCheck("OK");
    panel->WritePlotListOrder();
    // The clock still says 09:30:12 and the files of that order are still there, so the name ends
    // in 13 instead of 12.
    EXPECT_TRUE(orderFiles().contains("PlotKVP061215093013.kvp"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotListOrderTest, AnUnreadableRankEndsTheWriterWithItsFailure)
{
    addRow("Plan1.dft");
    panel->CbPlotDaten[6]->setCurrentText("hoch");
    // Two replies, because a failure shows two boxes: a general one for the order, then one with
    // the cause, which contains the unreadable text.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    panel->WritePlotListOrder();
    EXPECT_TRUE(boxShown("Offline-Auftrag", "Fehler beim Erstellen eines Offline-Auftrags!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "hoch"));
    EXPECT_TRUE(orderFiles().isEmpty());
    // The failure path must lower the flag as well, not only the normal end.
    EXPECT_FALSE(panel->PlotListBusy);
}

TEST_F(PlotListOrderTest, OnlyAssembliesCountsAnyCaseOfAsm)
{
    addRow("Getriebe.ASM");
    addRow("Welle.asm");
    EXPECT_TRUE(panel->ListHasOnlyAssemblies());
    addRow("Plan1.dft");
    EXPECT_FALSE(panel->ListHasOnlyAssemblies());
    // The check walks through the list but must put it back on the first row and lower the busy
    // flag, even when the answer is no.
    EXPECT_EQ(state.PlotList->absolutePosition(), 1);
    EXPECT_FALSE(panel->PlotListBusy);
}

}  // namespace
