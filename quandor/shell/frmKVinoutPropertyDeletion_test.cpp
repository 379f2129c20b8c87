/*
 * Runs both deletions through the window against real files, database rows and a work list, then
 * checks all three together with the protocol. The fixture's document() creates a file, its row
 * and its work list entry in one step, and the small readers open the file or query the row again
 * afterwards. Expected boxes and Esc answers have to be queued before the click, since the run
 * asks for them while the click is still being handled.
 */
#include "quandor/shell/frmKVinout.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tells whether a widget was shown: a child of a hidden window gets ShowToParent.
class ShowWatch : public QObject {
public:
    bool shown = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The flag stays set once a show event has come. The run hides the label again at its end,
        // so its final state could not tell that it was ever visible.
        shown = shown || event->type() == QEvent::ShowToParent;
        // Returning false lets the event go on to the label, so watching does not change its
        // behaviour.
        return false;
    }
};

class PropertyDeletionRunTest : public FrmKVinoutRunTest {
protected:

    // A document at name with number "N", revision "A", a custom "Hauptwert a", and its row.
    QString document(const QString& name)
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        // Item 0 of the project set is the document number, which number() reads back, and item 1
        // is the revision.
        project.item(0).setValue("N");
        project.item(1).setValue("A");
        file.properties().item(QString::fromUtf16(cad::sets::Custom)).add("Hauptwert a", "5");
        file.save(path);
        // Every ending except ".dft" goes to PartTabelle, so tests may use only part and drawing
        // files here. mainValue() makes the same choice and must stay in step.
        const QString table = name.endsWith(".dft") ? "DraftTabelle" : "PartTabelle";
        connection.execute(
            QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Hauptwert_a) VALUES (?, 'A', ?, '5')").arg(table),
            {name, path});
        // Paths are collected in the order of the work list rows, which lets a test compare
        // listed() with the whole list or with its tail.
        paths.append(path);
        worklist::appendWorkListRow(*state.IntermediateTable, name, path);
        return path;
    }
    QString number(const QString& path)
    {
        // A new object opens the file from disk, so the result is what the run saved and not
        // something held in memory.
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(cad::sets::Project)).item(0).value().toString();
    }
    int customCount(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(cad::sets::Custom)).count();
    }
    QString mainValue(const QString& path)
    {
        const QString table = path.endsWith(".dft") ? "DraftTabelle" : "PartTabelle";
        // The first row is dereferenced without a test, so the path must come from document(),
        // which inserted its row.
        return connection.firstRow(QStringLiteral("SELECT Hauptwert_a FROM %1 WHERE filename = ?").arg(table), {path})
            ->at(0)
            .toString();
    }

    QStringList paths;
};

TEST_F(PropertyDeletionRunTest, MarkedPropertiesGoFromFilesAndRowsAndALockedFileKeepsBoth)
{
    const QString first = document("a.par"), locked = document("b.par"), drawing = document("c.dft");
    // Stays open until the test ends and so holds b.par locked during the whole run.
    cad::FileProperties elsewhere;
    elsewhere.open(locked, false);
    window->ChHauptWert->setChecked(true);
    ShowWatch deleting;
    // The watch has to be installed before the click, because the label is shown and hidden again
    // within it.
    window->Label[93]->installEventFilter(&deleting);
    ASSERT_TRUE(window->Label[93]->isHidden());
    ui.expectBoxContaining("Markierte Eigenschaften u. Merkmale löschen.", "die markierten Eigenschaften");
    window->CmDeleteEigen->click();
    // "Löschen" stands beside the work list's buttons while the run works.
    EXPECT_TRUE(deleting.shown);
    EXPECT_TRUE(window->Label[93]->isHidden());
    EXPECT_EQ(window->Label[93]->text(), "Löschen");
    // The locked file's row has left the work list too: a file that could not be changed still
    // counts as handled, which is why the count below is 3.
    EXPECT_TRUE(listed().isEmpty());
    for (const QString& path : {first, drawing}) {
        // document() adds a single custom property, so a count of 0 means that it is gone. The
        // column in the row then holds "0" rather than an empty text.
        EXPECT_EQ(customCount(path), 0);
        EXPECT_EQ(mainValue(path), "0");
    }
    EXPECT_EQ(mainValue(locked), "5");
    EXPECT_TRUE(protocol().contains(locked + "\r\n\r\nFehler beim Löschen der Eigenschaften!"));
    EXPECT_EQ(window->Label[84]->text(), "3");
    // PART gets its new time although one of its two files was locked, since a.par was changed.
    EXPECT_EQ(changeTime("PART"), QString("!KV_Ini|PART|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("DRAFT"), QString("!KV_Ini|DRAFT|06.05.2026 07:09:09|-"));
}

TEST_F(PropertyDeletionRunTest, NamesAndRevisionsAfterTheConfirmationWithEscStoppingBeforeTheNextRow)
{
    for (int i = 0; i < 5; ++i)
        document(QStringLiteral("t%1.par").arg(i));
    window->ChDelete[0]->setChecked(true);
    // The first click is answered with Cancel, and the list must still hold all five rows for the
    // second click.
    ui.expectBoxContaining("Dokumentname und/oder Revision löschen.", "A C H T U N G !", ui::Answer::Cancel);
    window->CmDeleteDokuRev_Click();
    EXPECT_TRUE(protocol().contains("Antwort war 'Abbrechen'"));
    EXPECT_EQ(listed(), paths);

    // One answer is used per row: t0 and t1 are handled, and the third answer stops the run before
    // t2. The list therefore keeps paths.mid(2), the three rows t2 to t4.
    ui.queueEscape({false, false, true});
    ui.expectBoxContaining("Dokumentname und/oder Revision löschen.", "A C H T U N G !");
    window->CmDeleteDokuRev_Click();
    EXPECT_EQ(listed(), paths.mid(2));
    EXPECT_EQ(number(paths[1]), "");
    EXPECT_EQ(number(paths[2]), "N");
    EXPECT_EQ(mainValue(paths[1]), "5");
    // The run on names and revisions writes no change time, so the old value must still stand.
    EXPECT_EQ(changeTime("PART"), QString("!KV_Ini|PART|01.01.20 00:00:00|-"));
}

TEST_F(PropertyDeletionRunTest, TheProtocolOfBothDeletionRunsMatchesItsGoldenFile)
{
    document("a.par");
    window->ChDelete[1]->setChecked(true);
    ui.expectBoxContaining("Dokumentname und/oder Revision löschen.", "A C H T U N G !");
    window->CmDeleteDokuRev_Click();
    // The first run has already taken a.par off the list, so the second one handles just b.par and
    // the locked c.dft, giving the protocol one success and one failure.
    document("b.par");
    const QString locked = document("c.dft");
    cad::FileProperties elsewhere;
    elsewhere.open(locked, false);
    window->ChHauptWert->setChecked(true);
    ui.expectBoxContaining("Markierte Eigenschaften u. Merkmale löschen.", "die markierten Eigenschaften");
    window->CmDeleteEigen->click();
    QString text = protocol();
    // The root folder depends on where the test runs; a fixed mark in its place keeps the text
    // comparable.
    text.replace(rootPath(""), "<ROOT>");
    QFile golden(QStringLiteral(QUANDOR_SHELL_TESTDATA "/DeletionProtocol.txt"));
    // With the variable set, the file is rewritten from the current protocol first and then
    // compared with it, so such a run records the text instead of testing it.
    if (qEnvironmentVariableIsSet("KELVANA_WRITE_GOLDEN") && golden.open(QIODevice::WriteOnly))
        golden.write(text.toLatin1());
    // Needed after writing, because a QFile that is still open cannot be opened again for reading.
    golden.close();
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, QString::fromLatin1(golden.readAll()));
}

}  // namespace
