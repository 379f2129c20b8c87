/*
 * Runs the database sources against a test database and compares the work list they leave behind,
 * row by row and in order. The fixture inserts documents and uses, supplies hooks that record
 * calls, and builds a new source object for each run. Most tests state a count and the exact rows;
 * the last ones make a row unreadable by leaving a column null and check what survives, what is
 * reported and whether others can write meanwhile.
 */
#include "quandor/worklist/DatabaseSources.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/database/DatabaseTest.h"

#include <QStringList>

#include <memory>

namespace {

// The hooks capture this and write into the fixture's counters and report list. These are not
// reset between two runs within one test, so a test that runs twice has to clear what it checks
// again.
class DatabaseSourcesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        workList = worklist::newWorkList();
        preview = worklist::newWorkList();
    }

    // Without a name, the part after the last slash is stored: /cad/Welle.par gives Welle.par. The
    // running number gives each document a DokuBez of its own, so that the same path can be
    // registered twice.
    void document(const QString& table, const QString& path, const QString& name = {})
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)")
                               .arg(table),
                           {++documents, "0", name.isNull() ? path.section(u'/', -1) : name, path});
    }
    void use(const QString& table, const QString& column, const QString& path)
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {path});
    }

    // Escape is never pressed, and the network share //srv/cad/ stands for /mnt/cad/. The report
    // hook keeps title and text but drops the exception and the alwaysShown flag, so the tests do
    // not check that flag.
    worklist::DatabaseSourceHooks hooks()
    {
        worklist::DatabaseSourceHooks hooks;
        hooks.escapePressed = [] { return false; };
        hooks.ZeitAngabe = [] {};
        hooks.UncToDrive = [](const QString& path) { return QString(path).replace("//srv/cad/", "/mnt/cad/"); };
        hooks.rowEntered = [this] { ++rowsEntered; };
        hooks.groupCounted = [this](int groups) { shownGroups = groups; };
        hooks.report = [this](const QString& title, const QString& text, const std::exception&, bool) {
            reports.append(title + u'|' + text);
        };
        return hooks;
    }
    // The source object keeps a reference to the list, so building it here lets a test swap in a
    // new workList between runs.
    int run(worklist::DatabaseSource source)
    {
        worklist::DatabaseSources sources(connection, *workList, preview.get(), hooks());
        return sources.run(source);
    }

    // The work list's rows as "name|path".
    QStringList rows() const
    {
        QStringList result;
        for (int row = 0; row < workList->recordCount(); ++row)
            result.append(workList->textAt(row, 0) + u'|' + workList->textAt(row, 1));
        return result;
    }

    std::shared_ptr<db::Recordset> workList;
    std::shared_ptr<db::Recordset> preview;
    int documents = 0;
    int rowsEntered = 0;
    int shownGroups = 0;
    QStringList reports;
};

// Five of the eight uses remain: Sonder.par is found in a special table, Nabe.par under its local
// path, and Liste.txt matches no pass.
TEST_F(DatabaseSourcesTest, UsedButUnregisteredPartsByPassWithNetworkPathsConverted)
{
    use("ZusBauPart", "Part", "/cad/Welle.par");
    use("ZusBauPart", "Part", "/cad/Welle.par");  // a second assembly uses it
    use("ZusBauPart", "Part", "/cad/NORM.PAR");
    use("ZusBauPart", "Part", "/cad/Sonder.par");  // registered only in a special table
    use("ZusBauPart", "Part", "//srv/cad/Nabe.par");  // registered under its local path
    use("ZusBauPart", "Part", "/cad/Rahmen.pwd");
    use("ZusBauPart", "Part", "/cad/Blech.psm");
    use("ZusBauPart", "Part", "/cad/Liste.txt");
    document("STbl2Tabelle", "/cad/Sonder.par");
    document("PartTabelle", "/mnt/cad/Nabe.par");
    document("SheetMTabelle", "/cad/blech.PSM");  // another file: names differ in letter case

    EXPECT_EQ(run(worklist::DatabaseSource::OpZusBauPart), 5);
    // Blech.psm stands before Rahmen.pwd although it was inserted later, because the .psm pass
    // comes before the .pwd pass.
    EXPECT_EQ(rows(), QStringList({"Welle.par|/cad/Welle.par", "Welle.par|/cad/Welle.par", "NORM.PAR|/cad/NORM.PAR",
                                   "Blech.psm|/cad/Blech.psm", "Rahmen.pwd|/cad/Rahmen.pwd"}));
    EXPECT_EQ(rowsEntered, 5);
    EXPECT_TRUE(reports.isEmpty());
}

// The extension .xyz is accepted, and the path is entered in its converted form. The registered
// motor.asm does not cover Motor.asm, as paths differ by letter case.
TEST_F(DatabaseSourcesTest, UsedButUnregisteredAssembliesTakeAnyExtension)
{
    use("ZusBauSubAss", "Subassembly", "/cad/Motor.asm");
    use("ZusBauSubAss", "Subassembly", "/cad/Getriebe.ASM");
    use("ZusBauSubAss", "Subassembly", "//srv/cad/Achse.xyz");
    document("AssembTabelle", "/cad/Getriebe.ASM");
    document("AssembTabelle", "/cad/motor.asm");

    run(worklist::DatabaseSource::OpZusBauSubAss);
    EXPECT_EQ(rows(), QStringList({"Motor.asm|/cad/Motor.asm", "Achse.xyz|/mnt/cad/Achse.xyz"}));
}

// Only Bolzen.par is stored identically in both places and drops out. Rahmen.pwd comes last
// because the weld table is the last of the three searched.
TEST_F(DatabaseSourcesTest, UnusedPartsAndAssembliesCompareThePathsAsStored)
{
    document("PartTabelle", "/mnt/cad/Welle.par");
    use("ZusBauPart", "Part", "//srv/cad/Welle.par");  // the same file, stored as a network path
    document("PartTabelle", "/cad/Bolzen.par");
    use("ZusBauPart", "Part", "/cad/Bolzen.par");
    document("PartTabelle", "/cad/Stift.par");
    use("ZusBauPart", "Part", "/CAD/stift.par");  // another file
    document("WeldTabelle", "/cad/Rahmen.pwd");
    document("AssembTabelle", "/cad/Motor.asm");
    document("AssembTabelle", "/cad/Getriebe.asm");
    use("ZusBauSubAss", "Subassembly", "/cad/Getriebe.asm");

    run(worklist::DatabaseSource::OpNoUsePart);
    EXPECT_EQ(rows(), QStringList({"Stift.par|/cad/Stift.par", "Welle.par|/mnt/cad/Welle.par",
                                   "Rahmen.pwd|/cad/Rahmen.pwd"}));
    // A fresh list keeps the three part rows out of the second comparison.
    workList = worklist::newWorkList();
    run(worklist::DatabaseSource::OpNoUseAssemb);
    EXPECT_EQ(rows(), QStringList({"Motor.asm|/cad/Motor.asm"}));
}

TEST_F(DatabaseSourcesTest, ModelsWithoutDrawingRepeatsIncluded)
{
    document("PartTabelle", "/cad/Welle.par");
    document("PartTabelle", "/cad/Welle.par");
    document("PartTabelle", "/cad/Nabe.par");
    use("VerbindungDraftPart", "PfadAssembPart", "/cad/Nabe.par");
    document("PartTabelle", "/cad/NABE.par");  // another file, without a drawing
    document("AssembTabelle", "/cad/Motor.asm");

    // Four is made up of Welle.par twice, NABE.par and Motor.asm; the drawing of Nabe.par does not
    // count for NABE.par.
    EXPECT_EQ(run(worklist::DatabaseSource::OpNoUseDrawing), 4);
    EXPECT_EQ(rows(), QStringList({"Welle.par|/cad/Welle.par", "Welle.par|/cad/Welle.par", "NABE.par|/cad/NABE.par",
                                   "Motor.asm|/cad/Motor.asm"}));
}

// Three groups are expected: x.par with two paths, W.par with two and m.asm with three. That makes
// 7 paths plus 3 separators, the 10 rows that the preview, still below its limit, receives as
// well.
TEST_F(DatabaseSourcesTest, DuplicateFileNamesFormGroupsWithSeparatorAndCount)
{
    document("PartTabelle", "/a/x.par");
    document("PartTabelle", "/b/x.par");
    document("PartTabelle", "/a/x.par");  // the same path again: no third member
    document("PartTabelle", "/a/y.par");
    document("PartTabelle", "/a/z.par");
    document("PartTabelle", "/a/z.par");  // one path twice: no group
    document("PartTabelle", "/a/W.par");
    document("PartTabelle", "/a/w.par");  // two files whose names differ in letter case
    document("STbl1Tabelle", "/c/y.par");  // special tables are not searched
    document("AssembTabelle", "/a/m.asm");
    document("AssembTabelle", "/b/m.asm");
    document("AssembTabelle", "/c/m.asm");

    EXPECT_EQ(run(worklist::DatabaseSource::OpDoubleFileName), 3);
    EXPECT_EQ(shownGroups, 3);
    EXPECT_EQ(rows(), QStringList({"x.par|/a/x.par", "|/b/x.par", "|", "W.par|/a/W.par", "|/a/w.par", "|",
                                   "m.asm|/a/m.asm", "|/b/m.asm", "|/c/m.asm", "|"}));
    EXPECT_EQ(preview->recordCount(), 10);
    // The duplicate search enters its rows through enterRow, which does not call this hook.
    EXPECT_EQ(rowsEntered, 0);
}

// One group of 25 paths and its separator make 26 rows, so the preview stops in the middle of the
// group.
TEST_F(DatabaseSourcesTest, PreviewHoldsTheFirstTwentyRows)
{
    for (int i = 0; i < 25; ++i)
        document("PartTabelle", QStringLiteral("/o%1/x.par").arg(i));
    run(worklist::DatabaseSource::OpDoubleFileName);
    EXPECT_EQ(workList->recordCount(), 26);
    EXPECT_EQ(preview->recordCount(), 20);
}

TEST_F(DatabaseSourcesTest, AFailingTableSearchIsReportedAndTheNextTableSearched)
{
    document("PartTabelle", "/a/x.par");
    document("PartTabelle", "/b/x.par");
    // Dateiname is left out and thus null. The candidate query returns such a row on purpose, and
    // reading it ends the search of this table.
    connection.execute("INSERT INTO SheetMTabelle (DokuBez, RevBez, filename) VALUES ('1', '0', '/a/b.psm')");
    document("AssembTabelle", "/a/m.asm");
    document("AssembTabelle", "/b/m.asm");

    EXPECT_EQ(run(worklist::DatabaseSource::OpDoubleFileName), 2);
    EXPECT_EQ(reports, QStringList({"Doppelter Dateiname|Fehler bei der Ermittlung von doppelten Dateinamen!"}));
    // The part and assembly tables give one group each, two paths and a separator: 2 × 3 = 6 rows.
    EXPECT_EQ(workList->recordCount(), 6);

    reports.clear();
    workList = worklist::newWorkList();
    // This row has no path either, but comes after /a/b.psm, which is therefore entered before the
    // search of the table fails. The five are 2 parts, that one sheet and 2 assemblies.
    connection.execute("INSERT INTO SheetMTabelle (DokuBez, RevBez) VALUES ('2', '0')");
    EXPECT_EQ(run(worklist::DatabaseSource::OpNoUseDrawing), 5);
    EXPECT_EQ(reports, QStringList({"Fehlende Zeichnungen|Fehler bei der Ermittlung nicht vorhandener Zeichnungen!"}));
}

// The report hook itself writes through a second connection. If the sources still held their read
// snapshot at that moment, the write could not commit within its one second of waiting, and the
// list would hold the error text in place of "written".
TEST_F(DatabaseSourcesTest, AFailureIsReportedWithoutTheReadLockSoThatOthersCommit)
{
    connection.execute("INSERT INTO SheetMTabelle (DokuBez, RevBez) VALUES ('2', '0')");
    const db::Connection reading = db::Connection::open(databasePath());
    const db::Connection other =
        db::Connection::open(databasePath(), {.busyTimeoutMs = 1000, .standsForAnotherWorkstation = true});
    QStringList writes;
    worklist::DatabaseSourceHooks reporting = hooks();
    reporting.report = [&](const QString&, const QString&, const std::exception&, bool) {
        try {
            other.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('W', '0', '/w.par')");
            writes.append("written");
        } catch (const std::exception& caught) {
            writes.append(QString::fromLocal8Bit(caught.what()));
        }
    };
    // No preview is needed, since only the duplicate search writes to one. The row the hook adds
    // to PartTabelle changes nothing in this run, as that table was searched before SheetMTabelle.
    worklist::DatabaseSources sources(reading, *workList, nullptr, reporting);
    sources.run(worklist::DatabaseSource::OpNoUseDrawing);
    EXPECT_EQ(writes, QStringList({"written"}));
}

// This source has no catch of its own, so the unreadable second row throws through run to the
// caller. The row entered before it stays in the work list, as nothing is rolled back.
TEST_F(DatabaseSourcesTest, AnEmptyPathEndsAPlainSourceWithItsRowsKept)
{
    use("ZusBauSubAss", "Subassembly", "/cad/Motor.asm");
    connection.execute("INSERT INTO ZusBauSubAss (AssembDokuBez) VALUES ('1')");
    EXPECT_THROW(run(worklist::DatabaseSource::OpZusBauSubAss), std::exception);
    EXPECT_EQ(rows(), QStringList({"Motor.asm|/cad/Motor.asm"}));
}

}  // namespace
