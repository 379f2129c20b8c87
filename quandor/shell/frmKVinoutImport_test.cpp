/*
 * Clicks the window's import button handler against real files in a test root and a test database,
 * then compares what is left behind. Each test writes its files, puts their paths into the work
 * list, queues the answers to the expected boxes and starts the import, usually through run(). The
 * outcome is read from the table rows, the protocol text, the counters on the window and the paths
 * still listed. Answers and Esc presses have to be queued before the click, since the handler has
 * finished or paused by the time it returns.
 */
#include "platform/runtime/SystemErrorText.h"
#include "quandor/shell/frmKVinout.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DirListBox.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/CutTexts.h"
#include "testing/core/SmallFileSystem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>

namespace {

class ImportRunTest : public FrmKVinoutRunTest {
protected:

    // A part or drawing file at name in the test root, named after its file; a drawing links nothing.
    QString document(const QString& name)
    {
        // The ending of the path picks the document type, so name must end in a dot and three
        // letters. The folder has to exist before the save; tests with subfolders create it first.
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        const QString fileName = name.section('/', -1);
        // Item 0 of the Project set gets the file name without folder and without its last four
        // characters: "Welle.par" gives "Welle", and so does "Welle.dft".
        file.properties().item(QString::fromUtf16(cad::sets::Project)).item(0).setValue(fileName.left(fileName.size() - 4));
        file.save(path);
        return path;
    }
    void run()
    {
        // One accepted dialog is queued per run, ahead of the click that asks for it. A test that
        // imports twice calls run() twice and so queues it afresh.
        ui.queueModal(int(QDialog::Accepted));
        window->CmEintragDB_Click();
    }
};

TEST_F(ImportRunTest, EmptyListWritesTheSectionTitleOnly)
{
    // Nothing is listed, so the protocol gets its heading but no begin mark, and counters and
    // progress bar stay at zero.
    run();
    EXPECT_TRUE(protocol().contains("Eintragen der Solid Edge-Dateien in Datenbank"));
    EXPECT_FALSE(protocol().contains("Beginn Eintrag in Datenbank"));
    for (int number : {81, 87, 84, 92})
        EXPECT_EQ(window->Label[number]->text(), "0");
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}

TEST_F(ImportRunTest, FilesEnterTheDatabaseAndOtherRowsLeaveSilently)
{
    // Part and drawing share the name "Welle" but go to different tables, so neither displaces the
    // other. The text file between them is of no document type and must vanish from the list
    // without an event.
    const QString part = document("Welle.par"), drawing = document("Welle.dft");
    list({part, rootPath("liste.txt"), drawing});
    run();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rows("PartTabelle"), 1);
    EXPECT_EQ(rows("DraftTabelle"), 1);
    const QString text = protocol();
    const qsizetype begin = text.indexOf("      Beginn Eintrag in Datenbank");
    const qsizetype end = text.indexOf("        Ende Eintrag in Datenbank");
    // indexOf gives -1 for a missing mark. The test stops here in that case, because the slice
    // between the two marks below would then mean nothing.
    ASSERT_GT(begin, 0);
    EXPECT_GT(end, begin);
    EXPECT_EQ(text.mid(begin, end - begin).count("Ereignis"), 0);
    EXPECT_EQ(window->LblEinGelInfo[0]->text(), "1");
    EXPECT_EQ(window->LblEinGelInfo[1]->text(), "1");
    // Two documents were entered out of three listed rows: Label 92 shows the 2, Label 84 the 3
    // with the text file included.
    EXPECT_EQ(window->Label[92]->text(), "2");
    EXPECT_EQ(window->Label[84]->text(), "3");
    EXPECT_EQ(changeTime("PART"), QString("!KV_Ini|PART|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("DRAFT"), QString("!KV_Ini|DRAFT|06.05.2026 07:09:09|-"));
    // Only the types that got a document receive a new change time. No assembly was imported, so
    // ASSEMB keeps its starting value.
    EXPECT_EQ(changeTime("ASSEMB"), QString("!KV_Ini|ASSEMB|01.01.20 00:00:00|-"));
    EXPECT_FALSE(window->CmEintragDB->isEnabled());
}

TEST_F(ImportRunTest, MissingFileIsLoggedOrEndsTheRunOnNo)
{
    // The missing file is listed first, so the row count of 1 proves that the run went on past it
    // to the existing part.
    const QString part = document("Welle.par");
    list({rootPath("fehlt.par"), part});
    run();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(protocol().contains(rootPath("fehlt.par") + "\r\n\r\nDatei ist im Verzeichnis nicht vorhanden!\r\n\r\n" +
                                    QString(59, u'=')));
    EXPECT_EQ(rows("PartTabelle"), 1);

    // With this option the event is asked in a box instead of only being logged. No ends the run
    // at the first file, so both paths stay listed, yet the protocol still gets its end mark and
    // closing line.
    window->OpEreignisB[1]->setChecked(true);
    list({rootPath("fehlt.par"), part});
    ui.expectBoxContaining("Eintrag Zwischentabelle", "Datei ist im Verzeichnis nicht vorhanden!", ui::Answer::No);
    run();
    EXPECT_EQ(listed(), QStringList({rootPath("fehlt.par"), part}));
    EXPECT_TRUE(protocol().endsWith("        Ende Eintrag in Datenbank\r\n" + QString(43, u'#') + "'\r\n\r\n"));
}

// With the local folder full the journal cannot be written: the import stops at its first
// file, enters nothing, and its error box names the full disk.
TEST_F(ImportRunTest, AFullLocalFolderStopsTheImportAndNamesTheFullDisk)
{
    // The limit of 1 << 20 is 1048576 bytes. Where such a small file system cannot be mounted, the
    // test is skipped rather than failed.
    SmallFileSystem local(rootPath("Lokal"), 1 << 20);
    if (!local.mounted())
        GTEST_SKIP() << qPrintable(local.whyNot());
    const QString part = document("Welle.par"), drawing = document("Welle.dft");
    list({part, drawing});
    state.events.PrioDocumentsFolder = local.path();
    // The folder is filled only after the documents are written and the settings point to it, so
    // that the full disk is first met by the import itself.
    local.fill();
    window->OpEreignisB[1]->setChecked(true);
    // Two boxes are expected, one for the preparation and one naming the journal, so two answers
    // are queued. noFurtherBoxes() below fails the test if a third appears.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    run();
    EXPECT_TRUE(boxShown("Aufbereitung für Eintrag in Datenbank", "Fehler bei der Aufbereitung für Eintrag in Datenbank!"));
    ASSERT_TRUE(boxShownContaining("Fehlermeldung", "Journal nicht geschrieben: " + local.path()));
    // The expected wording is taken from the system's own text for ENOSPC, so the check does not
    // depend on the language of the machine.
    EXPECT_TRUE(ui.boxes().last().text.contains(runtime::systemErrorText(ENOSPC)));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(rows("PartTabelle"), 0);
    EXPECT_EQ(rows("DraftTabelle"), 0);
    EXPECT_EQ(listed(), QStringList({part, drawing}));
}

// A file its reader judges damaged (no compound file) is told as damaged in the event's box
// and the protocol, not as open in the CAD system.
TEST_F(ImportRunTest, ADamagedFileIsToldAsDamagedInTheEventsBox)
{
    window->OpEreignisB[1]->setChecked(true);
    // 2048 bytes of 'x' give the file a body but no compound file header, so the reader rejects it
    // for its content and not for being empty.
    writeRootFile("Kaputt.par", QByteArray(2048, 'x'));
    list({rootPath("Kaputt.par")});
    const QString told = "Die Datei konnte nicht geöffnet werden.\r\n\r\n"
                         "Die Datei ist beschädigt: Sie ist keine gültige Verbunddatei (kein Kopf einer Verbunddatei).";
    ui.expectBoxContaining("Ereignis60", told);
    run();
    // The first box is the one that counts: it must not blame Solid Edge for holding the file,
    // since the cause lies in the file itself.
    EXPECT_FALSE(ui.boxes().constFirst().text.contains("in Solid Edge geöffnet"));
    EXPECT_TRUE(protocol().contains(told));
    EXPECT_EQ(rows("PartTabelle"), 0);
}

TEST_F(ImportRunTest, EscEmptiesTheListAndWritesTheChangeTimesSoFar)
{
    list({document("a.par"), document("b.dft")});
    // The answers are taken one per look at the Esc key: the first look finds nothing and a.par is
    // entered, the second finds Esc and b.dft is not.
    ui.queueEscape({false, true});
    run();
    // Esc drops the rest of the list too, so b.dft is gone from it although it never reached the
    // database. A Cancel in an event box, by contrast, keeps the remaining files.
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rows("PartTabelle"), 1);
    EXPECT_EQ(rows("DraftTabelle"), 0);
    EXPECT_TRUE(protocol().contains("        Ende Eintrag in Datenbank"));
    EXPECT_EQ(changeTime("PART"), QString("!KV_Ini|PART|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("DRAFT"), QString("!KV_Ini|DRAFT|01.01.20 00:00:00|-"));
}

TEST_F(ImportRunTest, CancelInAnEventPausesWithTheFileFirstAndTheNextClickCarriesOn)
{
    window->OpEreignisB[1]->setChecked(true);
    // With this option the drawing's links are read. A drawing made by document() has none, which
    // raises the event that the test answers with Cancel.
    window->ChSolidEdgeDraft->setChecked(true);
    const QString part = document("a.par"), drawing = document("b.dft"), second = document("c.par");
    list({part, drawing, second});
    ui.expectBoxContaining("Ereignis70", "Die Links zum Modell konnten nicht gelesen werden!", ui::Answer::Cancel);
    run();
    // The finished part has left the list, while the drawing whose event was cancelled stays at
    // its head. No end mark is written, because the run counts as paused and not as ended.
    EXPECT_EQ(listed(), QStringList({drawing, second}));
    EXPECT_TRUE(state.ImportRunPaused);
    EXPECT_EQ(rows("DraftTabelle"), 0);
    EXPECT_FALSE(protocol().contains("Ende Eintrag in Datenbank"));
    EXPECT_EQ(window->LblEinGelInfo[0]->text(), "1");

    // Without the link check the drawing passes. The counters carry on from the paused run: the
    // parts go from 1 to 2, the total reaches 3.
    window->ChSolidEdgeDraft->setChecked(false);
    run();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rows("DraftTabelle"), 1);
    EXPECT_EQ(window->LblEinGelInfo[0]->text(), "2");
    EXPECT_EQ(window->Label[92]->text(), "3");
    EXPECT_FALSE(state.ImportRunPaused);
}

TEST_F(ImportRunTest, LogOnlyProtocolOfARun)
{
    window->ChSolidEdgeDraft->setChecked(true);
    list({document("Welle.par"), rootPath("fehlt.par"), document("Welle.dft")});
    run();
    QString text = protocol();
    // The test root differs from machine to machine, so it is replaced by a fixed mark before the
    // text is compared or stored.
    text.replace(rootPath(""), "<ROOT>");
    QFile golden(QStringLiteral(QUANDOR_SHELL_TESTDATA "/ImportProtocol.txt"));
    // The file is opened for writing only if the variable is set, so an ordinary run leaves the
    // stored text alone. After writing, the comparison below reads back what was just stored.
    if (qEnvironmentVariableIsSet("KELVANA_WRITE_GOLDEN") && golden.open(QIODevice::WriteOnly))
        golden.write(text.toLatin1());
    golden.close();
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, QString::fromLatin1(golden.readAll()));
}

TEST_F(ImportRunTest, AFailingFileIsLoggedAndTheRunGoesOn)
{
    // Without its table the part cannot be entered. The drawing after it must still arrive, and
    // the protocol must hold both the error and the end mark.
    connection.execute("DROP TABLE PartTabelle");
    list({document("a.par"), document("b.dft")});
    run();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rows("DraftTabelle"), 1);
    const QString text = protocol();
    EXPECT_TRUE(text.contains("Fehler Nr. "));
    EXPECT_TRUE(text.contains("        Ende Eintrag in Datenbank"));
}

TEST_F(ImportRunTest, ARefusedFileLeavesNoneOfItsRowsAndTheFilesAroundItStay)
{
    // The middle file's user property is refused after its document row was written.
    connection.execute("CREATE TRIGGER refuse_blue BEFORE INSERT ON PartTabelleBenutzDef WHEN NEW.Wert = 'blau' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused file stands between two good ones, so the test sees both that earlier rows
    // survive and that later files are still entered.
    QStringList paths;
    for (const char* name : {"rot", "blau", "gruen"}) {
        const QString path = document(QString::fromLatin1(name) + ".par");
        cad::DocumentFile file = cad::DocumentFile::load(path);
        file.properties().item(QString::fromUtf16(cad::sets::Custom)).add("Farbe", QString::fromLatin1(name));
        file.save(path);
        paths.append(path);
    }
    list(paths);
    run();
    EXPECT_TRUE(listed().isEmpty());
    // ABORT in SQLite undoes only the failing statement and leaves the transaction open, so the
    // document row written before it goes away only if the import rolls back itself.
    EXPECT_FALSE(state.DbConnection.inTransaction());
    QStringList stored;  // as another user sees them
    for (const QVariantList& row : connection.allRows("SELECT filename FROM PartTabelle ORDER BY filename"))
        stored.append(row.at(0).toString().section('/', -1));
    EXPECT_EQ(stored, QStringList({"gruen.par", "rot.par"}));
    QStringList values;
    for (const QVariantList& row : connection.allRows("SELECT Wert FROM PartTabelleBenutzDef ORDER BY Wert"))
        values.append(row.at(0).toString());
    EXPECT_EQ(values, QStringList({"gruen", "rot"}));
    EXPECT_EQ(window->LblEinGelInfo[0]->text(), "2");
}

TEST_F(ImportRunTest, CheckListSourcesRefuseToStart)
{
    // The click is called directly instead of through run(), because the refusal comes before any
    // dialog that would need an accepted answer.
    window->OpNoUseDrawing->setChecked(true);
    list({document("a.par")});
    ui.expectBox("Modelle ohne Zeichnung", "Es wurden die Modelle ohne Zeichnung eingelesen!");
    window->CmEintragDB_Click();
    EXPECT_EQ(rows("PartTabelle"), 0);
}

// Two names that differ in letter case are two files: each is listed, gets its own row
// and keeps its own number, also when the other is registered already.
TEST_F(ImportRunTest, NamesDifferingInLetterCaseAreTwoDocuments)
{
    // Both files share one folder, which makes letter case the only difference between their
    // paths. A file system that ignores case would let the second save overwrite the first.
    QDir().mkpath(rootPath("Teile"));
    const auto part = [this](const QString& name, const QString& number) {
        const QString path = rootPath("Teile/" + name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        project.item(0).setValue(number);
        project.item(1).setValue("A");
        file.save(path);
        return path;
    };
    // Reads the number back from the file on disk, to show that the import did not write one
    // document's number into the other.
    const auto numberIn = [](const QString& path) {
        return cad::DocumentFile::load(path).properties().item(QString::fromUtf16(cad::sets::Project)).item(0).value();
    };
    const auto stored = [this] {
        QStringList pairs;
        for (const QVariantList& row : connection.allRows("SELECT DokuBez, filename FROM PartTabelle ORDER BY DokuBez"))
            pairs.append(row.at(0).toString() + " " + row.at(1).toString().section('/', -1));
        return pairs;
    };
    const QString lower = part("welle.par", "W-1");
    list({lower});
    run();
    ASSERT_EQ(stored(), QStringList({"W-1 welle.par"}));

    // The second file appears only after the first is registered. The list is then filled from the
    // folder, so the next run meets one known and one new document.
    const QString upper = part("WELLE.par", "W-2");
    window->DirCurrent->setPath(rootPath("Teile"));
    window->optAllInDirectory->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    window->FillIntermediateTable();
    QStringList both = listed();
    // The order in which a folder is read is not fixed, so the list is sorted. Capitals sort
    // before small letters, which puts WELLE.par first.
    both.sort();
    EXPECT_EQ(both, QStringList({upper, lower}));
    run();
    EXPECT_EQ(stored(), QStringList({"W-1 welle.par", "W-2 WELLE.par"}));
    EXPECT_EQ(numberIn(lower), "W-1");
    EXPECT_EQ(numberIn(upper), "W-2");
}

// The store page after a run over documents of the office's long names in a deep folder
// shows its counters and captions whole.
TEST_F(ImportRunTest, TheStorePageShowsItsTextsWholeAfterARunOverLongNames)
{
    const QString folder =
        QStringLiteral("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/");
    QDir().mkpath(rootPath(folder));
    list({document(folder + QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par")),
          document(folder + QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.dft"))});
    // The window is shown before the run, since the check at the end measures widgets as they are
    // really laid out.
    window->show();
    run();
    ASSERT_EQ(rows("PartTabelle"), 1);
    QCoreApplication::processEvents();  // the page's layout request
    // The measured frame must be the page in front; a page behind another tab need not have its
    // current layout.
    ASSERT_EQ(window->TabMain->currentIndex(), 1);
    EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[1]), "");
}

}  // namespace
