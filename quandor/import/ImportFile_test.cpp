/*
 * Imports generated CAD documents into a test database and compares the rows, the protocol, the
 * type counters and the files themselves with what is expected. Most tests go through the
 * fixture's import, which uses a batch of one file; the tests of failed commits and repeated
 * writes build their own ImportBatch, connections and ui. The log, record, flags and counters
 * belong to the fixture and carry over from one import to the next within a test, so events and
 * entered are running totals. Tests that need a box set EventMode to 1 and script its answer,
 * while the others read the events from the protocol.
 */
#include "quandor/import/ImportFile.h"

#include "common/records/DocumentRecord.h"
#include "common/records/PathParts.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/RevisionManager.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportBatch.h"
#include "quandor/import/ReportEvent.h"
#include "testing/cadfiles/SectorSizes.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <QDir>
#include <QFile>

namespace {

class ImportFileTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The clock is set globally, so TearDown has to reset it or the fixed time would reach
        // later tests.
        runtime::Clock::set(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
        ui.setProgramName(QStringLiteral("Quandor"));
        log.ui = &ui;
        // In this mode the tests script no boxes; events are looked up in the protocol instead.
        log.EventMode = 2;
        log.PrioDocumentsFolder = root();
        // Collects module errors in a list, so that a test can require that there were none, or
        // exactly one.
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errorBoxes.append(error.description()); };
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // open protocol.
        ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Full));
        settings.UserName = "mueller";
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }

    void import(const QString& path)
    {
        log.CurrentFullName = path;
        // The flag belongs to one file and would otherwise still be set from the import before.
        log.EventLoggedForFile = false;
        dbimport::ImportContext context{log,     connection, revisions, uncToDrive, settings,
                                        record,  flags,      entered};
        // Local to the call, so the file is released on return and the test can load, change and
        // save it again.
        cad::FileProperties properties;
        // A limit of one file and no waiting time: the rows are committed when import returns and
        // the queries of the test can see them. No relisting callback is given.
        dbimport::ImportBatch batch(context, 1, std::chrono::milliseconds(0), {});
        batch.importFile(properties, records::FileNameOfPath(path));
        batch.fileDone();
    }
    // A document of its extension's type at name in the test root, carrying number "N-" +
    // its base name and revision "A", linking links.
    QString document(const QString& name, const QStringList& links = {},
                     const std::vector<cad::Occurrence>& occurrences = {})
    {
        const QString path = rootPath(name);
        QDir().mkpath(records::PathOfFile(path));
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        // The number keeps the extension: "Sub/unter.asm" gets "N-unter.asm". Files of the same
        // base name but different types therefore have different numbers.
        project.item(0).setValue(QString("N-" + records::FileNameOfPath(path)));
        project.item(1).setValue("A");
        file.links().modelLinks = links;
        file.links().occurrences = occurrences;
        file.save(path);
        return path;
    }
    qint64 count(const QString& table, const QString& where = "1", const QVariantList& values = {})
    {
        // The table and the condition become part of the SQL text, while values are bound to its
        // question marks. The default condition "1" holds for every row. A COUNT query yields one
        // row even for an empty table, so the result can be dereferenced.
        return connection.firstRow(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values)
            ->at(0)
            .toLongLong();
    }
    QStringList column(const QString& sql, const QVariantList& values = {})
    {
        QStringList texts;
        // Takes the first column of each row; callers that care about the order of writing sort by
        // rowid.
        for (const QVariantList& row : connection.allRows(sql, values))
            texts.append(row.at(0).toString());
        return texts;
    }
    QString protocol() const
    {
        QFile file(log.EventProtocolPath);
        // A protocol that cannot be opened reads as empty, so a check for a text in it fails
        // instead of crashing.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // The line end is part of the search text, so that looking for event 1 does not also count
    // "Ereignis: 18".
    int events(int number) const { return int(protocol().count(QStringLiteral("Ereignis: %1\r\n").arg(number))); }

    ui::ScriptedUi ui;
    EventLog log;
    dbimport::ImportSettings settings;
    cad::RevisionManager revisions;
    std::function<QString(const QString&)> uncToDrive = [](const QString& path) {
        // "//srv/cad/" has 10 characters, so "//srv/cad/Teile/w.par" becomes
        // "/mnt/cad/Teile/w.par"; other paths come back unchanged.
        return path.startsWith("//srv/cad/") ? "/mnt/cad/" + path.mid(10) : path;
    };
    records::DocumentRecord record;
    dbimport::TypeFlags flags;
    // The braces set the counters to zero. The drawing tests read index 1, the tests with parts
    // index 0.
    worklist::TypeCounts entered{};
    QStringList errorBoxes;
};

// The samples as written, and as another writer makes them in sectors of 4096 bytes (libgsf's
// own writer, a compound file of version 4).
class ImportSampleTest : public ImportFileTest, public ::testing::WithParamInterface<unsigned> {};

INSTANTIATE_TEST_SUITE_P(SectorSizes, ImportSampleTest, ::testing::Values(512u, 4096u));

TEST_P(ImportSampleTest, SampleDocumentsEnterWithTheirRowsAndLinksAndASecondImportAddsNothing)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
    QStringList files = samples.parts + samples.assemblies + samples.drawings;
    files.append(samples.weldment);
    // The samples are already written in sectors of 512 bytes, so this run of the test leaves them
    // untouched.
    if (GetParam() != 512)
        cadfiles::writeInSectorsOf(files, GetParam());
    const QStringList tables = {"PartTabelle",       "AssembTabelle",  "DraftTabelle",
                                "WeldTabelle",       "SheetMTabelle",  "PartTabelleBenutzDef",
                                "VerbindungPartZusDoku", "ZusBauPart", "ZusBauSubAss",
                                "VerbindungDraftPart", "VerbindungWeldAssemb"};
    for (const QString& file : files)
        import(file);
    EXPECT_TRUE(errorBoxes.isEmpty()) << errorBoxes.join("\n").toStdString();
    // Parts and sheet metal files go to two tables, so the number of part samples is compared with
    // the sum.
    EXPECT_EQ(count("PartTabelle") + count("SheetMTabelle"), samples.parts.size());
    EXPECT_EQ(count("AssembTabelle"), samples.assemblies.size());
    EXPECT_EQ(count("DraftTabelle"), samples.drawings.size());
    EXPECT_EQ(count("WeldTabelle"), 1);
    EXPECT_GT(count("PartTabelleBenutzDef"), 0);
    EXPECT_EQ(count("PartTabelle", "filename = ? AND DokuBez <> '' AND Titel <> ''", {samples.partWithPreview}), 1);
    EXPECT_GT(count("VerbindungPartZusDoku"), 0);
    // A weldment used in an assembly is stored among its parts, not among its subassemblies.
    EXPECT_EQ(count("ZusBauPart", "Assembfilename = ? AND Part = ?", {samples.topAssembly, samples.weldment}), 1);
    EXPECT_EQ(count("ZusBauSubAss", "Assembfilename = ?", {samples.topAssembly}), 1);
    // An assembly may name a drawing too, but no drawing may end up as a part row.
    EXPECT_EQ(count("ZusBauPart", "Part LIKE '%.dft'"), 0);
    EXPECT_EQ(count("VerbindungWeldAssemb", "filenameWeld = ?", {samples.weldment}), 1);
    const QString gearDrawing = rootPath("Muster/Getriebe.dft");
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart WHERE filenameDraft = ? ORDER BY rowid",
                     {gearDrawing}),
              QStringList({samples.topAssembly, rootPath("Muster/Gehaeuse.par")}));
    // Compared before the second pass, because the counters are not reset between imports.
    EXPECT_EQ(entered[0] + entered[1] + entered[2] + entered[3] + entered[4], files.size());

    // The second pass must leave the row count of each listed table as it was, which covers link
    // and user-property rows as well as the documents.
    std::vector<qint64> before;
    for (const QString& table : tables)
        before.push_back(count(table));
    for (const QString& file : files)
        import(file);
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(count(tables[i]), before[size_t(i)]) << tables[i].toStdString();
}

TEST_F(ImportFileTest, DrawingLinksAreItsModelLinksInOrder)
{
    const QString a = document("a.par"), b = document("b.dft"), c = document("c.asm");
    // b.dft is a drawing and no model, so of the three links a and c are expected, in that order.
    const QString drawing = document("z.dft", {a, b, c});
    import(drawing);
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart ORDER BY rowid"), QStringList({a, c}));
    EXPECT_EQ(column("SELECT DateinameAssembPart FROM VerbindungDraftPart ORDER BY rowid"),
              QStringList({"a.par", "c.asm"}));
    cad::DocumentFile relinked = cad::DocumentFile::load(drawing);
    // The second import has to replace the rows of the first: with c as the only link left, the
    // row for a must be gone, and the drawing must still have a single document row.
    relinked.links().modelLinks = {c};
    relinked.save(drawing);
    import(drawing);
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart"), QStringList({c}));
    EXPECT_EQ(count("DraftTabelle"), 1);

    const QString onlyDrawings = document("y.dft", {b});
    import(onlyDrawings);
    // ChSolidEdgeDraft is off here and the event still comes, because the drawing has links but
    // none to a model. A drawing with no links at all raises it only with the option on, as the
    // next test shows.
    EXPECT_EQ(events(70), 1);
    EXPECT_EQ(count("DraftTabelle", "filename = ?", {onlyDrawings}), 1);
    EXPECT_EQ(count("VerbindungDraftPart", "filenameDraft = ?", {onlyDrawings}), 0);
}

TEST_F(ImportFileTest, DrawingWithoutLinksIsEnteredWithOrWithoutItsEvent)
{
    // The protocol is not cleared between the rounds, so the round without the event has to come
    // first for its count of 0 to hold.
    for (const bool eventOn : {false, true}) {
        settings.ChSolidEdgeDraft = eventOn;
        const QString drawing = document(eventOn ? "ein.dft" : "aus.dft");
        import(drawing);
        EXPECT_EQ(events(70), eventOn ? 1 : 0);
        EXPECT_EQ(count("DraftTabelle", "filename = ?", {drawing}), 1);
    }
    EXPECT_EQ(count("VerbindungDraftPart"), 0);
}

TEST_F(ImportFileTest, NetworkLinkIsStoredByItsLocalPath)
{
    const QString drawing = document("u.dft", {"//srv/cad/Teile/w.par"});
    import(drawing);
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart"), QStringList({"/mnt/cad/Teile/w.par"}));
}

// The duplicate check drops a link that names the same path (here once as a network
// path); another letter case is another file.
TEST_F(ImportFileTest, PartLinkedTwiceAndInAnotherLetterCaseWithAndWithoutTheDuplicateCheck)
{
    // With the check, the third path becomes "/mnt/cad/Teil.par" and falls away as a repeat of the
    // first, while "TEIL.par" stays: 2 rows. Without it all 3 are written. None of the linked
    // files is created, so the links are stored without their targets.
    const std::vector<cad::Occurrence> occurrences = {{"/mnt/cad/Teil.par"}, {"/mnt/cad/TEIL.par"},
                                                      {"//srv/cad/Teil.par"}};
    for (const bool check : {false, true}) {
        settings.CheckDuplicateLinks = check;
        const QString assembly = document(check ? "mit.asm" : "ohne.asm", {}, occurrences);
        import(assembly);
        EXPECT_EQ(count("ZusBauPart", "Assembfilename = ?", {assembly}), check ? 2 : 3);
    }
}

TEST_F(ImportFileTest, AssemblyWithoutLinksIsRefusedAndARecursiveOneIsEntered)
{
    const QString empty = document("leer.asm");
    import(empty);
    EXPECT_EQ(events(81), 1);
    EXPECT_EQ(count("AssembTabelle"), 0);

    // The subassembly names haupt.asm before that file is written; an occurrence is just a path,
    // so the circle can be built in this order.
    const QString sub = document("Sub/unter.asm", {}, {{rootPath("haupt.asm")}});
    const QString top = document("haupt.asm", {}, {{sub, 1, true, true}});
    import(top);
    EXPECT_EQ(events(71), 1);
    EXPECT_EQ(count("AssembTabelle", "filename = ?", {top}), 1);
    EXPECT_EQ(column("SELECT Subassembly FROM ZusBauSubAss"), QStringList({sub}));

    // An assembly that names itself, by its path or through a linked folder, is read for the
    // recursion while the import holds it.
    ASSERT_TRUE(QFile::link(QStringLiteral("Sub"), rootPath("Kurz")));
    // Kurz is a link to the folder Sub, so "Kurz/eigen.asm" and "Sub/eigen.asm" are one file under
    // two paths. Comparing the texts of the paths would miss that recursion.
    const struct {
        const char* name;
        const char* named;  // how its occurrence names it
    } selves[] = {{"selbst.asm", "selbst.asm"}, {"Sub/eigen.asm", "Kurz/eigen.asm"}};
    // Starts at 1 for the event haupt.asm raised above; each pass must add exactly one.
    int recursions = 1;
    for (const auto& self : selves) {
        SCOPED_TRACE(self.name);
        const QString itself = rootPath(QString::fromLatin1(self.name));
        document(QString::fromLatin1(self.name), {}, {{rootPath(QString::fromLatin1(self.named)), 1, true, true}});
        import(itself);
        EXPECT_EQ(events(71), ++recursions);
        EXPECT_EQ(count("AssembTabelle", "filename = ?", {itself}), 1);
    }
}

TEST_F(ImportFileTest, OverlongLinkIsEvent18AndTheOthersAreWritten)
{
    // 5 + 247 + 4 = 256 characters, one more than a link path may have.
    const QString longPath = "/cad/" + QString(247, u'x') + ".par";
    ASSERT_EQ(longPath.size(), 256);
    const QString drawing = document("lang.dft", {longPath, "/cad/kurz.par"});
    import(drawing);
    EXPECT_EQ(events(18), 1);
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart"), QStringList({"/cad/kurz.par"}));
}

TEST_F(ImportFileTest, RefusedDrawingGetsNoLinkRows)
{
    const QString drawing = document("r.dft", {"/cad/m.par"});
    cad::DocumentFile file = cad::DocumentFile::load(drawing);
    // 101 characters, one over the limit for the number. The links are collected before this check
    // refuses the file, so the test shows that collected links are not written without their
    // document.
    file.properties().item(QString::fromUtf16(cad::sets::Project)).item(0).setValue(QString(101, u'N'));
    file.save(drawing);
    import(drawing);
    EXPECT_EQ(events(1), 1);
    EXPECT_EQ(count("DraftTabelle"), 0);
    EXPECT_EQ(count("VerbindungDraftPart"), 0);
}

TEST_F(ImportFileTest, LockedFileIsEvent60WithAnUnknownName)
{
    const QString part = document("gesperrt.par");
    // Holds the file open for writing until the test ends, so neither the write attempt nor the
    // read attempt of the import gets it.
    cad::FileProperties elsewhere;
    elsewhere.open(part, false);
    import(part);
    EXPECT_EQ(events(60), 1);
    EXPECT_TRUE(protocol().contains("Ereignis: 60\r\nDie Datei konnte nicht ge"));
    EXPECT_TRUE(protocol().contains("\r\nunbekannt\r\n"));
    EXPECT_EQ(count("PartTabelle"), 0);
}

TEST_F(ImportFileTest, DrawingForTheFirstSpecialTableLeavesSilently)
{
    settings.naming.saveTable = dbimport::SaveTable::Special1;
    const QString drawing = document("s.dft");
    // The protocol already has its head, so its size is compared before and after instead of being
    // checked for emptiness.
    const qsizetype before = protocol().size();
    import(drawing);
    EXPECT_EQ(protocol().size(), before);
    EXPECT_EQ(count("STbl1Tabelle"), 0);
}

TEST_F(ImportFileTest, CancelInAnEventRollsTheFileBackAndLeavesItUnchanged)
{
    log.EventMode = 1;
    const QString longPath = "/cad/" + QString(247, u'x') + ".par";
    const QString drawing = document("abbruch.dft", {longPath});
    cad::DocumentFile file = cad::DocumentFile::load(drawing);
    // Without a revision the file has a value the import may have to settle and write back; the
    // comparison of the bytes at the end shows whether anything reached the file.
    file.properties().item(QString::fromUtf16(cad::sets::Project)).item(1).setValue("");
    file.save(drawing);
    QFile original(drawing);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // Closed before the import so that this handle is not in its way; opening it again later also
    // starts reading at the first byte.
    original.close();
    ui.expectBoxContaining("Ereignis18", "255 Zeichen", ui::Answer::Cancel);
    import(drawing);
    EXPECT_TRUE(log.RunAbortRequested);
    EXPECT_EQ(count("DraftTabelle"), 0);
    EXPECT_EQ(count("VerbindungDraftPart"), 0);
    // The counter must be back as well, or the run would report a drawing that has no row.
    EXPECT_EQ(entered[1], 0);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
}

TEST_F(ImportFileTest, ADrawingOrWeldmentThatNowLinksNoModelLosesItsOldLinkRows)
{
    struct Case {
        const char* name;
        const char* table;
        const char* owner;
    };
    const QString model = document("a.par");
    // The first import writes one link row. After the links are emptied, the second import has
    // nothing to insert but must still clear the old row, for drawings and weldments alike.
    for (const Case& c : {Case{"z.dft", "VerbindungDraftPart", "filenameDraft"},
                          Case{"w.pwd", "VerbindungWeldAssemb", "filenameWeld"}}) {
        const QString path = document(c.name, {model});
        import(path);
        ASSERT_EQ(count(c.table, QStringLiteral("%1 = ?").arg(c.owner), {path}), 1) << c.name;
        cad::DocumentFile file = cad::DocumentFile::load(path);
        file.links().modelLinks = {};
        file.save(path);
        import(path);
        EXPECT_EQ(count(c.table, QStringLiteral("%1 = ?").arg(c.owner), {path}), 0) << c.name;
    }
    EXPECT_TRUE(errorBoxes.isEmpty());
}

TEST_F(ImportFileTest, AFailedLinkWriteRollsTheWholeFileBack)
{
    // The trigger makes the first link insert fail at a moment when the document row is already
    // written in the same transaction, so an empty DraftTabelle proves the rollback of the whole
    // file.
    connection.execute("CREATE TRIGGER refuse_links BEFORE INSERT ON VerbindungDraftPart "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString drawing = document("z.dft", {document("a.par")});
    import(drawing);
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_EQ(count("DraftTabelle"), 0);
    EXPECT_EQ(entered[1], 0);
    EXPECT_TRUE(protocol().contains("Fehler beim Schreiben der Links in der Zeichnung!"));
    EXPECT_EQ(errorBoxes.size(), 1);
    // A transaction left open here would swallow the rows of the next file or block other users.
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(ImportFileTest, EventBoxesShowAfterTheFilesTransactionAndOkEntersTheFileOnce)
{
    // Tries a write of its own while a box shows and notes in writes whether it went through; that
    // works only if the import holds no write lock at that moment.
    WriteDuringBoxUi boxes(databasePath());
    boxes.setProgramName(QStringLiteral("Quandor"));
    log.ui = &boxes;
    log.EventMode = 1;
    settings.ChSolidEdgeDraft = true;
    // Event 70 (no links) and event 18 (a link path over 255 characters) of two drawings.
    const QString empty = document("leer.dft");
    const QString overlong = document("lang.dft", {"/cad/" + QString(247, u'x') + ".par", "/cad/kurz.par"});
    boxes.expectBoxContaining("Ereignis70", "Die Links zum Modell konnten nicht gelesen werden!");
    import(empty);
    boxes.expectBoxContaining("Ereignis18", "255 Zeichen");
    import(overlong);
    EXPECT_EQ(boxes.writes, QList<bool>({true, true})) << "another user's write was refused while a box showed";
    EXPECT_EQ(count("DraftTabelle"), 2);
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart"), QStringList({"/cad/kurz.par"}));
    // Each drawing is written twice, once before its box and once after it, but its event must
    // stand in the protocol once and the counter must reach 2, not 4.
    EXPECT_EQ(events(70), 1);
    EXPECT_EQ(events(18), 1);
    EXPECT_EQ(entered[1], 2);
}

TEST_F(ImportFileTest, AFailedBatchCommitRelistsItsFilesAndTakesBackTheirCounts)
{
    // The short waiting time lets the blocked commit fail after 50 milliseconds instead of holding
    // up the test.
    const db::Connection writer = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
    dbimport::ImportContext context{log, writer, revisions, uncToDrive, settings, record, flags, entered};
    QStringList relisted;
    // With limits of 100 files and one hour the three files stay in one open batch until commit is
    // called below.
    dbimport::ImportBatch batch(context, 100, std::chrono::hours(1),
                                [&relisted](const QString&, const QString& path) { relisted.append(path); });
    // A part without a number gets the name the import settles written into it.
    const QString unnamed = rootPath("ohne.par");
    // Saved without document(), which would have given it a number.
    cad::DocumentFile(cad::DocumentType::Part).save(unnamed);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray unnamedBefore = bytes(unnamed);
    const QStringList paths{document("a.par"), document("b.dft"), unnamed};
    for (const QString& path : paths) {
        log.CurrentFullName = path;
        // Goes out of scope after each file, so the batch has to restore the file's content later
        // without this object.
        cad::FileProperties properties;
        EXPECT_EQ(batch.importFile(properties, records::FileNameOfPath(path)), dbimport::FileOutcome::Entered);
        batch.fileDone();
    }
    EXPECT_EQ(entered[0] + entered[1], 3);
    // Confirms that the import really changed the file; otherwise the comparison after the failed
    // commit would prove nothing.
    ASSERT_NE(bytes(unnamed), unnamedBefore) << "no name was written into the file";
    const db::Connection reader = db::Connection::open(databasePath());
    db::ReadSnapshot reading(reader);
    // The result does not matter: SQLite takes a read lock at the first read, not when a deferred
    // transaction begins.
    reader.firstRow("SELECT COUNT(*) FROM PartTabelle");  // the batch's commit must wait for this lock
    EXPECT_ANY_THROW(batch.commit());
    // All three files have to come back in the order they were entered, including those whose own
    // import had succeeded.
    EXPECT_EQ(relisted, paths);
    EXPECT_EQ(entered[0] + entered[1], 0);
    EXPECT_EQ(bytes(unnamed), unnamedBefore) << "the file kept a name whose rows were lost";
    EXPECT_FALSE(writer.inTransaction());
}

// A scripted ui beside which another workstation acts each time a box has been answered;
// act gets the number of boxes shown so far.
class ActAfterBoxUi : public ui::ScriptedUi {
public:
    // The failure handler turns a problem with the script, such as a box nobody expected, into a
    // failure of the test.
    explicit ActAfterBoxUi(std::function<void(qsizetype shown)> act) : act_(std::move(act))
    {
        setProgramName(QStringLiteral("Quandor"));
        setFailureHandler([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
    }
    ui::Answer message(const ui::Box& box) override
    {
        // The base class handles the box first, so that boxes() already counts it when act_ runs.
        // The import gets the answer only after act_ has finished, so its next write meets the
        // changed database.
        const ui::Answer answer = ScriptedUi::message(box);
        act_(boxes().size());
        return answer;
    }

private:
    std::function<void(qsizetype)> act_;
};

TEST_F(ImportFileTest, AWriteAgainThatCannotBeginLeavesTheProtocolWritingForWhatFollows)
{
    settings.ChSolidEdgeDraft = true;
    const db::Connection writer = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
    const db::Connection other = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    // While the box shows, another workstation takes the write lock and keeps it.
    ActAfterBoxUi boxes([&other](qsizetype) { other.execute("BEGIN IMMEDIATE"); });
    log.ui = &boxes;
    log.EventMode = 1;
    boxes.expectBoxContaining("Ereignis70", "Die Links zum Modell konnten nicht gelesen werden!");
    log.CurrentFullName = document("leer.dft");
    dbimport::ImportContext context{log, writer, revisions, uncToDrive, settings, record, flags, entered};
    dbimport::ImportBatch batch(context, 1, std::chrono::milliseconds(0), {});
    cad::FileProperties properties;
    // The exception leaves importFile between the box and the second write, where event output may
    // still be held back for the repeat.
    EXPECT_THROW(batch.importFile(properties, "leer.dft"), std::exception);
    // Frees the lock before the entry is written, so that the last check depends on the protocol
    // alone.
    other.execute("ROLLBACK");
    dbimport::writeFailureEntry(log, "Fehler bei der Aufbereitung");
    EXPECT_TRUE(protocol().contains("Fehler bei der Aufbereitung")) << "the protocol went silent";
}

TEST_F(ImportFileTest, ABatchTheDatabaseRolledBackRelistsItsFilesAsNotEnteredAndNamesThem)
{
    QStringList relisted;
    dbimport::ImportContext context{log, connection, revisions, uncToDrive, settings, record, flags, entered};
    // Both files must still be in the open batch when the transaction disappears, hence the wide
    // limits.
    dbimport::ImportBatch batch(context, 100, std::chrono::hours(1),
                                [&relisted](const QString&, const QString& path) { relisted.append(path); });
    const QStringList paths{document("a.par"), document("b.par")};
    for (const QString& path : paths) {
        log.CurrentFullName = path;
        cad::FileProperties properties;
        EXPECT_EQ(batch.importFile(properties, records::FileNameOfPath(path)), dbimport::FileOutcome::Entered);
        batch.fileDone();
    }
    connection.rollbackOpenTransaction();  // the database ends the open batch by itself
    log.CurrentFullName = document("c.par");
    cad::FileProperties properties;
    // The third file finds its batch gone and must not be entered as if nothing had happened; it
    // is not among the relisted files either.
    EXPECT_THROW(batch.importFile(properties, "c.par"), std::exception);
    // Must not throw although there is nothing left to commit; what it has to do is relist the two
    // files and take back their counts.
    batch.commit();  // as the run's failure handling does
    EXPECT_EQ(relisted, paths);
    EXPECT_EQ(entered[0], 0);
    EXPECT_EQ(count("PartTabelle"), 0);
    EXPECT_TRUE(protocol().contains("wieder in der Zwischentabelle:\r\n" + paths.join("\r\n")))
        << qPrintable(protocol());
}

TEST_F(ImportFileTest, WritingAgainProtocolsOnlyNewEventsAndAFileLeftOutStaysListed)
{
    settings.ChSolidEdgeDraft = true;
    const QString path = document("leer.dft");
    const db::Connection other = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    // After each box another user registers the file's number and revision for another
    // file, under a new path each time, so that every write raises an event of its own.
    ActAfterBoxUi boxes([&other](qsizetype shown) {
        // The row of the previous round is removed first, so one foreign row exists at a time:
        // "/andere/1.dft" after the first box, "/andere/2.dft" after the second. Its number and
        // revision are those document() gave to leer.dft.
        other.execute("DELETE FROM DraftTabelle WHERE filename LIKE '/andere/%'");
        other.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, filename) VALUES ('N-leer.dft', 'A', ?)",
                      {QStringLiteral("/andere/%1.dft").arg(shown)});
    });
    log.ui = &boxes;
    log.EventMode = 1;
    // Eight answers are more than enough for the repeats, so the import has to stop by itself and
    // not because the script runs out.
    for (int box = 0; box < 8; ++box)
        boxes.queueAnswer(ui::Answer::Ok);
    log.CurrentFullName = path;
    dbimport::ImportContext context{log, connection, revisions, uncToDrive, settings, record, flags, entered};
    dbimport::ImportBatch batch(context, 1, std::chrono::milliseconds(0), {});
    cad::FileProperties properties;
    EXPECT_NE(batch.importFile(properties, "leer.dft"), dbimport::FileOutcome::Entered);
    // Each entry once: an entry of a later write that an earlier one made is not repeated.
    const auto shown = [&boxes](const QString& title) {
        return int(std::count_if(boxes.boxes().begin(), boxes.boxes().end(),
                                 [&title](const ui::Box& box) { return box.title == title; }));
    };
    // At least two boxes of event 21 show that the file was written again more than once; the
    // protocol still holds that entry a single time.
    ASSERT_GE(shown("Ereignis21"), 2);
    EXPECT_EQ(events(21), 1) << "the event only the later writes raised is missing";
    EXPECT_EQ(events(70), shown("Ereignis70"));
    EXPECT_TRUE(protocol().contains(path + "\r\n\r\nDatei wurde nicht eingetragen")) << qPrintable(protocol());
    // The run pauses with the file first in the work list.
    EXPECT_TRUE(dbimport::takeRunAbortRequest(log));
    EXPECT_EQ(count("DraftTabelle", "filename = ?", {path}), 0);
}

}  // namespace
