/*
 * Checks how the choice lists are filled, how a page is preset from the standard values, and how a
 * page reacts to its special printer entry. The fixture builds bare widgets and wires every list's
 * text change to CbPlotDatenChange, so a setText in a test runs the same path as a choice by the
 * user. The tests call FillPlotChoiceLists before the first ReadPrinterData, because the presets
 * pick from the lists filled there. The standard values in state are both input and result:
 * ReadPrinterData may correct them, so tests compare the widget's text and the stored value.
 * Message boxes are answered from a queue that is loaded before the call that raises them.
 */
#include "brenvik/output/PlotChoiceLists.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/ui/ChoiceList.h"
#include "testing/core/KelvanaTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace {

const QString kA3 = QStringLiteral("DIN A3, 297 x 420 mm");

// The list indices used throughout: 0, 1 and 10 hold the printers of the plot, PDF and TIFF page,
// 2, 6 and 11 the paper, 4, 8 and 12 the scale, 5, 7 and 9 the rank, and 3 the plot page's copies.
// Resolutions sit apart, in cbImageRes[1] for PDF and cbImageRes[2] for TIFF.
class PlotChoiceListsTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        // The source reads the member each time it is called, so a test can change printers
        // between two calls of ReadPrinterData and the second call sees the new set.
        state.printerNames = [this] { return printers; };
        for (size_t i = 0; i < c.CbPlotDaten.size(); ++i) {
            c.CbPlotDaten[i] = new ui::ChoiceList(&panels);
            // The index is captured by value because it tells CbPlotDatenChange which list
            // changed. The presets of ReadPrinterData also change texts and so pass through this
            // handler too.
            QObject::connect(c.CbPlotDaten[i], &QComboBox::currentTextChanged, c.CbPlotDaten[i],
                             [this, i] { output::CbPlotDatenChange(state, c, static_cast<int>(i)); });
        }
        for (ui::ChoiceList*& list : c.cbImageRes)
            list = new ui::ChoiceList(&panels);
        for (QRadioButton*& option : c.OpPlotSendTo)
            option = new QRadioButton(&plotPage);
        // Qt makes radio buttons with the same parent exclusive. Splitting the six over two
        // parents gives two independent groups, 0 to 2 for PDF and 3 to 5 for TIFF, so checking
        // one page's orientation leaves the other page's alone.
        for (size_t i = 0; i < c.OpPDF_TIFFOrient.size(); ++i)
            c.OpPDF_TIFFOrient[i] = new QRadioButton(i < 3 ? &pdfPage : &tiffPage);
        c.ChPlotSendTo0 = new QCheckBox(&plotPage);
        c.StandardPrinter = new QLabel(&plotPage);
        c.CurrentPrinter = new QLabel(&plotPage);
        c.PlotPage = &plotPage;
        c.PdfPage = &pdfPage;
        c.TiffPage = &tiffPage;
        for (settings::OutputDefaults* defaults : {&state.PlotDefaults, &state.PdfDefaults, &state.TiffDefaults}) {
            defaults->Printer = QStringLiteral("Plotter/Drucker ermitteln");
            defaults->NumCopies = 1;
            defaults->PlotScale = 1.0;
        }
        // On the PDF and TIFF pages this field carries the resolution, not a number of copies, so
        // the 1 set in the loop above is replaced by a value their resolution lists offer.
        state.PdfDefaults.NumCopies = 300;
        state.TiffDefaults.NumCopies = 300;
    }

    QStringList entries(size_t index) const { return c.CbPlotDaten[index]->entries(); }

    BrenvikState state;
    QStringList printers;
    QWidget panels;
    // The three pages are separate top-level widgets and stay hidden until a test shows them. The
    // reaction to the special printer entry depends on that visibility.
    QWidget plotPage;
    QWidget pdfPage;
    QWidget tiffPage;
    output::PlotChoiceControls c;
};

TEST_F(PlotChoiceListsTest, PaperListsBeginWithTheStandardAndSkipItsTwin)
{
    // The standard value comes first, then the fixed entries without the one equal to it. The
    // comparison ignores letter case: "din a3, 297 X 420 MM" leads in its own spelling and the
    // built-in A3 entry is left out, giving six entries. An empty standard or "Keine Angabe"
    // matches no fixed entry, so it still takes the first place and all six fixed entries follow,
    // giving seven.
    struct Case {
        const char* standard;
        QStringList expected;
    };
    const Case cases[] = {
        {"DIN A3, 297 x 420 mm",
         {kA3, "Wie in Solid Edge", "DIN A0, 841 x 1189 mm", "DIN A1, 594 x 841 mm", "DIN A2, 420 x 594 mm",
          "DIN A4, 210 x 297 mm"}},
        {"din a3, 297 X 420 MM",
         {"din a3, 297 X 420 MM", "Wie in Solid Edge", "DIN A0, 841 x 1189 mm", "DIN A1, 594 x 841 mm",
          "DIN A2, 420 x 594 mm", "DIN A4, 210 x 297 mm"}},
        {"",
         {"", "Wie in Solid Edge", "DIN A0, 841 x 1189 mm", "DIN A1, 594 x 841 mm", "DIN A2, 420 x 594 mm", kA3,
          "DIN A4, 210 x 297 mm"}},
        {"Keine Angabe",
         {"Keine Angabe", "Wie in Solid Edge", "DIN A0, 841 x 1189 mm", "DIN A1, 594 x 841 mm",
          "DIN A2, 420 x 594 mm", kA3, "DIN A4, 210 x 297 mm"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.standard);
        state.PlotDefaults.PaperSize = QString::fromUtf8(test.standard);
        state.PdfDefaults.PaperSize = QString::fromUtf8(test.standard);
        state.TiffDefaults.PaperSize = QString::fromUtf8(test.standard);
        // The lists are filled again for each case on the same widgets. The exact comparison
        // therefore also proves that filling replaces the old entries instead of adding to them.
        output::FillPlotChoiceLists(state, c);
        for (size_t paper : {2, 6, 11})
            EXPECT_EQ(entries(paper), test.expected);
    }
    EXPECT_EQ(entries(3), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Scales are shown with a decimal comma and three places, so a stored 0.5 has to be turned
    // into "0,500" before it can match an entry.
    for (size_t scale : {4, 8, 12})
        EXPECT_EQ(entries(scale), (QStringList{"4,000", "2,000", "1,000", "0,500", "0,250", "0,125"}));
    for (size_t rank : {5, 7, 9})
        EXPECT_EQ(entries(rank), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotChoiceListsTest, PrinterListsSortWithoutCaseAndKeepTheSpecialEntryLast)
{
    // The names are given out of order and in mixed case. A sort that minds letter case would put
    // "Plotter A0" before "beta"; the expected order is Alpha, beta, Plotter A0, zeta.
    printers = {"zeta", "Alpha", "Plotter A0", "beta"};
    state.PlotDefaults.Printer = QStringLiteral("Gone");         // not installed
    state.PdfDefaults.Printer = QStringLiteral("ALPHA");         // installed, other letter case
    state.TiffDefaults.Printer = QStringLiteral("Plotter A0");
    output::FillPlotChoiceLists(state, c);

    // Every page offers the suite's own writer after the installed printers.
    output::ReadPrinterData(state, c, 1);
    EXPECT_EQ(entries(0), QStringList({"Alpha", "beta", "Plotter A0", "zeta", "Kelvana PDF", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(c.CbPlotDaten[0]->text(), "Plotter/Drucker ermitteln");
    // The missing printer "Gone" has been replaced in the standard values themselves, so the label
    // and the list both show the special entry.
    EXPECT_EQ(c.StandardPrinter->text(), "Plotter/Drucker ermitteln");
    // A match in another letter case counts as installed, so the stored spelling stays. Only the
    // list shows the name as the system spells it, which is "Alpha" in the check after mode 6.
    EXPECT_EQ(state.PdfDefaults.Printer, "ALPHA");

    output::ReadPrinterData(state, c, 6);
    EXPECT_EQ(entries(1), QStringList({"Alpha", "beta", "Plotter A0", "zeta", "Kelvana PDF", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(c.CbPlotDaten[1]->text(), "Alpha");
    output::ReadPrinterData(state, c, 7);
    EXPECT_EQ(entries(10), QStringList({"Alpha", "beta", "Plotter A0", "zeta", "Kelvana TIFF", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(c.CbPlotDaten[10]->text(), "Plotter A0");

    // A machine without printers offers the suite's writer and the special entry, and a
    // standard naming that writer stays, whatever its letter case.
    printers.clear();
    state.PlotDefaults.Printer = QStringLiteral("kelvana pdf");
    state.PdfDefaults.Printer = QStringLiteral("Kelvana PDF");
    state.TiffDefaults.Printer = QStringLiteral("KELVANA TIFF");
    output::ReadPrinterData(state, c, 6);
    EXPECT_EQ(entries(1), QStringList({"Kelvana PDF", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(c.CbPlotDaten[1]->text(), "Kelvana PDF");
    output::ReadPrinterData(state, c, 7);
    EXPECT_EQ(entries(10), QStringList({"Kelvana TIFF", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(c.CbPlotDaten[10]->text(), "Kelvana TIFF");
    output::ReadPrinterData(state, c, 1);
    EXPECT_EQ(entries(0), QStringList({"Kelvana PDF", "Plotter/Drucker ermitteln"}));
    // The stored name survives because the suite's writer counts as offered even with no printer
    // installed. Were only installed names compared, it would have become the special entry.
    EXPECT_EQ(state.PlotDefaults.Printer, "kelvana pdf");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotChoiceListsTest, PresetsCorrectCopiesScaleAndResolutionOrFail)
{
    struct Case {
        int mode;
        int16_t number;  // copies or resolution
        double scale;
        const char* numberShown;
        int16_t numberAfter;
        const char* scaleShown;
        double scaleAfter;
        bool fails;
    };
    // The number is preset before the scale, which shows in the failing rows. Copies of 0 or a
    // resolution of 1200 stop the preset at once and leave the scale text empty, while a scale of
    // 0.3 or -0.5 fails after the number is already shown. Some values are corrected instead: 11
    // copies become 1, a PDF resolution of 0 becomes 300, and a scale of 4.5 or 0 becomes 1.0. A
    // failing value stays in memory as it was.
    const Case cases[] = {
        {1, 10, 4, "10", 10, "4,000", 4, false},   {1, 11, 0.125, "1", 1, "0,125", 0.125, false},
        {1, 1, 4.5, "1", 1, "1,000", 1.0, false},  {1, 1, 0, "1", 1, "1,000", 1.0, false},
        {1, 0, 1, "", 0, "", 1, true},             {1, 1, 0.3, "1", 1, "", 0.3, true},
        {6, 0, 1, "300", 300, "1,000", 1, false},  {6, 600, 1, "600", 600, "1,000", 1, false},
        {7, 1200, 1, "", 1200, "", 1, true},       {7, 150, -0.5, "150", 150, "", -0.5, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.mode << " " << test.number << " " << test.scale);
        settings::OutputDefaults& defaults =
            test.mode == 1 ? state.PlotDefaults : test.mode == 6 ? state.PdfDefaults : state.TiffDefaults;
        defaults.NumCopies = test.number;
        defaults.PlotScale = test.scale;
        output::FillPlotChoiceLists(state, c);
        // Empties the texts left by the fill or the case before, so that an empty text after the
        // call proves the preset was not reached.
        for (ui::ChoiceList* list : {c.CbPlotDaten[3], c.CbPlotDaten[4], c.CbPlotDaten[8], c.CbPlotDaten[12]})
            list->setText(QString());
        // A failure raises two boxes in a row, the warning and then the error box, so both answers
        // have to be waiting before the call.
        if (test.fails) {
            ui.queueAnswer(ui::Answer::Ok);
            ui.queueAnswer(ui::Answer::Ok);
        }
        output::ReadPrinterData(state, c, test.mode);
        // The same field NumCopies is shown in the copies list for mode 1 and in the page's
        // resolution list for modes 6 and 7.
        const ui::ChoiceList* number = test.mode == 1 ? c.CbPlotDaten[3] : c.cbImageRes[test.mode == 6 ? 1 : 2];
        const ui::ChoiceList* scale = c.CbPlotDaten[test.mode == 1 ? 4 : test.mode == 6 ? 8 : 12];
        EXPECT_EQ(number->text(), QString::fromUtf8(test.numberShown));
        EXPECT_EQ(defaults.NumCopies, test.numberAfter);
        EXPECT_EQ(scale->text(), QString::fromUtf8(test.scaleShown));
        EXPECT_EQ(defaults.PlotScale, test.scaleAfter);
        if (test.fails) {
            EXPECT_TRUE(boxShown("Lesen der Druckerdaten", "Fehler beim Lesen der Druckerdaten!"));
            // Only the title is pinned down here, since the empty text matches whatever the error
            // box says.
            EXPECT_TRUE(boxShownContaining("Fehlermeldung", ""));
        }
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotChoiceListsTest, OrientationColourAndPaperPresets)
{
    state.PlotDefaults.Orientation = QStringLiteral("Querformat");
    state.PlotDefaults.ColorMode = QStringLiteral("Schwarz");
    state.PlotDefaults.PaperSize = kA3;
    state.PdfDefaults.Orientation = QStringLiteral("Hochformat");
    state.TiffDefaults.Orientation = QStringLiteral("Ermitteln");
    output::FillPlotChoiceLists(state, c);
    // Mode 3 presets the plot page just as mode 1 does in the other tests.
    output::ReadPrinterData(state, c, 3);
    output::ReadPrinterData(state, c, 6);
    output::ReadPrinterData(state, c, 7);
    // On the plot page "Querformat" selects option 2 and "Schwarz" ticks the check box. On the PDF
    // page "Hochformat" selects option 1, and on the TIFF page "Ermitteln" selects option 3, the
    // first of its own group.
    EXPECT_TRUE(c.OpPlotSendTo[2]->isChecked());
    EXPECT_TRUE(c.ChPlotSendTo0->isChecked());
    EXPECT_EQ(c.CbPlotDaten[2]->text(), kA3);
    EXPECT_EQ(c.CbPlotDaten[5]->text(), "9");
    EXPECT_TRUE(c.OpPDF_TIFFOrient[1]->isChecked());
    EXPECT_TRUE(c.OpPDF_TIFFOrient[3]->isChecked());
    // The list does hold the empty standard as its first entry, yet the preset chooses "Wie in
    // Solid Edge" instead of showing a blank paper size.
    EXPECT_EQ(c.CbPlotDaten[6]->text(), "Wie in Solid Edge");  // an empty PDF standard
    EXPECT_EQ(c.CbPlotDaten[11]->text(), "Wie in Solid Edge");
    EXPECT_EQ(c.CbPlotDaten[7]->text(), "9");
    EXPECT_EQ(c.CbPlotDaten[9]->text(), "9");
}

TEST_F(PlotChoiceListsTest, SpecialEntryWarnsOnlyOnAShownPanel)
{
    printers = {"Laser"};
    state.PlotDefaults.Printer = QStringLiteral("Laser");
    state.PdfDefaults.Printer = QStringLiteral("Laser");
    state.TiffDefaults.Printer = QStringLiteral("Laser");
    // Both ways of having no name are set up: the placeholder text for the PDF writer and an empty
    // string for the TIFF driver. Each has to lead to the warning.
    state.PdfOfflineWriterName = QStringLiteral("Keine Angabe");
    state.TiffOfflineDriverName = QString();
    output::FillPlotChoiceLists(state, c);
    for (int mode : {1, 6, 7})
        output::ReadPrinterData(state, c, mode);
    EXPECT_EQ(c.CurrentPrinter->text(), "");  // presets of a hidden panel change nothing

    // Hidden panels: nothing happens.
    for (size_t printer : {0, 1, 10})
        c.CbPlotDaten[printer]->setText(output::kFindPrinter);
    EXPECT_EQ(c.CbPlotDaten[2]->text(), "");
    EXPECT_TRUE(noFurtherBoxes());

    plotPage.show();
    pdfPage.show();
    tiffPage.show();
    // The lists still show the special entry from the hidden round. Qt signals only a real change
    // of text, so another printer has to be chosen first or the next choice of the special entry
    // would go unnoticed. The same step comes before the later repeats.
    for (size_t printer : {0, 1, 10})
        c.CbPlotDaten[printer]->setText(QStringLiteral("Laser"));
    EXPECT_EQ(c.CurrentPrinter->text(), "Laser");
    ui.queueAnswer(ui::Answer::Ok);
    c.CbPlotDaten[0]->setText(output::kFindPrinter);
    EXPECT_TRUE(boxShownContaining("Plotter/Drucker ermitteln", "sind unvollständig!"));
    // The warning does not stop the change: paper and orientation go to "as found" and the label
    // names the special entry although the data are incomplete.
    EXPECT_EQ(c.CbPlotDaten[2]->text(), "Wie in Solid Edge");
    EXPECT_TRUE(c.OpPlotSendTo[0]->isChecked());
    EXPECT_EQ(c.CurrentPrinter->text(), "Plotter/Drucker ermitteln");

    ui.queueAnswer(ui::Answer::Ok);
    c.CbPlotDaten[1]->setText(output::kFindPrinter);
    EXPECT_TRUE(boxShown("Plotter/Drucker ermitteln",
                         "Der Name des PDFWriters fehlt!\r\n\r\nÜberprüfen Sie die Angaben in der Ini-Tabelle.\r\n"
                         "'Keine Angabe' muss durch den Namen des PDFWriters ersetzt werden.\r\n\r\nAchtung:\r\n"
                         "Der PDFWriter muss auf dem gleichen System wie 'Quandor' installiert sein."));
    EXPECT_EQ(c.CbPlotDaten[6]->text(), "Wie in Solid Edge");
    EXPECT_TRUE(c.OpPDF_TIFFOrient[0]->isChecked());

    // The TIFF twin: no setting names the driver, so its output would be refused; an
    // empty PDF writer's name warns alike, a named one does not.
    ui.queueAnswer(ui::Answer::Ok);
    c.CbPlotDaten[10]->setText(output::kFindPrinter);
    EXPECT_TRUE(boxShown("Plotter/Drucker ermitteln",
                         "Der Name des TIFF-Druckertreibers fehlt!\r\n\r\nÜberprüfen Sie die Angaben in der Ini-Tabelle.\r\n"
                         "'Keine Angabe' muss durch den Namen des TIFF-Druckertreibers ersetzt werden.\r\n\r\nAchtung:\r\n"
                         "Der TIFF-Druckertreiber muss auf dem gleichen System wie 'Quandor' installiert sein."));
    EXPECT_EQ(c.CbPlotDaten[11]->text(), "Wie in Solid Edge");
    EXPECT_TRUE(c.OpPDF_TIFFOrient[3]->isChecked());
    state.PdfOfflineWriterName.clear();
    c.CbPlotDaten[1]->setText(QStringLiteral("Laser"));
    ui.queueAnswer(ui::Answer::Ok);
    c.CbPlotDaten[1]->setText(output::kFindPrinter);
    EXPECT_TRUE(boxShownContaining("Plotter/Drucker ermitteln", "Der Name des PDFWriters fehlt!"));
    // With a name set, choosing the special entry raises no box. No answer is queued, and the
    // closing noFurtherBoxes covers this step.
    state.PdfOfflineWriterName = QStringLiteral("Kelvana PDF");
    c.CbPlotDaten[1]->setText(QStringLiteral("Laser"));
    c.CbPlotDaten[1]->setText(output::kFindPrinter);

    // For the plot page this flag decides about the warning, not a driver name, so the choice that
    // warned above now passes silently.
    state.PrinterAssignmentComplete = true;
    c.CbPlotDaten[0]->setText(QStringLiteral("Laser"));
    c.CbPlotDaten[0]->setText(output::kFindPrinter);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
