#include "brenvik/output/StoragePlace.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"
#include "brenvik/output/StoreOutputDefaults.h"

#include "brenvik/startup/CreatorStateTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Chooses text in list, adding it first when the list does not offer it.
void choose(ui::ChoiceList* list, const QString& text)
{
    if (!list->setText(text)) {
        list->addItem(text);
        list->setText(text);
    }
}

class OutputStorageTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        state.printerNames = [] { return QStringList{"Laser", "Plotter"}; };
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        workbench->load();
        workbench->Txtfilename->setText(rootPath("Welle.dft"));
        workbench->TxtDateiName->setText("Welle.dft");
    }

    void TearDown() override
    {
        workbench.reset();
        CreatorStateTest::TearDown();
    }

    void addRow(const QString& group, const QString& key, const QString& value, const QString& value5 = QString())
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', ?, ?, ?, ?)",
                           {group, key, value, value5});
    }

    // The user's rows of group as "Feld3=Feld4", with " (Feld5)" where it is set.
    QStringList rows(const QString& group)
    {
        db::Recordset found(connection, "SELECT Feld3, Feld4, Feld5 FROM Ini WHERE Feld1 = 'mueller' AND Feld2 = ? "
                                        "ORDER BY rowid",
                            {group});
        QStringList lines;
        for (; !found.eof(); found.moveNext()) {
            const QString five = found["Feld5"].value().toString();
            lines << found["Feld3"].value().toString() + "=" + found["Feld4"].value().toString() +
                         (five.isEmpty() ? QString() : " (" + five + ")");
        }
        return lines;
    }

    std::unique_ptr<FormDozezazAZ> workbench;
};

TEST_F(OutputStorageTest, StorageBoxesGiveTheNumberAndItsCaption)
{
    struct Case {
        int page;
        bool beside;
        bool folder;
        int16_t place;
    };
    FormDozezazAZ& w = *workbench;
    for (const Case& c : {Case{0, true, false, 1}, Case{0, false, true, 2}, Case{0, true, true, 3},
                          Case{1, false, true, 2}, Case{1, true, true, 3}, Case{1, true, false, 1}}) {
        const size_t first = c.page == 0 ? 0 : 4;
        for (size_t box : {first, first + 1}) {
            w.ChSavePDF_TIFF[box]->blockSignals(true);
            w.ChSavePDF_TIFF[box]->setChecked(box == first ? c.beside : c.folder);
            w.ChSavePDF_TIFF[box]->blockSignals(false);
        }
        output::ChSavePDF_TIFF_Click(state, w.storagePlaceControls(), static_cast<int>(first + 1));
        EXPECT_EQ(c.page == 0 ? state.PdfStorageLocation : state.TiffStorageLocation, c.place) << c.page << c.place;
        EXPECT_EQ(w.FrmSaveImg[c.page == 0 ? 9 : 13]->title(), QString("Speicherort-Nr. = %1").arg(c.place));
    }
    // Clearing the last box: the warning, 0, and both boxes stay clear.
    ui.expectBoxContaining("Speicherort der TIFF-Datei", "Speichort-Nr. 2 = Speichern in das TIFF-Verzeichnis.");
    w.ChSavePDF_TIFF[4]->setChecked(false);
    EXPECT_TRUE(boxShownContaining("Speicherort der TIFF-Datei", "Es muss ein Speicherort definiert sein!"));
    EXPECT_EQ(state.TiffStorageLocation, 0);
    EXPECT_EQ(w.FrmSaveImg[13]->title(), "Speicherort-Nr. = 0");
    EXPECT_FALSE(w.ChSavePDF_TIFF[4]->isChecked());
    EXPECT_FALSE(w.ChSavePDF_TIFF[5]->isChecked());
}

TEST_F(OutputStorageTest, OfflineBoxSwitchesThePageToAnOrder)
{
    FormDozezazAZ& w = *workbench;
    state.OutputFormatType = "tif";
    w.OpFormatName[3]->setChecked(true);
    w.ChSavePDF_TIFF[6]->setChecked(true);
    EXPECT_FALSE(w.FrmPlotversand[17]->isHidden());
    EXPECT_TRUE(w.ChSavePDF_TIFF[7]->isEnabled());
    EXPECT_FALSE(w.ChSaveImg[3]->isEnabled());
    EXPECT_EQ(w.CmCreateTIFF->text(), "Auftrag erstellen    ");
    EXPECT_TRUE(w.FrmSaveImg[11]->isHidden());
    EXPECT_EQ(w.TxtSaveImg[2]->text(), "(2)");

    w.ChSavePDF_TIFF[6]->setChecked(false);
    EXPECT_TRUE(w.FrmPlotversand[17]->isHidden());
    EXPECT_FALSE(w.ChSavePDF_TIFF[7]->isEnabled());
    EXPECT_TRUE(w.ChSaveImg[3]->isEnabled());
    EXPECT_EQ(w.CmCreateTIFF->text(), "TIFF-Datei erstellen");
    EXPECT_FALSE(w.FrmSaveImg[11]->isHidden());
    EXPECT_TRUE(w.TxtSaveImg[2]->text().endsWith(".tif")) << w.TxtSaveImg[2]->text().toStdString();
}

TEST_F(OutputStorageTest, FolderListStoresTheFolderUnlessPositioningAndUpStopsAtTheRoot)
{
    FormDozezazAZ& w = *workbench;
    const QString folder = rootPath("pdf/ablage");
    ASSERT_TRUE(QDir().mkpath(folder));
    w.DirPDF_TIFF[0]->setPath(folder);
    EXPECT_EQ(state.PdfFolder, folder);
    EXPECT_EQ(w.TxtFolderPDF_TIFF[0]->text(), folder);

    w.TbUpSpeichernInPDF_TIFF[0]->click(1);
    EXPECT_EQ(state.PdfFolder, rootPath("pdf"));

    w.FolderListsPositioning = true;
    w.DirPDF_TIFF[0]->setPath(folder);
    EXPECT_EQ(state.PdfFolder, rootPath("pdf"));
    w.FolderListsPositioning = false;

    w.DirPDF_TIFF[1]->setPath("/");
    ASSERT_TRUE(w.DirPDF_TIFF[1]->parentPath().isEmpty());
    w.TbUpSpeichernInPDF_TIFF[1]->click(1);
    EXPECT_EQ(w.DirPDF_TIFF[1]->path(), "/");
    EXPECT_EQ(state.TiffFolder, "/");
}

TEST_F(OutputStorageTest, StandardValuesLandInTheUsersExistingRowsAndInMemory)
{
    addRow("Plot", "Printer", "Alt");
    addRow("Plot", "printer", "Alt2");  // key typed in another case, a second Printer row
    addRow("Plot", "PaperSize", "x");
    addRow("Plot", "ColorMode", "x");
    addRow("Plot", "NumCopies", "1");
    addRow("Plot", "Orientation", "x");
    addRow("PDF", "Printer", "x");
    addRow("PDF", "ColorMode", "x");
    addRow("PDF", "NumCopies", "x");
    addRow("PDF", "PlotScale", "x");
    addRow("PDF", "Pfadname", "1", "/alt");
    addRow("TIFF", "ColorMode", "x");
    FormDozezazAZ& w = *workbench;
    const output::PlotChoiceControls c = w.plotChoiceControls();
    choose(c.CbPlotDaten[0], "Plotter");
    choose(c.CbPlotDaten[3], "3");
    w.ChPlotSendTo[0]->setChecked(false);
    w.OpPlotSendTo[2]->setChecked(true);
    state.PlotDefaults.PlotScale = 2.0;

    w.CmPlotEigen[1]->click();
    const QString paper = c.CbPlotDaten[2]->text();
    EXPECT_EQ(rows("Plot"), (QStringList{"Printer=Plotter", "printer=Plotter", "PaperSize=" + paper,
                                         "ColorMode=In Farbe", "NumCopies=3", "Orientation=Querformat"}));
    EXPECT_EQ(state.PlotDefaults.Printer, "Plotter");
    EXPECT_EQ(state.PlotDefaults.NumCopies, 3);
    EXPECT_EQ(state.PlotDefaults.PlotScale, 2.0);  // no PlotScale row: unchanged
    EXPECT_EQ(w.LabelDoku[41]->text(), "Plotter");

    w.ChPlotSendTo[0]->setChecked(true);  // the plot page's colour box: PDF stays "In Farbe"
    choose(c.CbPlotDaten[8], "0,500");
    choose(c.cbImageRes[1], "600");
    w.CmPlotEigen[4]->click();
    EXPECT_EQ(rows("PDF"), (QStringList{"Printer=" + c.CbPlotDaten[1]->text(), "ColorMode=In Farbe", "NumCopies=600",
                                        "PlotScale=0,500", "Pfadname=1 (/alt)"}));
    EXPECT_DOUBLE_EQ(state.PdfDefaults.PlotScale, 0.5);

    w.CmPlotEigen[7]->click();
    EXPECT_EQ(rows("TIFF"), QStringList{"ColorMode=Schwarz"});
    EXPECT_EQ(state.TiffDefaults.ColorMode, "Schwarz");
}

TEST_F(OutputStorageTest, AMissingGroupOrABadNumberStoresNothing)
{
    addRow("PDF", "Printer", "Alt");
    addRow("PDF", "PlotScale", "1,000");
    FormDozezazAZ& w = *workbench;
    const QString missing = "\r\n\r\nMögliche Ursache.\r\n- Die Ini-Tabelle wurde falsch editiert.";
    ui.expectBox("Brenvik", "Der neue Standard kann nicht eingetragen werden!" + missing);
    w.CmPlotEigen[1]->click();
    EXPECT_TRUE(boxShown("Brenvik", "Der neue Standard kann nicht eingetragen werden!" + missing));
    ui.expectBox("Brenvik", "Der neue Standard für 'TIFF' kann nicht eingetragen werden!" + missing);
    w.CmPlotEigen[6]->click();
    EXPECT_TRUE(boxShown("Brenvik", "Der neue Standard für 'TIFF' kann nicht eingetragen werden!" + missing));

    // A scale that is no number: the whole group stays as it was, in the rows and in memory.
    state.PdfDefaults.Printer = "Alt";
    choose(w.CbPlotDaten[8], "halb");
    ui.expectBox("Plotauftrag erstellen", "Fehler beim Ändern der Plotdaten!");
    ui.expectBoxContaining("Fehlermeldung", "halb");
    w.CmPlotEigen[4]->click();
    EXPECT_TRUE(boxShown("Plotauftrag erstellen", "Fehler beim Ändern der Plotdaten!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "halb"));
    EXPECT_EQ(rows("PDF"), (QStringList{"Printer=Alt", "PlotScale=1,000"}));
    EXPECT_EQ(state.PdfDefaults.Printer, "Alt");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OutputStorageTest, StorageButtonWritesPlaceAndFolderAndTheDialogChangesNothing)
{
    addRow("TIFF", "Pfadname", "1", "/alt");
    addRow("TIFF", "ColorMode", "x");
    FormDozezazAZ& w = *workbench;
    w.ChSavePDF_TIFF[4]->blockSignals(true);
    w.ChSavePDF_TIFF[4]->setChecked(false);
    w.ChSavePDF_TIFF[4]->blockSignals(false);
    w.TxtFolderPDF_TIFF[1]->setText("/srv/tiff");
    w.CmPlotEigen[6]->click();
    EXPECT_EQ(rows("TIFF"), (QStringList{"Pfadname=3 (/srv/tiff)", "ColorMode=x"}));  // both clear: 3
    EXPECT_EQ(state.TiffStorageLocation, 3);

    const QString printer = state.JobPrinter;
    ui.queueModal(1);
    w.CmPlotEigen[5]->click();
    EXPECT_EQ(state.JobPrinter, printer);
    EXPECT_EQ(rows("TIFF"), (QStringList{"Pfadname=3 (/srv/tiff)", "ColorMode=x"}));
}

}  // namespace
