#include "tormida/plotlist/InitPlotData.h"
#include "tormida/startup/LoaderTest.h"

namespace {

const QString kPlotStep = QStringLiteral("Lesen Standardeinstellung Plotten");
const QString kPdfStep = QStringLiteral("Lesen Standardeinstellung PDF");

class DefaultPlotStepsTest : public LoaderTest {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        plotlist::InitPlotData(ui, nullptr, state.PlotList, state.PaperNameTable);
        state.SEDocumentsFolder = "/home/mueller/SolidEdge_Dokumente";
    }

    void installPrinter(int paperSize = 9, int orientation = print::kLandscape)
    {
        const print::PrinterSettings printer{"Laser 4", paperSize, print::kMonochrome, 2, orientation};
        state.defaultPrinter = [printer] { return std::optional<print::PrinterSettings>(printer); };
    }

    static QString text(const settings::OutputDefaults& d)
    {
        return QStringList{d.Printer, d.PaperSize, d.ColorMode, QString::number(d.NumCopies), d.Orientation,
                           QString::number(d.PlotScale)}
            .join(u'|');
    }
};

TEST_F(DefaultPlotStepsTest, ANewUserGetsBothGroupsFromThePrinter)
{
    installPrinter();
    ASSERT_TRUE(load({kPlotStep, kPdfStep}));
    EXPECT_EQ(text(state.PlotDefaults), "Laser 4|Wie in Solid Edge|Schwarz|1|Ermitteln|1");
    EXPECT_EQ(text(state.PdfDefaults), "Laser 4|Wie in Solid Edge|In Farbe|300|Ermitteln|1");
    EXPECT_EQ(state.PdfDefaults.StoragePlace, 1);
    EXPECT_EQ(state.PdfDefaults.PdfFolder, "") << "the folder counts from the next start";
    EXPECT_EQ(groupRows("Plot"), QStringList({"mueller|Printer|Laser 4|-", "mueller|PaperSize|Wie in Solid Edge|-",
                                              "mueller|ColorMode|Schwarz|-", "mueller|NumCopies|1|-",
                                              "mueller|Orientation|Ermitteln|-", "mueller|PlotScale|1|-"}));
    EXPECT_EQ(groupRows("PDF"),
              QStringList({"mueller|Printer|Laser 4|-", "mueller|PaperSize|Wie in Solid Edge|-",
                           "mueller|ColorMode|In Farbe|-", "mueller|NumCopies|300|-", "mueller|Orientation|Ermitteln|-",
                           "mueller|PlotScale|1|-", "mueller|Pfadname|1|/home/mueller/SolidEdge_Dokumente"}));

    ASSERT_TRUE(load({kPlotStep, kPdfStep}));
    EXPECT_EQ(state.PdfDefaults.PdfFolder, "/home/mueller/SolidEdge_Dokumente");
    EXPECT_EQ(groupRows("Plot").size() + groupRows("PDF").size(), 13) << "the next start adds nothing";
}

TEST_F(DefaultPlotStepsTest, ANewUserWithoutPrinterGetsNoRowAndTheStartValues)
{
    ASSERT_TRUE(load({kPlotStep, kPdfStep}));
    EXPECT_EQ(text(state.PlotDefaults), "|||0||0");
    EXPECT_EQ(text(state.PdfDefaults), "|||300||0");
    EXPECT_EQ(state.PdfDefaults.StoragePlace, 1);
    EXPECT_TRUE(groupRows("Plot").isEmpty());
    EXPECT_TRUE(groupRows("PDF").isEmpty());
}

TEST_F(DefaultPlotStepsTest, ValuesNotAllowedGiveDefaultsAndLeaveTheRows)
{
    installPrinter(256, print::kLandscape);
    const QStringList plotRows{"Printer|Plotter A0", "PaperSize|", "ColorMode|Farbe", "NumCopies|abc",
                               "Orientation|quer", "PlotScale|0,5"};
    const QStringList pdfRows{"Printer|PDF-Writer", "PaperSize|DIN A3, 297 x 420 mm", "ColorMode|Schwarz",
                              "NumCopies|450", "Orientation|Hochformat", "PlotScale|-2"};
    for (const QString& row : plotRows)
        addRow(state.UserName, "Plot", row.section('|', 0, 0), row.section('|', 1));
    for (const QString& row : pdfRows)
        addRow(state.UserName, "PDF", row.section('|', 0, 0), row.section('|', 1));
    addRow(state.UserName, "PDF", "Pfadname", "4", "");
    const QStringList before = groupRows("Plot") + groupRows("PDF");
    ASSERT_TRUE(load({kPlotStep, kPdfStep}));
    EXPECT_EQ(text(state.PlotDefaults), "Plotter A0|Keine Angabe|Schwarz|2|Querformat|0.5");
    EXPECT_EQ(text(state.PdfDefaults), "PDF-Writer|DIN A3, 297 x 420 mm|In Farbe|300|Hochformat|1");
    EXPECT_EQ(state.PdfDefaults.StoragePlace, 1);
    EXPECT_EQ(state.PdfDefaults.PdfFolder, "/home/mueller/SolidEdge_Dokumente");
    EXPECT_EQ(groupRows("Plot") + groupRows("PDF"), before);
}

TEST_F(DefaultPlotStepsTest, TheEmptyPaperOfAnA4PrinterIsNamed)
{
    installPrinter(9, print::kPortrait);
    addRow(state.UserName, "Plot", "PaperSize", "");
    addRow(state.UserName, "Plot", "Orientation", "quer");
    ASSERT_TRUE(load({kPlotStep}));
    EXPECT_EQ(state.PlotDefaults.PaperSize, "DIN A4, 210 x 297 mm");
    EXPECT_EQ(state.PlotDefaults.Orientation, "Hochformat");
}

TEST_F(DefaultPlotStepsTest, EmptyPrinterAndNoCopiesAreRepairedInPlace)
{
    installPrinter();
    addRow(state.UserName, "Plot", "Printer", "");
    addRow(state.UserName, "Plot", "NumCopies", "0");
    addRow(state.UserName, "Plot", "PRINTER", "Alt");
    ASSERT_TRUE(load({kPlotStep}));
    EXPECT_EQ(text(state.PlotDefaults), "Laser 4|Wie in Solid Edge|Schwarz|1|Ermitteln|1");
    EXPECT_EQ(groupRows("Plot"), QStringList({"mueller|Printer|Laser 4|-", "mueller|NumCopies|2|-",
                                              "mueller|PRINTER|Alt|-", "mueller|PaperSize|Wie in Solid Edge|-",
                                              "mueller|ColorMode|Schwarz|-", "mueller|Orientation|Ermitteln|-",
                                              "mueller|PlotScale|1|-"}));
}

TEST_F(DefaultPlotStepsTest, AValueThatNeedsTheMissingPrinterFailsTheStep)
{
    addRow(state.UserName, "Plot", "Printer", "Plotter A0");
    addRow(state.UserName, "Plot", "NumCopies", "abc");
    queueErrorExitAnswers();
    EXPECT_FALSE(load({kPlotStep}));
    EXPECT_TRUE(errorExitShown(kPlotStep));
}

}  // namespace
