#include "tormida/startup/PlotSettings.h"

#include "tormida/startup/LoaderTest.h"

#include <QDir>

namespace {

const QStringList kPlotSteps{
    QStringLiteral("Lesen Pfadname zum Versand- u. Plotverzeichnis"),
    QStringLiteral("Lesen der Einstellung zum Offline-Plotten 'Allgemein'"),
    QStringLiteral("Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'"),
    QStringLiteral("Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'"),
};
const QString kSheets[] = {"A0/Color", "A1/Color", "A2/Color", "A3/Color", "A4/Color",
                           "A0/Mono",  "A1/Mono",  "A2/Mono",  "A3/Mono",  "A4/Mono"};

class PlotSettingsTest : public LoaderTest {
protected:
    void addPrinters(int count)
    {
        for (int i = 0; i < count; ++i)
            addRow("!KV_Ini", "Plot", "Printer", kSheets[i % 10], QString("Drucker %1").arg(i));
    }
};

TEST_F(PlotSettingsTest, EmptyPlotGroupWarnsOnceThenGetsItsRows)
{
    ui.expectBox("Modul: Falscher Eintrag Ini-Tabelle", "Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!");
    EXPECT_TRUE(load(kPlotSteps));
    EXPECT_EQ(ui.boxes().size(), 1);
    QStringList expected{"!KV_Ini|Offline|Quandor|-"};
    for (const QString& sheet : kSheets)
        expected.append("!KV_Ini|Printer|" + sheet + "|Keine Angabe");
    expected.append("!KV_Ini|PDF|A0-A4/Color|Keine Angabe");
    EXPECT_EQ(groupRows("Plot"), expected);
    EXPECT_EQ(state.OfflinePlotProgram, "Quandor");
    EXPECT_FALSE(state.PrinterAssignmentComplete);
    EXPECT_EQ(state.PrinterAssignment[0], "");
    EXPECT_EQ(state.PdfWriterName, "");
    EXPECT_EQ(state.OrderDirectory, "");

    EXPECT_TRUE(load(kPlotSteps.mid(1)));
    EXPECT_EQ(groupRows("Plot"), expected);
    EXPECT_EQ(state.PdfWriterName, "Keine Angabe");
}

TEST_F(PlotSettingsTest, OrderDirectoryIsTheLastRowWhenItsFolderExists)
{
    const QString folder = rootPath("Versand");
    QDir().mkpath(folder);
    struct Case {
        QList<QVariant> paths;
        QString expected;
    };
    const Case cases[] = {
        {{folder}, folder},
        {{rootPath("fehlt")}, ""},
        {{folder, rootPath("fehlt")}, ""},
        {{QVariant(), folder}, folder},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
        for (const QVariant& path : c.paths)
            addRow("!KV_Ini", "Plot", "Pfadname", QVariant(), path);
        EXPECT_TRUE(load(kPlotSteps.mid(0, 1)));
        EXPECT_EQ(state.OrderDirectory, c.expected);
        EXPECT_EQ(state.ConfiguredOrderDirectory, c.expected);
    }
}

TEST_F(PlotSettingsTest, OfflineProgramIsKeptOrRepairedToQuandor)
{
    struct Case {
        QString stored;
        QString program;
        QString row;
    };
    const Case cases[] = {
        {"drucklan", "drucklan", "drucklan"},
        {"QUANDOR", "QUANDOR", "QUANDOR"},
        {"Plotmeister", "Quandor", "Quandor"},
        {"", "Quandor", "Quandor"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
        addRow("!KV_Ini", "Plot", "Offline", c.stored);
        EXPECT_TRUE(load(kPlotSteps.mid(1, 1)));
        EXPECT_EQ(state.OfflinePlotProgram, c.program);
        EXPECT_EQ(groupRows("Plot"), QStringList({"!KV_Ini|Offline|" + c.row + "|-"}));
    }
}

TEST_F(PlotSettingsTest, PrinterRowsAreReadOnlyWhenThereAreTen)
{
    addPrinters(11);
    ui.expectBox("Plotter/Drucker ermitteln", "Fehler bei den Angaben 'Printer' für 'Plotter/Drucker ermitteln'!\r\n"
                                              "Überprüfen Sie die Angaben und Starten Sie 'Tormida' erneut.");
    EXPECT_TRUE(load(kPlotSteps.mid(2, 1)));
    for (const QString& printer : state.PrinterAssignment)
        EXPECT_EQ(printer, "");
    EXPECT_EQ(groupRows("Plot").size(), 11);

    connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
    addPrinters(10);
    EXPECT_TRUE(load(kPlotSteps.mid(2, 1)));
    EXPECT_EQ(state.PrinterAssignment[9], "Drucker 9");
    EXPECT_TRUE(state.PrinterAssignmentComplete);

    connection.execute("UPDATE Ini SET Feld5 = 'keine angabe' WHERE Feld4 = 'A3/Mono'");
    EXPECT_TRUE(load(kPlotSteps.mid(2, 1)));
    EXPECT_EQ(state.PrinterAssignment[0], "Drucker 0");
    EXPECT_FALSE(state.PrinterAssignmentComplete);
}

TEST_F(PlotSettingsTest, PdfWriterIsTheFirstRowWritten)
{
    addRow("!KV_Ini", "Plot", "PDF", "A0-A4/Color", "PDF-Writer 1");
    addRow("!KV_Ini", "Plot", "PDF", "A0-A4/Color", "PDF-Writer 2");
    EXPECT_TRUE(load(kPlotSteps.mid(3, 1)));
    EXPECT_EQ(state.PdfWriterName, "PDF-Writer 1");
}

}  // namespace
