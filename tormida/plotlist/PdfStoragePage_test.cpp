#include "tormida/plotlist/OrderPanelTest.h"

#include <QDir>

namespace {

class PdfStoragePageTest : public OrderPanelTest {
protected:
    void SetUp() override
    {
        OrderPanelTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(rootPath("pdf/ablage")));
        orderPages->setTabText(1, "PDF-Verzeichnis");
    }

    void showPdfPage()
    {
        orderPages->setCurrentIndex(0);
        orderPages->setCurrentIndex(1);
    }
};

TEST_F(PdfStoragePageTest, TheDriveListSetsTheFolderOnlyWhileTheProgramDoesNotMoveIt)
{
    state.PdfDefaults.PdfFolder = rootPath("pdf");
    pdfFolder->setText(rootPath("pdf"));
    const QString drive = pdfDrive->drive();
    ASSERT_FALSE(drive.isEmpty());

    panel->PdfDriveSyncOff = true;
    panel->DrvPDFChange();
    EXPECT_EQ(state.PdfDefaults.PdfFolder, rootPath("pdf"));
    EXPECT_EQ(pdfFolder->text(), rootPath("pdf"));

    panel->PdfDriveSyncOff = false;
    panel->DrvPDFChange();
    EXPECT_EQ(state.PdfDefaults.PdfFolder, drive);
    EXPECT_EQ(pdfFolder->text(), drive);
    EXPECT_EQ(pdfFolders->path(), QDir::cleanPath(drive));
    EXPECT_EQ(pdfFiles->path(), pdfFolders->path());
}

TEST_F(PdfStoragePageTest, AnUnreadableDriveIsReportedAndChangesNothing)
{
    state.PdfDefaults.PdfFolder = rootPath("pdf");
    pdfFolders->setPath(rootPath("pdf"));
    pdfFolder->setText(rootPath("pdf"));
    ui.expectBox("Fehler mit Laufwerk",
                 "Das Laufwerk ist nicht eingerichtet oder\r\nes ist wahrscheinlich kein Datenträger im Laufwerk!");
    pdfDrive->addItem("/kein/Laufwerk", "/kein/Laufwerk");
    pdfDrive->setCurrentIndex(pdfDrive->count() - 1);
    EXPECT_EQ(state.PdfDefaults.PdfFolder, rootPath("pdf"));
    EXPECT_EQ(pdfFolder->text(), rootPath("pdf"));
    EXPECT_EQ(pdfFolders->path(), rootPath("pdf"));
}

TEST_F(PdfStoragePageTest, AClickedFolderBecomesThePdfFolderAProgramMoveOnlyShowsIt)
{
    struct Case {
        bool clicked;
        QString expected;
    };
    for (const Case& c : {Case{false, "/alt"}, Case{true, rootPath("pdf/ablage")}}) {
        state.PdfDefaults.PdfFolder = "/alt";
        pdfFolders->setPath(rootPath("pdf"));
        panel->PdfFolderClicked = c.clicked;
        pdfFolders->setPath(rootPath("pdf/ablage"));
        EXPECT_EQ(state.PdfDefaults.PdfFolder, c.expected) << c.clicked;
        EXPECT_EQ(pdfFolder->text(), c.expected) << c.clicked;
        EXPECT_EQ(pdfFiles->path(), rootPath("pdf/ablage")) << c.clicked;
        EXPECT_FALSE(panel->PdfFolderClicked);
    }
}

TEST_F(PdfStoragePageTest, TheUpButtonMovesTheFolderUpAndStopsAtTheRoot)
{
    pdfFolders->setPath(rootPath("pdf/ablage"));
    pdfUp->click(1);
    EXPECT_EQ(pdfFolders->path(), rootPath("pdf"));
    EXPECT_EQ(state.PdfDefaults.PdfFolder, rootPath("pdf"));
    EXPECT_EQ(pdfFolder->text(), rootPath("pdf"));
    EXPECT_EQ(pdfFiles->path(), rootPath("pdf"));

    pdfFolders->setPath("/");
    state.PdfDefaults.PdfFolder = "/";
    pdfUp->click(1);
    EXPECT_EQ(pdfFolders->path(), "/");
    EXPECT_FALSE(panel->PdfFolderClicked);
}

TEST_F(PdfStoragePageTest, ShowingThePageMovesTheListsToThePdfFolderStepByStep)
{
    struct Case {
        QString folder;
        QString listed;  // where the folder list then stands
    };
    const QString start = rootPath("pdf");
    for (const Case& c : {Case{rootPath("pdf/ablage"), rootPath("pdf/ablage")}, Case{"", start},
                          Case{rootPath("fehlt/ordner"), rootPath("fehlt/ordner")}}) {
        pdfFolders->setPath(start);
        pdfFolder->setText("vorher");
        state.PdfDefaults.PdfFolder = c.folder;
        showPdfPage();
        EXPECT_EQ(state.PdfDefaults.PdfFolder, c.folder) << c.folder.toStdString();
        EXPECT_EQ(pdfFolder->text(), c.folder) << c.folder.toStdString();
        EXPECT_EQ(pdfFolders->path(), c.listed) << c.folder.toStdString();
        EXPECT_FALSE(panel->PdfDriveSyncOff);
        EXPECT_FALSE(plotFrames[22]->isHidden());
    }
}

}  // namespace
