/*
 * Stores the window's plot data and PDF storage place into Ini rows of the user 'mia' and compares
 * the rows and the defaults in memory afterwards. The rows start with the value 'alt', so an
 * untouched row can be told from a written one. Each test picks an order, sets the controls and
 * then calls StorePlotDefaults directly, with the expected message boxes queued beforehand.
 */
#include "brenvik/bomoutput/BomPlotStandards.h"

#include "brenvik/bomoutput/BomReportTest.h"
#include "testing/database/RowNumberTaken.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class BomPlotStandardsTest : public BomReportTest {
protected:
    // The base set-up runs first, as the rows below go in through the fixture's connection.
    void SetUp() override
    {
        BomReportTest::SetUp();
        state.LocalOrdersOn = false;
        // These keys are in lower case and the PDF keys in mixed case, so storing has to match
        // them in either form. The plot group gets no scale row on purpose; the first test relies
        // on that.
        for (const char* key : {"printer", "papersize", "colormode", "numcopies", "orientation"})
            connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('mia', 'Plot', ?, 'alt')"),
                               {QString::fromUtf8(key)});
        for (const char* key : {"Printer", "ColorMode", "NumCopies", "PlotScale"})
            connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('mia', 'PDF', ?, 'alt')"),
                               {QString::fromUtf8(key)});
    }

    // The row must exist, as the result is used without a check. Group and key are given in the
    // spelling they were inserted with.
    QString stored(const char* group, const char* key)
    {
        return connection
            .firstRow(QStringLiteral("SELECT Feld4 FROM Ini WHERE Feld1 = 'mia' AND Feld2 = ? AND Feld3 = ?"),
                      {QString::fromUtf8(group), QString::fromUtf8(key)})
            ->value(0)
            .toString();
    }
};

// The shown plot data become the user's standard: keys in any letter case, a missing key
// left alone, memory after the rows; a scale that is no number stores nothing.
TEST_F(BomPlotStandardsTest, TheShownPlotDataBecomeTheStandard)
{
    pick(true, 2);
    window->CbPlotDaten[0]->setCurrentText(QStringLiteral("Plotter A"));
    window->CbPlotDaten[1]->setCurrentText(QStringLiteral("3"));
    window->OpPlotSendTo[1]->setChecked(true);
    window->ChPlotColor->setChecked(false);
    // The text "abc" fails twice, each time with two boxes: once when the change is to be written
    // to the row, and once when the button checks the scale.
    ui.expectBox(QStringLiteral("Auswahl der Druckerdaten"), QStringLiteral("Fehler bei Auswahl der Druckerdaten!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Typen unverträglich"));
    window->CbPlotDaten[3]->setCurrentText(QStringLiteral("abc"));
    ui.expectBox(QStringLiteral("Plotauftrag erstellen"), QStringLiteral("Fehler beim Ändern der Plotdaten!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Typen unverträglich"));
    bomoutput::StorePlotDefaults(state, *window, 1);
    // The printer "Plotter A" was valid but is not stored either, because the scale is checked
    // before the first row is written; memory keeps "Laser" too.
    EXPECT_EQ(stored("Plot", "printer"), QStringLiteral("alt"));
    EXPECT_EQ(state.PlotDefaults.Printer, QStringLiteral("Laser"));

    window->CbPlotDaten[3]->setCurrentText(QStringLiteral("0,5"));
    bomoutput::StorePlotDefaults(state, *window, 1);
    EXPECT_EQ(stored("Plot", "printer"), QStringLiteral("Plotter A"));
    EXPECT_EQ(stored("Plot", "colormode"), QStringLiteral("In Farbe"));
    EXPECT_EQ(stored("Plot", "numcopies"), QStringLiteral("3"));
    EXPECT_EQ(stored("Plot", "orientation"), QStringLiteral("Hochformat"));
    EXPECT_EQ(state.PlotDefaults.NumCopies, 3);
    EXPECT_EQ(state.PlotDefaults.PlotScale, 1.0);  // no PLOTSCALE row: the scale stays
    EXPECT_EQ(state.PlotDefaults.Orientation, QStringLiteral("Hochformat"));

    // A named writer keeps the pick of the PDF order from asking about the missing name.
    state.PdfOfflineWriterName = QStringLiteral("Writer");
    pick(true, 3);
    // Under a plot order this tick would mean "Schwarz". For PDF it is ignored: memory gets "In
    // Farbe" and the row keeps 'alt'.
    window->ChPlotColor->setChecked(true);
    bomoutput::StorePlotDefaults(state, *window, 1);
    EXPECT_EQ(state.PdfDefaults.ColorMode, QStringLiteral("In Farbe"));
    EXPECT_EQ(stored("PDF", "ColorMode"), QStringLiteral("alt"));
    EXPECT_EQ(stored("PDF", "NumCopies"), QStringLiteral("300"));

    state.PdfDefaults.Printer = QStringLiteral("unverändert");
    // This entry is neither "Plot" nor "PDF", so the store returns at its first check and the PDF
    // row keeps what the call before wrote.
    pick(true, 6);
    bomoutput::StorePlotDefaults(state, *window, 1);  // plot dispatch stores nothing
    EXPECT_EQ(stored("PDF", "Printer"), QStringLiteral("Plotter/Drucker ermitteln"));
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// The rows are read under the write lock they are written under: the PDF row that another
// workstation deleted while the store waited, and the row that took its number, are left alone.
TEST_F(BomPlotStandardsTest, StoringWhileWaitingForTheLockLeavesTheRowThatTookANumber)
{
    state.PdfOfflineWriterName = QStringLiteral("Writer");
    pick(true, 3);
    // A readable scale is needed, or the store would throw before it reaches the lock this test is
    // about.
    window->CbPlotDaten[3]->setCurrentText(QStringLiteral("1"));
    // The store must run on the connection the helper hands over, so the state uses it for the
    // length of the call.
    row_number_taken::expectTheIniRowThatTookTheNumberLeftAlone(connection, [this](const db::Connection& own) {
        state.DbConnection = own;
        bomoutput::StorePlotDefaults(state, *window, 1);
    });
    // Gives the state the fixture's connection back. The copies row below has changed from 'alt',
    // so the rest of the group was still stored.
    state.DbConnection = connection;
    EXPECT_EQ(stored("PDF", "NumCopies"), QStringLiteral("300"));
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// The storage boxes: none ticked is place 0 after the warning; the button then stores 3.
TEST_F(BomPlotStandardsTest, TheStoragePlaceFollowsTheBoxesAndIsStoredAsThree)
{
    // The set-up has no such row, and without it the store would report that nothing can be
    // entered. Feld4 takes the place and Feld5 the folder.
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                                      "VALUES ('mia', 'PDF', 'Pfadname', '1', '/alt')"));
    state.PdfOfflineWriterName = QStringLiteral("Writer");
    // Box 0 counts 1 and box 1 counts 2. Starting from 1, ticking box 1 gives 3, unticking box 0
    // leaves 2, and unticking box 1 leaves 0.
    state.PdfStorageLocation = 1;
    pick(true, 3);
    window->ChSavePDF[1]->click();
    EXPECT_EQ(state.PdfStorageLocation, 3);
    window->ChSavePDF[0]->click();
    EXPECT_EQ(window->FrmBOM[30]->title(), QStringLiteral("Speicherort-Nr. = 2"));
    // Queued before the last click, because the warning appears during it.
    ui.expectBoxContaining(QStringLiteral("Speicherort der PDF-Datei"), QStringLiteral("Es muss ein Speicherort"));
    window->ChSavePDF[1]->click();
    EXPECT_EQ(state.PdfStorageLocation, 0);
    EXPECT_EQ(window->FrmBOM[30]->title(), QStringLiteral("Speicherort-Nr. = 0"));
    window->TxtFolderPDF->setText(QStringLiteral("/pdf"));
    // Both boxes are still unticked and memory holds 0. The store turns this into 3 for row and
    // memory alike, and "/pdf" replaces "/alt".
    bomoutput::StorePlotDefaults(state, *window, 3);
    EXPECT_EQ(state.PdfStorageLocation, 3);
    EXPECT_EQ(connection.firstRow(QStringLiteral("SELECT Feld4, Feld5 FROM Ini WHERE Feld3 = 'Pfadname'"))->value(1).toString(),
              QStringLiteral("/pdf"));
    EXPECT_EQ(stored("PDF", "Pfadname"), QStringLiteral("3"));
}

}  // namespace
