#include "brenvik/startup/SettingsStepTest.h"

namespace {

const QString kPrinterStep = QStringLiteral("Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'");
const QString kPrinterPdfStep = QStringLiteral("Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'");
const QStringList kFormats{"A0/Color", "A1/Color", "A2/Color", "A3/Color", "A4/Color",
                           "A0/Mono",  "A1/Mono",  "A2/Mono",  "A3/Mono",  "A4/Mono"};

class PrinterSettingsTest : public SettingsStepTest {
protected:
    void addPrinterRows(const QStringList& formats, const QStringList& printers)
    {
        for (qsizetype i = 0; i < formats.size(); ++i)
            addRow("!KV_Ini", "Plot", "Printer", formats[i], printers[i]);
    }

    QStringList assigned() const { return QStringList(state.AssignedPrinters.begin(), state.AssignedPrinters.end()); }
};

TEST_F(PrinterSettingsTest, WithoutRowsTenPlaceholdersAreWritten)
{
    state.PrinterAssignmentComplete = true;
    EXPECT_TRUE(runStep(kPrinterStep));

    QStringList expected;
    for (const QString& format : kFormats)
        expected.append("!KV_Ini|Printer|" + format + "|Keine Angabe");
    EXPECT_EQ(groupRows("Plot"), expected);
    EXPECT_FALSE(state.PrinterAssignmentComplete);
    EXPECT_EQ(assigned(), QStringList(10, ""));
    EXPECT_TRUE(noFurtherBoxes());

    EXPECT_TRUE(runStep(kPrinterStep));
    EXPECT_EQ(assigned(), QStringList(10, "Keine Angabe"));
    EXPECT_FALSE(state.PrinterAssignmentComplete);
    EXPECT_EQ(groupRows("Plot").size(), 10);
}

TEST_F(PrinterSettingsTest, TenRowsAreReadByExactFormatWord)
{
    QStringList printers;
    for (int i = 0; i < 10; ++i)
        printers.append("Drucker " + QString::number(i));
    addPrinterRows(kFormats, printers);

    EXPECT_TRUE(runStep(kPrinterStep));
    EXPECT_EQ(assigned(), printers);
    EXPECT_TRUE(state.PrinterAssignmentComplete);

    connection.execute("UPDATE Ini SET Feld5 = 'keine angabe' WHERE Feld4 = 'A3/Mono'");
    EXPECT_TRUE(runStep(kPrinterStep));
    EXPECT_FALSE(state.PrinterAssignmentComplete);

    connection.execute("UPDATE Ini SET Feld4 = 'a0/color' WHERE Feld4 = 'A0/Color'");
    state.AssignedPrinters.fill("");  // the step before empties them
    EXPECT_TRUE(runStep(kPrinterStep));
    EXPECT_EQ(state.AssignedPrinters[0], "");
    EXPECT_EQ(state.AssignedPrinters[1], "Drucker 1");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PrinterSettingsTest, AnotherCountWarnsAndReadsNothing)
{
    for (int count : {9, 11}) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
        QStringList formats = kFormats.mid(0, qMin(count, 10));
        if (count == 11)
            formats.append("A5/Color");
        addPrinterRows(formats, QStringList(count, "Plotter"));
        state.PrinterAssignmentComplete = true;
        ui.queueAnswer(ui::Answer::Ok);

        EXPECT_TRUE(runStep(kPrinterStep));

        EXPECT_TRUE(boxShown("Plotter/Drucker ermitteln", "Fehler bei den Angaben 'Printer' für 'Plotter/Drucker ermitteln'!\r\n"
                                                          "Überprüfen Sie die Angaben und Starten Sie 'Tormida' erneut."));
        EXPECT_EQ(assigned(), QStringList(10, ""));
        EXPECT_TRUE(state.PrinterAssignmentComplete);
        EXPECT_EQ(groupRows("Plot").size(), count);
    }
}

TEST_F(PrinterSettingsTest, PrinterRowWithoutNameTakesTheErrorExit)
{
    QStringList printers(10, "Plotter");
    addPrinterRows(kFormats.mid(0, 9), printers);
    addRow("!KV_Ini", "Plot", "Printer", "A4/Mono", QVariant());
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kPrinterStep));
    EXPECT_TRUE(errorExitShown(kPrinterStep));
}

TEST_F(PrinterSettingsTest, PdfWriterRowIsAddedThenRead)
{
    state.PdfOfflineWriterName = "alt";
    state.DocumentUsersText = "geöffnet bei schmidt";
    addRow("!KV_Ini", "Plot", "PDF", "A0-A4/Farbe", "Anderer");

    EXPECT_TRUE(runStep(kPrinterPdfStep));
    EXPECT_EQ(state.PdfOfflineWriterName, "");
    EXPECT_EQ(state.DocumentUsersText, "");
    EXPECT_EQ(groupRows("Plot"), QStringList({"!KV_Ini|PDF|A0-A4/Farbe|Anderer", "!KV_Ini|PDF|A0-A4/Color|Keine Angabe"}));

    EXPECT_TRUE(runStep(kPrinterPdfStep));
    EXPECT_EQ(state.PdfOfflineWriterName, "Keine Angabe");

    addRow("!KV_Ini", "Plot", "PDF", "a0-a4/color", "Zweiter");
    connection.execute("UPDATE Ini SET Feld5 = 'PDF-Writer' WHERE Feld5 = 'Keine Angabe'");
    EXPECT_TRUE(runStep(kPrinterPdfStep));
    EXPECT_EQ(state.PdfOfflineWriterName, "PDF-Writer");
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
