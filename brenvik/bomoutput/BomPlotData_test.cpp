/*
 * Drives the report window's plot-data controls and checks where each change ends up: the current
 * row, the order kind's default printer in the state, and the printer labels. Each test sets the
 * state first, because loading the window and picking an order fill the lists from it. Message
 * boxes are queued before the action that raises them, and a final look at the unused answers
 * shows that each one really came.
 */
#include "brenvik/bomoutput/BomPlotData.h"

#include "brenvik/bomoutput/BomReportTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using BomPlotDataTest = BomReportTest;

// Returns the texts in display order, so that one comparison covers content, order and duplicates
// together; an empty box gives an empty list.
QStringList entries(const QComboBox& box)
{
    QStringList all;
    for (int i = 0; i < box.count(); ++i)
        all.append(box.itemText(i));
    return all;
}

// The lists at load: printers sorted with the special entry last, the default paper once
// at the top; a default printer not installed becomes the special entry; none installed is valid.
TEST_F(BomPlotDataTest, TheChoiceListsAreFilledAtLoad)
{
    // The source is replaced before the load, since the load fills the lists. The names come
    // unsorted, so the expected "Alpha", "zeta" shows the sorting.
    state.printerNames = [] { return QStringList{QStringLiteral("zeta"), QStringLiteral("Alpha")}; };
    // "Weg" is not among the two printers above, so the load has to replace it in memory.
    state.PlotDefaults.Printer = QStringLiteral("Weg");
    // This differs from the list's own "DIN A1" entry in letter case alone. The default's spelling
    // must come first and the other must be gone; contains compares case-sensitively, so the check
    // below can tell the two apart.
    state.PlotDefaults.PaperSize = QStringLiteral("din a1, 594 x 841 mm");
    loadWindow();
    EXPECT_EQ(entries(*window->CbPlotDaten[0]), (QStringList{"Alpha", "zeta", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(state.PlotDefaults.Printer, QStringLiteral("Plotter/Drucker ermitteln"));
    const QStringList papers = entries(*window->CbPlotDaten[2]);
    EXPECT_EQ(papers.first(), QStringLiteral("din a1, 594 x 841 mm"));
    EXPECT_FALSE(papers.contains(QStringLiteral("DIN A1, 594 x 841 mm")));
    EXPECT_EQ(window->CbPlotDaten[5]->currentText(), QStringLiteral("300"));
    EXPECT_EQ(window->CbPlotRang[2]->currentText(), QStringLiteral("9"));
    EXPECT_EQ(window->CbPlotDaten[3]->count(), 6);
    EXPECT_FALSE(window->FillingControls);

    // With no printer at all the special entry stands alone, and the ten copy counts show that the
    // empty list does not stop the rest of the filling.
    state.printerNames = [] { return QStringList(); };
    loadWindow();
    EXPECT_EQ(entries(*window->CbPlotDaten[0]), QStringList{"Plotter/Drucker ermitteln"});
    EXPECT_EQ(window->CbPlotDaten[1]->count(), 10);
}

// Under a plot task the selected row's plot data are shown and every change of the user is
// written back; the special printer entry sets paper and orientation to "as found".
TEST_F(BomPlotDataTest, ThePlotDataOfTheSelectedRowAreShownAndEdited)
{
    state.LocalOrdersOn = false;
    pick(true, 2);
    // The values go straight into the current row before it is selected, so the controls can only
    // get them by reading the row. The scale "0,5" is then shown as "0,500", and showing it
    // changes the row to "0,500" too.
    window->BomReportRows->setAbsolutePosition(3);
    window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex(QStringLiteral("PlotScale")),
                                             QStringLiteral("0,5"));
    window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex(QStringLiteral("ColorMode")),
                                             QStringLiteral("In Farbe"));
    select(3);
    EXPECT_EQ(window->LblModell->text(), QStringLiteral("Bauteil ausgewählt"));
    EXPECT_EQ(window->CbPlotDaten[0]->currentText(), QStringLiteral("Laser"));
    EXPECT_EQ(window->CbPlotDaten[3]->currentText(), QStringLiteral("0,500"));
    EXPECT_FALSE(window->ChPlotColor->isChecked());
    EXPECT_TRUE(window->OpPlotSendTo[0]->isChecked());
    EXPECT_EQ(rowText(3, "PlotScale"), QStringLiteral("0,500"));  // written back in its own form

    // Each change reaches the row at once, with no separate save. Option 2 stands for
    // "Querformat", and the ticked colour box means "Schwarz", while unticked it means "In Farbe".
    window->OpPlotSendTo[2]->setChecked(true);
    window->ChPlotColor->setChecked(true);
    window->CbPlotDaten[1]->setCurrentText(QStringLiteral("3"));
    EXPECT_EQ(rowText(3, "Orientation"), QStringLiteral("Querformat"));
    EXPECT_EQ(rowText(3, "ColorMode"), QStringLiteral("Schwarz"));
    EXPECT_EQ(rowText(3, "NumCopies"), QStringLiteral("3"));

    // "2a" is no number, so the failure is told in two boxes. The row keeps the 3 written before
    // while the box keeps the typed text, so the two differ after a failed change.
    ui.expectBox(QStringLiteral("Auswahl der Druckerdaten"), QStringLiteral("Fehler bei Auswahl der Druckerdaten!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Typen unverträglich"));
    window->CbPlotDaten[1]->setCurrentText(QStringLiteral("2a"));
    EXPECT_EQ(rowText(3, "NumCopies"), QStringLiteral("3"));
    EXPECT_EQ(window->CbPlotDaten[1]->currentText(), QStringLiteral("2a"));

    // The incomplete assignment adds a warning but does not cancel the choice: the special entry
    // is still written to the row.
    state.PrinterAssignmentComplete = false;
    ui.expectBoxContaining(QStringLiteral("Plotter/Drucker ermitteln"), QStringLiteral("Druckers sind unvollständig!"));
    // A fixed paper size is set first so that its reset to "Wie in Solid Edge" can be seen; the
    // orientation is still "Querformat" from above for the same reason.
    window->CbPlotDaten[2]->setCurrentText(QStringLiteral("DIN A1, 594 x 841 mm"));
    window->CbPlotDaten[0]->setCurrentText(QStringLiteral("Plotter/Drucker ermitteln"));
    EXPECT_EQ(rowText(3, "Printer"), QStringLiteral("Plotter/Drucker ermitteln"));
    EXPECT_EQ(rowText(3, "PaperSize"), QStringLiteral("Wie in Solid Edge"));
    EXPECT_EQ(rowText(3, "Orientation"), QStringLiteral("Ermitteln"));
    EXPECT_EQ(window->LblPrinter[1]->text(), QStringLiteral("Plotter/Drucker ermitteln"));
    EXPECT_EQ(state.PlotDefaults.Printer, QStringLiteral("Plotter/Drucker ermitteln"));

    select(4);  // no drawing: the change is refused, the export format is not
    ui.expectBox(QStringLiteral("Keine Zeichnung"), QStringLiteral("Die ausgewählte Zeile enthält keine Zeichnung!\r\n\r\n"
                                                                   "Die Plotdaten für diese Zeile können nicht geändert "
                                                                   "werden."));
    window->CbPlotDaten[3]->setCurrentText(QStringLiteral("2,000"));
    window->CbPlotDaten[4]->setCurrentText(QStringLiteral("DXF"));
    // The scale is still empty, so the refused 2,000 did not reach the row.
    EXPECT_EQ(rowText(4, "PlotScale"), QString());
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());

    // The drawings are switched off before the change, because row 4 is still selected and would
    // otherwise bring the refusal box again; none is queued here.
    workbench->ChDrafts->setChecked(false);  // a report without drawings ignores the lists
    window->CbPlotDaten[3]->setCurrentText(QStringLiteral("4,000"));
}

// The special printer entry of a PDF or TIFF order warns whenever no setting names the
// writer or driver: an empty name as well as "Keine Angabe"; a named one stays silent. The
// printer lists of PDF and plot orders offer the suite's PDF writer, the TIFF order's does not.
TEST_F(BomPlotDataTest, TheSpecialEntryOfAPdfOrTiffOrderWarnsWhenNoDriverIsNamed)
{
    state.LocalOrdersOn = false;
    struct Case {
        const char* task;
        int entry;
        const char* name;
        bool warns;
    };
    // For both order kinds an empty name and "Keine Angabe" must act alike, and only a real name
    // is silent.
    const Case cases[] = {{"PDF", 3, "", true},          {"PDF", 3, "Keine Angabe", true},
                          {"PDF", 3, "PDF-Writer", false}, {"TIFF", 4, "", true},
                          {"TIFF", 4, "Keine Angabe", true}, {"TIFF", 4, "TIFF-Treiber", false}};
    for (const Case& c : cases) {
        // The same checks run for every case, so the trace adds the task and name to a failure.
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(QLatin1String(c.task), QString::fromUtf8(c.name)).toStdString());
        // The entry decides which name, default and message text the pass uses.
        const bool pdf = c.entry == 3;
        (pdf ? state.PdfOfflineWriterName : state.TiffOfflineDriverName) = QString::fromUtf8(c.name);
        // A PDF order without a writer name already asks while it is picked, before the printer
        // entry is chosen. So the case "PDF" with an empty name meets two boxes, and "TIFF" with
        // an empty name just the later one.
        if (pdf && c.warns)
            ui.expectBoxContaining(QStringLiteral("Standarddrucker eingetragen?"),
                                   QStringLiteral("keine Angabe zum PDF-Writer!"), ui::Answer::Yes);
        pick(true, c.entry);
        // An assertion that ends the test, since the checks below mean nothing under another task.
        ASSERT_EQ(state.BomDrawingTask, QLatin1String(c.task));
        window->BomReportRows->setAbsolutePosition(3);
        window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex(QStringLiteral("Printer")),
                                                 QStringLiteral("Laser"));
        select(3);
        // A combo box signals no change when it is set to the text it already shows, so it must
        // hold another printer before the special entry is chosen.
        window->CbPlotDaten[0]->setCurrentText(QStringLiteral("Laser"));  // the TIFF order's display leaves the box
        if (c.warns)
            ui.expectBox(QStringLiteral("Plotter/Drucker ermitteln"),
                         pdf ? QStringLiteral("Der Name des PDFWriters fehlt!\r\n\r\nÜberprüfen Sie die Angaben in der "
                                              "Ini-Tabelle.\r\n'Keine Angabe' muss durch den Namen des PDFWriters "
                                              "ersetzt werden.\r\n\r\nAchtung:\r\nDer PDFWriter muss auf dem "
                                              "gleichen System wie 'Quandor' installiert sein.")
                             : QStringLiteral("Der Name des TIFF-Druckertreibers fehlt!\r\n\r\nÜberprüfen Sie die "
                                              "Angaben in der Ini-Tabelle.\r\n'Keine Angabe' muss durch den Namen des "
                                              "TIFF-Druckertreibers ersetzt werden.\r\n\r\nAchtung:\r\nDer "
                                              "TIFF-Druckertreiber muss auf dem gleichen System wie 'Quandor' "
                                              "installiert sein."));
        window->CbPlotDaten[0]->setCurrentText(QStringLiteral("Plotter/Drucker ermitteln"));
        // Looked at in each pass, so that a box that did not come is reported under its own case.
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
        // Row, default and label take the special entry in the warned cases as well: the warning
        // informs and does not refuse.
        EXPECT_EQ(rowText(3, "Printer"), QStringLiteral("Plotter/Drucker ermitteln"));
        EXPECT_EQ((pdf ? state.PdfDefaults : state.TiffDefaults).Printer, QStringLiteral("Plotter/Drucker ermitteln"));
        EXPECT_EQ(window->LblPrinter[0]->text(), QStringLiteral("Plotter/Drucker ermitteln"));
    }

    // The order of the picks matters: PDF has to add the writer after a TIFF order, plot must keep
    // it without a second copy, and TIFF must take it out again.
    const QStringList withWriter{"Laser", "Plotter A", "Kelvana PDF", "Plotter/Drucker ermitteln"};
    pick(true, 3);
    EXPECT_EQ(entries(*window->CbPlotDaten[0]), withWriter);
    EXPECT_EQ(window->CbPlotDaten[0]->currentText(), QStringLiteral("Plotter/Drucker ermitteln"));
    pick(true, 2);
    EXPECT_EQ(entries(*window->CbPlotDaten[0]), withWriter);
    pick(true, 4);
    EXPECT_EQ(entries(*window->CbPlotDaten[0]), (QStringList{"Laser", "Plotter A", "Plotter/Drucker ermitteln"}));
}

}  // namespace
