/*
 * Runs the link repair against saved document files and a test database, and checks what it leaves
 * in three places: the links in the files, the link tables and the status column of the work list.
 * A test saves its documents through the fixture, fills the list by hand or with the link check,
 * scripts the boxes it expects and then calls repair(). Afterwards the files are loaded again and
 * the tables queried. The boxes have to be scripted before the run, since their answers decide
 * whether it goes on to the next row.
 */
#include "platform/runtime/SystemErrorText.h"
#include "quandor/maintenance/LinkRepair.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "quandor/maintenance/MissingLinks.h"
#include "testing/core/HandMount.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

// Holds what the tests share: newPart is a saved file, while oldPart is merely a path, so a link
// to it has no file behind it. A test may change byName, the list or the journal's folder between
// runs.
class LinkRepairTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ui.setProgramName(QStringLiteral("Quandor"));
        log.ui = &ui;
        // The repair writes its journal below this folder, so a test can make the journal fail by
        // pointing it elsewhere.
        log.PrioDocumentsFolder = root();
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errorBoxes.append(error.description()); };
        list = maintenance::newLinkCheckList();
        newPart = document("neu/Teil2.par");
        oldPart = rootPath("alt/Teil.par");
    }
    QString document(const QString& name, const QStringList& modelLinks = {},
                     const std::vector<cad::Occurrence>& occurrences = {})
    {
        const QString path = rootPath(name);
        QDir().mkpath(path.section('/', 0, -2));
        // The type is taken from the path, so name needs the ending of the document it stands for.
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        file.links().modelLinks = modelLinks;
        file.links().occurrences = occurrences;
        file.save(path);
        return path;
    }
    // The path relative names, gone from a folder that holds another file.
    QString goneIn(const QString& relative)
    {
        // Without a neighbour the folder would be missing or empty, and a file in such a folder
        // counts as one that cannot be judged, not as gone.
        document(relative.section('/', 0, -2) + "/Anderes.par");
        return rootPath(relative);
    }
    // Fills the fields for the linking file, the old path, the replacement and the status; the two
    // plain file names stay unset. An empty newPath gets the status that the link check sets when
    // its search finds nothing.
    void listRow(const QString& file, const QString& oldPath, const QString& newPath)
    {
        list->addNew();
        (*list)["ZWfilename"].setValue(file);
        (*list)["ZWfilenamePart"].setValue(oldPath);
        (*list)["ZWReplacePart"].setValue(newPath);
        (*list)["ZWStatusReplace"].setValue(newPath.isEmpty() ? "Kein Ersatz" : "Offen");
        list->update();
    }
    void repair()
    {
        // Built anew for each run, so a byName or journal folder changed between two runs takes
        // effect in the second. The list is not rebuilt: a second run meets the statuses the first
        // one left.
        maintenance::LinkRepair repairing{log, connection, automation, uncToDrive, byName,
                                          [this](int replaced) { replacedCount = replaced; }};
        maintenance::ReplaceMissingLinks(repairing, *list);
    }
    QStringList statuses()
    {
        QStringList texts;
        // Walks the list's own cursor and leaves it behind the last row.
        for (list->moveFirst(); !list->eof(); list->moveNext())
            texts.append((*list)["ZWStatusReplace"].textOrEmpty());
        return texts;
    }
    // Loads the file from disk again, so the result is what was saved. Model links come first,
    // then the occurrences, each in the file's order.
    QStringList links(const QString& path)
    {
        const cad::DocumentFile file = cad::DocumentFile::load(path);
        QStringList paths = file.links().modelLinks;
        for (const cad::Occurrence& occurrence : file.links().occurrences)
            paths.append(occurrence.fileName);
        return paths;
    }
    QStringList column(const QString& sql)
    {
        QStringList texts;
        for (const QVariantList& row : connection.allRows(sql))
            texts.append(row.at(0).toString());
        return texts;
    }

    ui::ScriptedUi ui;
    EventLog log;
    QStringList errorBoxes;
    cad::AutomationFactory automation;
    // The prefix has 10 characters, so mid(10) keeps what follows it: //srv/cad/Teil.par becomes
    // /mnt/cad/Teil.par. Other paths come back unchanged.
    std::function<QString(const QString&)> uncToDrive = [](const QString& path) {
        return path.startsWith("//srv/cad/") ? "/mnt/cad/" + path.mid(10) : path;
    };
    // When false, a link must name the listed old path. When true, a link of the same file name in
    // another folder is replaced too, provided its own file is gone.
    bool byName = false;
    int replacedCount = 0;
    std::shared_ptr<db::Recordset> list;
    QString newPart;
    QString oldPart;
};

// Covers one run over an assembly and a drawing, with a row that has no replacement between them.
// That row keeps its status and is not counted, hence 2 replaced out of 3 rows.
TEST_F(LinkRepairTest, AssemblyAndDrawingLinksAreReplacedAndEveryMatchingRowCorrected)
{
    const QString assembly = document("bg.asm", {}, {{oldPart}, {rootPath("da.par")}});
    const QString drawing = document("z.dft", {oldPart + "!Master"});
    // Two equal rows, so that a correction stopping at the first match would show up below.
    for (int i = 0; i < 2; ++i)
        connection.execute("INSERT INTO ZusBauPart (Part, Assembfilename) VALUES (?, ?)", {oldPart, assembly});
    // DateinameAssembPart is left out here, so the name read from it after the run was written by
    // the repair.
    connection.execute("INSERT INTO VerbindungDraftPart (PfadAssembPart, filenameDraft) VALUES (?, ?)",
                       {oldPart, drawing});
    listRow(assembly, oldPart, newPart);
    listRow(drawing, oldPart, "");
    listRow(drawing, oldPart, newPart);
    repair();
    EXPECT_EQ(statuses(), QStringList({"OK", "Kein Ersatz", "OK"}));
    EXPECT_EQ(replacedCount, 2);
    EXPECT_EQ(links(assembly), QStringList({newPart, rootPath("da.par")}));
    // The link was saved as oldPart with "!Master" behind it: it must still match the listed path,
    // and it reads back as the plain new path.
    EXPECT_EQ(links(drawing), QStringList({newPart}));
    EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList({newPart, newPart}));
    EXPECT_EQ(column("SELECT DateinameAssembPart FROM VerbindungDraftPart"), QStringList({"Teil2.par"}));

    // The files now link to newPart and no table row holds oldPart any more. The file half still
    // counts as done, while the database half has nothing to correct, and the status says so.
    repair();
    EXPECT_EQ(statuses(), QStringList({"OK SE/Fehler DB", "Kein Ersatz", "OK SE/Fehler DB"}));
}

// Two links that differ from the listed path: one is the same file under its network name, the
// other has the same file name in another folder.
TEST_F(LinkRepairTest, NetworkLinkAndTheNameMode)
{
    // The file holds the network form and the list the drive form; uncToDrive makes them match. No
    // link table row exists for this assembly, hence "OK SE/Fehler DB" below.
    const QString unc = document("unc.asm", {}, {{"//srv/cad/Teil.par"}});
    listRow(unc, "/mnt/cad/Teil.par", newPart);
    const QString moved = document("anders.asm", {}, {{goneIn("woanders/Teil.par")}});
    listRow(moved, oldPart, newPart);
    // This box belongs to the second row, whose file holds woanders/Teil.par and not the listed
    // alt/Teil.par. Answered with Yes, the row is marked "Fehler".
    ui.expectBoxContaining("Teil ersetzen", "Das Dokument konnte nicht ersetzt werden!", ui::Answer::Yes);
    repair();
    EXPECT_EQ(statuses(), QStringList({"OK SE/Fehler DB", "Fehler"}));
    EXPECT_EQ(links(unc), QStringList({newPart}));

    // The same list again: now the shared name Teil.par is enough, because the link's own file is
    // gone from a folder that can be judged.
    byName = true;
    repair();
    EXPECT_EQ(links(moved), QStringList({newPart}));
}

// A file that is no document fails to load. After No the second row, which could be repaired, is
// not tried, and the failed row stays "Offen" too instead of becoming "Fehler".
TEST_F(LinkRepairTest, NoAfterAFailedFileEndsTheRun)
{
    const QString broken = rootPath("kaputt.asm");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Dokument");
    file.close();
    listRow(broken, oldPart, newPart);
    listRow(document("bg.asm", {}, {{oldPart}}), oldPart, newPart);
    ui.expectBoxContaining("Teil ersetzen", "Teil vorhanden:\r\n" + oldPart, ui::Answer::No);
    repair();
    EXPECT_EQ(statuses(), QStringList({"Offen", "Offen"}));
}

// With the journal's folder full no file may change: the repair stops at its first file,
// tells the full disk once, and every row stays open.
TEST_F(LinkRepairTest, AJournalThatCannotBeWrittenStopsTheRunAtItsFirstFileAndIsToldOnce)
{
    SmallFileSystem local(rootPath("Lokal"), 1 << 20);
    if (!local.mounted())
        GTEST_SKIP() << qPrintable(local.whyNot());
    // These are saved outside the small file system, so filling it hits the journal and not the
    // assemblies.
    const QStringList assemblies{document("a.asm", {}, {{oldPart}}), document("b.asm", {}, {{oldPart}})};
    for (const QString& assembly : assemblies)
        listRow(assembly, oldPart, newPart);
    log.PrioDocumentsFolder = local.path();
    local.fill();
    ui.expectBoxContaining("Ersetzen der Teile", "Fehler beim Ersetzen der Teile!", ui::Answer::Ok);
    repair();
    EXPECT_EQ(ui.boxes().size(), 1);
    // An ASSERT, because the next lines index the first entry.
    ASSERT_EQ(errorBoxes.size(), 1);
    EXPECT_TRUE(errorBoxes[0].contains("Journal nicht geschrieben: " + local.path())) << qPrintable(errorBoxes[0]);
    // The text is fetched for ENOSPC and not spelled out, since its wording depends on the system.
    EXPECT_TRUE(errorBoxes[0].contains(runtime::systemErrorText(ENOSPC)));
    EXPECT_EQ(statuses(), QStringList({"Offen", "Offen"}));
    for (const QString& assembly : assemblies)
        EXPECT_EQ(links(assembly), QStringList({oldPart}));
}

// Three refusals in turn: the file to repair is missing, the replacement is missing, and the
// replacement has the same file name as the old part.
TEST_F(LinkRepairTest, RefusalsEndTheRunBeforeTheFileIsTouched)
{
    const QString assembly = document("bg.asm", {}, {{oldPart}});
    listRow(rootPath("fehlt.asm"), oldPart, newPart);
    ui.expectBox("Baugruppe/Zeichnung: fehlt.asm ist im Verzeichnis nicht vorhanden!",
                 rootPath("fehlt.asm") + "\r\n\r\nDie Datei, in der ersetzt werden soll, ist im Verzeichnis nicht "
                                         "vorhanden!");
    repair();

    // A new list for each case; otherwise the row refused before would come first again.
    list = maintenance::newLinkCheckList();
    listRow(assembly, oldPart, rootPath("fehlt.par"));
    ui.expectBoxContaining("Neue Datei: fehlt.par ist im Verzeichnis nicht vorhanden!", "mit der ersetzt werden soll");
    repair();

    list = maintenance::newLinkCheckList();
    // Differs from newPart in its folder alone: alt/Teil2.par against neu/Teil2.par. The equal
    // name is what gets the row refused.
    const QString back = document("alt/Teil2.par");
    listRow(assembly, back, newPart);
    ui.expectBoxContaining("Dateiname ist identisch: Teil2.par", "Der Name des neuen Vorkommens");
    repair();
    EXPECT_EQ(links(assembly), QStringList({oldPart}));
}

// zeich.dft and ZEICH.dft are two drawings: the missing link is listed under the one that
// holds it, and the name mode rewrites only that drawing, never a link whose file is there.
TEST_F(LinkRepairTest, DrawingsDifferingInLetterCaseAreCheckedAndRepairedApart)
{
    const QString present = document("fremd/Bolzen.par");
    const QString missing = goneIn("alt2/Bolzen.par");
    const QString moved = goneIn("alt3/Bolzen.par");  // the file's own link, not the stored one
    const QString replacement = document("neu/Bolzen.par");
    const QString lower = document("z/zeich.dft", {present});
    const QString upper = document("z/ZEICH.dft", {present, moved});
    // The table gives the second drawing the path in alt2, while its file holds the one in alt3.
    // The check reads the table, the repair reads the file, and the common name Bolzen.par is what
    // joins them.
    for (const auto& [drawing, model] : {std::pair{lower, present}, std::pair{upper, missing}}) {
        connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', ?, ?)",
                           {drawing == lower ? "Z-1" : "Z-2", drawing.section('/', -1), drawing});
        connection.execute("INSERT INTO VerbindungDraftPart (PfadAssembPart, filenameDraft) VALUES (?, ?)",
                           {model, drawing});
    }
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('B', 'A', ?, ?)",
                       {"Bolzen.par", replacement});
    maintenance::MissingCheck check{log, connection, *list, {"S1", "S2", "S3"}, [] { return false; },
                                    [](int) {}, [] {}, [](int) {}, [](int) {}};
    // Checks drawings, with the search for a replacement switched on.
    maintenance::CheckMissingLinks(check, false, true);
    QStringList listed;
    for (list->moveFirst(); !list->eof(); list->moveNext())
        listed.append((*list)["ZWfilename"].textOrEmpty() + " " + (*list)["ZWfilenamePart"].textOrEmpty() + " "
                      + (*list)["ZWReplacePart"].textOrEmpty());
    EXPECT_EQ(listed, QStringList({upper + " " + missing + " " + replacement}));

    byName = true;
    repair();
    EXPECT_EQ(statuses(), QStringList({"OK"}));
    EXPECT_EQ(links(lower), QStringList({present}));
    // Both links are called Bolzen.par, but the first one's file exists and so it stays; the one
    // in alt3 is replaced.
    EXPECT_EQ(links(upper), QStringList({present, replacement}));
    // Sorted by rowid to get the order of insertion: the first drawing's row is untouched, the
    // second's is corrected.
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart ORDER BY rowid"),
              QStringList({present, replacement}));
}

// Links of the old file's name on a share mounted by hand that is away (at its top and in
// a folder of it) cannot be judged: the repair by name leaves them and names them.
TEST_F(LinkRepairTest, TheNameModeLeavesLinksOnAShareThatIsAwayAndNamesThem)
{
    HandMount share(rootPath("Server/cad"), rootPath("Laufwerk"));
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    // Saved while the share is mounted, so both files vanish with it; the assembly lies outside
    // and can still be opened.
    const QStringList away{document("Laufwerk/Teil.par"), document("Laufwerk/Teile/Teil.par")};
    const QString assembly = document("bg.asm", {}, {{away[0]}, {away[1]}});
    listRow(assembly, oldPart, newPart);
    ASSERT_TRUE(share.unmount());
    byName = true;
    // Yes lets the run go on after the failed row; the second box then names both links that were
    // left, each behind its assembly.
    ui.expectBoxContaining("Teil ersetzen", "Das Dokument konnte nicht ersetzt werden!", ui::Answer::Yes);
    ui.expectBox("Teil ersetzen",
                 "Diese Verweise wurden nicht über den Dateinamen ersetzt: ob ihre Datei fehlt, kann nicht festgestellt "
                 "werden (Verzeichnis fehlt, ist leer oder kann nicht gelesen werden).\r\n\r\n"
                     + assembly + ": " + away[0] + "\r\n" + assembly + ": " + away[1]
                     + "\r\n\r\nIst ein Netzlaufwerk nicht verbunden, verbinden Sie es und wiederholen Sie das "
                       "Ersetzen.");
    repair();
    EXPECT_EQ(statuses(), QStringList({"Fehler"}));
    EXPECT_EQ(links(assembly), away);
}

}  // namespace
