/*
 * Runs WritePropertiesToFile against document files on disk and an SQLite database, and checks
 * after a run that file and row carry the same value or both kept their old one. The fixture
 * creates a document with its matching row and reads both back independently of the job under
 * test. The first tests let a file commit by itself; the batch tests call beginFile,
 * WritePropertiesToFile and fileDone per file and then commit the batch once. Failures are
 * provoked with locks, a trigger, a throwing save or changes to the file names. The last tests
 * leave a BatchJournal unfinished and let RecoverFileChanges decide what is put back.
 */
#include "quandor/maintenance/StandardPropertyWrites.h"

#include "quandor/maintenance/FileChangeBatch.h"
#include "quandor/maintenance/FileChangeRecovery.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/CadError.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Transaction.h"
#include "quandor/maintenance/MaintenanceFixture.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Page indexes into both PropertyWriteJob::entries and kStandardProperties. A reordering of that
// table must be followed here, or the tests would fill the entry of another property.
constexpr int kTitel = 2;
constexpr int kFirma = 5;
constexpr int kMaterial = 1;

// Document and row start with equal values, so a test can tell which side a write reached. Changes
// to the starting texts also touch the expected old values in the tests.
class StandardPropertyWritesTest : public MaintenanceTest {
protected:
    // A document at name with title "Alt", company "Firma", material "Stahl", and its row.
    QString document(const QString& name, const QString& table = "PartTabelle")
    {
        const QString path = rootPath(name);
        // The document type follows from the extension in name, so the caller picks part or
        // drawing through it and has to pass the table that fits.
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        file.properties().item(QString::fromUtf16(cad::sets::Summary)).item(0).setValue("Alt");
        file.properties().item(QString::fromUtf16(cad::sets::DocumentSummary)).item(10).setValue("Firma");
        if (cad::PropertySet* mechanical = file.properties().find(QString::fromUtf16(cad::sets::MechanicalModeling)))
            mechanical->item(0).setValue("Stahl");
        file.save(path);
        // The table name is put in as text because SQL cannot bind an identifier; the values are
        // bound. The row gets the material even when the document has no set to hold it, which the
        // drawing test relies on.
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Titel, Firma, Material) "
                                          "VALUES (?, 'A', ?, 'Alt', 'Firma', 'Stahl')")
                               .arg(table),
                           {name, path});
        return path;
    }
    QString fileValue(const QString& path, const char16_t* set, int position)
    {
        // A FileProperties object of its own reads what was saved to disk, not what the job's
        // shared object may still hold in memory.
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(set)).item(position).value().toString();
    }
    QString rowValue(const QString& path, const QString& column, const QString& table = "PartTabelle")
    {
        // A row with this filename must exist in table, because the result is dereferenced without
        // a check.
        return connection.firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE filename = ?").arg(column, table), {path})
            ->at(0)
            .toString();
    }
    QByteArray bytes(const QString& path)
    {
        // A file that cannot be opened reads as empty, so a comparison with its earlier content
        // fails as an ordinary expectation.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Writes content as the file at path, the way a sudden end leaves a save.
    void overwrite(const QString& path, const QByteArray& content)
    {
        // Truncate matters when content is shorter than the file: without it the old tail would
        // stay behind the new bytes. A failed ASSERT here leaves this helper, not the calling
        // test.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // The values are given by position, in the order of the struct: table, onlyOldValues, entries,
    // written, target. The lists written out in the tests below depend on the same order. This one
    // sets onlyOldValues, so a test that gives no old value has to switch it off.
    maintenance::PropertyWriteJob job()
    {
        return maintenance::PropertyWriteJob{log, connection, properties, {}, true, {}, 0, fileprops::fileTarget};
    }

    // One object serves one file after another, as in a real run, so a failed file must not leave
    // it unusable for the next.
    cad::FileProperties properties;
};

TEST_F(StandardPropertyWritesTest, WritesTheEntriesIntoFileAndRowByTheirRules)
{
    // The count includes Firma, which is written in each case: 2 means title and company, 1 means
    // that the title was left out.
    struct Case {
        const char* name;
        bool onlyOldValues;
        QString oldTitle;
        QString newTitle;
        bool clear;
        QString expectedTitle;
        qint64 written;  // with Firma
    };
    // The file holds "Alt". With old value "Anders" and onlyOldValues set, the title is skipped
    // before anything is changed, so only Firma counts. The clear case still needs a non-empty
    // newValue, since an empty one takes no part; "Neu" gets it in and the empty text is written.
    // At the limit, 50 <= 50 passes, while 51 is refused with a box and the title stays "Alt".
    const Case cases[] = {
        {"replace where the old value is held", true, "Alt", "Neu", false, "Neu", 2},
        {"another old value leaves the title", true, "Anders", "Neu", false, "Alt", 1},
        {"every file", false, "Anders", "Neu", false, "Neu", 2},
        {"clear mark", false, "", "Neu", true, "", 2},
        {"fifty characters", false, "", QString(50, u'x'), false, QString(50, u'x'), 2},
        {"fifty-one characters", false, "", QString(51, u'x'), false, "Alt", 1},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document per case, t1.par, t2.par and so on, keeps the writes of one case out of
        // the next.
        const QString path = document(QStringLiteral("t%1.par").arg(++number));
        maintenance::PropertyWriteJob writing = job();
        writing.onlyOldValues = c.onlyOldValues;
        writing.entries[kTitel] = {c.newTitle, c.oldTitle, c.clear};
        writing.entries[kFirma] = {"Kelvana GmbH", "Firma", false};
        if (c.newTitle.size() > 50)
            ui.expectBox("Anzahl Zeichen von 'Titel'", "Der Text von 'Titel' ist > 50 Zeichen", ui::Answer::Ok);
        // True also where the title was skipped or refused: the result speaks for the file as a
        // whole, and written tells how many properties went in.
        EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, path));
        EXPECT_EQ(writing.written, c.written);
        EXPECT_EQ(fileValue(path, cad::sets::Summary, 0), c.expectedTitle);
        EXPECT_EQ(rowValue(path, "Titel"), c.expectedTitle);
        EXPECT_EQ(fileValue(path, cad::sets::DocumentSummary, 10), "Kelvana GmbH");
        EXPECT_EQ(rowValue(path, "Firma"), "Kelvana GmbH");
    }
}

TEST_F(StandardPropertyWritesTest, MaterialReachesPartsOnlyAndTheDatabaseTableCanBeChosen)
{
    const QString part = document("m.par");
    const QString drawing = document("m.dft", "DraftTabelle");
    maintenance::PropertyWriteJob writing = job();
    // The entries below give no old value. With the comparison on, the empty text would not match
    // "Stahl" and nothing would be written.
    writing.onlyOldValues = false;
    writing.entries[kMaterial] = {"42CrMo4", "", false};
    EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, part));
    // Material is dropped for the drawing, so its entry list is empty. The file still goes through
    // opening, saving and committing and yields true, but adds nothing to written, which stays at
    // the 1 from the part.
    EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, drawing));
    EXPECT_EQ(writing.written, 1);
    EXPECT_EQ(rowValue(part, "Material"), "42CrMo4");
    EXPECT_EQ(rowValue(drawing, "Material", "DraftTabelle"), "Stahl");

    // Database mode: the chosen table, where a part's path finds no row.
    writing.table = "AssembTabelle";
    // An empty newValue takes the material out again, so the next run writes the title alone.
    writing.entries[kMaterial] = {};
    writing.entries[kTitel] = {"Neu", "", false};
    EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, part));
    EXPECT_EQ(fileValue(part, cad::sets::Summary, 0), "Neu");
    // The update went to the chosen table, where no row has this path. That counts as success, so
    // the file has the new title while the row in the part table keeps the old one.
    EXPECT_EQ(rowValue(part, "Titel"), "Alt");
}

TEST_F(StandardPropertyWritesTest, AFailingFileKeepsItsBytesAndRowsAndIsReported)
{
    // Three files fail at different stages: the first when it is opened, the second at its row
    // change, the third when it is saved. The last one shows that the run can go on afterwards.
    const QString locked = document("gesperrt.par"), refused = document("abgelehnt.par"),
                  unsaved = document("ungespeichert.par"), later = document("danach.par");
    // The trigger aborts title updates of this one row. Titel comes before Firma in the write
    // order, so the failure strikes at the first row change, when the title is already set in
    // memory but not saved.
    connection.execute("CREATE TRIGGER refuse BEFORE UPDATE OF Titel ON PartTabelle WHEN OLD.DokuBez = 'abgelehnt.par' "
                       "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
    cad::FileProperties elsewhere;
    // Stays open through the whole loop, so the job cannot open the same file for writing.
    elsewhere.open(locked, false);
    maintenance::PropertyWriteJob writing = job();
    writing.entries[kTitel] = {"Neu", "Alt", false};
    writing.entries[kFirma] = {"Neu", "Firma", false};
    // Hands out the file's own sets but a save that throws. Sets and row have both been changed by
    // then, so the row must be rolled back although every update succeeded.
    const auto throwingSave = [](cad::FileProperties& file) {
        return fileprops::PropertyTarget{file.propertySets(),
                                         [] { throw runtime::Error(57, "Quandor", "Schreibfehler"); }};
    };
    struct Case {
        QString path;
        bool failingSave;
    };
    for (const Case& c : {Case{locked, false}, Case{refused, false}, Case{unsaved, true}}) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray before = bytes(c.path);
        // The lambda and the function have different types, so both are wrapped in std::function
        // to give the conditional operator one common type.
        writing.target = c.failingSave ? std::function(throwingSave) : std::function(fileprops::fileTarget);
        EXPECT_FALSE(maintenance::WritePropertiesToFile(writing, c.path));
        EXPECT_EQ(bytes(c.path), before);
        EXPECT_EQ(rowValue(c.path, "Titel"), "Alt");
        EXPECT_EQ(rowValue(c.path, "Firma"), "Firma");
    }
    // Properties are counted per file and added to the job after the commit. The unsaved file had
    // both of its entries written and still adds nothing.
    EXPECT_EQ(writing.written, 0);
    writing.target = fileprops::fileTarget;
    // The same job and FileProperties object work again after three failures, because writeEntries
    // closes the object when it catches one.
    EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, later));
    EXPECT_EQ(rowValue(later, "Titel"), "Neu");
    EXPECT_EQ(writing.written, 2);
    const QString text = protocol();
    EXPECT_TRUE(text.contains(locked + "\r\n\r\nFehler beim Schreiben der Eigenschaften in die Solid Edge-Datei!"));
    // This text comes from the row change of the refused file. RowChangeReported then keeps
    // writeEntries from reporting the same failure a second time.
    EXPECT_TRUE(text.contains("Fehler beim Überschreiben der Eigenschaft!"));
    EXPECT_TRUE(text.contains(unsaved + "\r\n\r\nFehler beim Schreiben der Eigenschaften"));
    EXPECT_TRUE(errorBoxes.contains("Schreibfehler"));
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(StandardPropertyWritesTest, AFailedCommitPutsTheFileBytesBack)
{
    const QString path = document("c.par");
    const QByteArray before = bytes(path);
    db::ConnectionOptions quick;
    // The commit is meant to fail on a held lock; the short timeout makes it give up after 50 ms
    // instead of holding up the test.
    quick.busyTimeoutMs = 50;
    const db::Connection writer = db::Connection::open(databasePath(), quick);
    const db::Connection reader = db::Connection::open(databasePath());
    db::ReadSnapshot reading(reader);
    reader.firstRow("SELECT COUNT(*) FROM PartTabelle");  // holds the shared lock the commit must wait for
    // The job works on writer, not on the fixture's connection, since the short timeout belongs to
    // that connection. Its row update passes beside the reader and the file is saved; the commit
    // is the step that fails.
    maintenance::PropertyWriteJob writing{log, writer, properties, {}, false, {}, 0, fileprops::fileTarget};
    writing.entries[kTitel] = {"Neu", "", false};
    EXPECT_FALSE(maintenance::WritePropertiesToFile(writing, path));
    EXPECT_EQ(bytes(path), before);
    EXPECT_FALSE(writer.inTransaction());
}

TEST_F(StandardPropertyWritesTest, ABatchCommitsItsFilesTogetherOrPutsEveryFileBack)
{
    const QStringList paths{document("d1.par"), document("d2.par"), document("d3.par")};
    db::ConnectionOptions quick;
    quick.busyTimeoutMs = 50;
    const db::Connection writer = db::Connection::open(databasePath(), quick);
    QStringList undone;
    // The batch lives inside the lambda, so a throwing commit also ends it before the caller looks
    // at files and rows. The callback appends to undone, which outlives the batch.
    const auto writeAll = [&](const QString& title) {
        maintenance::FileChangeBatch batch(log, writer, 100, std::chrono::hours(1),
                                           [&undone](const filejournal::BatchJournal::Recovery& files) {
                                               undone += files.restored;
                                           });
        maintenance::PropertyWriteJob writing{log, writer, properties, {}, false, {}, 0, fileprops::fileTarget};
        writing.entries[kTitel] = {title, "", false};
        writing.batch = &batch;
        for (const QString& path : paths) {
            // The order per file is beginFile, write, fileDone. WritePropertiesToFile yields true
            // before anything is final, since the rows are committed with the batch.
            batch.beginFile(path);
            EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, path));
            batch.fileDone();
        }
        batch.commit();
    };

    writeAll("Erste");
    for (const QString& path : paths) {
        EXPECT_EQ(fileValue(path, cad::sets::Summary, 0), "Erste");
        EXPECT_EQ(rowValue(path, "Titel"), "Erste");
    }

    // Taken after the first batch, so the failed second one must lead back to "Erste" and not to
    // the "Alt" of the new documents.
    QList<QByteArray> before;
    for (const QString& path : paths)
        before.append(bytes(path));
    const db::Connection reader = db::Connection::open(databasePath());
    {
        // The inner block ends the snapshot, and with it the lock, before the checks that follow.
        db::ReadSnapshot reading(reader);
        reader.firstRow("SELECT COUNT(*) FROM PartTabelle");  // the batch's commit must wait for this lock
        EXPECT_ANY_THROW(writeAll("Zweite"));
    }
    // Compares content and order: each file is reported once, in the order written. As undone
    // collects over both calls, this also shows that the successful batch put nothing back.
    EXPECT_EQ(undone, paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(bytes(paths[i]), before[i]);
        EXPECT_EQ(rowValue(paths[i], "Titel"), "Erste");
    }
    EXPECT_FALSE(writer.inTransaction());
}

// A batch's files keep their bytes, locked, until the batch places them right before its
// commit; one whose new bytes someone removed meanwhile fails the batch, which then puts
// every file and row back as it was.
TEST_F(StandardPropertyWritesTest, ABatchPlacesItsFilesBeforeItsCommitOrNoneOfThem)
{
    const QStringList paths{document("h1.par"), document("h2.par"), document("h3.par")};
    QStringList undone;
    maintenance::FileChangeBatch batch(log, connection, 100, std::chrono::hours(1),
                                       [&undone](const filejournal::BatchJournal::Recovery& files) {
                                           undone += files.restored;
                                       });
    maintenance::PropertyWriteJob writing{log, connection, properties, {}, false, {}, 0, fileprops::fileTarget};
    writing.batch = &batch;
    // Leaves the commit to the caller, so that the state between the last fileDone and the commit
    // can be checked. Returns the bytes from before the writes for comparison after a rollback.
    const auto writeAll = [&](const QString& title) {
        writing.entries[kTitel] = {title, "", false};
        QList<QByteArray> before;
        for (const QString& path : paths) {
            before.append(bytes(path));
            batch.beginFile(path);
            EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, path));
            batch.fileDone();
        }
        for (qsizetype i = 0; i < paths.size(); ++i) {
            // The job has reported success, yet the path still shows the former bytes. The new
            // ones wait in a temporary file beside it.
            EXPECT_EQ(bytes(paths[i]), before[i]) << "placed before the batch's commit";
            // The batch keeps its hold on the document after fileDone, so another open through
            // LockedFile fails until the batch is over.
            EXPECT_THROW(cad::LockedFile::open(paths[i], cad::LockedFile::Access::Read, {}), runtime::Error);
        }
        return before;
    };

    writeAll("Erste");
    batch.commit();
    for (const QString& path : paths) {
        EXPECT_EQ(fileValue(path, cad::sets::Summary, 0), "Erste");
        EXPECT_EQ(rowValue(path, "Titel"), "Erste");
    }

    // The same batch object takes a second round after its commit.
    const QList<QByteArray> before = writeAll("Zweite");
    // The names begin with a dot, so QDir::Hidden is needed to list them. One per document is
    // expected.
    const QStringList staged = QDir(root()).entryList({".kv-*.tmp"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(staged.size(), paths.size());
    // Whichever document this file belongs to, the batch must fail as a whole, which is why the
    // checks below treat the three paths alike.
    QFile::remove(rootPath(staged.first()));
    EXPECT_THROW(batch.commit(), runtime::Error);
    EXPECT_EQ(undone, paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(bytes(paths[i]), before[i]);
        EXPECT_EQ(rowValue(paths[i], "Titel"), "Erste");
    }
    // Neither the two remaining new files nor anything else temporary is left after the rollback.
    EXPECT_TRUE(QDir(root()).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(connection.inTransaction());
}

// Another program saves a held document by renaming its new file over the name, the user
// moves the document away, or gives it a second name, while the batch holds it: the
// placement refuses that name, the batch rolls back and every file it placed gets its
// bytes back.
TEST_F(StandardPropertyWritesTest, ABatchRefusesANameReplacedOrMovedWhileItHeldTheFile)
{
    // These are declared before the cases because their lambdas capture them by reference; each
    // pass of the loop refills them. The second document is the one tampered with, so that it has
    // a neighbour on either side.
    QStringList paths;
    QList<QByteArray> before;
    filejournal::BatchJournal::Recovery undone;
    const QString moved = rootPath("verschoben.par");
    const QString second = rootPath("zweitname.par");
    // act runs after the last fileDone and before the commit. check runs once the batch is gone,
    // and also clears away what act left behind.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;  // what became of the second file
    };
    const Case cases[] = {
        {"save by rename",
         [&] {
             // The POSIX rename replaces an existing target in one step, as a saving program does.
             // QFile::rename would refuse a name that exists.
             cad::LockedFile::create(rootPath("fremd.neu"), "fremd", {});
             ASSERT_EQ(::rename(QFile::encodeName(rootPath("fremd.neu")).constData(),
                                QFile::encodeName(paths[1]).constData()),
                       0);
         },
         [&] {
             EXPECT_EQ(bytes(paths[1]), "fremd") << "the other program's save was replaced";
             // The name now leads to another program's content. Putting the former bytes back
             // would destroy that, so the path is reported and left alone.
             EXPECT_EQ(undone.changedSince, QStringList{paths[1]});
         }},
        {"move", [&] { ASSERT_TRUE(QFile::rename(paths[1], moved)); },
         [&] {
             EXPECT_FALSE(QFile::exists(paths[1])) << "the moved document was made anew under its old name";
             EXPECT_EQ(bytes(moved), before[1]);
             // Nothing is found under the old name, so the path counts as unreachable. The
             // document itself keeps its former bytes under the new name.
             EXPECT_EQ(undone.unreachable, QStringList{paths[1]});
             ASSERT_TRUE(QFile::rename(moved, paths[1]));
         }},
        {"hard link",
         [&] {
             // Both names now lead to the same file.
             ASSERT_EQ(::link(QFile::encodeName(paths[1]).constData(), QFile::encodeName(second).constData()), 0);
         },
         [&] {
             EXPECT_EQ(bytes(paths[1]), before[1]);
             EXPECT_EQ(bytes(second), before[1]);
             // The content was not touched by anyone, so the path belongs in neither list although
             // the batch was refused.
             EXPECT_TRUE(undone.changedSince.isEmpty() && undone.unreachable.isEmpty());
             ASSERT_TRUE(QFile::remove(second));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first four letters keep the documents of the cases apart: save1.par, move1.par,
        // hard1.par. A new case needs a different beginning.
        const QString prefix = QString::fromLatin1(c.what).left(4);
        paths = {document(prefix + "1.par"), document(prefix + "2.par"), document(prefix + "3.par")};
        undone = {};
        // before is indexed like paths, so entries from an earlier case would shift the
        // comparison.
        before.clear();
        {
            maintenance::FileChangeBatch batch(log, connection, 100, std::chrono::hours(1),
                                               [&undone](const filejournal::BatchJournal::Recovery& files) {
                                                   undone = files;
                                               });
            maintenance::PropertyWriteJob writing{log, connection, properties, {}, false, {}, 0, fileprops::fileTarget};
            writing.entries[kTitel] = {"Neu", "", false};
            writing.batch = &batch;
            for (const QString& path : paths) {
                before.append(bytes(path));
                batch.beginFile(path);
                EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, path));
                batch.fileDone();
            }
            c.act();
            EXPECT_THROW(batch.commit(), runtime::Error) << "committed over what the name holds now";
        }
        // The second file is left to check, because what its name holds differs from case to case.
        // Its row must be unchanged in all of them.
        for (const qsizetype i : {0, 2}) {
            EXPECT_EQ(bytes(paths[i]), before[i]) << qPrintable(paths[i]);
            EXPECT_EQ(rowValue(paths[i], "Titel"), "Alt");
        }
        EXPECT_EQ(rowValue(paths[1], "Titel"), "Alt");
        // The first file has to be named as restored. For the third one its bytes and row are
        // enough.
        EXPECT_TRUE(undone.restored.contains(paths[0]));
        c.check();
        EXPECT_TRUE(QDir(root()).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(connection.inTransaction());
    }
}

// A document with a second name is refused with a box that names the cause; file and row stay.
TEST_F(StandardPropertyWritesTest, ADocumentWithASecondNameIsRefusedWithItsCause)
{
    const QString path = document("doppelt.par");
    // The second name exists before the run and there is no batch, so here the file's own save has
    // to refuse it.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(rootPath("zweiter.par")).constData()), 0);
    const QByteArray before = bytes(path);
    maintenance::PropertyWriteJob writing = job();
    writing.onlyOldValues = false;
    writing.entries[kTitel] = {"Neu", "", false};
    EXPECT_FALSE(maintenance::WritePropertiesToFile(writing, path));
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(bytes(rootPath("zweiter.par")), before);
    EXPECT_EQ(rowValue(path, "Titel"), "Alt");
    EXPECT_TRUE(errorBoxes.join('\n').contains("weiteren Namen")) << qPrintable(errorBoxes.join('\n'));
}

TEST_F(StandardPropertyWritesTest, AnOverlongValueIsRefusedBeforeTheFilesTransaction)
{
    // Tries a write as another user while a box is open and records whether it went through.
    WriteDuringBoxUi boxes(databasePath());
    boxes.setProgramName(QStringLiteral("Quandor"));
    log.ui = &boxes;
    log.EventMode = 1;
    const QString path = document("lang.par");
    maintenance::PropertyWriteJob writing = job();
    writing.onlyOldValues = false;
    writing.entries[kTitel] = {QString(51, u'T'), "", false};
    writing.entries[kFirma] = {"Neue Firma", "", false};
    boxes.expectBox("Anzahl Zeichen von 'Titel'", "Der Text von 'Titel' ist > 50 Zeichen");
    EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, path));
    // Exactly one box came up, and the other write succeeded during it. It would have been locked
    // out if the box were shown with the file's transaction already holding the write lock.
    EXPECT_EQ(boxes.writes, QList<bool>({true})) << "another user's write was refused while the box showed";
    EXPECT_EQ(rowValue(path, "Titel"), "Alt");
    EXPECT_EQ(rowValue(path, "Firma"), "Neue Firma");
    EXPECT_EQ(fileValue(path, cad::sets::DocumentSummary, 10), "Neue Firma");
}

// A file saved twice in one batch, by its path again or through a link to it, is one file
// of the journal, noted once with its first bytes: the batch's failed commit gives it
// those back and blames nobody.
TEST_F(StandardPropertyWritesTest, AFileSavedTwiceInAFailedBatchGetsItsFirstBytesBack)
{
    // The first round uses the same path twice, the second one the path and then a link to it.
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "by its path");
        const QString path = document(throughLink ? "verwiesen.par" : "zweimal.par");
        QString second = path;
        if (throughLink) {
            second = rootPath("Verweis.par");
            ASSERT_TRUE(QFile::link(path, second));
            // Rows are found by the path given, so the link needs a row of its own for the second
            // write to change.
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Titel, Firma, Material) "
                               "VALUES ('Verweis.par', 'A', ?, 'Alt', 'Firma', 'Stahl')",
                               {second});
        }
        const QByteArray before = bytes(path);
        const db::Connection writer = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
        filejournal::BatchJournal::Recovery undone;
        {
            maintenance::FileChangeBatch batch(log, writer, 100, std::chrono::hours(1),
                                               [&undone](const filejournal::BatchJournal::Recovery& files) {
                                                   undone = files;
                                               });
            maintenance::PropertyWriteJob writing{log, writer, properties, {}, false, {}, 0, fileprops::fileTarget};
            writing.batch = &batch;
            // The second write meets a file that already has new bytes waiting. What counts as its
            // first bytes must still be those from before "Erste".
            for (const auto& [name, title] : {std::pair{path, "Erste"}, std::pair{second, "Zweite"}}) {
                writing.entries[kTitel] = {QString::fromLatin1(title), "", false};
                batch.beginFile(name);
                EXPECT_TRUE(maintenance::WritePropertiesToFile(writing, name));
                batch.fileDone();
            }
            const db::Connection reader = db::Connection::open(databasePath());
            db::ReadSnapshot reading(reader);
            reader.firstRow("SELECT COUNT(*) FROM PartTabelle");  // the batch's commit must wait for this lock
            EXPECT_ANY_THROW(batch.commit());
        }
        EXPECT_EQ(bytes(path), before);
        // Named once and by its own path, even when the second write came through the link.
        EXPECT_EQ(undone.restored, QStringList{path});
        EXPECT_TRUE(undone.changedSince.isEmpty()) << qPrintable(undone.changedSince.join(' '));
        EXPECT_FALSE(protocol().contains("anderweitig")) << qPrintable(protocol());
        EXPECT_EQ(rowValue(second, "Titel"), "Alt");
    }
}

TEST_F(StandardPropertyWritesTest, AJournalLeftBySuddenEndPutsBackOnlyAnUncommittedBatch)
{
    for (const bool committed : {false, true}) {
        const QString path = document(committed ? "fest.par" : "offen.par");
        const QByteArray before = bytes(path);
        {
            // The journal is declared before the transaction, so at the end of the block an
            // uncommitted batch is rolled back first and the journal goes after it, without end.
            filejournal::BatchJournal journal(connection, root());
            db::Transaction batch(connection);
            // Called inside the transaction, so whatever the journal writes through this
            // connection shares the fate of the batch.
            journal.begin();
            journal.record(path, before, "geändert");
            // The same bytes as recorded, so recovery recognises them as the run's own.
            overwrite(path, "geändert");
            if (committed)
                batch.commit();
        }  // the program ends here without ending the journal
        const QStringList restored = maintenance::RecoverFileChanges(log, connection).restored;
        EXPECT_EQ(restored, committed ? QStringList() : QStringList{path});
        // Uncommitted, the file returns to its former bytes to match the rolled-back rows;
        // committed, it must keep the new ones. The journal is cleared away either way.
        EXPECT_EQ(bytes(path) == before, !committed);
        EXPECT_EQ(protocol().contains(path), !committed);
        EXPECT_TRUE(QDir(root() + "/Stapeljournal").isEmpty());
        EXPECT_FALSE(connection.firstRow("SELECT 1 FROM Ini WHERE Feld1 = '!KV_Journal'").has_value());
    }
}

TEST_F(StandardPropertyWritesTest, AnUnreachableFileIsReportedAtEachStartUntilTheUserLetsItGo)
{
    // The test does not create this folder or file, so recovery finds nothing at the path.
    const QString path = rootPath("Freigabe/weg.par");
    {
        filejournal::BatchJournal journal(connection, root());
        db::Transaction batch(connection);
        journal.begin();
        journal.record(path, "alt", "neu");
    }  // the program ends; the share of path is not mounted at the next starts
    // Without boxes the entry is kept and protocolled.
    EXPECT_EQ(maintenance::RecoverFileChanges(log, connection).unreachable, QStringList{path});
    EXPECT_TRUE(protocol().contains("nicht erreichbar:\r\n" + path));
    log.EventMode = 1;
    // No gives the entry up. This call still returns the path as unreachable, but the journal is
    // gone and the next call has nothing to report.
    ui.expectBoxContaining("Zurücksetzen nach Abbruch", path, ui::Answer::No);
    EXPECT_EQ(maintenance::RecoverFileChanges(log, connection).unreachable, QStringList{path});
    EXPECT_TRUE(protocol().contains("verworfen"));
    EXPECT_TRUE(QDir(root() + "/Stapeljournal").isEmpty());
    EXPECT_TRUE(maintenance::RecoverFileChanges(log, connection).unreachable.isEmpty());
}

TEST_F(StandardPropertyWritesTest, AFileIsPutBackOnlyWhileItHoldsWhatTheRunWroteIntoIt)
{
    // After the run began two saves of the file: what the file holds at the next start.
    struct Case {
        // An empty holds leaves the document as it was when the run began.
        const char* name;
        QByteArray holds;
        bool restored;
    };
    // The journal notes two saves, first "erste" and then "zweite". A file holding its former
    // bytes, "erste" or "zweite" is known to the run and goes back to the former bytes, not to the
    // step before. "fremd" matches none of them, so it is kept and reported as changed since.
    for (const Case& c : {Case{"ungespeichert.par", {}, true}, Case{"erste.par", "erste", true},
                          Case{"zweite.par", "zweite", true}, Case{"fremd.par", "fremd", false}}) {
        const QString path = document(QString::fromLatin1(c.name));
        const QByteArray before = bytes(path);
        {
            filejournal::BatchJournal journal(connection, root());
            db::Transaction batch(connection);
            journal.begin();
            journal.record(path, before, "erste");
            // The former bytes of the second save are the new bytes of the first, so the two
            // records form a chain.
            journal.record(path, "erste", "zweite");
            if (!c.holds.isEmpty())
                overwrite(path, c.holds);
        }  // the program ends here without ending the journal
        const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
        EXPECT_EQ(recovery.restored, c.restored ? QStringList{path} : QStringList()) << c.name;
        EXPECT_EQ(recovery.changedSince, c.restored ? QStringList() : QStringList{path}) << c.name;
        EXPECT_EQ(bytes(path), c.restored ? before : c.holds) << c.name;
        EXPECT_TRUE(QDir(root() + "/Stapeljournal").isEmpty()) << c.name;
    }
}

TEST_F(StandardPropertyWritesTest, AJournalStaysPrivateAndHeldWhileItsRunGoesOn)
{
    const QString path = document("laufend.par");
    const QByteArray before = bytes(path);
    // A connection of its own stands for the running program, while the fixture's connection plays
    // a second one that starts meanwhile.
    const db::Connection writer = db::Connection::open(databasePath());
    filejournal::BatchJournal journal(writer, root());
    db::Transaction batch(writer);
    journal.begin();
    journal.record(path, before, "neu");
    // The file now holds what the journal recorded, so a recovery that took this journal would
    // have something to put back.
    overwrite(path, "neu");
    const QString journals = root() + "/Stapeljournal";
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    // No right for group or others may be left on the folder, nor on the folders below it, since
    // the journal records document contents.
    EXPECT_EQ(QFileInfo(journals).permissions() & others, QFile::Permissions());
    for (const QString& name : QDir(journals).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_EQ(QFileInfo(journals + '/' + name).permissions() & others, QFile::Permissions());
    EXPECT_TRUE(maintenance::RecoverFileChanges(log, connection).restored.isEmpty()) << "a running journal was taken";
    EXPECT_EQ(bytes(path), "neu");
    // A regular end removes the journal's own entry, so the folder is empty again.
    journal.end();
    EXPECT_TRUE(QDir(journals).isEmpty());
}

}  // namespace
