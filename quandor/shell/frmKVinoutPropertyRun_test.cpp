/*
 * Drives the property page of frmKVinout through its own widgets and handlers, with real documents
 * in a test folder and rows in a test database. A test creates documents, puts their paths on the
 * work list, fills the page's fields, registers answers for the message boxes and then starts the
 * run. The answers come first because the run is over when the click returns. Afterwards files,
 * rows, work list, protocol and counters are compared with what the run should have left.
 */
#include "platform/runtime/SystemErrorText.h"
#include "quandor/shell/frmKVinout.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/syscalls/FileCalls.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace {

// Indexes into the parallel arrays TxtEigenSE (new value), DataComboEigen (old value),
// ChEigenDelete (deletion mark) and LblEigenMitte (name). The gap before kFirma is left by Thema
// at 3 and Manager at 4; Kategorie follows at 6.
constexpr int kProjekt = 0;
constexpr int kMaterial = 1;
constexpr int kTitel = 2;
constexpr int kFirma = 5;

// Adds documents that exist twice, as a file and as a database row, to the window's fixture, so
// that a test can show that both sides changed or neither did.
class PropertyRunTest : public FrmKVinoutRunTest {
protected:
    void beforeStart() override
    {
        // The one known material. The tests type it in other case, which must be found, and as a
        // pattern, which must not.
        connection.execute("INSERT INTO Material (Material) VALUES ('42CrMo4')");
    }

    // A document at name with title "Alt" and company "Firma" in file and row.
    QString document(const QString& name, const QString& title = "Alt")
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        file.properties().item(QString::fromUtf16(cad::sets::Summary)).item(0).setValue(title);
        file.properties().item(QString::fromUtf16(cad::sets::DocumentSummary)).item(10).setValue("Firma");
        file.save(path);
        // Whatever does not end in .dft goes to the part table; rowValue() decides by the same
        // ending, so the two have to change together.
        const QString table = name.endsWith(".dft") ? "DraftTabelle" : "PartTabelle";
        // Dateiname takes the name as given and filename the full path. Later lookups go by
        // filename, so a name with a folder such as Teile/a.par still finds its row.
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename, Titel, Firma) "
                                          "VALUES (?, 'A', ?, ?, ?, 'Firma')")
                               .arg(table),
                           {name, name, path, title});
        return path;
    }
    void enter(int index, const QString& value, const QString& old = QString())
    {
        window->TxtEigenSE[size_t(index)]->setText(value);
        window->DataComboEigen[size_t(index)]->setCurrentText(old);
    }
    QString title(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(cad::sets::Summary)).item(0).value().toString();
    }
    QString rowValue(const QString& path, const QString& column)
    {
        const QString table = path.endsWith(".dft") ? "DraftTabelle" : "PartTabelle";
        // The row is read without a check, so path must come from document().
        return connection.firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE filename = ?").arg(column, table), {path})
            ->at(0)
            .toString();
    }
    void confirm(ui::Answer answer = ui::Answer::Ok)
    {
        ui.expectBoxContaining("Eigenschaften überschreiben.", "Sind Sie sicher", answer);
    }
};

TEST_F(PropertyRunTest, FileModeWritesTheWorkListsFilesAndAFailingFileKeepsItsBytesAndRow)
{
    const QString first = document("a.par"), locked = document("b.par"), drawing = document("c.dft");
    // Five rows with different outcomes: a.par and c.dft can be written, b.par is held open, and
    // liste.txt and fehlt.par were not created by document().
    list({first, rootPath("liste.txt"), locked, rootPath("fehlt.par"), drawing});
    cad::FileProperties elsewhere;
    // elsewhere stays open until the test ends and so holds b.par during the whole run; the write
    // to it has to fail. The bytes are taken after this open, so that they show the run's effect
    // alone.
    elsewhere.open(locked, false);
    QFile lockedFile(locked);
    ASSERT_TRUE(lockedFile.open(QIODevice::ReadOnly));
    const QByteArray before = lockedFile.readAll();
    lockedFile.close();
    // With this choice a value is replaced whatever it was: the right column is empty here, yet
    // the title Alt becomes Neu.
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    enter(kFirma, "Kelvana");
    enter(kMaterial, "42crmo4");  // in the table regardless of case: no question
    confirm();
    window->CmWriteProperty->click();

    EXPECT_TRUE(listed().isEmpty());
    for (const QString& path : {first, drawing}) {
        EXPECT_EQ(title(path), "Neu");
        EXPECT_EQ(rowValue(path, "Titel"), "Neu");
        EXPECT_EQ(rowValue(path, "Firma"), "Kelvana");
    }
    EXPECT_EQ(rowValue(first, "Material"), "42crmo4");
    EXPECT_EQ(rowValue(drawing, "Material"), "");
    ASSERT_TRUE(lockedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(lockedFile.readAll(), before);
    EXPECT_EQ(rowValue(locked, "Titel"), "Alt");
    EXPECT_TRUE(protocol().contains(locked + "\r\n\r\nFehler beim Schreiben der Eigenschaften in die Solid Edge-Datei!"));
    EXPECT_TRUE(protocol().contains("Antwort war 'OK'"));
    // Label[113] counts the rows worked through, failures included, and Label[112] those still
    // waiting: 5 and 0.
    EXPECT_EQ(window->Label[113]->text(), "5");
    EXPECT_EQ(window->Label[112]->text(), "0");
    // The change time moves for the kinds of document that were written. The list held no
    // assembly, so ASSEMB keeps its value.
    EXPECT_EQ(changeTime("PART"), QString("!KV_Ini|PART|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("DRAFT"), QString("!KV_Ini|DRAFT|06.05.2026 07:09:09|-"));
    EXPECT_EQ(changeTime("ASSEMB"), QString("!KV_Ini|ASSEMB|01.01.20 00:00:00|-"));
    EXPECT_TRUE(window->TxtEigenSE[kTitel]->text().isEmpty());
    EXPECT_TRUE(window->OpReplaceRow[0]->isChecked());
}

// The page says what a tick does: the left column is framed as the new values and the
// deletion marks, the right as the values the database holds, the explanation under the
// rows. A tick needs a value and locks it; the confirmation names what will be deleted in
// how many files before anything is written.
TEST_F(PropertyRunTest, TheDeletionMarkIsFramedAndItsConfirmationNamesTheDeletion)
{
    QWidget* page = window->SSTabLinkContent->widget(2);
    const auto frame = [page](const QString& title) -> QGroupBox* {
        for (QGroupBox* box : page->findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        return nullptr;
    };
    QGroupBox* newValues = frame("Neue Eigenschaften / löschen markierte Eigenschaften");
    QGroupBox* oldValues = frame("In der Datenbank vorhandene Eigenschaften:");
    ASSERT_TRUE(newValues && oldValues);
    // Geometry is relative to the parent widget, so the rectangles can be compared only if field
    // and frame share a parent. The fields are siblings of the frame, not its children.
    const auto inside = [](const QWidget* widget, const QGroupBox* box) {
        return box->geometry().contains(widget->geometry()) && widget->parentWidget() == box->parentWidget();
    };
    // The office's names of the properties, and a long value the database holds.
    const char* const names[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};
    // Real names and one long company are filled in before the measuring, since a text is cut or
    // not depending on its length.
    for (size_t i = 0; i < 7; ++i)
        window->LblEigenMitte[i]->setText(QString::fromUtf8(names[i]));
    window->DataComboEigen[kFirma]->addItem("Kelvana Maschinenbau GmbH");
    // The page has to be visible on its tab before it is measured: Qt lays out hidden pages late,
    // and their geometry would say nothing.
    window->show();
    window->TabMain->setCurrentIndex(2);
    window->SSTabLinkContent->setCurrentIndex(2);
    EXPECT_EQ(testing_layout::cutTextReport(*page), "");
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(inside(window->TxtEigenSE[i], newValues) && inside(window->ChEigenDelete[i], newValues)) << i;
        EXPECT_TRUE(inside(window->DataComboEigen[i], oldValues)) << i;
    }
    const QStringList texts = [page] {
        QStringList shown;
        for (QLabel* label : page->findChildren<QLabel*>())
            shown << label->text();
        return shown;
    }();
    EXPECT_TRUE(texts.contains("Für die in der Zwischentabelle stehenden Solid Edge-Dateien werden die vorhandenen "
                               "Eigenschaften mit den in den Textfeldern eingetragenen Werten überschrieben. "
                               "Gleichzeitig werden die Einträge in der DB korrigiert."));

    QStringList paths;
    for (const char* name : {"a.par", "b.par", "c.par", "d.dft"})
        paths << document(name);
    for (const QString& path : paths)
        connection.execute("UPDATE " + QString(path.endsWith(".dft") ? "DraftTabelle" : "PartTabelle")
                               + " SET Projekt = 'Getriebe GT-200' WHERE filename = ?",
                           {path});
    list(paths);
    ui.expectBox("Eigenschaft löschen", "Es ist keine Eigenschaft zum Löschen ausgewählt!");
    window->ChEigenDelete[kProjekt]->click();
    EXPECT_FALSE(window->ChEigenDelete[kProjekt]->isChecked());

    window->OpReplaceRow[1]->setChecked(true);
    enter(kProjekt, "Getriebe GT-300");
    window->ChEigenDelete[kProjekt]->click();
    EXPECT_TRUE(window->TxtEigenSE[kProjekt]->isReadOnly());
    const QString name = window->LblEigenMitte[kProjekt]->text();
    ASSERT_FALSE(name.isEmpty());
    // The count is that of the list: three parts and one drawing make 4. Cancel must leave list
    // and rows as they are.
    ui.expectBoxContaining("Eigenschaften überschreiben.",
                           "Zum Löschen markiert: " + name + "\r\nDiese Eigenschaft wird nicht überschrieben, sondern "
                               "in den 4 Dateien der Zwischentabelle und in ihren Einträgen in der DB gelöscht.",
                           ui::Answer::Cancel);
    window->CmWriteProperty->click();
    EXPECT_EQ(listed(), paths);
    EXPECT_EQ(rowValue(paths[0], "Projekt"), "Getriebe GT-200");

    confirm();
    window->CmWriteProperty->click();
    // The rows end empty, not with Getriebe GT-300: the mark wins over the value typed beside it.
    for (const QString& path : paths)
        EXPECT_EQ(rowValue(path, "Projekt"), "") << path.toStdString();
    EXPECT_FALSE(window->ChEigenDelete[kProjekt]->isChecked());
    EXPECT_FALSE(window->TxtEigenSE[kProjekt]->isReadOnly());
}

// The first box about a file its reader judges damaged names the damage, not the file being
// open, write-protected or out of reach.
TEST_F(PropertyRunTest, TheFirstBoxAboutADamagedFileNamesTheDamage)
{
    window->OpEreignisB[1]->setChecked(true);
    // Longer than the 512 bytes of a compound file's header but without its signature, so the
    // reader judges the content, not a short file.
    writeRootFile("Kaputt.par", QByteArray(2048, 'x'));
    const QString damaged = rootPath("Kaputt.par");
    list({damaged});
    enter(kTitel, "Neu");
    confirm();
    const QString damage =
        "Die Datei ist beschädigt: Sie ist keine gültige Verbunddatei (kein Kopf einer Verbunddatei).";
    // The first box is compared in full, because a guess at another cause added to it must fail
    // the test. The second only has to contain the damage.
    ui.expectBox("Schreiben Eigenschaften in die Solid Edge-Datei",
                 damaged + "\r\n\r\nFehler beim Schreiben der Eigenschaften in die Solid Edge-Datei!\r\n\r\n" + damage);
    ui.expectBoxContaining("Fehlermeldung", damage);
    window->CmWriteProperty->click();
    EXPECT_TRUE(protocol().contains(damage));
}

TEST_F(PropertyRunTest, CancelAnUnknownMaterialOrAnEmptyListWriteNothing)
{
    const QString part = document("a.par");
    list({part});
    enter(kTitel, "Neu", "Alt");
    confirm(ui::Answer::Cancel);
    window->CmWriteProperty_Click();
    EXPECT_TRUE(protocol().contains("Antwort war 'Abbrechen'"));

    // As an SQL LIKE pattern 42% would match the known 42CrMo4. The question must still come, so
    // the entry has to be compared as plain text.
    enter(kMaterial, "42%");
    confirm();
    ui.expectBoxContaining("Angabe zu Material", "ist in der Tabelle 'Material' nicht vorhanden!", ui::Answer::No);
    window->CmWriteProperty_Click();
    EXPECT_EQ(listed(), QStringList{part});
    EXPECT_EQ(title(part), "Alt");
    EXPECT_EQ(rowValue(part, "Titel"), "Alt");

    enter(kMaterial, "");
    // Removes the only row through the shared recordset. No confirmation is registered afterwards,
    // as the empty list is reported in its place.
    state.IntermediateTable->moveFirst();
    state.IntermediateTable->deleteRow();
    ui.expectBoxContaining("Zwischentabelle ist leer", "Es wurden keine Dateien eingelesen.");
    window->CmWriteProperty_Click();
    EXPECT_EQ(title(part), "Alt");
}

// The counters "Zwischenspeicher:" of the property pages count the work list's files when the
// page is shown and after a run; a run on an empty list says so before it asks anything.
TEST_F(PropertyRunTest, TheCountersCountTheWorkListAndAnEmptyListIsToldFirst)
{
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(document(QStringLiteral("t%1.par").arg(i)));
    list(paths);
    window->show();
    ASSERT_TRUE(testing_focus::activated(*window));
    const auto clickTab = [](QTabWidget& tabs, int index) {
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
    };
    clickTab(*window->TabMain, 2);
    clickTab(*window->SSTabLinkContent, 3);
    EXPECT_EQ(window->Label[114]->text(), "5");
    clickTab(*window->SSTabLinkContent, 2);
    EXPECT_EQ(window->Label[112]->text(), "5");

    // A run stopped by Esc leaves its rest in the list and in the count.
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    // One entry answers one look at the key, taken before a row: false, false, true lets two files
    // through and stops at the third. Of five, three remain in list and counter.
    ui.queueEscape({false, false, true});
    confirm();
    QTest::mouseClick(window->CmWriteProperty, Qt::LeftButton);
    ASSERT_EQ(listed(), paths.mid(2));
    EXPECT_EQ(window->Label[112]->text(), "3");

    state.IntermediateTable = worklist::newWorkList();
    struct Run {
        int page;
        QPushButton* button;
    };
    for (const Run& run : {Run{2, window->CmWriteProperty}, Run{3, window->CmEditBenutzDef},
                           Run{1, window->CmDeleteEigen}, Run{1, window->CmDeleteDokuRev}}) {
        SCOPED_TRACE(run.button->text().toStdString());
        clickTab(*window->SSTabLinkContent, run.page);
        // Input is filled in for all four buttons, so that a missing value cannot be the reason
        // for stopping and the empty list is the one thing left to report.
        enter(kTitel, "Neu");
        window->TxtBenutzDefName->setText("Neu");
        window->ChDelete[0]->setChecked(true);
        window->ChHauptWert->setChecked(true);
        ui.expectBoxContaining("Zwischentabelle ist leer", "Es wurden keine Dateien eingelesen.");
        // A disabled button would swallow the click, and the missing box would point to the wrong
        // cause.
        ASSERT_TRUE(run.button->isEnabled());
        QTest::mouseClick(run.button, Qt::LeftButton);
    }
}

TEST_F(PropertyRunTest, DatabaseModeCollectsEachMatchingDocumentOnceAndOnlyOldValuesChange)
{
    const QString both = document("a.par"), titleOnly = document("b.par");
    const QString other = document("c.par", "Anders");
    // Leaves three cases: a.par matches by title and company, b.par by title alone, c.par by
    // neither. The files themselves keep Firma as company.
    for (const QString& path : {titleOnly, other})
        connection.execute("UPDATE PartTabelle SET Firma = 'Sonst' WHERE filename = ?", {path});
    // A row from earlier work, which the run must ask about before it replaces the list; hence the
    // 1 in the expected box.
    list({rootPath("alt.par")});
    window->OpWorkOnFile[1]->setChecked(true);
    enter(kTitel, "Neu", "Alt");
    enter(kFirma, "Kelvana", "Firma");
    // Comes after enter(), because a mark needs a value in its field. For a marked property the
    // right column decides what is deleted.
    window->ChEigenDelete[kFirma]->click();
    confirm();
    ui.expectBoxContaining("Inhalt der Zwischentabelle löschen", "mit 1 Datensätzen wird gelöscht!", ui::Answer::Yes);
    // a.par is found through both properties but counted once, so the box says 2 and not 3.
    ui.expectBoxContaining("Dokumente der Tabelle Bauteile",
                           "Von der Änderung sind 2 Dokumente betroffen!\r\n\r\nA C H T U N G !  Zum Löschen markiert: "
                               + window->LblEigenMitte[kFirma]->text() + "\r\nDiese Eigenschaft wird nicht überschrieben, "
                               "sondern in den 2 Dokumenten und in ihren Dateien gelöscht (nur wo die Datei den Wert der "
                               "rechten Spalte hat).",
                           ui::Answer::Yes);
    window->CmWriteProperty_Click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rowValue(both, "Titel"), "Neu");
    EXPECT_EQ(rowValue(both, "Firma"), "");
    EXPECT_EQ(rowValue(titleOnly, "Titel"), "Neu");
    EXPECT_EQ(title(titleOnly), "Neu");
    EXPECT_EQ(rowValue(other, "Titel"), "Anders");
    EXPECT_EQ(title(other), "Anders");
}

TEST_F(PropertyRunTest, EscStopsBeforeTheNextRowAndTheRestStays)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths.append(document(QStringLiteral("t%1.par").arg(i)));
    list(paths);
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    // Four looks without Esc and a fifth with it: files 0 to 3 are written, 4 to 9 stay, which
    // gives the 6 below.
    ui.queueEscape({false, false, false, false, true});
    confirm();
    window->CmWriteProperty_Click();
    EXPECT_EQ(listed(), paths.mid(4));
    EXPECT_EQ(title(paths[3]), "Neu");
    EXPECT_EQ(title(paths[4]), "Alt");
    EXPECT_EQ(window->Label[112]->text(), "6") << "the rows the run left";
    EXPECT_TRUE(window->TxtEigenSE[kTitel]->text().isEmpty());
}

// A batch's files reach the disk before they take their names, and their folder after the
// last of them: once for the batch, even where a file listed twice has the files held so
// far placed in the middle of it.
TEST_F(PropertyRunTest, ABatchPlacesItsFilesOnTheDiskBeforeTheirNamesAndFlushesTheirFolderOnce)
{
    ASSERT_TRUE(QDir().mkpath(rootPath("Teile")));
    const QStringList paths{document("Teile/a.par"), document("Teile/b.par"), document("Teile/c.dft")};
    // a.par comes again after c.dft, so its second turn meets a file of the same batch that is
    // still held back.
    list(paths + QStringList{paths[0]});
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    confirm();
    // Starts here, after document() has saved the files, so that the log holds the run's calls and
    // not those of the setup.
    const filecalls::FileCallLog log;
    window->CmWriteProperty_Click();
    for (const QString& path : paths) {
        EXPECT_EQ(title(path), "Neu");
        EXPECT_TRUE(log.flushedBeforeItsName(path));
    }
    // The log knows files by device and inode, so the folder is looked up the same way. Three
    // files in one folder must give one flush of it, not three.
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(paths[0]).absolutePath()).constData(), &folder), 0);
    const std::vector<filecalls::FileCall> calls = log.calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [&folder](const filecalls::FileCall& call) {
                                return call.kind == filecalls::FileCall::Kind::Flush
                                       && call.file == filecalls::FileId{folder.st_dev, folder.st_ino};
                            }),
              1);
}

// A flush that fails for a file of the batch fails the batch: every file of it keeps its
// bytes, no temporary file stays, the rows keep their values, and the failure names the
// system's cause.
TEST_F(PropertyRunTest, AFlushThatFailsBesideADocumentLeavesTheBatchsFilesAndRowsAsTheyWere)
{
    ASSERT_TRUE(QDir().mkpath(rootPath("Freigabe")));
    // Two folders, of which one will fail: a.par itself has no trouble and must still stay
    // unwritten.
    const QStringList paths{document("a.par"), document("Freigabe/b.par")};
    QList<QByteArray> before;
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before.append(file.readAll());
    }
    list(paths);
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    confirm();
    // Set up after the documents are saved, as it lasts until the test ends and would hit those
    // saves too.
    const filecalls::FailingFlushes failing(rootPath("Freigabe"));
    ui.queueAnswer(ui::Answer::Ok);
    window->CmWriteProperty_Click();
    EXPECT_TRUE(boxShownContaining("Eigenschaften überschreiben.", "Sind Sie sicher"));
    EXPECT_TRUE(boxShownContaining("Schreiben der Eigenschaften in Solid Edge-Datei", paths[1]));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_GE(failing.failures(), 1);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QFile file(paths[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before[i]) << qPrintable(paths[i]);
        EXPECT_EQ(rowValue(paths[i], "Titel"), "Alt");
    }
    EXPECT_EQ(QDir(rootPath("Freigabe")).entryList(QDir::Files | QDir::Hidden), QStringList{"b.par"});
    // One cause for the batch, so one mention, although two files were given up.
    EXPECT_EQ(protocol().count(runtime::systemErrorText(EIO)), 1) << qPrintable(protocol());
}

// With the local folder full the journal cannot be written: the run stops at its first
// file with one box that names the full disk, and no file or row changes.
TEST_F(PropertyRunTest, AFullLocalFolderStopsTheRunAtItsFirstFileAndNamesTheFullDiskOnce)
{
    // A file system of 1 MiB (1 << 20 bytes) that can really run full. Where it cannot be mounted
    // the test is skipped, not failed.
    SmallFileSystem local(rootPath("Lokal"), 1 << 20);
    if (!local.mounted())
        GTEST_SKIP() << qPrintable(local.whyNot());
    QStringList paths;
    for (const char* name : {"a.par", "b.par", "c.par"})
        paths.append(document(name));
    list(paths);
    // The documents stay outside the small file system, so their own folder has room; what fails
    // is the journal, which goes to PrioDocumentsFolder.
    state.events.PrioDocumentsFolder = local.path();
    local.fill();
    window->OpEreignisB[1]->setChecked(true);
    window->OpReplaceRow[1]->setChecked(true);
    enter(kTitel, "Neu");
    confirm();
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    window->CmWriteProperty_Click();
    EXPECT_TRUE(boxShownContaining("Eigenschaften überschreiben.", "Sind Sie sicher"));
    EXPECT_TRUE(boxShownContaining("Schreiben der Eigenschaften in Solid Edge-Datei", paths[0]));
    ASSERT_TRUE(boxShownContaining("Fehlermeldung", "Journal nicht geschrieben: " + local.path()));
    EXPECT_TRUE(ui.boxes().last().text.contains(runtime::systemErrorText(ENOSPC)));
    EXPECT_TRUE(noFurtherBoxes());
    // b.par and c.par count too: the run must not go on to them after the first failure.
    for (const QString& path : paths) {
        EXPECT_EQ(title(path), "Alt");
        EXPECT_EQ(rowValue(path, "Titel"), "Alt");
    }
}

}  // namespace
