/*
 * Plants link rows in the database, runs the two lookups and compares the lists they leave in the
 * state. The link tables hold one row per placement or view, so the tests plant repeats and expect
 * each container once. They also keep apart the two outcomes that both return false: an empty list
 * when nothing was found and no list after a failure.
 */
#include "brenvik/records/WhereUsed.h"

#include "brenvik/records/RecordsTest.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

const QString kPart = QStringLiteral("/mnt/cad/O'Neil.par");

class WhereUsedTest : public RecordsTest {
protected:
    // The two link tables name the column of the used document differently (Part or Subassembly),
    // so the caller passes it along with the table.
    void plantAssemblyLink(const QString& table, const QString& column, const QString& assembly, const QString& used)
    {
        plant(table, {{"AssembDokuBez", assembly}, {"AssembRevBez", "A"}, {column, used},
                      {"AssembDateiname", QString(assembly + ".asm")},
                      {"Assembfilename", QString("/mnt/cad/" + assembly + ".asm")}});
    }

    // The rows of a list, fields joined by "|", sorted.
    static QStringList rowsOf(db::Recordset& list)
    {
        QStringList rows;
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            QStringList fields;
            for (int i = 0; i < list.fieldCount(); ++i)
                fields.append(list.field(i).textOrEmpty());
            rows.append(fields.join('|'));
        }
        // Sorting makes the comparison independent of the order in which the query delivers its
        // rows.
        rows.sort();
        return rows;
    }
};

TEST_F(WhereUsedTest, ListsEachContainingAssemblyOnce)
{
    // Three placements of the part in one assembly make three link rows, which must come back as a
    // single Getriebe row.
    for (int placement = 0; placement < 3; ++placement)
        plantAssemblyLink("ZusBauPart", "Part", "Getriebe", kPart);
    plantAssemblyLink("ZusBauPart", "Part", "Motor", kPart);
    plantAssemblyLink("ZusBauPart", "Part", "Zweit", "/MNT/CAD/o'neil.par");  // another file
    plantAssemblyLink("ZusBauPart", "Part", "Fremd", "/mnt/cad/Welle.par");
    // Holds the same path in the other link table, so the document type alone decides whether
    // Anlage or the part links answer.
    plantAssemblyLink("ZusBauSubAss", "Subassembly", "Anlage", kPart);

    for (int type : {1, 4, 6}) {
        EXPECT_TRUE(records::FindContainingAssemblies(state, type, kPart));
        EXPECT_EQ(rowsOf(*state.ContainingAssemblies),
                  (QStringList{"Offen|Getriebe|A|Getriebe.asm|/mnt/cad/Getriebe.asm",
                               "Offen|Motor|A|Motor.asm|/mnt/cad/Motor.asm"}));
    }
    // The same path now yields only Anlage; each call replaces the list of the call before.
    for (int type : {0, 2, 3}) {
        EXPECT_TRUE(records::FindContainingAssemblies(state, type, kPart));
        EXPECT_EQ(rowsOf(*state.ContainingAssemblies), QStringList{"Offen|Anlage|A|Anlage.asm|/mnt/cad/Anlage.asm"});
    }
}

TEST_F(WhereUsedTest, ListsEachDrawingShowingThePartOnce)
{
    // Two views of the part on one drawing differ in nothing the list shows, so one row is
    // expected.
    for (int view = 0; view < 2; ++view)
        plant("VerbindungDraftPart", {{"DokuBezDraft", "Z1"}, {"RevBezDraft", "B"}, {"PfadAssembPart", kPart},
                                      {"DateinameDraft", "Z1-B.dft"}, {"filenameDraft", "/mnt/cad/Z1-B.dft"}});
    EXPECT_TRUE(records::FindContainingDrawings(state, kPart));
    EXPECT_EQ(rowsOf(*state.ContainingDrawings), QStringList{"Offen|Z1|B|Z1-B.dft|/mnt/cad/Z1-B.dft"});
}

TEST_F(WhereUsedTest, AnUnusedPartGivesEmptyLists)
{
    EXPECT_FALSE(records::FindContainingAssemblies(state, 1, kPart));
    EXPECT_FALSE(records::FindContainingDrawings(state, kPart));
    // Both lists must exist although they are empty; a null one would mean a failure.
    ASSERT_TRUE(state.ContainingAssemblies && state.ContainingDrawings);
    EXPECT_EQ(state.ContainingAssemblies->recordCount(), 0);
    EXPECT_EQ(state.ContainingDrawings->recordCount(), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WhereUsedTest, AFailureLeavesNoList)
{
    // The first lookup succeeds and leaves an empty list, so the null list at the end shows that
    // the failure removed it.
    EXPECT_FALSE(records::FindContainingDrawings(state, kPart));
    // Without its table the query throws, which leads into the catch branch.
    connection.execute("DROP TABLE VerbindungDraftPart");
    ui.expectBox("Brenvik", "Fehler beim Prüfen auf Enthalten in Zeichnung!");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::FindContainingDrawings(state, kPart));
    EXPECT_FALSE(state.ContainingDrawings);
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>{nullptr});  // the program's own title, no focus moved
}

}  // namespace
