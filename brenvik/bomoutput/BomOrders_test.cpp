/*
 * Runs the offline and dispatch order handlers against a report window and checks the boxes shown
 * and the files written. Answers to boxes and to the modal order check are queued before the click
 * that brings them up. The clock is fixed, so file names are known in advance, and the order
 * directory lies under the test root, where its content can be listed and compared with golden
 * files.
 */
#include "brenvik/bomoutput/BomDispatchOrders.h"
#include "brenvik/bomoutput/BomOfflineOrder.h"

#include "brenvik/bomoutput/BomReportTest.h"
#include "common/orders/FrmPlotorder.h"
#include "common/orders/GoldenFile.h"
#include "platform/db/Recordset.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/DataCombo.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Adds to the report fixture what an order needs: an order directory, the offline program,
// printers and one known recipient. The helpers answer the order check and list the files that
// came out of it.
class BomOrderTest : public BomReportTest {
protected:
    void SetUp() override
    {
        BomReportTest::SetUp();
        // File names carry this moment as year, month, day, hour, minute and second: 17 December
        // 2026, 10:11:12 becomes 261217101112.
        runtime::Clock::set(QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12)));
        state.LocalOrdersOn = false;
        state.OrderDirectory = rootPath(QStringLiteral("Auftraege"));
        QDir().mkpath(state.OrderDirectory);
        state.OfflinePlotProgram = QStringLiteral("Quandor");
        state.AssignedPrinters = {QStringLiteral("Farbe A0"), QStringLiteral("Farbe A1"), QStringLiteral("Farbe A2"),
                                  QStringLiteral("Farbe A3"), QStringLiteral("Farbe A4"), QStringLiteral("SW A0"),
                                  QStringLiteral("SW A1"),    QStringLiteral("SW A2"),    QStringLiteral("SW A3"),
                                  QStringLiteral("SW A4")};
        // "Kunde" is the one recipient the tests expect to be found. Of its two send types the
        // dispatch test finds "Solid Edge mit Modell/CD" supported and "STEP/Mail" refused.
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Vorname, Nachname, Abteilung, "
                                          "Strasse, StrPlz, Ort, [E-Mail], Zeichnung_Art1, Zeichnung_Art2) VALUES "
                                          "('Kunde', 'Firma AG', 'Eva', 'Berg', '', 'Weg 1', '12345', 'Stadt', "
                                          "'eva@firma.example', 'Solid Edge mit Modell/CD', 'STEP/Mail')"));
    }
    void TearDown() override
    {
        // The fixed time must not reach the tests that run after this one.
        runtime::Clock::reset();
        BomReportTest::TearDown();
    }

    // Answers the order check with "OK" or "Löschen", keeping its caption and message.
    void answerCheck(bool release)
    {
        // The lambda runs when the dialog opens, so answerCheck has to be called before the order
        // is clicked. If a different dialog appears, the cast to a reference throws std::bad_cast.
        ui.queueModal([this, release](QDialog& dialog) {
            auto& check = dynamic_cast<orders::FrmPlotorder&>(dialog);
            // Caption and message are read while the dialog is still open, before the click
            // answers it.
            shownCaption = check.windowTitle();
            shownMessage = check.TxtMessage->toPlainText();
            (release ? check.CmPlotOrderOK : check.CmPlotOrderDelete)->click();
            return dialog.result();
        });
    }

    // The files below the order directory, relative to it, sorted.
    QStringList orderFiles() const
    {
        QStringList files;
        // Descends into the subfolders, because the protocol lies deeper (PC7/mia) than the
        // released file.
        os::walkFolders(state.OrderDirectory, {}, [&](const QString& folder, const os::FolderEntries& entries) {
            for (const QString& file : entries.files)
                files.append(QDir(state.OrderDirectory).relativeFilePath(QDir(folder).filePath(file)));
            return os::WalkOn::Descend;
        });
        // Sorting makes the list comparable with a fixed one, whatever order the walk reports.
        files.sort();
        return files;
    }

    // Hold the texts of the last answered check; a later one overwrites them.
    QString shownCaption;
    QString shownMessage;
};

// The refusals before an offline order leave no file.
TEST_F(BomOrderTest, RefusedOfflineOrdersLeaveNoFile)
{
    // The loaded rows are set aside and put back after the first refusal, since the following
    // cases need a report that is not empty.
    auto rows = window->BomReportRows;
    // Has the drawing field but no rows, so the record count is 0 while the pointer is set.
    window->BomReportRows = std::make_shared<db::Recordset>();
    window->BomReportRows->appendField(QStringLiteral("filenameDraft"), db::FieldType::Text);
    window->BomReportRows->open();
    ui.expectBox(QStringLiteral("Offline-Aufträge"), QStringLiteral("Die Stückliste ist leer!"));
    bomoutput::CmPlotauftragClick(state, *window, 0);
    window->BomReportRows = rows;

    struct Case {
        QString task;
        QString program;
        int16_t storagePlace;
        QString title;
    };
    // The program is spelled in two ways to show that its case does not matter, while the task
    // "plot" in lower case is unknown. The first two cases have storage place 1, so only the
    // program can refuse them; the third has the right program and fails on place 0.
    const QList<Case> cases = {
        {"PDF", "drucklan", 1, "PDF-Format Offline erstellen"},
        {"TIFF", "Drucklan", 1, "Offline Vertiffen von Zeichnungen"},
        {"PDF", "Quandor", 0, "Speicherort der PDF-Datei"},
        {"PlotSendTo", "Quandor", 1, "Versandauftrag"},
        {"plot", "Quandor", 1, "Auftragsart"},
    };
    for (const Case& c : cases) {
        state.BomDrawingTask = c.task;
        state.OfflinePlotProgram = c.program;
        state.PdfStorageLocation = c.storagePlace;
        ui.expectBoxContaining(c.title, QString());
        bomoutput::CmPlotauftragClick(state, *window, 1);
    }
    // The last case above left the program at "Quandor", so the question about the filled send
    // type is the one thing that can stop this order.
    state.BomDrawingTask = QStringLiteral("Plot");
    window->CBSendType->setEditText(QStringLiteral("STEP/Mail"));
    ui.expectBox(QStringLiteral("Plotauftrag als 'Inhaus'-Auftrag erstellen?"),
                 QStringLiteral("Der Plotauftrag wird als 'Inhaus'-Auftrag erstellt!\r\n\r\nMöchten Sie fortfahren?"),
                 ui::Answer::No);
    bomoutput::CmPlotauftragClick(state, *window, 0);
    // No answer left over means that the expected boxes all came up.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    EXPECT_TRUE(orderFiles().isEmpty());
}

// A plot order lists the included drawings; "OK" releases it; a second order in the same
// second gets the next second's name; "Löschen" removes the protocol.
TEST_F(BomOrderTest, APlotOrderIsReleasedWithItsOwnName)
{
    // Entry 2 of the drawing menu is the plot task. As the file names in the tests below show, 3
    // is PDF, 4 TIFF, 5 export and 6 plot dispatch.
    pick(true, 2);
    answerCheck(true);
    window->CmPlotauftrag[0]->click();
    // One order leaves two files with the same stem: the protocol in the user's folder and the
    // released file directly in the order directory.
    EXPECT_EQ(orderFiles(), (QStringList{"PC7/mia/PlotKVP261217101112.txt", "PlotKVP261217101112.kvp"}));
    EXPECT_TRUE(matchesGolden(state.OrderDirectory + QStringLiteral("/PlotKVP261217101112.kvp"),
                              QStringLiteral("PlotKVP_report.txt"), root()));
    EXPECT_TRUE(shownMessage.startsWith(QStringLiteral("Mit der Taste <OK> wird der Plotauftrag")));

    // The clock has not moved and the name ending in 101112 is taken, so this order gets 101113.
    answerCheck(true);
    window->CmPlotauftrag[0]->click();
    EXPECT_TRUE(orderFiles().contains(QStringLiteral("PlotKVP261217101113.kvp")));

    pick(true, 4);
    answerCheck(false);
    window->CmPlotauftrag[1]->click();
    // Two released orders with two files each make 4; the deleted TIFF order adds nothing.
    EXPECT_EQ(orderFiles().size(), 4);
    // The row walk ends on the first row and switches row events on again.
    EXPECT_EQ(window->BomReportRows->absolutePosition(), 1);
    EXPECT_FALSE(state.BomRowEventsSuppressed);
}

// The recipient's address, the send types by the report's content and the dispatch order
// released with "OK" stays in the user's folder only.
TEST_F(BomOrderTest, ADispatchOrderGoesToTheChosenRecipient)
{
    // Links a drawing to the current document. The insert has to come before loadWindow, so that
    // the report loaded there contains it.
    connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                      "filenameDraft) VALUES ('Z-Rahmen', 'A', ?, ?)"),
                       {state.CurrentDocument.filename, drawing});
    loadWindow();
    pick(true, 7);
    EXPECT_FALSE(window->CmSendOrder[0]->isEnabled());
    window->CBPlotSendTo[0]->setEditText(QStringLiteral("Kunde"));
    // The name is already in the box, but the drop-down button does not count as a choice, so the
    // labels stay empty.
    bomoutput::CBPlotSendToClick(state, *window, 0, ui::ComboButton);
    EXPECT_TRUE(window->LblAdress[0]->text().isEmpty());
    bomoutput::CBPlotSendToClick(state, *window, 0, ui::ComboList);
    EXPECT_EQ(window->LblAdress[0]->text(), QStringLiteral("Firma AG"));
    EXPECT_EQ(window->LblAdress[1]->text(), QStringLiteral(" Eva Berg"));
    EXPECT_EQ(window->LblAdress[3]->text(), QStringLiteral("12345 Stadt"));
    // The two send types stored for "Kunde" in SetUp.
    EXPECT_EQ(window->CBSendType->count(), 2);
    EXPECT_TRUE(window->LblHeadListenBOM->text().endsWith(QStringLiteral("versendet an: Kunde")));

    // The unsupported type is tried first, while the button is still disabled, to show that it
    // does not enable it. The box names the part before the slash: "STEP/Mail" is reported as
    // 'STEP'.
    window->CBSendType->setEditText(QStringLiteral("STEP/Mail"));
    ui.expectBox(QStringLiteral("Versandart"), QStringLiteral("Die Versandart 'STEP' wird nicht unterstützt!"));
    bomoutput::CBSendTypeClick(state, *window, ui::ComboList);
    EXPECT_FALSE(window->CmSendOrder[0]->isEnabled());
    window->CBSendType->setEditText(QStringLiteral("Solid Edge mit Modell/CD"));
    bomoutput::CBSendTypeClick(state, *window, ui::ComboList);
    EXPECT_TRUE(window->CmSendOrder[0]->isEnabled());
    EXPECT_EQ(window->LblBOMSendIn->text(), QStringLiteral("Solid Edge mit Modell/CD"));

    window->BomReportRows->setAbsolutePosition(3);
    window->BomReportRows->setValueAndUpdate(0, QStringLiteral("Nein"));  // listed all the same
    answerCheck(true);
    window->CmSendOrder[0]->click();
    EXPECT_EQ(shownCaption, QStringLiteral("Vesand- oder Kopierauftrag prüfen"));
    // Unlike a plot order, which leaves two files after "OK", this leaves the protocol alone.
    EXPECT_EQ(orderFiles(), QStringList{"PC7/mia/VersandS261217101112.txt"});
}

// A drawing in a folder whose name the order files' code page cannot hold: the window's
// offline and dispatch orders are refused with a box that names it, before anything is
// written.
TEST_F(BomOrderTest, AnOrderOfADrawingTheOrderFileCannotNameIsRefusedBeforeAnythingIsWritten)
{
    // Neither č nor ł exists in Latin-1 or Windows-1252, while the ý of the first name exists in
    // both, so one such letter is enough for the refusal.
    for (const QString& name : {QStringLiteral("Výkresy č 1"), QStringLiteral("Rysunki ł")}) {
        SCOPED_TRACE(name.toStdString());
        // The drawing is really created, as an empty file, so a missing file cannot be the reason
        // for the refusal.
        const QString named = writeRootFile(name + QStringLiteral("/Z-1.dft"), QByteArray());
        // Has no WHERE clause: all links point to the new drawing, and the second round replaces
        // the path of the first.
        connection.execute(QStringLiteral("UPDATE VerbindungDraftPart SET filenameDraft = ?"), {named});
        loadWindow();
        pick(true, 2);
        // The box must name the full path. No answer is queued for the order check, because the
        // order has to end before it opens.
        ui.expectBoxContaining(QStringLiteral("Auftrag nicht erstellt"), named + QStringLiteral("\r\n\r\nDieser Name"));
        window->CmPlotauftrag[0]->click();

        // The dispatch order runs through another handler, so the refusal is tested there as well,
        // with a recipient and a supported send type chosen.
        pick(true, 7);
        window->CBPlotSendTo[0]->setEditText(QStringLiteral("Kunde"));
        bomoutput::CBPlotSendToClick(state, *window, 0, ui::ComboList);
        window->CBSendType->setEditText(QStringLiteral("Solid Edge mit Modell/CD"));
        bomoutput::CBSendTypeClick(state, *window, ui::ComboList);
        ui.expectBoxContaining(QStringLiteral("Auftrag nicht erstellt"), named);
        window->CmSendOrder[0]->click();
        // Lists folders too, which orderFiles would not show: not even the user's folder may have
        // been created.
        EXPECT_TRUE(QDir(state.OrderDirectory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// An unknown recipient shows "Keine Adressangabe"; the plot-dispatch box enables its order.
TEST_F(BomOrderTest, AnUnknownRecipientHasNoAddress)
{
    pick(true, 6);
    EXPECT_FALSE(window->CmPlotauftrag[2]->isEnabled());
    window->CBPlotSendTo[1]->setEditText(QStringLiteral("Niemand"));
    // A click in the text area counts as a choice just like one in the list.
    bomoutput::CBPlotSendToClick(state, *window, 1, ui::ComboText);
    // Labels 5 to 9 belong to recipient box 1, as 0 to 4 do to box 0. The second of them repeats
    // the unknown name.
    EXPECT_EQ(window->LblAdress[5]->text(), QStringLiteral("Keine Adressangabe"));
    EXPECT_EQ(window->LblAdress[6]->text(), QStringLiteral("Niemand"));
    // A missing address does not block the order; a recipient name is enough.
    EXPECT_TRUE(window->CmPlotauftrag[2]->isEnabled());
}

// Each offline variant is named, headed and filled by its kind; without drawings the
// translation lists the included models.
TEST_F(BomOrderTest, EveryOfflineVariantIsNamedAndHeadedByItsKind)
{
    struct Case {
        bool drawingMenu;
        int entry;
        QString released;
        QString firstLine;
        QString contains;
    };
    // The first line of a file names the recipient, or the machine and user for an 'Inhaus' order,
    // then KVP or KVT and Inhaus or Versand. The directory is not emptied between the cases, so
    // the model export, coming after the drawing export of the same second, ends in 13 instead of
    // 12.
    const QList<Case> cases = {
        {true, 3, "PDF1KVP261217101112.kvp", "PC7/mia/PC7, mia/KVP/Inhaus/0", "P D F - A U F T R A G  PDF1KVP"},
        {true, 4, "TIF_KVT261217101112.kvt", "PC7/mia/PC7, mia/KVT/Inhaus/0", "Punkte pro Zoll = 300"},
        {true, 5, "ExpoKVT261217101112.kvt", "PC7/mia/PC7, mia/KVT/Inhaus/0", "Export-Format = IGES"},
        {true, 6, "PlSeKVP261217101112.kvp", "PC7/mia/Kunde/KVP/Versand/0", "Versandart: KVP/Versand"},
        {false, 2, "ExpoKVT261217101113.kvt", "PC7/mia/PC7, mia/KVT/Inhaus/0", "Export-Format = Parasolid"},
    };
    state.PdfOfflineWriterName = QStringLiteral("Writer");
    // Place 1 passes the check for PDF orders and shows up as the digit in "PDF1KVP".
    state.PdfStorageLocation = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.released.toStdString());
        // Unchecking the box takes effect on the order through the reload that follows.
        workbench->ChDrafts->setChecked(c.drawingMenu);
        if (!c.drawingMenu)
            loadWindow();
        pick(c.drawingMenu, c.entry);
        // The plot dispatch is refused without a recipient, so it is chosen before the click.
        if (c.entry == 6) {
            window->CBPlotSendTo[1]->setEditText(QStringLiteral("Kunde"));
            bomoutput::CBPlotSendToClick(state, *window, 1, ui::ComboList);
        }
        answerCheck(true);
        bomoutput::CmPlotauftragClick(state, *window, c.entry == 6 ? 2 : 1);
        QFile file(state.OrderDirectory + u'/' + c.released);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        // Takes the text up to the first line break.
        EXPECT_EQ(text.section(QStringLiteral("\r\n"), 0, 0), c.firstLine);
        EXPECT_TRUE(text.contains(c.contains));
        // The model's path must be in the translation of models and must not be in the orders made
        // from drawings.
        EXPECT_EQ(text.contains(part), !c.drawingMenu);
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// Every offline variant byte for byte: the protocol, and the released file equal to it
// (Quandor) or the list of the protocol's drawings (Drucklan). Z-2.dft of the report and
// Ohne.par of the translation of models are missing from their folder.
TEST_F(BomOrderTest, EveryOfflineVariantMatchesItsGoldenFile)
{
    // This link brings two names into the report whose files do not exist, which leads to the
    // message checked at the end of the loop.
    connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                      "filenameDraft) VALUES ('Z-2', 'A', ?, ?)"),
                       {QString(folder + QStringLiteral("/Ohne.par")), QString(folder + QStringLiteral("/Z-2.dft"))});
    struct Case {
        QString program;
        bool drawingMenu;
        int entry;
        QString recipient;
        int16_t storagePlace;
        QString writer;
        bool landscape;
        QString order;
        QString golden;
        QString released;  // the golden file of a Drucklan list; a Quandor copy equals the protocol
    };
    // The stem shows the variant: Quandor orders carry KVP or KVT, Drucklan orders SEP, and the
    // digit after PDF is the storage place. Drucklan appears with plot and plot dispatch only,
    // since the other kinds are refused under it.
    const QList<Case> cases = {
        {"Drucklan", true, 2, "", 1, "", true, "PlotSEP261217101112.sep", "PlotSEP_report.txt", "PlotSEP_report.sep"},
        {"Quandor", true, 6, "Kunde", 1, "", false, "PlSeKVP261217101112.kvp", "PlSeKVP_report_address.txt", ""},
        {"Quandor", true, 6, "Niemand", 1, "", true, "PlSeKVP261217101112.kvp", "PlSeKVP_report_no_address.txt", ""},
        {"drucklan", true, 6, "Kunde", 1, "", true, "PlotSendSEP261217101112.sep", "PlotSendSEP_report.txt",
         "PlotSendSEP_report.sep"},
        {"Quandor", true, 3, "", 1, "", false, "PDF1KVP261217101112.kvp", "PDF1KVP_report_no_writer.txt", ""},
        {"Quandor", true, 3, "", 2, "Keine Angabe", true, "PDF2KVP261217101112.kvp", "PDF2KVP_report_keine_angabe.txt",
         ""},
        {"Quandor", true, 3, "", 3, "PDF-Writer", false, "PDF3KVP261217101112.kvp", "PDF3KVP_report_writer.txt", ""},
        {"Quandor", true, 4, "", 1, "", false, "TIF_KVT261217101112.kvt", "TIF_KVT_report.txt", ""},
        {"Quandor", true, 5, "", 1, "", true, "ExpoKVT261217101112.kvt", "ExpoKVT_report_drawings.txt", ""},
        {"Quandor", false, 2, "", 1, "", false, "ExpoKVT261217101112.kvt", "ExpoKVT_report_models.txt", ""},
    };
    // SwitchBomOrderKind writes this group into the rows while the task is PDF, so its values
    // differ from the plot defaults in the PDF golden files.
    state.PdfDefaults = {QStringLiteral("PDF-Writer"), QStringLiteral("Wie in Solid Edge"), QStringLiteral("In Farbe"), 300,
                         QStringLiteral("Querformat"), 0.5};
    loadWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden.toStdString());
        // Emptying the directory frees the name, so each case gets 261217101112 and the file list
        // can be compared exactly.
        os::removeUnder(state.OrderDirectory, root());
        QDir().mkpath(state.OrderDirectory);
        state.OfflinePlotProgram = c.program;
        state.PdfOfflineWriterName = c.writer;
        // The model case has to stay last: the box is not checked again, so a drawing case after
        // it would run without drawings.
        if (!c.drawingMenu) {
            workbench->ChDrafts->setChecked(false);
            loadWindow();
        }
        // Of the three PDF cases this question is expected for places 1 and 2. For place 3 the
        // writer is "PDF-Writer", the same name as the printer in PdfDefaults.
        if (c.entry == 3 && c.writer != QStringLiteral("PDF-Writer"))
            ui.expectBoxContaining(QStringLiteral("Standarddrucker eingetragen?"), QString(), ui::Answer::Yes);
        pick(c.drawingMenu, c.entry);
        // Plot dispatch uses button 2 and the plot button 0. Entry 2 without drawings is the model
        // export, which belongs to button 1 like PDF, TIFF and the drawing export.
        const int button = c.entry == 6 ? 2 : c.entry == 2 && c.drawingMenu ? 0 : 1;
        if (!c.recipient.isEmpty()) {
            window->CBPlotSendTo[1]->setEditText(c.recipient);
            bomoutput::CBPlotSendToClick(state, *window, 1, ui::ComboText);
        }
        state.PdfStorageLocation = c.storagePlace;
        // Copied as output folder into the rows of PDF orders; the other kinds ignore it.
        window->TxtFolderPDF->setText(QStringLiteral("/pdf/ablage"));
        // Matches the handler, which reads the box one above the button's index.
        window->ChQuerformat[size_t(button) + 1]->setChecked(c.landscape);
        answerCheck(true);
        bomoutput::CmPlotauftragClick(state, *window, button);
        // Cuts the four characters of the extension: "PlotSEP261217101112.sep" gives
        // "PC7/mia/PlotSEP261217101112.txt".
        const QString protocol = QStringLiteral("PC7/mia/") + c.order.left(c.order.size() - 4) + QStringLiteral(".txt");
        QStringList expected{protocol, c.order};
        // orderFiles returns a sorted list, so the expected pair is sorted the same way.
        expected.sort();
        ASSERT_EQ(orderFiles(), expected);
        const QString protocolPath = state.OrderDirectory + u'/' + protocol;
        const QString releasedPath = state.OrderDirectory + u'/' + c.order;
        EXPECT_TRUE(matchesGolden(protocolPath, c.golden, root()));
        if (c.released.isEmpty()) {
            QFile written(protocolPath), released(releasedPath);
            written.open(QIODevice::ReadOnly);
            released.open(QIODevice::ReadOnly);
            EXPECT_EQ(written.readAll(), released.readAll());
        } else {
            EXPECT_TRUE(matchesGolden(releasedPath, c.released, root()));
        }
        // The missing Z-2.dft, or Ohne.par for the models, must be reported in the order check of
        // every case.
        EXPECT_TRUE(shownMessage.endsWith(QStringLiteral("Ein oder mehrere Dokumente sind im Verzeichnis nicht vorhanden.")));
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

}  // namespace
