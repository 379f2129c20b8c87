// End to end on the demo database (made by kelvana-db from the sample documents): the
// demo's drawing followed from the CAD stand-in, its output pages chosen from the task
// menu and their files made with the pages' own presets, as a new user clicks them.

#include "brenvik/mainwindow/DemoDatabaseTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

namespace {

class DemoOutputsTest : public DemoDatabaseTest {
protected:
    // A click on the task menu's entry of that caption.
    static void chooseTask(FormDozezazAZ& workbench, const QString& caption)
    {
        workbench.ToolbarBestandTop->click(5);
        for (QLabel* entry : workbench.LblSelectTask)
            if (entry->text() == caption) {
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), entry->mapToGlobal(QPointF(5, 5)),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(entry, &release);
                return;
            }
        ADD_FAILURE() << "no task " << caption.toStdString();
    }
    // What tiffinfo reads of the file.
    static QString tiffInfo(const QString& path)
    {
        QProcess info;
        info.start(QStringLiteral("tiffinfo"), {path});
        if (!info.waitForFinished(kProgramWaitMs) || info.exitCode() != 0)
            return QStringLiteral("tiffinfo failed: ") + QString::fromUtf8(info.readAllStandardError());
        return QString::fromUtf8(info.readAllStandardOutput());
    }
};

// "Als TIFF speichern..." then "TIFF-Datei erstellen" on a machine without printers: the
// page presets the suite's TIFF writer, and the drawing's A3 sheet becomes a one-bit TIFF
// of the sheet's size at the demo row's 300 dots per inch, beside the drawing.
TEST_F(DemoOutputsTest, TheDemosDrawingBecomesATiffWithThePagesPresets)
{
    state.printerNames = [] { return QStringList(); };
    openDemo();
    MDIBrenvik& main = openMain();
    session->open(samples.partDrawing);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), samples.partDrawing);

    chooseTask(workbench, QStringLiteral("Als TIFF speichern..."));
    EXPECT_EQ(workbench.CbPlotDaten[10]->entries(), QStringList({"Kelvana TIFF", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(workbench.CbPlotDaten[10]->text(), "Kelvana TIFF");
    EXPECT_EQ(workbench.cbImageRes[2]->text(), "300");
    workbench.CmCreateTIFF->click();

    const QString tiff = QFileInfo(samples.partDrawing).dir().filePath(workbench.TxtSaveImg[2]->text());
    ASSERT_TRUE(QFileInfo(tiff).isFile()) << tiff.toStdString();
    const QString info = tiffInfo(tiff);
    // DIN A3 landscape, 420 x 297 mm (1190.551 x 841.889 points), at 300 dots per inch.
    EXPECT_TRUE(info.contains(QStringLiteral("Image Width: 4961 Image Length: 3508"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Bits/Sample: 1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Resolution: 300, 300 pixels/inch"))) << info.toStdString();
}

}  // namespace
