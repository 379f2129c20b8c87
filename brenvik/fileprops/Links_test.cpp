/*
 * Checks the link writers, the replacement functions and the model readers against sample
 * documents, freshly written CAD files and a real database connection. Rows are often planted
 * first, so a test shows which rows stay, which go and which columns a kept row retains. Answers
 * and expected boxes are queued before the call that shows them, and the tables are compared
 * afterwards as sorted text.
 */
#include "brenvik/fileprops/AssemblyLinks.h"
#include "brenvik/fileprops/DraftLinks.h"
#include "brenvik/fileprops/FilepropsTest.h"
#include "brenvik/fileprops/ModelData.h"
#include "brenvik/fileprops/ReplaceLinks.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/ui/ScriptedUi.h"

#include <QDir>

namespace {

// A scripted ui that notes, for every box, whether a write transaction was open meanwhile.
class TransactionWatchingUi : public ui::ScriptedUi {
public:
    explicit TransactionWatchingUi(db::Connection connection) : connection_(std::move(connection)) {}

    // The transaction state is noted before the scripted answer is given, so the list has one
    // entry per box in the order shown.
    ui::Answer message(const ui::Box& box) override
    {
        inTransaction << connection_.inTransaction();
        return ScriptedUi::message(box);
    }

    // A true entry means that a box was waiting for the user while a write transaction was open.
    QList<bool> inTransaction;

private:
    db::Connection connection_;
};

// Builds the records and throwaway assemblies the tests feed to the writers. DokuBez and revision
// A together tell the rows of one document from those of another.
class LinksTest : public FilepropsTest {
protected:
    // The record of revision A of a document as the writers get it.
    static records::DocumentRecord recordOf(const QString& dokuBez, const QString& path, int source = 1)
    {
        records::DocumentRecord record;
        record.DokuBez = dokuBez;
        record.RevBez = "A";
        record.Dateiname = records::FileNameOfPath(path);
        record.filename = path;
        // The weldment test passes 2 for the documents it has opened and leaves 1 for the closed
        // one.
        record.DocumentSource = source;
        return record;
    }

    // The record of a sample document.
    records::DocumentRecord record(const QString& fileName, const QString& dokuBez, int source = 1)
    {
        return recordOf(dokuBez, sample(fileName), source);
    }

    // Writes an assembly whose occurrences are the given files.
    QString writeAssembly(const QString& path, const QStringList& components)
    {
        cad::DocumentFile document(cad::DocumentType::Assembly);
        // The last value is true for names ending in ".asm", compared case-sensitively: Unten.asm
        // gives true, Welle.par false.
        for (const QString& component : components)
            document.links().occurrences.push_back({component, 1, true, component.endsWith(".asm")});
        // Saving needs the folder, such as Kreis or Netz; mkpath also succeeds when it exists
        // already.
        QDir().mkpath(records::PathOfFile(path));
        document.save(path);
        return path;
    }

    const QStringList assemblyColumns{"AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"};
};

TEST_F(LinksTest, ClosedAssemblyStoresItsDirectPartsAndSubassemblies)
{
    fileprops::WriteAssemblyLinks(state, record("Getriebe.asm", "KV-20000"));
    // Only the direct level is expected: Passfeder.par, which belongs to Antrieb_BG.asm, must not
    // appear here.
    EXPECT_EQ(rows("ZusBauPart", {"Part"}),
              QStringList({"~/Deckel.psm", "~/Gehaeuse.par", "~/Grundrahmen.pwd", "~/Schraube_M8.par"}));
    EXPECT_EQ(rows("ZusBauSubAss", QStringList{"Subassembly"} + assemblyColumns),
              QStringList({"~/Antrieb_BG.asm|KV-20000|A|Getriebe.asm|~/Getriebe.asm"}));
}

TEST_F(LinksTest, ActiveAssemblyIsReadFromItsOccurrencesAndRowsFollowIt)
{
    // Welle.par is planted twice, differing only in case, beside Entfernt.par, which the assembly
    // does not contain. The writer has to drop the second spelling and the stale part.
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part, Assembfilename) VALUES "
                       "('KV-20002', 'A', ?, '/alt/Antrieb_BG.asm'), ('KV-20002', 'A', ?, '/alt'), "
                       "('KV-20002', 'A', ?, '/alt')",
                       {sample("Welle.par"), sample("Entfernt.par"), sample("WELLE.par")});
    session().open(sample("Antrieb_BG.asm"));
    fileprops::WriteAssemblyLinks(state, record("Antrieb_BG.asm", "KV-20002"));
    // The kept Welle.par row still has its planted Assembfilename, so an existing row is not
    // rewritten; Passfeder.par is new and gets the current path.
    EXPECT_EQ(rows("ZusBauPart", {"Part", "Assembfilename"}),
              QStringList({"~/Passfeder.par|~/Antrieb_BG.asm", "~/Welle.par|/alt/Antrieb_BG.asm"}));
    EXPECT_EQ(rows("ZusBauSubAss", {"Subassembly"}), QStringList({"~/Lager_BG.asm"}));
}

TEST_F(LinksTest, AnotherActiveAssemblyIsNotTheSource)
{
    // The active assembly is not the one the record names, so taking the occurrences of the active
    // document unchecked would store the parts of Lager_BG.asm under KV-20003.
    session().open(sample("Lager_BG.asm"));
    fileprops::WriteAssemblyLinks(state, record("Grundrahmen_BG.asm", "KV-20003"));
    EXPECT_EQ(rows("ZusBauPart", {"Part"}), QStringList({"~/Fussplatte.psm", "~/Rahmenprofil.par"}));
}

TEST_F(LinksTest, RecursiveSubassemblyIsRecordedOnlyOnJa)
{
    const QString top = writeAssembly(rootPath("Kreis/Oben.asm"), {rootPath("Kreis/Unten.asm"), sample("Welle.par")});
    // The cycle is recognised by file name, whatever the folder and case: Unten.asm refers to
    // Anderswo/OBEN.asm, which the test never writes, and it still counts as Oben.asm.
    writeAssembly(rootPath("Kreis/Unten.asm"), {rootPath("Anderswo/OBEN.asm")});
    const records::DocumentRecord oben = recordOf("KR-1", top);
    const QString question = "Es wurde ein rekursiver Zusammenbau festgestellt!\r\n\r\n"
                             "OBEN.asm -> enthält -> Unten.asm\r\nUnten.asm -> enthält -> OBEN.asm\r\n\r\n"
                             "Der Zusammenbau kann nur korrekt ermittelt werden, wenn die Baugruppe in Solid Edge "
                             "geöffnet ist.\r\n(Hinweis: Ist die Baugruppe nicht geöffnet, wird der Zusammenbau mit "
                             "dem Revisionmanager ermittelt.)\r\n\r\nSoll der rekursive Zusammenbau erfaßt werden?";

    ui.expectBox("Rekursiven Zusammenbau erfassen?", question, ui::Answer::No);
    fileprops::WriteAssemblyLinks(state, oben);
    // No leaves out just the recursive subassembly; Welle.par is recorded all the same.
    EXPECT_TRUE(rows("ZusBauSubAss", {"Subassembly"}).isEmpty());
    EXPECT_EQ(rows("ZusBauPart", {"Part"}).size(), 1);

    ui.expectBox("Rekursiven Zusammenbau erfassen?", question, ui::Answer::Yes);
    fileprops::WriteAssemblyLinks(state, oben);
    // Writing the same record again with Yes adds the missing row, so an earlier No is not final.
    EXPECT_EQ(rows("ZusBauSubAss", {"Subassembly"}), QStringList({rootPath("Kreis/Unten.asm")}));
}

TEST_F(LinksTest, UnreadableOrEmptyAssemblyLeavesTheRows)
{
    // Stands for the result of an earlier good read. The three failing reads below use the same
    // key and must leave it alone.
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part) VALUES ('X', 'A', '/d/a.par')");
    const QString empty = writeAssembly(rootPath("Leer.asm"), {});
    ui.queueAnswer(ui::Answer::Ok);
    fileprops::WriteAssemblyLinks(state, recordOf("X", empty));
    EXPECT_TRUE(boxShownContaining("Zusammenbau", "Der Zusammenbau ist leer!\r\n\r\nDie Baugruppe enthält keine Teile"));
    ui.queueAnswer(ui::Answer::Ok);
    fileprops::WriteAssemblyLinks(state, recordOf("X", rootPath("Fehlt.asm")));
    EXPECT_TRUE(boxShown("Modul: Fehler", "Der Zusammenbau kann nicht gelesen werden!"));
    // One good link beside a missing subassembly: Welle.par must not be recorded either, since a
    // partial list would replace the good rows.
    const QString broken = writeAssembly(rootPath("Kaputt.asm"), {sample("Welle.par"), rootPath("Fehlt.asm")});
    // Two answers are needed, one for the warning and one for the error box that follows it.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    fileprops::WriteAssemblyLinks(state, recordOf("X", broken));
    EXPECT_TRUE(failureShown("Modul: Fehler", "Fehler beim Lesen Zusammenbau für Eintrag in DB!"));
    EXPECT_EQ(rows("ZusBauPart", {"Part"}), QStringList({"/d/a.par"}));
}

TEST_F(LinksTest, DrawingRowsNameItsModels)
{
    // Gehaeuse.par is planted in two spellings, and Deckel.psm is not linked by the drawing. Of
    // the three rows one Gehaeuse.par row is left, with its old columns untouched, while
    // Getriebe.asm is added with all columns filled.
    connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, filenameDraft) VALUES "
                       "('KV-20000', 'A', ?, '/alt'), ('KV-20000', 'A', ?, '/alt'), ('KV-20000', 'A', ?, '/alt')",
                       {sample("Gehaeuse.par"), sample("Deckel.psm"), sample("gehaeuse.PAR")});
    fileprops::WriteDraftLinks(state, record("Getriebe.dft", "KV-20000"), false);
    EXPECT_EQ(rows("VerbindungDraftPart",
                   {"PfadAssembPart", "DateinameAssembPart", "DokuBezDraft", "DateinameDraft", "filenameDraft"}),
              QStringList({"~/Gehaeuse.par||KV-20000||/alt",
                           "~/Getriebe.asm|Getriebe.asm|KV-20000|Getriebe.dft|~/Getriebe.dft"}));
}

TEST_F(LinksTest, UnreadableDrawingKeepsItsRows)
{
    ui.expectBox("Modell zur Zeichnung", "Das Modell der Zeichnung konnte nicht gelesen werden!\r\n\r\n"
                                         "In der Datenbank wird kein 'Enthält' eingetragen.");
    fileprops::WriteDraftLinks(state, record("Fehlt.dft", "X"), true);
    // The table starts without rows, so this shows that nothing is inserted after the box.
    EXPECT_TRUE(rows("VerbindungDraftPart", {"PfadAssembPart"}).isEmpty());
}

TEST_F(LinksTest, WeldmentRowsComeFromItsOwnLinks)
{
    const QStringList columns{"PfadAssemb", "DateinameAssemb", "DokuBezWeld", "DateinameWeld", "filenameWeld"};
    const QString expected = "~/Grundrahmen_BG.asm|Grundrahmen_BG.asm|KV-30001|Grundrahmen.pwd|~/Grundrahmen.pwd";
    // The weldment is not open yet, so this pass goes through the revision manager; the later pass
    // must give the same row from the open document.
    fileprops::WriteWeldLinks(state, record("Grundrahmen.pwd", "KV-30001"), false);
    EXPECT_EQ(rows("VerbindungWeldAssemb", columns), QStringList({expected}));

    // Open, but another document is active: the weldment's own links are read, not the active document's.
    session().open(sample("Grundrahmen.pwd"));
    session().open(sample("Getriebe.dft"));
    state.SEApplication = connector.attachRunning();
    // Without this the row of the first pass could satisfy the next comparison even if nothing
    // were written.
    connection.execute("DELETE FROM VerbindungWeldAssemb");
    fileprops::WriteWeldLinks(state, record("Grundrahmen.pwd", "KV-30001", 2), false);
    EXPECT_EQ(rows("VerbindungWeldAssemb", columns), QStringList({expected}));

    // Open and active without a model link: its rows go.
    const QString bare = rootPath("Blank.pwd");
    cad::DocumentFile(cad::DocumentType::Weldment).save(bare);
    session().open(bare);
    state.SEApplication = connector.attachRunning();
    // An open weldment without links counts as read successfully, so its list is empty rather than
    // unknown and this row must go. The KV-30001 row belongs to another document and stays.
    connection.execute("INSERT INTO VerbindungWeldAssemb (DokuBezWeld, RevBezWeld, PfadAssemb) VALUES ('B', 'A', '/d/x.asm')");
    fileprops::WriteWeldLinks(state, recordOf("B", bare, 2), false);
    EXPECT_EQ(rows("VerbindungWeldAssemb", {"DokuBezWeld"}), QStringList({"KV-30001"}));
}

TEST_F(LinksTest, RowsAfterAPartReplacement)
{
    // The two spellings show that a replacement matches the old path case-sensitively, unlike the
    // writers above: alt.par is replaced and ALT.par stays as it is.
    connection.execute(
        "INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part) VALUES ('G', 'A', '/d/alt.par'), ('G', 'A', '/d/ALT.par')");
    connection.execute("INSERT INTO ZusBauSubAss (AssembDokuBez, AssembRevBez, Subassembly) VALUES "
                       "('G', 'A', '/d/sub.asm'), ('G', 'A', '/d/sub.asm')");
    connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart) VALUES "
                       "('Z', 'A', '/d/alt.par'), ('Z', 'A', '/d/alt.par')");

    EXPECT_TRUE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "/d/G.asm", "/d/alt.par", "/d/neu.par"));
    EXPECT_EQ(rows("ZusBauPart", {"Part", "AssembDateiname", "Assembfilename"}),
              QStringList({"/d/ALT.par||", "/d/neu.par|G.asm|/d/G.asm"}));
    EXPECT_TRUE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "/d/G.asm", "/d/sub.asm", "/d/neu.asm"));
    // Both planted sub.asm rows match, yet a single row of the new subassembly is left.
    EXPECT_EQ(rows("ZusBauSubAss", {"Subassembly"}), QStringList({"/d/neu.asm"}));
    // A drawing belongs in neither assembly table, so the call succeeds without adding a row.
    EXPECT_TRUE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "/d/G.asm", "/d/z.dft", "/d/y.dft"));
    EXPECT_TRUE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "/d/G.asm", "/d/fehlt.par", "/d/da.par"));
    // The three are ALT.par, neu.par and da.par: the new part is added even though no row named
    // fehlt.par.
    EXPECT_EQ(rows("ZusBauPart", {"Part"}).size(), 3);

    EXPECT_TRUE(fileprops::WriteReplaceDraftLinks(state, "Z", "A", "Z.dft", "/d/Z.dft", "/d/alt.par", "/d/neu.par"));
    // The two equal alt.par rows become one, and the row now also carries the file names that the
    // planted rows lacked.
    EXPECT_EQ(rows("VerbindungDraftPart", {"PfadAssembPart", "DateinameAssembPart", "DateinameDraft", "filenameDraft"}),
              QStringList({"/d/neu.par|neu.par|Z.dft|/d/Z.dft"}));
}

TEST_F(LinksTest, ReplacementTurnsStoredRowsButNotTheOldPathIntoDriveForm)
{
    mountSamplesAsShare();
    // One row is stored in share form and one in drive form, to show which side of the comparison
    // is converted.
    connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart) VALUES "
                       "('Z', 'A', '//srv/cad/Welle.par'), ('Z', 'A', ?)",
                       {sample("Deckel.psm")});
    const QStringList columns{"PfadAssembPart", "DateinameAssembPart", "filenameDraft"};

    // The stored //srv/cad/Welle.par is converted before it is compared, so it matches the old
    // path given in drive form. The new path and the drawing's path are stored converted as well.
    EXPECT_TRUE(fileprops::WriteReplaceDraftLinks(state, "Z", "A", "Z.dft", "//srv/cad/Z.dft", sample("Welle.par"),
                                                  "//srv/cad/Neu.par"));
    EXPECT_EQ(rows("VerbindungDraftPart", columns), QStringList({"~/Deckel.psm||", "~/Neu.par|Neu.par|~/Z.dft"}));

    // The old path is compared as given: in share form it does not match the stored drive form of
    // Deckel.psm, so that row stays and Anders.psm is added beside it.
    EXPECT_TRUE(fileprops::WriteReplaceDraftLinks(state, "Z", "A", "Z.dft", "//srv/cad/Z.dft", "//srv/cad/Deckel.psm",
                                                  "//srv/cad/Anders.psm"));
    EXPECT_EQ(rows("VerbindungDraftPart", columns),
              QStringList({"~/Anders.psm|Anders.psm|~/Z.dft", "~/Deckel.psm||", "~/Neu.par|Neu.par|~/Z.dft"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(LinksTest, ReplacementOnAnUnmountedShareShowsItsBoxesBeforeTheWriteBegins)
{
    TransactionWatchingUi watching(connection);
    // Sends the boxes of the functions under test to the watching ui, which has its own queue of
    // answers.
    state.ui = &watching;
    connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart) VALUES "
                       "('Z', 'A', '//nirgends/cad/alt.par')");
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part) VALUES ('G', 'A', '/d/alt.par')");
    // Ten answers serve both calls together. The exact count is checked below, so one more or one
    // fewer box is noticed.
    for (int box = 0; box < 10; ++box)
        watching.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(fileprops::WriteReplaceDraftLinks(state, "Z", "A", "Z.dft", "//nirgends/cad/Z.dft",
                                                  "//nirgends/cad/alt.par", "//nirgends/cad/neu.par"));
    EXPECT_TRUE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "//nirgends/cad/G.asm", "/d/alt.par",
                                                     "//nirgends/cad/neu.par"));
    EXPECT_EQ(watching.inTransaction.size(), 10);
    EXPECT_FALSE(watching.inTransaction.contains(true));
    // A path on a share without a mount keeps its share form, and the stored row still matches the
    // old path in that form.
    EXPECT_EQ(rows("VerbindungDraftPart", {"PfadAssembPart"}), QStringList({"//nirgends/cad/neu.par"}));
    EXPECT_EQ(rows("ZusBauPart", {"Part", "Assembfilename"}), QStringList({"//nirgends/cad/neu.par|//nirgends/cad/G.asm"}));
    // The watching ui is destroyed at the end of this body, so the state must not keep pointing to
    // it. The EXPECT checks above carry on after a failure, so they do not skip this line.
    state.ui = &ui;
}

TEST_F(LinksTest, ANewRowIsAddedOnceAndARefusalIsReported)
{
    // The replacement is already stored and alt.par is not, so a blind insert would leave two
    // equal rows.
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part) VALUES ('G', 'A', '/d/neu.par')");
    EXPECT_TRUE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "/d/G.asm", "/d/alt.par", "/d/neu.par"));
    EXPECT_EQ(rows("ZusBauPart", {"Part"}), QStringList({"/d/neu.par"})) << "no second row of the replacement";

    // Makes the database refuse every insert into ZusBauPart, which brings the failure into the
    // middle of the write.
    connection.execute("CREATE TRIGGER Verweigert BEFORE INSERT ON ZusBauPart BEGIN SELECT RAISE(ABORT, 'nein'); END");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(fileprops::WriteReplaceAssemblyLinks(state, "G", "A", "G.asm", "/d/G.asm", "/d/neu.par", "/d/x.par"));
    EXPECT_TRUE(failureShown("Modul: Fehler",
                             "Fehler beim Eintrag Verweis aus 'Teil ersetzen'\r\nin ZusBauPart oder ZusbauSubAss!"));
    // neu.par was to give way to x.par. It is still there after the refused insert, so no
    // half-done replacement remains.
    EXPECT_EQ(rows("ZusBauPart", {"Part"}), QStringList({"/d/neu.par"}));
}

TEST_F(LinksTest, LinksOnAShareAreStoredInDriveForm)
{
    mountSamplesAsShare();
    // One link carries the "!Master" suffix and both lie on the share, so each must be converted
    // before it is stored.
    const QString assembly = writeAssembly(rootPath("Netz/Oben.asm"), {"//srv/cad/Welle.par", "//srv/cad/Deckel.psm!Master"});
    const QString drawing = rootPath("Netz/Oben.dft");
    cad::DocumentFile sheet(cad::DocumentType::Draft);
    sheet.links().modelLinks = QStringList({"//srv/cad/Getriebe.asm", "//srv/cad/Welle.par!Master"});
    sheet.save(drawing);

    // The second write finds the rows the first one stored.
    for (int write = 0; write < 2; ++write) {
        fileprops::WriteAssemblyLinks(state, recordOf("N-1", assembly));
        // In the second pass //srv/cad/Welle.par has to be recognised as the stored drive-form
        // row; comparing the raw link would miss it.
        EXPECT_EQ(rows("ZusBauPart", {"Part"}), QStringList({"~/Deckel.psm", "~/Welle.par"})) << write;
        fileprops::WriteDraftLinks(state, recordOf("N-2", drawing), false);
        EXPECT_EQ(rows("VerbindungDraftPart", {"PfadAssembPart", "DateinameAssembPart"}),
                  QStringList({"~/Getriebe.asm|Getriebe.asm", "~/Welle.par|Welle.par"}))
            << write;
        EXPECT_TRUE(noFurtherBoxes());
    }
}

TEST_F(LinksTest, ModelDataBehindADrawing)
{
    state.CurrentDocument.filename = sample("Getriebe.dft");
    // Getriebe.dft also links Getriebe.asm, which has to be passed over: the material comes from a
    // part.
    EXPECT_EQ(fileprops::ReadModelMaterial(state), "EN-GJL-250");
    state.CurrentDocument.filename = sample("Welle.dft");
    EXPECT_EQ(fileprops::ReadModelMaterial(state), "42CrMo4");
    // Reading the material marks the workbench entries as changed, though nothing was typed in.
    EXPECT_TRUE(state.EntriesChanged);

    const std::shared_ptr<cad::Document> drawing = session().open(sample("Getriebe.dft"));
    EXPECT_EQ(fileprops::ReadDrawingModels(state, *drawing), "KV-20000/A");
}

}  // namespace
