#include "tormida/plotlist/OrderPanelTest.h"

#include "testing/core/OtherUser.h"

#include <QDir>

#include <unistd.h>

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
        QString listed;  // where the folder list then stands: a missing folder is passed over
    };
    const QString start = rootPath("pdf");
    for (const Case& c : {Case{rootPath("pdf/ablage"), rootPath("pdf/ablage")}, Case{"", start},
                          Case{rootPath("fehlt/ordner"), start}}) {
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

// The page's positioning passes over a PDF folder that is gone, but tells one the user may
// not read (the error box alone) and goes on: the text shows the folder, the file list shows
// none of the files of the folder before.
TEST_F(PdfStoragePageTest, ShowingThePageTellsAPdfFolderTheUserMayNotRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder needs an owner other than the test's user";
    const QString privat = rootPath("pdf/privat");
    writeRootFile("pdf/ablage/alt.pdf", "%PDF");
    ASSERT_TRUE(makeOwnersOnlyFolder(privat, {root(), rootPath("pdf"), rootPath("pdf/ablage")}));
    pdfFolders->setPath(rootPath("pdf/ablage"));
    pdfFiles->setPath(rootPath("pdf/ablage"));
    ASSERT_EQ(pdfFiles->fileNames(), QStringList{"alt.pdf"});
    state.PdfDefaults.PdfFolder = privat;
    ui.queueAnswer(ui::Answer::Ok);  // the folder list's error box
    ui.queueAnswer(ui::Answer::Ok);  // the file list's
    {
        const FilesAsOtherUser otherUser;
        ASSERT_TRUE(otherUser.acting());
        showPdfPage();
    }
    for (int box = 0; box < 2; ++box)
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Zugriff verweigert: " + privat));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(pdfFolder->text(), privat);
    EXPECT_EQ(pdfFolders->path(), rootPath("pdf/ablage"));
    EXPECT_TRUE(pdfFiles->fileNames().isEmpty());
    EXPECT_FALSE(plotFrames[22]->isHidden());
}

}  // namespace
