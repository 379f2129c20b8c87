/*
 * Checks how the assistant stores, offers and deletes the user's working folders, using real
 * directories below the test root and the Ini table. The tests browse to a folder, press the
 * form's buttons or pick list entries by click, and then compare the stored rows, the state, the
 * path boxes and the status bar. Choosing from the lists needs groups entered before, so those
 * tests begin with enter(). Boxes are announced to ui ahead of the click that opens them.
 */
#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/CreatorStateTest.h"
#include "platform/os/SharedFolders.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/OtherUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FoldersTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        // Type 1 makes slot 1 of WorkingFolder the one that is changed and checked throughout.
        state.AssistantDocType = 1;
        projects = rootPath(QStringLiteral("Kunde/Projekte"));
        // The nested B/tief is there to show that only B is entered and nothing below it.
        for (const char* sub : {"A", "B/tief", "C"})
            QDir().mkpath(projects + u'/' + QString::fromLatin1(sub));
        // Starts at the root, which no test enters, so an unwanted change of the working folder is
        // noticed.
        state.WorkingFolder[1] = root();
        assistant = std::make_unique<FormAssistentSE>(state);
        assistant->load();
    }
    void TearDown() override
    {
        // The form uses the fixture's state and must be gone before the base class tears down.
        assistant.reset();
        CreatorStateTest::TearDown();
    }
    // Enters the folder with this answer to the question; a duplicate expects its warning.
    void enter(const QString& folder, ui::Answer answer, bool duplicate = false)
    {
        assistant->DirCurrent->setPath(folder);
        // The question is expected for a duplicate too, because enterFolder asks before it looks
        // into the table.
        ui.expectBoxContaining(QStringLiteral("Auswahl Arbeitsverzeichnis?"), folder, answer);
        if (duplicate)
            ui.expectBox(QStringLiteral("Brenvik"), QStringLiteral("Verzeichnis ist bereits eingetragen!"));
        assistant->CmPutVerz_Click();
    }
    // Gives the rows as name|entry|path in the order they were written. The test root is cut out
    // of the path, so "<root>/Kunde/Projekte/A" reads "/Kunde/Projekte/A".
    QStringList rows()
    {
        QStringList result;
        for (const QVariantList& row : connection.allRows("SELECT Feld3, Feld4, Feld5 FROM Ini WHERE Feld2 = 'Verzeichnisse' ORDER BY rowid"))
            result << row.at(0).toString() + u'|' + row.at(1).toString() + u'|' + row.at(2).toString().remove(root());
        return result;
    }
    // The entry picked from the open list, on the assistant's tab that holds it.
    void pick(QComboBox* list, const QString& entry)
    {
        QTabWidget* tabs = assistant->SSTabAssistent;
        // The list has to be visible to be clicked, so the tab whose page contains it is brought
        // to the front first.
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->widget(tab)->isAncestorOf(list))
                tabs->setCurrentIndex(tab);
        // A failed ASSERT leaves only this helper, not the calling test; the caller's next check
        // still runs.
        ASSERT_TRUE(testing_combo::shown(*list)) << entry.toStdString();
        ASSERT_TRUE(testing_combo::pickByClick(*list, entry)) << entry.toStdString();
    }
    void chooseMain(const QString& path) { pick(assistant->CbHauptVerz, path); }
    void chooseSub(const QString& entry) { pick(assistant->CbUnterVerz, entry); }
    // True only if every path box, the state and the status panel agree on the folder, so a path
    // that reached just some of them fails.
    bool applied(const QString& folder) const
    {
        for (QLineEdit* box : assistant->TxtWorkingFolderAssi)
            if (box->text() != folder)
                return false;
        return state.WorkingFolder[1] == folder && assistant->StatusBarAssistent->panelText(4) == folder;
    }

    QString projects;
    std::unique_ptr<FormAssistentSE> assistant;
};

TEST_F(FoldersTest, EnteringAFolderWritesItsRowAndItsImmediateSubFolders)
{
    enter(projects, ui::Answer::Yes);
    EXPECT_TRUE(applied(projects));
    EXPECT_EQ(rows(), QStringList({"Projekte|....|/Kunde/Projekte", "Projekte|A|/Kunde/Projekte/A",
                                   "Projekte|B|/Kunde/Projekte/B", "Projekte|C|/Kunde/Projekte/C"}));
    EXPECT_EQ(assistant->LblAnzHauptVerz->text(), "1");

    // Entered again, or entered as a main folder while it stands as a sub folder.
    enter(projects, ui::Answer::No, true);
    // Yes on a duplicate: the working folder moves to A although no row is written, because the
    // answer is applied before the duplicate is found.
    enter(projects + "/A", ui::Answer::Yes, true);
    EXPECT_TRUE(applied(projects + "/A"));
    EXPECT_EQ(rows().size(), 4);

    // A second folder of the same name, without its sub folders, is a group of its own.
    const QString other = rootPath(QStringLiteral("Alt/Projekte"));
    QDir().mkpath(other + "/X");
    assistant->ChUnterVerz->setChecked(false);
    enter(other, ui::Answer::No);
    // The answer No leaves the working folder on A while the row is written all the same.
    EXPECT_TRUE(applied(projects + "/A"));
    EXPECT_EQ(rows().last(), "Projekte|....|/Alt/Projekte");
    EXPECT_EQ(assistant->LblAnzHauptVerz->text(), "2");

    assistant->DirCurrent->setPath(QStringLiteral("/"));
    ui.expectBox(QStringLiteral("Brenvik"), QStringLiteral("Hauptverzeichnis ist ein Laufwerk!"));
    assistant->CmPutVerz_Click();
    // Four rows of the first group and one main row of the second; neither X nor the refused root
    // has been added.
    EXPECT_EQ(rows().size(), 5);
}

// An ordinary user enters with its sub folders a folder only its owner may read: the
// entry fails with the page's warning and error box, and no row is written.
TEST_F(FoldersTest, AFolderWhoseSubFoldersThisUserMayNotListIsNotEntered)
{
    // Only root can act for another user here, so the test is skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder needs another owner";
    // The folders above stay open to everyone, so that the failure can come only from Projekte
    // itself with its mode 0700.
    for (const QString& folder : {root(), rootPath("Kunde")})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(projects).constData(), 0700), 0);
    assistant->DirCurrent->setPath(projects);
    ui.expectBoxContaining(QStringLiteral("Auswahl Arbeitsverzeichnis?"), projects, ui::Answer::No);
    // Two more boxes follow the question, the warning and the error text, and each needs an
    // answer.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    {
        // The other user's rights last for this block only; the checks after it run with the
        // test's own rights again.
        const FilesAsOtherUser otherUser;
        ASSERT_TRUE(otherUser.acting());
        assistant->CmPutVerz_Click();
    }
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Auswahl Arbeitsverzeichnis?"), projects));
    EXPECT_TRUE(boxShown(QStringLiteral("Brenvik"), QStringLiteral("Fehler beim Eintragen Verzeichnisse in Liste!")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Zugriff verweigert: ") + projects));
    EXPECT_TRUE(rows().isEmpty()) << qPrintable(rows().join(' '));
}

TEST_F(FoldersTest, ChoosingMainAndSubFolders)
{
    // The apostrophe would end a quoted SQL text early, so this folder shows that paths reach the
    // queries as bound values.
    const QString quoted = rootPath(QStringLiteral("O'Neil"));
    QDir().mkpath(quoted + "/Teile");
    writeRootFile(QStringLiteral("O'Neil/Notiz.txt"), "n");  // an empty folder could be a share's mount point
    enter(projects, ui::Answer::No);
    enter(quoted, ui::Answer::No);
    EXPECT_EQ(state.WorkingFolder[1], root());

    chooseMain(projects);
    EXPECT_TRUE(applied(projects));
    // Four entries: "...." for the main folder itself, then A, B and C.
    EXPECT_EQ(assistant->LblAnzUnterVerz->text(), "4");
    EXPECT_EQ(assistant->CbUnterVerz->itemText(0), "....");
    chooseSub("B");
    EXPECT_TRUE(applied(projects + "/B"));
    chooseSub("....");
    EXPECT_TRUE(applied(projects));

    chooseMain(quoted);
    chooseSub("Teile");
    EXPECT_TRUE(applied(quoted + "/Teile"));

    // Browsing only looks.
    assistant->DirCurrent->setPath(projects + "/C");
    assistant->TbUpSpeicherNeu_ButtonClick();
    // One step up from Projekte/C. The lists move, but the working folder stays on Teile, as the
    // next line checks.
    EXPECT_EQ(assistant->DirCurrent->path(), projects);
    EXPECT_TRUE(applied(quoted + "/Teile"));

    // A folder removed since it was entered is applied with the advice to clear the table.
    os::removeUnder(quoted + "/Teile", root());
    ui.expectBoxContaining(QStringLiteral("Brenvik"), QStringLiteral("Verzeichnis ist nicht vorhanden!"));
    chooseSub("Teile");
    // The folder is gone, yet the choice is kept: the path is stored before the folder is tested.
    EXPECT_EQ(state.WorkingFolder[1], quoted + "/Teile");
    // One that cannot be read now (a link to itself) may come back: no advice to clear.
    ASSERT_TRUE(QFile::link(quoted + "/Teile", quoted + "/Teile"));
    ui.expectBox(QStringLiteral("Brenvik"), QStringLiteral("Verzeichnis kann nicht gelesen werden!\r\n\r\n") + quoted + "/Teile");
    chooseSub("Teile");
    EXPECT_EQ(state.WorkingFolder[1], quoted + "/Teile");
}

TEST_F(FoldersTest, DeletingOneGroupOrTheWholeTable)
{
    // The same last name as Kunde/Projekte, so a deletion by name would take both groups.
    const QString other = rootPath(QStringLiteral("Alt/Projekte"));
    const QString quoted = rootPath(QStringLiteral("O'Neil"));
    for (const QString& folder : {other, quoted})
        QDir().mkpath(folder);
    for (const QString& folder : {projects, other, quoted})
        enter(folder, ui::Answer::No);

    for (const QString& folder : {projects, quoted}) {
        assistant->DirCurrent->setPath(folder);
        ui.expectBoxContaining(QStringLiteral("Hauptverzeichnisse ") + FormAssistentSE::DirListName(folder) + " löschen?",
                               QStringLiteral("(mit den Unterverzeichnissen) löschen möchten?"), ui::Answer::Yes);
        assistant->CmDeleteVerz_Click();
    }
    // Projekte below Kunde went with its three sub rows, O'Neil with its main row; the namesake
    // below Alt is still there.
    EXPECT_EQ(rows(), QStringList({"Projekte|....|/Alt/Projekte"}));

    assistant->DirCurrent->setPath(projects);
    // The group is already deleted, so the question still comes but no row matches, and the second
    // box says so.
    ui.expectBoxContaining(QStringLiteral("Hauptverzeichnisse Projekte löschen?"), QString(), ui::Answer::Yes);
    ui.expectBoxContaining(QStringLiteral("Verzeichnis kann nicht gelöscht werden"), QStringLiteral("Projekte"));
    assistant->CmDeleteVerz_Click();
    EXPECT_EQ(rows().size(), 1);

    // click() toggles the box as a user would, and the next press of the delete button clears the
    // whole table.
    assistant->ChDeleteVerz->click();
    ui.expectBoxContaining(QStringLiteral("ALLE Hauptverzeichnisse löschen?"), QString(), ui::Answer::Yes);
    assistant->CmDeleteVerz_Click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(assistant->CbHauptVerz->count(), 0);
    EXPECT_EQ(assistant->LblAnzHauptVerz->text(), "");
}

}  // namespace
