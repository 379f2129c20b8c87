/*
 * Tests the checks for missing files and missing links and the search for a replacement, using
 * real files for what exists and database rows for what is expected to exist. Each test inserts
 * rows, builds a MissingCheck on a new work list through check(), runs the check and compares the
 * list's columns, the reported counts and the folders that could not be judged. The difference
 * between gone and out of reach rests on the folder: a file counts as gone when its folder can be
 * read and holds something else.
 */
#include "quandor/maintenance/MissingLinks.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/HandMount.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>

namespace {

// The callbacks made by check() write into the members below, so counts and scripted Esc answers
// are shared by the checks within one test.
class MissingLinksTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ui.setProgramName(QStringLiteral("Quandor"));
        log.ui = &ui;
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errorBoxes.append(error.description()); };
        existing = rootPath("da.par");
        // bleibt.par keeps the folder "weg" from being empty; without it the other names from w()
        // could not be judged and would not be listed. Empty files are enough, as the checks look
        // at presence and not at content.
        for (const QString& path : {existing, w("bleibt.par")}) {
            QDir().mkpath(path.section('/', 0, -2));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // A file gone from a folder that holds others.
    QString w(const QString& name) const { return rootPath("weg/" + name); }
    // The fields are filled in the order of their declaration. The result refers to the list,
    // which must outlive it, and starts with no noted folders and its flag unset.
    maintenance::MissingCheck check(db::Recordset& list)
    {
        return {log,
                connection,
                list,
                {"Normteile", "Kaufteile", "Alles"},
                [this] { return escapes.isEmpty() ? false : escapes.takeFirst(); },
                [](int) {},
                [] {},
                [this](int missing) { missingCounts.append(missing); },
                [this](int found) { foundCount = found; }};
    }
    // Each call takes a new RevBez, so the same name and path can be inserted twice, like two
    // revisions of one document.
    void document(const QString& table, const QString& name, const QString& path)
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)")
                               .arg(table),
                           {name, QString::number(revision++), name, path});
    }
    // Moves the list's cursor and leaves it behind the last row.
    QStringList column(db::Recordset& list, const QString& field)
    {
        QStringList texts;
        for (list.moveFirst(); !list.eof(); list.moveNext())
            texts.append(list[field].textOrEmpty());
        return texts;
    }

    ui::ScriptedUi ui;
    EventLog log;
    QStringList errorBoxes;
    QList<bool> escapes;
    // Keeps each reported number, so a test sees the course of the count; foundCount keeps the
    // last one alone.
    QList<int> missingCounts;
    int foundCount = 0;
    int revision = 0;
    QString existing;
};

// The doubled row in PartTabelle is listed once, yet the same path in STbl1Tabelle is listed
// again, because duplicates are dropped within a table and not across tables.
TEST_F(MissingLinksTest, FileCheckListsEachMissingFileOncePerTable)
{
    document("PartTabelle", "da.par", existing);
    document("PartTabelle", "weg.par", w("weg.par"));
    document("PartTabelle", "weg.par", w("weg.par"));
    document("DraftTabelle", "weg.dft", w("weg.dft"));
    document("STbl1Tabelle", "weg.par", w("weg.par"));
    auto list = worklist::newWorkList();
    maintenance::MissingCheck all = check(*list);
    // Option 8 covers all eight tables with drawings before the special tables, hence the order
    // part, drawing, special part below.
    const maintenance::FileCheckChoice choice = maintenance::fileCheckChoice(8);
    EXPECT_EQ(choice.nameCaption, "Dateiname fehlende Datei");
    for (const QString& table : choice.tables)
        maintenance::CollectMissingFilesOfTable(all, table);
    EXPECT_EQ(column(*list, "ZWfilename"), QStringList({w("weg.par"), w("weg.dft"), w("weg.par")}));
    // The counts run on from table to table, as they give the size of the common list.
    EXPECT_EQ(missingCounts, QList<int>({1, 2, 3}));
    EXPECT_TRUE(all.ZtHoldsMissingEntries);

    auto second = worklist::newWorkList();
    maintenance::MissingCheck escaped = check(*second);
    // The first poll ends PartTabelle before its first document; the second lets the one drawing
    // through. Esc thus stops one table and not the next.
    escapes = {true, false};
    maintenance::CollectMissingFilesOfTable(escaped, "PartTabelle");
    maintenance::CollectMissingFilesOfTable(escaped, "DraftTabelle");
    EXPECT_EQ(column(*second, "ZWfilename"), QStringList({w("weg.dft")}));
}

// A file in a folder that cannot be read (here a link to itself) may be there: neither
// check lists it as missing, and each names the folder once.
TEST_F(MissingLinksTest, AFileOutOfReachIsNotListedAndItsFolderIsNamed)
{
    const QString loop = rootPath("Schleife");
    // Resolving the link leads back to itself, so nothing can be said about files below it.
    ASSERT_TRUE(QFile::link(loop, loop));
    document("PartTabelle", "a.par", loop + "/a.par");
    document("PartTabelle", "b.par", loop + "/b.par");
    // A file that really is gone, to show that the check still lists such files next to those out
    // of reach.
    document("PartTabelle", "weg.par", w("weg.par"));
    auto files = worklist::newWorkList();
    maintenance::MissingCheck fileCheck = check(*files);
    maintenance::CollectMissingFilesOfTable(fileCheck, "PartTabelle");
    EXPECT_EQ(column(*files, "ZWfilename"), QStringList({w("weg.par")}));
    EXPECT_EQ(fileCheck.unjudgedFolders, QStringList({loop}));

    // This assembly exists in the table alone. The link check tests the targets and not the
    // linking file, so it needs no file.
    document("AssembTabelle", "bg.asm", "/cad/bg.asm");
    for (const QString& part : QStringList{loop + "/a.par", w("Teil.par")})
        connection.execute("INSERT INTO ZusBauPart (Part, Assembfilename) VALUES (?, '/cad/bg.asm')", {part});
    auto links = maintenance::newLinkCheckList();
    maintenance::MissingCheck linkCheck = check(*links);
    // Checks assemblies, without a search for replacements.
    maintenance::CheckMissingLinks(linkCheck, true, false);
    EXPECT_EQ(column(*links, "ZWfilenamePart"), QStringList({w("Teil.par")}));
    EXPECT_EQ(linkCheck.unjudgedFolders, QStringList({loop}));
}

// A share mounted by hand that is away leaves its mount point an empty folder: no file or
// link target on it, at its top or in a folder of it, is listed as missing, and each check
// names the folders it could not judge.
TEST_F(MissingLinksTest, NothingOnAShareThatIsAwayIsListedAndItsFoldersAreNamed)
{
    HandMount share(rootPath("Server/cad"), rootPath("Laufwerk"));
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    const QString top = rootPath("Laufwerk");
    const QString folder = rootPath("Laufwerk/Teile");
    // Made while the share is mounted, so the folder lies on the share and disappears with it.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : QStringList{top + "/Oben.par", folder + "/Welle.par"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file is entered as a document and as a link target, so that both checks meet the
        // same two paths.
        document("PartTabelle", path.section('/', -1), path);
        connection.execute("INSERT INTO ZusBauPart (Part, Assembfilename) VALUES (?, '/cad/bg.asm')", {path});
    }
    document("PartTabelle", "weg.par", w("weg.par"));
    document("AssembTabelle", "bg.asm", "/cad/bg.asm");
    connection.execute("INSERT INTO ZusBauPart (Part, Assembfilename) VALUES (?, '/cad/bg.asm')", {w("Teil.par")});
    // Has to follow the writing of the files, and come before the checks, which should find the
    // bare mount point.
    ASSERT_TRUE(share.unmount());

    auto files = worklist::newWorkList();
    maintenance::MissingCheck fileCheck = check(*files);
    maintenance::CollectMissingFilesOfTable(fileCheck, "PartTabelle");
    EXPECT_EQ(column(*files, "ZWfilename"), QStringList({w("weg.par")}));
    // Both are named: the mount point because it is empty, the folder in it because it is missing.
    EXPECT_EQ(fileCheck.unjudgedFolders, QStringList({top, folder}));

    auto links = maintenance::newLinkCheckList();
    maintenance::MissingCheck linkCheck = check(*links);
    maintenance::CheckMissingLinks(linkCheck, true, false);
    EXPECT_EQ(column(*links, "ZWfilenamePart"), QStringList({w("Teil.par")}));
    EXPECT_EQ(linkCheck.unjudgedFolders, QStringList({top, folder}));
}

TEST_F(MissingLinksTest, LinkCheckListsMissingTargetsWithOrWithoutTheSearch)
{
    document("AssembTabelle", "bg.asm", "/cad/bg.asm");
    document("AssembTabelle", "bg2.asm", "/cad/bg2.asm");
    // bg.asm links Teil.par twice, which gives one row; the link to the existing file gives none;
    // bg2.asm gives a row of its own.
    for (const auto& [assembly, part] : {std::pair<QString, QString>{"/cad/bg.asm", w("Teil.par")},
                                         {"/cad/bg.asm", w("Teil.par")},
                                         {"/cad/bg.asm", existing},
                                         {"/cad/bg2.asm", w("Teil.par")}})
        connection.execute("INSERT INTO ZusBauPart (Part, Assembfilename) VALUES (?, ?)", {part, assembly});
    connection.execute("INSERT INTO ZusBauSubAss (Subassembly, Assembfilename) VALUES (?, '/cad/bg.asm')",
                       {w("unter.asm")});
    // No such file is on the disk. The search trusts the database and does not test whether its
    // find exists.
    document("PartTabelle", "Teil.par", "/neu/Teil.par");

    auto plain = maintenance::newLinkCheckList();
    maintenance::MissingCheck withoutSearch = check(*plain);
    maintenance::CheckMissingLinks(withoutSearch, true, false);
    // The subassembly comes first, since that link table is read before the one for parts; then
    // follows the part of bg2.asm.
    EXPECT_EQ(column(*plain, "ZWfilenamePart"), QStringList({w("unter.asm"), w("Teil.par"), w("Teil.par")}));
    EXPECT_EQ(column(*plain, "ZWStatusReplace"), QStringList({"Offen", "Offen", "Offen"}));
    EXPECT_EQ(column(*plain, "ZWReplacePart"), QStringList({"", "", ""}));

    auto searched = maintenance::newLinkCheckList();
    maintenance::MissingCheck withSearch = check(*searched);
    maintenance::CheckMissingLinks(withSearch, true, true);
    // AssembTabelle holds no unter.asm, so its row gets "Kein Ersatz"; the two rows for Teil.par
    // find the document in PartTabelle.
    EXPECT_EQ(column(*searched, "ZWStatusReplace"), QStringList({"Kein Ersatz", "Offen", "Offen"}));
    EXPECT_EQ(column(*searched, "ZWReplacePart"), QStringList({"", "/neu/Teil.par", "/neu/Teil.par"}));
    EXPECT_EQ(column(*searched, "ZWDateiname"), QStringList({"bg.asm", "bg.asm", "bg2.asm"}));
    // Counts rows with a replacement and not different targets: both belong to Teil.par.
    EXPECT_EQ(foundCount, 2);
}

TEST_F(MissingLinksTest, ReplacementIsTheOneDocumentOfTheNameElsewhere)
{
    struct Case {
        QList<std::pair<QString, QString>> rows;  // table, path
        QString missing;
        QString expected;
        bool message;
    };
    // Among the cases: the missing path itself is no replacement, but a special table can still
    // supply one; two paths in PartTabelle give nothing and no box; one name in two tables gives
    // nothing and a box; two paths in one special table leave the part table's find standing; a
    // drawing is not searched at all.
    const QList<Case> cases = {
        {{{"PartTabelle", "/neu/T.par"}}, "/weg/T.par", "/neu/T.par", false},
        {{{"PartTabelle", "/weg/T.par"}}, "/weg/T.par", "", false},
        // The name is looked up blind to letter case; a path that differs in it is another file.
        {{{"PartTabelle", "/WEG/t.par"}}, "/weg/T.par", "/WEG/t.par", false},
        {{{"PartTabelle", "/weg/T.par"}, {"STbl1Tabelle", "/s1/T.par"}}, "/weg/T.par", "/s1/T.par", false},
        {{{"PartTabelle", "/a/T.par"}, {"PartTabelle", "/b/T.par"}}, "/weg/T.par", "", false},
        {{{"PartTabelle", "/neu/T.par"}, {"STbl1Tabelle", "/s1/T.par"}}, "/weg/T.par", "", true},
        {{{"STbl1Tabelle", "/s1/T.par"}, {"STbl2Tabelle", "/s2/T.par"}}, "/weg/T.par", "", true},
        {{{"PartTabelle", "/neu/T.par"}, {"STbl2Tabelle", "/s2/T.par"}, {"STbl2Tabelle", "/s3/T.par"}},
         "/weg/T.par", "/neu/T.par", false},
        {{{"PartTabelle", "/neu/T.dft"}}, "/weg/T.dft", "", false},
    };
    for (const Case& c : cases) {
        // Empties the tables the cases use, as rows left from the case before would count as
        // further holders of the name.
        for (const QString& table : QStringList({"PartTabelle", "STbl1Tabelle", "STbl2Tabelle"}))
            connection.execute("DELETE FROM " + table);
        // The stored name comes from the path, so /WEG/t.par is entered as t.par and must still be
        // found when T.par is looked up.
        for (const auto& [table, path] : c.rows)
            document(table, path.section('/', -1), path);
        if (c.message)
            ui.expectBoxContaining("Ersetzen Teil/Modell", "wurde der gleiche Dateiname T.par gefunden!");
        auto list = maintenance::newLinkCheckList();
        maintenance::MissingCheck search = check(*list);
        EXPECT_EQ(maintenance::FindReplacementByFileName(search, c.missing), c.expected) << c.missing.toStdString();
    }
    // A box that was scripted but not shown would leave its answer here, so this proves that each
    // expected message appeared.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

}  // namespace
