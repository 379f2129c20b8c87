#include "tormida/plotlist/OrderPanelTest.h"
#include "tormida/plotlist/PlotListFile.h"

#include "testing/core/SmallFileSystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <functional>

#include <sys/stat.h>

namespace {

TEST_F(OrderPanelTest, DocumentsAddedToTheClosedAndTheOpenListReachTheWorkFile)
{
    press(4);
    EXPECT_TRUE(QFile::exists(workFile())) << "a missing work file is created empty";
    EXPECT_EQ(entries[0]->text(), "Keine Auftragsdaten");
    EXPECT_FALSE(entries[0]->isEnabled());
    press(4);
    EXPECT_TRUE(lines().isEmpty());

    choose("Plan1");
    press(2);
    choose("Plan2", 3);
    press(2);
    EXPECT_EQ(lines(), QStringList({"Plan1|A|1|Plan1.dft|/cad/Plan1.dft|Plotter 1|DIN A3, 297 x 420 mm|In Farbe|1|"
                                    "Querformat|0,5",
                                    "Plan2|A|3|Plan2.dft|/cad/Plan2.dft|Plotter 1|DIN A3, 297 x 420 mm|In Farbe|1|"
                                    "Querformat|0,5"}));
    state.CurrentOrderKind = "PlotSendTo";
    const int menuLeft = entries[0]->x();
    press(4);
    EXPECT_TRUE(panel->orderPanelOpen(true));
    EXPECT_EQ(entries[0]->text(), "Plot-Versand bearbeiten");
    EXPECT_EQ(entries[0]->x(), menuLeft) << "the entry keeps the menu's common left edge";
    EXPECT_EQ(panel->LblCount->text(), "2");
    // Filled, the list shows every caption whole ("Plotter/Drucker", "Pfad- u. Dateiname").
    for (const QTableView* grid : grids) {
        const QHeaderView* header = grid->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const QString caption = header->model()->headerData(column, Qt::Horizontal).toString();
            if (header->isSectionHidden(column))
                continue;
            EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption))
                << caption.toStdString();
        }
    }
    choose("Plan3");
    press(2);
    EXPECT_EQ(state.PlotList->recordCount(), 3);
    leave->click(1);
    EXPECT_FALSE(panel->orderPanelOpen(true)) << "an order page's \"Verlassen\" closes and writes the list";
    EXPECT_EQ(lines().size(), 3);

    state.SelectedDocument = {};
    ui.queueAnswer(ui::Answer::Ok);
    press(2);
    EXPECT_TRUE(boxShown("Versand-/Plot-/TIFF-Auftrag hinzufügen", "Es ist kein Dokument ausgewählt!"));
    EXPECT_EQ(lines().size(), 3);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OrderPanelTest, AnEmptiedListEmptiesItsFileButACancelledOpeningWritesNothing)
{
    choose("Plan1");
    press(2);
    press(4);
    panel->DeletePlotData();
    press(4);
    EXPECT_TRUE(lines().isEmpty());

    choose("Plan1");
    press(2);
    state.OrderDirectory.clear();
    ui.queueAnswer(ui::Answer::Cancel);
    press(4);
    state.OrderDirectory = rootPath("auftraege");
    press(4);
    EXPECT_EQ(lines().size(), 1) << "the list the cancelled opening left empty is not written";
}

// On a full disk a row added to the closed list and the open list's closing fail, their
// boxes naming the full disk; the work file keeps what it held.
TEST_F(OrderPanelTest, OnAFullDiskTheWorkFileFailsNamingIt)
{
    const QString noSpace = " (Kein Speicherplatz auf dem Gerät)";
    SmallFileSystem disk(rootPath("auftraege/PC1/mueller"), 256 << 10);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    choose("Plan1");
    press(2);
    ASSERT_EQ(lines().size(), 1);
    // Empty lines fill the file's page of the disk, so that a line more needs room.
    QFile pad(workFile());
    ASSERT_TRUE(pad.open(QIODevice::Append));
    const int room = int(4096 - pad.size());
    pad.write(QByteArray("\r\n").repeated(room / 2) + QByteArray(room % 2, '\n'));
    pad.close();
    const QByteArray held = [&] {
        QFile file(workFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    disk.fill(0);

    choose("Plan2");
    ui.expectBox("Versand-/Plot-/TIFF-Auftrag hinzufügen", "Fehler beim Versand-/Plot-/TIFF-Auftrag hinzufügen!" + noSpace);
    ui.expectBoxContaining("Fehlermeldung", "Die Zeile kann nicht gespeichert werden: /cad/Plan2.dft" + noSpace);
    press(2);

    press(4);
    choose("Plan3");
    press(2);
    ui.expectBox("Versand-/Plotauftrag", "Fehler beim Schließen der Plotliste / Versandliste!" + noSpace);
    ui.expectBoxContaining("Fehlermeldung", "Die Datei kann nicht geschrieben werden: " + workFile() + noSpace);
    press(4);
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    QFile file(workFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), held);
}

TEST_F(OrderPanelTest, DeletingTheSourceDataRemovesOnlyTheWorkFileOfTheListShown)
{
    const QString modelFile = rootPath("auftraege/PC1/mueller/KVmodellPart.txt");
    for (const bool modelsShown : {false, true}) {
        choose("Plan1");
        press(2);
        QFile model(modelFile);
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        model.close();
        ui::ToolBar* shown = bars[modelsShown ? 1 : 0];
        shown->click(4);
        panel->DeletePlotListFiles();
        EXPECT_EQ(state.PlotList->recordCount(), 0);
        EXPECT_EQ(state.PlotList->fieldCount(), 13);
        EXPECT_EQ(panel->LblCount->text(), "0");
        EXPECT_EQ(QFile::exists(workFile()), modelsShown) << modelsShown;
        EXPECT_EQ(QFile::exists(modelFile), !modelsShown) << modelsShown;
        shown->click(4);
        QFile::remove(workFile());
        panel->DeletePlotListFiles();
    }
    EXPECT_TRUE(noFurtherBoxes()) << "a missing work file is no error";
}

// Two browser windows of one user on one work file: what the one appends or adds while
// the other's list is open survives the other's closing, whichever closes last; what a
// window deleted from its list stays deleted, and so does what it cleared or ordered.
TEST_F(OrderPanelTest, TwoWindowsOfOneUserKeepEachOthersLines)
{
    OrderPanelWindow other;
    other.build(ui, connection, state.OrderDirectory);
    const auto names = [this] {
        QStringList found;
        for (const QString& line : lines())
            found.append(line.section(u'|', 0, 0));
        return found;
    };
    press(4);
    other.choose("B1");
    other.press(2);
    press(4);
    EXPECT_EQ(names(), QStringList({"B1"})) << "an empty list's closing keeps the line appended meanwhile";

    choose("A1");
    press(2);
    press(4);
    grids[1]->selectRow(0);
    listBar->click(6);  // "Zeile löschen": B1
    other.press(4);
    other.choose("B2");
    other.press(2);
    choose("A2");
    press(2);
    other.press(4);
    press(4);
    EXPECT_EQ(names(), QStringList({"A1", "A2", "B2"})) << "the last to close keeps the other's line";

    press(4);
    other.choose("B3");
    other.press(2);
    listBar->click(4);  // "Liste löschen"
    EXPECT_EQ(names(), QStringList({"B3"}));
    other.choose("B4");
    other.press(2);
    panel->DeletePlotListFiles();
    press(4);
    EXPECT_EQ(names(), QStringList({"B3", "B4"})) << "the order's deletion of its source data keeps the lines never shown";
    EXPECT_TRUE(noFurtherBoxes());
}

// Others write the order directory: a work file that is a link (dangling or not) or a
// fifo is neither appended to, nor read, nor written through; opening never waits on a
// fifo and gives the empty list, and closing puts a file in the link's or fifo's place.
TEST_F(OrderPanelTest, AWorkFileThatIsALinkOrAFifoIsNeitherFollowedNorWaitedOn)
{
    const QString outside = QFileInfo(writeRootFile("draussen/keep.txt", "draussen")).path();
    const auto outsideUnchanged = [&] {
        QFile file(outside + "/keep.txt");
        return file.open(QIODevice::ReadOnly) && file.readAll() == "draussen"
               && QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) == QStringList{"keep.txt"};
    };
    press(4);
    press(4);
    const struct Planted {
        const char* what;
        std::function<void()> plant;
    } planted[] = {
        {"link to a file outside", [&] { QFile::link(outside + "/keep.txt", workFile()); }},
        {"dangling link", [&] { QFile::link(outside + "/neu.txt", workFile()); }},
        {"fifo", [&] { ::mkfifo(QFile::encodeName(workFile()).constData(), 0600); }},
    };
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(QFile::remove(workFile()));
        p.plant();
        choose("Plan1");
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        press(2);
        EXPECT_TRUE(boxShownContaining("Versand-/Plot-/TIFF-Auftrag hinzufügen", "Fehler beim Versand-/Plot-/TIFF-Auftrag"));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Die Zeile kann nicht gespeichert werden: /cad/Plan1.dft"));
        press(4);
        EXPECT_EQ(state.PlotList->recordCount(), 0);
        EXPECT_EQ(QFileInfo(workFile()).isSymLink(), std::string(p.what) != "fifo");
        press(4);
        EXPECT_TRUE(outsideUnchanged());
        EXPECT_TRUE(QFileInfo(workFile()).isFile() && !QFileInfo(workFile()).isSymLink());
        EXPECT_TRUE(lines().isEmpty());
    }
    EXPECT_TRUE(noFurtherBoxes());

    // A work file beyond the bound is reported and kept.
    ASSERT_TRUE(QFile::resize(workFile(), plotlist::kWorkFileBound + 1));
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    press(4);
    EXPECT_TRUE(boxShownContaining("Versand-/Plot-/TIFF-Auftrag", "Fehler beim Erstellen der Tabelle"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "zu groß"));
    press(4);
    EXPECT_EQ(QFileInfo(workFile()).size(), plotlist::kWorkFileBound + 1);

    // A link swapped in while the list is open: closing replaces the link, never its target.
    ASSERT_TRUE(QFile::remove(workFile()));
    press(4);
    choose("Plan2");
    press(2);
    ASSERT_TRUE(QFile::remove(workFile()));
    ASSERT_TRUE(QFile::link(outside + "/keep.txt", workFile()));
    press(4);
    EXPECT_FALSE(QFileInfo(workFile()).isSymLink());
    EXPECT_EQ(lines().size(), 1);
    EXPECT_TRUE(outsideUnchanged());
}

TEST_F(OrderPanelTest, ABadLineIsNamedAndTheOtherRowsLoad)
{
    QDir().mkpath(rootPath("auftraege/PC1/mueller"));
    QFile file(workFile());
    file.open(QIODevice::WriteOnly);
    file.write("Plan1|A|1|Plan1.dft|/cad/Plan1.dft||||0||0\r\nPlan2|A|1|Plan2.dft\r\n"
               "Plan3|A|1|Plan3.dft|/cad/Plan3.dft||||0||0\r\n");
    file.close();
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    press(4);
    EXPECT_TRUE(boxShownContaining("Versand-/Plot-/TIFF-Auftrag", "KVdrawingPart.txt: 2"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "KVdrawingPart.txt: 2"));
    EXPECT_EQ(state.PlotList->recordCount(), 2);
    EXPECT_TRUE(QFile::exists(workFile()));
}

TEST_F(OrderPanelTest, TheListOptionsCleanNowAndAtEveryFilling)
{
    for (const int status : {2, 3, 0}) {
        choose(QStringLiteral("Plan%1").arg(status), status);
        press(2);
    }
    press(4);
    panel->ChPlotSendTo[0]->click();
    EXPECT_EQ(panel->LblCount->text(), "1");
    panel->ChPlotSendTo[1]->click();
    EXPECT_EQ(panel->LblCount->text(), "0");
    panel->ChPlotSendTo[0]->click();
    panel->ChPlotSendTo[1]->click();
    EXPECT_EQ(panel->LblCount->text(), "0") << "clearing a box restores nothing";

    ui.queueAnswer(ui::Answer::Ok);
    panel->ChPlotSendTo[5]->click();
    EXPECT_TRUE(boxShown("TIFF-Datei plotten", "Wird noch nicht unterstützt!"));
    EXPECT_FALSE(panel->ChPlotSendTo[5]->isChecked());
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

namespace {

TEST_F(OrderPanelTest, OpeningPresetsTheExportFormatOfTheKind)
{
    panel->CbPlotDaten[5]->setCurrentText("600");
    press(4);
    EXPECT_EQ(panel->CbPlotDaten[5]->currentText(), "300");
    EXPECT_EQ(panel->CbPlotDaten[2]->currentText(), "IGES");
    EXPECT_TRUE(panel->CbPlotDaten[2]->isHidden());
    press(4);
    bars[1]->click(4);
    EXPECT_EQ(panel->CbPlotDaten[2]->currentText(), "Parasolid");
    EXPECT_FALSE(panel->CbPlotDaten[2]->isHidden());
    EXPECT_EQ(panel->CbPlotDaten[2]->count(), 7);
}

TEST_F(OrderPanelTest, TheExtractsOrderButtonFollowsTheTableKind)
{
    tableKinds[1]->click();
    EXPECT_EQ(orderButton->text(), "Auftrag Texttabelle");
    tableKinds[0]->click();
    EXPECT_EQ(orderButton->text(), "Auftrag Excel-Tabelle");
}

}  // namespace
