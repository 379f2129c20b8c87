/*
 * Drives the drawing task menu through its buttons and checks the questions, the rows and the
 * pages that result. Each test first opens the panel on rows of a given kind, queues an answer
 * where a question is expected and then clicks a task. The queue has to be filled before the
 * click, because the question is asked while the click is handled.
 */
#include "tormida/plotlist/OrderPanelTest.h"

namespace {

class DrawingTasksTest : public OrderPanelTest {
protected:
    // The drawing panel opened on rows of the kind (none when rows is 0), the task menu shown.
    void openAs(const QString& kind, int rows)
    {
        // Cases in a loop leave the panel open, so it is closed before the work file is removed.
        // Each case then starts with its own rows alone, which matters most for the case with
        // none.
        if (panel->orderPanelOpen(true))
            press(4);
        QFile::remove(workFile());
        state.CurrentOrderKind = kind;
        for (int row = 0; row < rows; ++row) {
            choose(QStringLiteral("Plan%1").arg(row));
            press(2);
        }
        press(4);
        // The rows are switched explicitly, so their plot data fit the kind the case starts from.
        panel->SwitchListOrderKind(kind);
    }
    QString printerOf(int row) const { return state.PlotList->textAt(row, state.PlotList->fieldIndex("Printer")); }
};

// Covers the ways convertList can go: question and conversion, conversion alone from TIFF to
// Export, and neither from Plot to PlotSendTo. Label 7 takes up the current kind, or Plot when
// that is "BOM".
TEST_F(DrawingTasksTest, EachTaskAsksWherePlotDataGoAndConvertsTheRows)
{
    const struct {
        int label;
        const char* current;
        int rows;
        const char* title;  // "": no question
        const char* line;   // a line of the question
        ui::Answer answer;
        const char* kind;
        const char* printer;  // of the first row afterwards
    } cases[] = {
        {0, "PDF", 2, "Wechsel zu Plotauftrag", "Standard eingetragenen Plotdaten ersetzt.", ui::Answer::Yes, "Plot",
         "Plotter 1"},
        {4, "Plot", 2, "", "", ui::Answer::Yes, "PlotSendTo", "Plotter 1"},
        {3, "TIFF", 2, "", "", ui::Answer::Yes, "Export", ""},
        {0, "Export", 2, "Wechsel zu Offline-Plotauftrag", "werden die Export-Daten durch die als", ui::Answer::Yes,
         "Plot", "Plotter 1"},
        {1, "Plot", 2, "Wechsel zu Offline - PDF-Auftrag",
         "Beim Wechsel zum 'Offline - PDF-Auftrag' werden die Plotdaten durch die als", ui::Answer::Yes, "PDF", "PDF"},
        {6, "PDF", 2, "Wechsel zu Versandauftrag", "werden die PDF-Daten\r\nin den Spalten", ui::Answer::Yes, "SendTo", ""},
        {5, "Plot", 1, "Wechsel zu E-Mail direkt versenden", "'E-Mail direkt versenden' werden die Plot-Daten",
         ui::Answer::Yes, "DirectMail", ""},
        {7, "PDF", 2, "", "", ui::Answer::Yes, "PDF", "PDF"},
        {7, "BOM", 1, "Wechsel zu Offline-Plotauftrag", "werden die BOM-Daten", ui::Answer::Yes, "Plot", "Plotter 1"},
        {2, "Plot", 0, "", "", ui::Answer::Yes, "TIFF", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " from " << c.current);
        openAs(QString::fromLatin1(c.current), c.rows);
        // An empty title means that no box may appear, so no answer is queued and noFurtherBoxes
        // checks the silence.
        const bool asked = *c.title != '\0';
        if (asked)
            ui.queueAnswer(c.answer);
        tasks[size_t(c.label)]->click();
        if (asked) {
            EXPECT_TRUE(boxShownContaining(QString::fromUtf8(c.title), QString::fromUtf8(c.line)));
        }
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_EQ(state.CurrentOrderKind, QString::fromLatin1(c.kind));
        // The case without rows has a null printer, as there is no first row to read.
        if (c.printer) {
            EXPECT_EQ(printerOf(0), QString::fromUtf8(c.printer));
        }
        EXPECT_TRUE(panel->orderPanelOpen(true));
        EXPECT_FALSE(frames[1]->isHidden()) << "the list panel shows";
    }
    // These checks look at what the last case left behind, a TIFF task on an empty list. They show
    // that the pages are arranged even when there is nothing to convert, and they depend on that
    // case staying last.
    EXPECT_EQ(state.OutputNameOption, "(2)") << "the TIFF task takes the second file-name option";
    EXPECT_EQ(orderPages->tabText(0), "TIFF-Auftrag");
    EXPECT_EQ(panel->LblKopfOrders[6]->text(), "Offline - TIFF-Auftrag");
}

// The question comes between the two arranging steps, so after a No the kind has not been stored
// and the rows have not been converted.
TEST_F(DrawingTasksTest, ANoClosesThePanelAndKeepsKindAndRows)
{
    openAs("Plot", 2);
    // Adds a third row after the menu has opened. Only the closing of the panel can bring it into
    // the file, which the count of lines checks at the end.
    choose("Plan9");
    press(2);
    ui.queueAnswer(ui::Answer::No);
    tasks[2]->click();
    EXPECT_TRUE(boxShownContaining("Wechsel zu Offline - TIFF-Auftrag", "werden die Plot-Daten"));
    EXPECT_EQ(state.CurrentOrderKind, "Plot");
    EXPECT_EQ(printerOf(0), "Plotter 1");
    EXPECT_FALSE(panel->orderPanelOpen(true));
    EXPECT_TRUE(frames[1]->isHidden());
    EXPECT_EQ(lines().size(), 3) << "the row added while the menu was open is written";
}

TEST_F(DrawingTasksTest, ThePlotAndPdfTasksArrangeTheirPagesAndTheWarning)
{
    openAs("Plot", 1);
    // Set to true beforehand, so that the reset by the PDF task can be seen.
    panel->PrinterWarningGiven = true;
    ui.queueAnswer(ui::Answer::Yes);
    tasks[1]->click();
    EXPECT_FALSE(panel->PrinterWarningGiven) << "a begun PDF order may warn again";
    EXPECT_EQ(offlineOrder->text(), "   PDF-Auftrag erstellen");
    EXPECT_EQ(orderPages->tabText(1), "PDF-Speicher");
    // Column 8 is the copies column, which carries the resolution in a PDF order.
    EXPECT_EQ(grids[1]->model()->headerData(8, Qt::Horizontal).toString(), "Resolution");
    EXPECT_FALSE(grids[1]->isColumnHidden(8));
    EXPECT_EQ(state.PdfDefaults.ColorMode, "In Farbe");

    // The first press closes the panel and the second opens it again with the menu. No answer is
    // queued for the next click, since PDF to PDF asks nothing.
    press(4);
    press(4);
    tasks[7]->click();
    EXPECT_TRUE(panel->PrinterWarningGiven) << "taking up the current order";
    EXPECT_EQ(state.PlotList->absolutePosition(), 1);

    // Leaving PDF for a dispatch order clears plot data, so this click does ask.
    ui.queueAnswer(ui::Answer::Yes);
    tasks[6]->click();
    EXPECT_TRUE(grids[1]->isColumnHidden(8)) << "a dispatch order shows no plot data";
    EXPECT_EQ(sendOrder->text(), "Versandauftrag");
    // A dispatch order shows tab 2 alone, so the selection has to move there from the first tab.
    EXPECT_FALSE(orderPages->isTabVisible(0));
    EXPECT_EQ(orderPages->currentIndex(), 2);
}

}  // namespace
