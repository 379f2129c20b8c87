/*
 * Drives the order panel the way a user does, by toolbar presses and box texts, and then compares
 * the plot list, the defaults in the session state and the message boxes. Moving the list's
 * current row makes the panel show that row, and setting a box writes back into it, so the order
 * of moves and settings is part of each test. An answer has to be queued before the step that
 * opens a message box, and noFurtherBoxes then shows that nothing else was said.
 */
#include "tormida/plotlist/OrderPanelTest.h"

#include "tormida/plotlist/PlotChoices.h"

#include <QLineEdit>

namespace {

class PlotDataTest : public OrderPanelTest {
protected:
    // The drawing panel opened on a list of the named drawings.
    void openWith(const QStringList& names)
    {
        for (const QString& name : names) {
            choose(name);
            press(2);
        }
        // The list is opened only after the names were added, and the first row is made current
        // last, because the boxes write into whichever row is current.
        press(4);
        state.PlotList->moveFirst();
    }
    QVariant field(int row, const char* name) const
    {
        // Rows count from 0 and are read without moving the current row, so looking at a value
        // does not trigger a new display.
        return state.PlotList->valueAt(row, state.PlotList->fieldIndex(QString::fromLatin1(name)));
    }
    QStringList items(size_t box) const
    {
        QStringList texts;
        for (int i = 0; i < panel->CbPlotDaten[box]->count(); ++i)
            texts.append(panel->CbPlotDaten[box]->itemText(i));
        return texts;
    }
};

TEST_F(PlotDataTest, TheChoiceListsAndThePrintersFollowTheDefaults)
{
    printers = {"zeta", "Plotter 1", "alpha"};
    // Written in small letters on purpose: the size must replace its listed twin despite the
    // different case.
    state.PlotDefaults.PaperSize = "din a3, 297 x 420 mm";
    state.PdfDefaults.Printer = "PDF-Schreiber";
    state.OutputNameOption = "(2)";
    state.ZipLevel = 2;
    state.ZipPassword = "geheim";
    panel->FillPlotChoiceLists();
    EXPECT_EQ(items(1).first(), "din a3, 297 x 420 mm");
    EXPECT_FALSE(items(1).contains("DIN A3, 297 x 420 mm"));
    EXPECT_EQ(panel->CbPlotDaten[3]->currentText(), "1");
    EXPECT_EQ(items(3).size(), 10);
    EXPECT_EQ(panel->CbPlotDaten[10]->currentText(), "Stückliste");
    EXPECT_TRUE(panel->OpFormatName[1]->isChecked());
    EXPECT_TRUE(panel->OpCprLevel[2]->isChecked());
    EXPECT_EQ(panel->TxtPassword[0]->echoMode(), QLineEdit::Password);
    // The length box counts the six letters of "geheim".
    EXPECT_EQ(panel->TxtPassword[1]->text(), "6");

    press(4);
    // The PDF writer is sorted in among the installed printers, ignoring case, and the determining
    // word stays last.
    EXPECT_EQ(items(0), QStringList({"alpha", "Kelvana PDF", "Plotter 1", "zeta", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(panel->CbPlotDaten[0]->currentText(), "Plotter 1");
    EXPECT_EQ(defaultPrinter->text(), "Plotter 1");
    EXPECT_EQ(panel->LblInfo110->text(), "Plotter 1");
    EXPECT_EQ(panel->CbPlotDaten[4]->currentText(), "0,500");
    EXPECT_EQ(panel->CbPlotDaten[7]->currentText(), "9") << "the offline rank is mirrored";
    press(4);

    // Every order offers the suite's PDF writer, also with no printer installed; a plot
    // default naming it stays, one naming a printer that is gone does not.
    printers.clear();
    // Differs from the writer's entry in case only. The default must pass the check and keep its
    // own spelling.
    state.PlotDefaults.Printer = "KELVANA PDF";
    press(4);
    EXPECT_EQ(items(0), QStringList({"Kelvana PDF", "Plotter/Drucker ermitteln"})) << "no printer: no failure box";
    EXPECT_EQ(state.PlotDefaults.Printer, "KELVANA PDF");
    press(4);
    // The printers are still cleared, so this name is no longer installed and must give way to the
    // determining word.
    state.PlotDefaults.Printer = "Plotter 1";
    press(4);
    EXPECT_EQ(state.PlotDefaults.Printer, "Plotter/Drucker ermitteln");
    EXPECT_EQ(state.PdfDefaults.Printer, "PDF-Schreiber") << "the PDF default is never checked";
    state.CurrentOrderKind = "PDF";
    panel->ReadPrinterData();
    EXPECT_EQ(items(0), QStringList({"Kelvana PDF", "Plotter/Drucker ermitteln"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotDataTest, AShownRowStoresWhatItsBoxesShow)
{
    QDir().mkpath(rootPath("auftraege/PC1/mueller"));
    QFile file(workFile());
    file.open(QIODevice::WriteOnly);
    // Plan1 holds values the boxes do not take over: no paper, 25 copies, an unknown orientation
    // and scale 0. Plan2 has 1 copy, which is too low for a PDF resolution. Plan3 names no printer
    // and so counts as a row without plot data.
    file.write("Plan1|A|1|Plan1.dft|/cad/Plan1.dft|Plotter 1||Schwarz|25|Seitlich|0\r\n"
               "Plan2|A|1|Plan2.dft|/cad/Plan2.dft|PDF|DIN A4, 210 x 297 mm|In Farbe|1|Hochformat|0,5\r\n"
               "Plan3|A|1|Plan3.dft|/cad/Plan3.dft||||0||0\r\n");
    file.close();
    press(4);
    // Making Plan3 current would turn its 0 copies into 1 if the row were shown.
    state.PlotList->moveLast();
    EXPECT_EQ(field(2, "NumCopies").toInt(), 0) << "a row without plot data is not shown";
    state.PlotList->moveFirst();
    // 25 lies above the 10 copies a plot may have, so showing the row stored 1.
    EXPECT_EQ(field(0, "NumCopies").toInt(), 1);
    EXPECT_EQ(field(0, "PaperSize").toString(), "Wie in Solid Edge");
    EXPECT_EQ(field(0, "Orientation").toString(), "Ermitteln");
    EXPECT_EQ(field(0, "Plotscale").toDouble(), 1.0);
    EXPECT_EQ(panel->CbPlotDaten[4]->currentText(), "1,000");
    EXPECT_TRUE(panel->ChPlotSendTo[4]->isChecked());

    // The kind is changed before the move, so Plan2 is judged as a PDF row on arrival: its 1 copy
    // is below 150 and becomes 300, and the box changes from copies to resolutions.
    state.CurrentOrderKind = "PDF";
    state.PlotList->moveNext();
    EXPECT_EQ(field(1, "NumCopies").toInt(), 300);
    EXPECT_EQ(items(3), QStringList({"150", "300", "600"})) << "the copies box takes the resolutions";
    EXPECT_FALSE(panel->ChPlotSendTo[4]->isChecked());

    // With this toolbar visible, the move to Plan1 must not replace "PDF" by that row's "Plotter
    // 1".
    bars[1]->show();
    state.PlotList->moveFirst();
    EXPECT_EQ(panel->CbPlotDaten[0]->currentText(), "PDF") << "the model toolbar leaves the boxes alone";
}

TEST_F(PlotDataTest, DeterminingThePrinterSetsTheDefaultAndWarnsOncePerBegunOrder)
{
    state.PrinterAssignmentComplete = false;
    openWith({"Plan1", "Plan2"});
    // Opening the list may already have used up the one warning, so the flag is reset just before
    // the step under test.
    panel->PrinterWarningGiven = false;
    ui.queueAnswer(ui::Answer::Ok);
    // The word is recognised in any case, yet the text is stored as typed. The odd spelling shows
    // that it reaches the default, both labels and the row.
    panel->CbPlotDaten[0]->setCurrentText("plotter/drucker ERMITTELN");
    EXPECT_TRUE(boxShownContaining("Plotter/Drucker ermitteln", "Druckers sind unvollständig!"));
    EXPECT_EQ(state.PlotDefaults.Printer, "plotter/drucker ERMITTELN");
    EXPECT_EQ(defaultPrinter->text(), "plotter/drucker ERMITTELN");
    EXPECT_EQ(panel->LblInfo110->text(), "plotter/drucker ERMITTELN");
    EXPECT_EQ(field(0, "Printer").toString(), "plotter/drucker ERMITTELN");
    EXPECT_EQ(field(0, "PaperSize").toString(), "Wie in Solid Edge");
    EXPECT_EQ(field(0, "Orientation").toString(), "Ermitteln");
    // A second row with the same word must stay quiet, because the flag is still set from the
    // first.
    state.PlotList->moveLast();
    panel->CbPlotDaten[0]->setCurrentText("Plotter/Drucker ermitteln");
    EXPECT_TRUE(noFurtherBoxes()) << "one warning per begun order";

    state.CurrentOrderKind = "PDF";
    state.PdfWriterName = "Keine Angabe";
    panel->PrinterWarningGiven = false;
    // The box needs another text first; setting the determining word while it is already shown
    // would raise no change.
    panel->CbPlotDaten[0]->setCurrentText("PDF");
    // A fixed paper size is entered before the determining word, so that a reset as in a plot
    // order would be noticed.
    panel->CbPlotDaten[1]->setCurrentText("DIN A4, 210 x 297 mm");
    ui.queueAnswer(ui::Answer::Ok);
    panel->CbPlotDaten[0]->setCurrentText("Plotter/Drucker ermitteln");
    EXPECT_TRUE(boxShownContaining("Plotter/Drucker ermitteln", "Der Name des PDFWriters fehlt!"));
    EXPECT_EQ(state.PdfDefaults.Printer, "Plotter/Drucker ermitteln");
    EXPECT_EQ(field(1, "PaperSize").toString(), "DIN A4, 210 x 297 mm") << "a PDF row keeps its paper";
    state.PdfWriterName.clear();  // an empty name names no writer either
    panel->PrinterWarningGiven = false;
    panel->CbPlotDaten[0]->setCurrentText("PDF");
    ui.queueAnswer(ui::Answer::Ok);
    panel->CbPlotDaten[0]->setCurrentText("Plotter/Drucker ermitteln");
    EXPECT_TRUE(boxShownContaining("Plotter/Drucker ermitteln", "Der Name des PDFWriters fehlt!"));

    // Steps past the last of the two rows. The list then has rows but no current one, which is the
    // case that brings the warning.
    state.PlotList->moveNext();
    ui.queueAnswer(ui::Answer::Ok);
    panel->CbPlotDaten[3]->setCurrentText("2");
    EXPECT_TRUE(boxShown("Plot-/PDF-Daten", "Es ist keine Zeile ausgewählt!"));
    panel->DeletePlotData();
    // Differs from the "2" set before, so the handler really runs and finds an empty list.
    panel->CbPlotDaten[3]->setCurrentText("3");
    EXPECT_TRUE(noFurtherBoxes()) << "an empty list takes nothing and says nothing";
}

TEST_F(PlotDataTest, TheKindSwitchGivesEveryRowTheDefaultsAndTheBoxItsValues)
{
    // Differs from the 300 the box shows after the switch, so a value slipping from the box into
    // the rows would be visible.
    state.PdfDefaults.NumCopies = 600;
    openWith({"Plan1", "Plan2", "Plan3"});
    panel->SwitchListOrderKind("PDF");
    EXPECT_EQ(items(3), QStringList({"150", "300", "600"}));
    EXPECT_EQ(panel->CbPlotDaten[3]->currentText(), "300");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(field(row, "Printer").toString(), "PDF");
        EXPECT_EQ(field(row, "NumCopies").toInt(), 600) << "the box's first value is not written into a row";
    }
    // A kind that is neither plot nor PDF clears the printer in the rows.
    panel->SwitchListOrderKind("TIFF");
    EXPECT_EQ(field(2, "Printer").toString(), "");
    EXPECT_EQ(panel->CbPlotDaten[3]->currentText(), "300");
}

TEST_F(PlotDataTest, TheFileNameOptionsWarnOfOverwrittenFiles)
{
    panel->FillPlotChoiceLists();
    state.CurrentOrderKind = "TIFF";
    // The second option is clicked first so that the click on the first one is a real change.
    panel->OpFormatName[1]->click();
    panel->OpFormatName[0]->click();
    EXPECT_EQ(state.OutputNameOption, "(1)");
    EXPECT_TRUE(noFurtherBoxes()) << "no warning while the TIFF hint is hidden";

    // The hint label decides whether the warning is given; once it is shown, the same clicks lead
    // to a message.
    panel->LblInfo104->show();
    panel->OpFormatName[1]->click();
    EXPECT_EQ(state.OutputNameOption, "(2)");
    ui.queueAnswer(ui::Answer::Ok);
    panel->OpFormatName[0]->click();
    EXPECT_TRUE(boxShown("Vorhandene TIFF-Datei wird überschrieben",
                         "ACHTUNG:\r\nEine vorhandene TIFF-Datei mit dem gleichen Namen wie die\r\n"
                         "Zeichnung und der Dateiendung 'tif' wird überschrieben!"));

    // The names of the parts list follow the same pattern: the first option overwrites and warns,
    // the second stays quiet.
    ui.queueAnswer(ui::Answer::Ok);
    panel->OpBOMName[0]->click();
    EXPECT_TRUE(boxShownContaining("Vorhandene Stückliste wird überschrieben",
                                   "Eine vorhandene 'Stückliste' mit dem gleichen Namen wie die"));
    panel->OpBOMName[1]->click();
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotDataTest, OpeningAndAddingPrepareTheMailButtonAndTheAddressBoxes)
{
    // Texts left from an earlier order; opening the panel has to empty them.
    panel->LblKopfOrders[3]->setText("Kunde");
    panel->LblAdress[16]->setText("Straße");
    state.CurrentOrderKind = "DirectMail";
    press(4);
    EXPECT_EQ(panel->LblKopfOrders[3]->text(), "");
    EXPECT_EQ(panel->LblAdress[16]->text(), "");
    EXPECT_EQ(panel->LblKopfOrders[5]->text(), "PC1 / mueller");
    EXPECT_EQ(sendOrder->text(), "Dateianlage prüfen");

    // The send types that begin with Solid Edge allow the mail to be created at once; the PDF type
    // and an empty one ask for the attachments to be checked first.
    const struct {
        const char* sendType;
        const char* caption;
    } cases[] = {{"Solid Edge mit Modell/Zip", "E-Mail erstellen"},
                 {"Solid Edge/Einzeln", "E-Mail erstellen"},
                 {"PDF/Zip", "Dateianlage prüfen"},
                 {"", "Dateianlage prüfen"}};
    // Every case adds a drawing of its own, since the caption is settled when a drawing is added,
    // not when the send type changes.
    int plan = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sendType);
        panel->CBSendType->setCurrentText(QString::fromUtf8(c.sendType));
        choose(QStringLiteral("Plan%1").arg(++plan));
        press(2);
        EXPECT_EQ(sendOrder->text(), QString::fromUtf8(c.caption));
        // The std::string makes this a comparison of characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(panel->MailAttachmentsChecked, c.caption == std::string("E-Mail erstellen"));
    }
    state.CurrentOrderKind = "Plot";
    // This send type would change the caption in a mail order, so an unchanged caption shows that
    // the order kind is looked at.
    panel->CBSendType->setCurrentText("Solid Edge/Einzeln");
    choose(QStringLiteral("Plan%1").arg(++plan));
    press(2);
    EXPECT_EQ(sendOrder->text(), "Dateianlage prüfen") << "other kinds leave the mail button alone";
}

}  // namespace
