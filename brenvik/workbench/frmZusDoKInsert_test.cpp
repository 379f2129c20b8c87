/*
 * Drives the picker through its public handlers against a folder of real files and checks what
 * reaches the state's recordset. The fixture writes the files, opens the list of additional
 * documents, builds the workbench and then loads the picker, so each test starts with an empty
 * choice. The tests read the choice back through the counter label, chosenDocuments() and
 * bolArrayCheck(), and the recordset after the picker was closed or cancelled. The last test
 * measures the layout instead.
 */
#include "brenvik/workbench/frmZusDoKInsert.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/CreatorStateTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FileListBox.h"
#include "testing/core/CutTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

class ZusDokuPickerTest : public CreatorStateTest {
protected:
    // The files and CurrentDocument.filename have to be in place before load(), because the picker
    // opens its lists in the folder of that document.
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        folder = rootPath("docs");
        QDir().mkpath(folder);
        // Opening for writing is enough to create an empty file, and the temporary QFile closes it
        // again at once. The names run from Blatt0.xls to Blatt4.xls.
        for (int i = 0; i < 5; ++i)
            QFile(QStringLiteral("%1/Blatt%2.xls").arg(folder).arg(i)).open(QIODevice::WriteOnly);
        // This drawing is never created; its folder is what the picker needs.
        state.CurrentDocument.filename = folder + "/Z100.dft";
        state.ZusDokuFilter = "*.doc;*.xls;*.ppt;*.mdb;*.txt";
        state.ZusDokuRecordset = std::make_shared<db::Recordset>();
        records::openZusDokuList(*state.ZusDokuRecordset);
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        picker = std::make_unique<frmZusDoKInsert>(state, *workbench);
        picker->load();
    }
    void TearDown() override
    {
        // The picker was built on references to the state and the workbench, so it goes first, the
        // workbench second and the base fixture last.
        picker.reset();
        workbench.reset();
        CreatorStateTest::TearDown();
    }
    void selectAll() { picker->FileCurrent->selectAll(); }

    QString folder;
    std::unique_ptr<FormDozezazAZ> workbench;
    std::unique_ptr<frmZusDoKInsert> picker;
};

TEST_F(ZusDokuPickerTest, ChosenFilesAreEnteredOnceWhenThePickerCloses)
{
    ASSERT_EQ(picker->FileCurrent->fileNames().size(), 5);
    EXPECT_FALSE(picker->CmEnde->isEnabled());
    // The rows count from 0 and the names are listed in order, so row 1 is Blatt1.xls.
    picker->FileCurrent->item(1)->setSelected(true);
    picker->CmAddToList_Click();
    EXPECT_TRUE(picker->bolArrayCheck(folder + "/Blatt1.xls"));
    EXPECT_FALSE(picker->bolArrayCheck(folder + "/BLATT1.XLS"));  // another file
    picker->CmAddToList_Click();  // the same path again: one entry
    EXPECT_EQ(picker->LblAnzZusDoc->text(), "1");
    EXPECT_TRUE(picker->CmEnde->isEnabled());
    picker->close();
    ASSERT_EQ(state.ZusDokuRecordset->recordCount(), 1);
    EXPECT_EQ(state.ZusDokuRecordset->valueAt(0, 4).toString(), folder + "/Blatt1.xls");
}

TEST_F(ZusDokuPickerTest, TheHundredthIsTheLastAndCancelEntersNothing)
{
    // Vorher00.txt to Vorher97.txt fill 98 of the 100 places. Of the five .xls files added next,
    // Blatt0 and Blatt1 become the 99th and 100th, Blatt2 is refused and the adding stops there.
    for (int i = 0; i < 98; ++i)
        QFile(QStringLiteral("%1/Vorher%2.txt").arg(folder).arg(i, 2, 10, QChar('0'))).open(QIODevice::WriteOnly);
    picker->FileCurrent->setPattern("*.txt");
    selectAll();
    picker->CmAddToList_Click();
    picker->FileCurrent->setPattern("*.xls");
    selectAll();
    // The box opens inside the click and waits for its answer, so the answer is queued beforehand.
    ui.queueAnswer(ui::Answer::Ok);
    picker->CmAddToList_Click();
    EXPECT_TRUE(boxShown("Zus. Doku: Fehler", "Es können max. 100 Dokumente ausgewählt werden!"));
    EXPECT_EQ(picker->chosenDocuments().size(), 100);
    EXPECT_EQ(picker->LblAnzZusDoc->text(), "100");
    // Three files were over the limit, yet a single warning is expected.
    EXPECT_TRUE(noFurtherBoxes());

    picker->CmDelete_Click();
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 0);
}

// The picker shows every text whole in a deep folder of long names, with files chosen.
TEST_F(ZusDokuPickerTest, ThePickerShowsItsTextsWholeInADeepFolder)
{
    const QString deep = rootPath("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                  "Antriebseinheit_Hauptgetriebe_Rev_C");
    QDir().mkpath(deep);
    QFile(deep + "/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.xls").open(QIODevice::WriteOnly);
    state.CurrentDocument.filename = deep + "/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.dft";
    // The picker of SetUp stands in the old folder; a new one is loaded after the file name has
    // changed.
    picker = std::make_unique<frmZusDoKInsert>(state, *workbench);
    picker->load();
    picker->show();
    selectAll();
    picker->CmAddToList_Click();
    // No event loop runs here, so the layout changes posted by the new label text are carried out
    // by hand before the texts are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(testing_layout::cutTextReport(*picker), "");
}

}  // namespace
