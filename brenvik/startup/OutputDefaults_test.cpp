/*
 * Checks the steps that read a user's default settings for plotting, PDF and TIFF, and the
 * office-wide offline plot program. The steps read and also write: they add missing rows and
 * correct unset ones, so the tests compare both the fields in state and the stored rows. The two
 * can differ after one run, because a corrected row may reach state only at the next one. The
 * fixture's printer supplies the values for the corrections.
 */
#include "brenvik/startup/SettingsStepTest.h"

namespace {

const QString kPlotStep = QStringLiteral("Lesen Standardeinstellung Plotten");
const QString kOfflineStep = QStringLiteral("Lesen der Einstellung zum Offline-Plotten");
const QString kPdfStep = QStringLiteral("Lesen Standardeinstellung PDF");
const QString kTiffStep = QStringLiteral("Lesen Standardeinstellung TIFF");

class OutputDefaultsTest : public SettingsStepTest {
protected:
    void SetUp() override
    {
        SettingsStepTest::SetUp();
        // Chosen so that its values can be told from the fixed defaults: two copies against one,
        // landscape against "Ermitteln" and paper code 9 against "Wie in Solid Edge". A result
        // therefore shows which source it came from.
        printer = print::PrinterSettings{"Laser 4", 9, print::kMonochrome, 2, print::kLandscape};
    }

    // The order is printer, paper, colour, copies, orientation and scale. The number is printed
    // with a decimal point, so a stored "0,500" appears as 0.5.
    static QString text(const settings::OutputDefaults& d)
    {
        return QStringList{d.Printer, d.PaperSize, d.ColorMode, QString::number(d.NumCopies), d.Orientation,
                           QString::number(d.PlotScale)}
            .join(u'|');
    }
};

TEST_F(OutputDefaultsTest, NewUserGetsExactlyTheDefaultRowsOfEachGroup)
{
    EXPECT_TRUE(runStep(kPlotStep));
    EXPECT_TRUE(runStep(kPdfStep));
    EXPECT_TRUE(runStep(kTiffStep));

    const QString docs = state.SEDocumentsFolder;
    // A new user gets fixed words and numbers; of the printer only the name is used, not its two
    // copies or its landscape.
    EXPECT_EQ(groupRows("Plot"), QStringList({"mueller|Printer|Laser 4|-", "mueller|PaperSize|Wie in Solid Edge|-",
                                              "mueller|ColorMode|Schwarz|-", "mueller|NumCopies|1|-",
                                              "mueller|Orientation|Ermitteln|-", "mueller|PlotScale|1|-"}));
    // The two groups differ only in the colour word. Their NumCopies is 300, and they have a
    // seventh row with the storage location 1 and the documents folder.
    for (const auto& [group, color] : {std::pair("PDF", "In Farbe"), std::pair("TIFF", "Schwarz")}) {
        EXPECT_EQ(groupRows(group), QStringList({"mueller|Printer|Laser 4|-", "mueller|PaperSize|Wie in Solid Edge|-",
                                                 QStringLiteral("mueller|ColorMode|") + color + "|-", "mueller|NumCopies|300|-",
                                                 "mueller|Orientation|Ermitteln|-", "mueller|PlotScale|1|-",
                                                 "mueller|Pfadname|1|" + docs}))
            << group;
    }
    EXPECT_EQ(text(state.PlotDefaults), "Laser 4|Wie in Solid Edge|Schwarz|1|Ermitteln|1");
    EXPECT_EQ(text(state.PdfDefaults), "Laser 4|Wie in Solid Edge|In Farbe|300|Ermitteln|1");
    EXPECT_EQ(text(state.TiffDefaults), "Laser 4|Wie in Solid Edge|Schwarz|300|Ermitteln|1");
    EXPECT_EQ(state.PdfStorageLocation, 1);
    // The folder was written to the new row but not put into state; the second run below reads it
    // from there.
    EXPECT_EQ(state.PdfFolder, "");

    EXPECT_TRUE(runStep(kPdfStep));
    EXPECT_EQ(state.PdfFolder, docs);
    // The second run finds the rows complete and adds none.
    EXPECT_EQ(groupRows("PDF").size(), 7);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OutputDefaultsTest, RowsAnotherProgramWroteMeanwhileAreNotAddedAgain)
{
    // The other program writes its rows while the step asks for the default printer,
    // after the step looked at the group.
    QStringList written;
    // The fixture's printer lookup is replaced to get a foot into the middle of the step: whatever
    // stands in the list is inserted just when the printer is asked for.
    state.defaultPrinter = [&] {
        for (const QString& key : written)
            addRow(state.UserName, "Plot", key, "1");
        // Emptied after use, so that a further lookup does not insert the same rows again.
        written.clear();
        return printer;
    };
    written = {"Printer", "PaperSize", "ColorMode", "NumCopies", "Orientation", "PlotScale"};
    EXPECT_TRUE(runStep(kPlotStep));
    // Six rows and not twelve, and none with the printer's name: the rows of the other program
    // stay and the defaults are not added beside them.
    EXPECT_EQ(groupRows("Plot").size(), 6);
    EXPECT_FALSE(groupRows("Plot").join(' ').contains("Laser 4"));

    // The same race for a user who lacks a single row, where the step completes the group instead
    // of creating it whole.
    connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot' AND Feld3 = 'Printer'");
    written = {"Printer"};
    EXPECT_TRUE(runStep(kPlotStep));
    EXPECT_EQ(groupRows("Plot").filter("|Printer|"), QStringList({"mueller|Printer|1|-"}));
}

TEST_F(OutputDefaultsTest, WithoutAPrinterANewUserGetsNoRows)
{
    // A lookup without a result must not fail the step for a new user; it only leaves the group
    // empty.
    printer.reset();
    for (const QString& step : {kPlotStep, kPdfStep, kTiffStep})
        EXPECT_TRUE(runStep(step));
    EXPECT_TRUE(groupRows("Plot").isEmpty());
    EXPECT_TRUE(groupRows("PDF").isEmpty());
    // Without rows the text fields stay empty and copies and scale stay 0, except that PDF and
    // TIFF set 300 before they need a printer.
    EXPECT_EQ(text(state.PlotDefaults), "|||0||0");
    EXPECT_EQ(text(state.PdfDefaults), "|||300||0");
    EXPECT_EQ(text(state.TiffDefaults), "|||300||0");
}

TEST_F(OutputDefaultsTest, PlotRowsAreCheckedAndCompletedFromThePrinter)
{
    // The colour word in small letters, the orientation "quer" and the empty paper are not
    // accepted as they stand, so state takes the printer's values: "Schwarz", "Querformat" and the
    // name of paper code 9.
    addRow(state.UserName, "Plot", "ColorMode", "schwarz");
    addRow(state.UserName, "Plot", "Orientation", "quer");
    addRow(state.UserName, "Plot", "PaperSize", "");
    addRow(state.UserName, "Plot", "PlotScale", "0,500");
    // This key differs from "Printer" only in its first letter, yet it does not count as that row:
    // the step adds a "Printer" row and leaves this one alone.
    addRow(state.UserName, "Plot", "printer", "klein");

    EXPECT_TRUE(runStep(kPlotStep));

    EXPECT_EQ(text(state.PlotDefaults), "Laser 4|DIN A4, 210 x 297 mm|Schwarz|1|Querformat|0.5");
    // The stored colour, orientation, paper and scale are not rewritten; only the two missing rows
    // are appended. NumCopies is stored with the printer's 2, while state holds 1 in this run.
    EXPECT_EQ(groupRows("Plot"), QStringList({"mueller|ColorMode|schwarz|-", "mueller|Orientation|quer|-",
                                              "mueller|PaperSize||-", "mueller|PlotScale|0,500|-",
                                              "mueller|printer|klein|-", "mueller|Printer|Laser 4|-",
                                              "mueller|NumCopies|2|-"}));
}

TEST_F(OutputDefaultsTest, UnsetPlotRowsAreCorrectedInPlace)
{
    // An empty printer, no copies and a scale of 0 count as unset and are corrected in their own
    // rows. The other three rows hold values that are accepted, among them a paper text that is no
    // name from the list.
    addRow(state.UserName, "Plot", "Printer", "");
    addRow(state.UserName, "Plot", "NumCopies", "0");
    addRow(state.UserName, "Plot", "PlotScale", "0");
    addRow(state.UserName, "Plot", "PaperSize", "A3 quer");
    addRow(state.UserName, "Plot", "ColorMode", "In Farbe");
    addRow(state.UserName, "Plot", "Orientation", "Ermitteln");

    EXPECT_TRUE(runStep(kPlotStep));
    EXPECT_EQ(text(state.PlotDefaults), "Laser 4|A3 quer|In Farbe|1|Ermitteln|1");
    const QStringList corrected{"mueller|Printer|Laser 4|-",   "mueller|NumCopies|2|-",      "mueller|PlotScale|1|-",
                                "mueller|PaperSize|A3 quer|-", "mueller|ColorMode|In Farbe|-", "mueller|Orientation|Ermitteln|-"};
    EXPECT_EQ(groupRows("Plot"), corrected);

    // The second run reads the corrected rows, so the copies change from 1 to 2 in state while the
    // table stays the same.
    EXPECT_TRUE(runStep(kPlotStep));
    EXPECT_EQ(text(state.PlotDefaults), "Laser 4|A3 quer|In Farbe|2|Ermitteln|1");
    EXPECT_EQ(groupRows("Plot"), corrected) << "rows never pile up";
}

TEST_F(OutputDefaultsTest, PaperAndPrinterFailuresTakeTheErrorExit)
{
    struct Case {
        const char* key;
        QVariant value;
        std::optional<print::PrinterSettings> printer;
    };
    // A scale that is no number and Null values throw here. Empty paper makes the step ask the
    // printer, whose code 66 lies beyond the last index 41. The unknown colour also needs the
    // printer, and there is none. 40000 does not fit into 16 bits.
    const Case cases[] = {
        {"PlotScale", "abc", printer},
        {"PlotScale", QVariant(), printer},
        {"Printer", QVariant(), printer},
        {"PaperSize", "", print::PrinterSettings{"A2-Plotter", 66}},
        {"ColorMode", "bunt", std::nullopt},
        {"NumCopies", "40000", printer},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
        addRow(state.UserName, "Plot", c.key, c.value);
        // The cases took their copies of the printer before the loop, so this assignment changes
        // only what the next run will find.
        printer = c.printer;
        queueErrorExitAnswers();
        EXPECT_FALSE(runStep(kPlotStep)) << c.key;
        EXPECT_TRUE(errorExitShown(kPlotStep)) << c.key;
    }
}

TEST_F(OutputDefaultsTest, UserSizePaperGivesKeineAngabe)
{
    // 256 lies outside the paper list but stands for a user-defined size, so it gives a word and
    // not the error that code 66 causes above.
    printer->paperSize = 256;
    addRow(state.UserName, "PDF", "PaperSize", "");
    addRow(state.UserName, "Plot", "PaperSize", "");
    EXPECT_TRUE(runStep(kPdfStep));
    EXPECT_TRUE(runStep(kPlotStep));
    EXPECT_EQ(state.PdfDefaults.PaperSize, "Keine Angabe");
    EXPECT_EQ(state.PlotDefaults.PaperSize, "Keine Angabe");
}

TEST_F(OutputDefaultsTest, PdfRowsAndTheirFallbacks)
{
    const QString pdfFolder = folder("PDF-Ablage");
    // Colour and copies are not taken from the rows for PDF: state shows "In Farbe" and 300
    // although "Schwarz" and 600 are stored, and the rows stay as they are.
    addRow(state.UserName, "PDF", "ColorMode", "Schwarz");
    addRow(state.UserName, "PDF", "NumCopies", "600");
    // A negative scale is kept; only 0 counts as unset.
    addRow(state.UserName, "PDF", "PlotScale", "-2");
    addRow(state.UserName, "PDF", "Orientation", "quer");
    // The location 0 is accepted too, and the existing folder from the fifth column goes into
    // state in the same run.
    addRow(state.UserName, "PDF", "Pfadname", "0", pdfFolder);

    EXPECT_TRUE(runStep(kPdfStep));

    EXPECT_EQ(text(state.PdfDefaults), "Laser 4|Wie in Solid Edge|In Farbe|300|Querformat|-2");
    EXPECT_EQ(state.PdfStorageLocation, 0);
    EXPECT_EQ(state.PdfFolder, pdfFolder);
    EXPECT_EQ(groupRows("PDF"), QStringList({"mueller|ColorMode|Schwarz|-", "mueller|NumCopies|600|-",
                                             "mueller|PlotScale|-2|-", "mueller|Orientation|quer|-",
                                             "mueller|Pfadname|0|" + pdfFolder, "mueller|Printer|Laser 4|-",
                                             "mueller|PaperSize|Wie in Solid Edge|-"}));

    struct Case {
        QVariant location;
        QVariant scale;
        int16_t storageLocation;
        double plotScale;
    };
    // The location must match exactly: "5", " 2" with its blank and empty text give 1, while "3"
    // is kept. The scale falls back to 1 for "abc" and Null, where the plot step throws, and
    // "2,000" is read with a decimal comma as 2.0.
    const Case cases[] = {{"5", "abc", 1, 1.0}, {" 2", "0,500", 1, 0.5}, {"", QVariant(), 1, 1.0}, {"3", "2,000", 3, 2.0}};
    for (const Case& c : cases) {
        // The two rows are changed and not deleted, so the count of seven below shows that a
        // fallback adds no row.
        connection.execute("UPDATE Ini SET Feld4 = ? WHERE Feld2 = 'PDF' AND Feld3 = 'Pfadname'", {c.location});
        connection.execute("UPDATE Ini SET Feld4 = ? WHERE Feld2 = 'PDF' AND Feld3 = 'PlotScale'", {c.scale});
        EXPECT_TRUE(runStep(kPdfStep));
        EXPECT_EQ(state.PdfStorageLocation, c.storageLocation) << c.location.toString().toStdString();
        EXPECT_EQ(state.PdfDefaults.PlotScale, c.plotScale) << c.scale.toString().toStdString();
        EXPECT_EQ(groupRows("PDF").size(), 7);
    }
}

TEST_F(OutputDefaultsTest, UnsetPdfAndTiffRowsAreCorrectedInPlace)
{
    for (const char* group : {"PDF", "TIFF"}) {
        addRow(state.UserName, group, "Printer", "");
        addRow(state.UserName, group, "PlotScale", "0");
        // A valid location with an empty folder: the 2 is kept and only the folder is corrected.
        addRow(state.UserName, group, "Pfadname", "2", "");
        // An unknown colour and other copies cause no correction here; state still gets the fixed
        // colour of the group and 300.
        addRow(state.UserName, group, "ColorMode", "egal");
        addRow(state.UserName, group, "NumCopies", "150");
        addRow(state.UserName, group, "PaperSize", "DIN A3, 297 x 420 mm");
        addRow(state.UserName, group, "Orientation", "Hochformat");
    }
    EXPECT_TRUE(runStep(kPdfStep));
    EXPECT_TRUE(runStep(kTiffStep));

    EXPECT_EQ(text(state.PdfDefaults), "Laser 4|DIN A3, 297 x 420 mm|In Farbe|300|Hochformat|1");
    EXPECT_EQ(text(state.TiffDefaults), "Laser 4|DIN A3, 297 x 420 mm|Schwarz|300|Hochformat|1");
    EXPECT_EQ(state.TiffStorageLocation, 2);
    // The corrected folder stands only in the row after this run, and state receives it at the
    // next one.
    EXPECT_EQ(state.TiffFolder, "");
    for (const char* group : {"PDF", "TIFF"}) {
        EXPECT_EQ(groupRows(group), QStringList({"mueller|Printer|Laser 4|-", "mueller|PlotScale|1|-",
                                                 "mueller|Pfadname|2|" + state.SEDocumentsFolder, "mueller|ColorMode|egal|-",
                                                 "mueller|NumCopies|150|-", "mueller|PaperSize|DIN A3, 297 x 420 mm|-",
                                                 "mueller|Orientation|Hochformat|-"}))
            << group;
    }
}

TEST_F(OutputDefaultsTest, OfflinePlotProgramIsNormalised)
{
    // Without a row the step stores the default name under the office-wide user, so the setting is
    // shared and not kept for each user.
    EXPECT_TRUE(runStep(kOfflineStep));
    EXPECT_EQ(state.OfflinePlotProgram, "Quandor");
    EXPECT_EQ(groupRows("Plot"), QStringList{"!KV_Ini|Offline|Quandor|-"});

    struct Case {
        QVariantList stored;
        QString program;
        QStringList rows;  // Feld4 after the step
    };
    // The two known names are accepted in the spelling that is stored, and another name or empty
    // text is overwritten with the default. With two rows each is checked by itself, but the last
    // one decides: "Drucklan" followed by an unknown name gives the default, the reverse order
    // gives "Drucklan".
    const Case cases[] = {
        {{"DRUCKLAN"}, "DRUCKLAN", {"DRUCKLAN"}},
        {{"drucklan"}, "drucklan", {"drucklan"}},
        {{"quandor"}, "quandor", {"quandor"}},
        {{"Plotmeister"}, "Quandor", {"Quandor"}},
        {{""}, "Quandor", {"Quandor"}},
        {{"Drucklan", "Plotmeister"}, "Quandor", {"Drucklan", "Quandor"}},
        {{"Plotmeister", "Drucklan"}, "Drucklan", {"Quandor", "Drucklan"}},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
        for (const QVariant& stored : c.stored)
            addRow("!KV_Ini", "Plot", "Offline", stored);
        EXPECT_TRUE(runStep(kOfflineStep));
        EXPECT_EQ(state.OfflinePlotProgram, c.program);
        QStringList stored;
        // The third part of a row text is the fourth column, which holds the program's name.
        for (const QString& row : groupRows("Plot"))
            stored.append(row.section(u'|', 2, 2));
        EXPECT_EQ(stored, c.rows);
    }

    // Empty text is corrected, but Null ends the step with an error.
    connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
    addRow("!KV_Ini", "Plot", "Offline", QVariant());
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kOfflineStep));
    EXPECT_TRUE(errorExitShown(kOfflineStep));
}

}  // namespace
