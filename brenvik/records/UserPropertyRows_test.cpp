#include "brenvik/records/UserPropertyRows.h"

#include "brenvik/records/RecordsTest.h"
#include "common/records/DocumentRecord.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

namespace {

const QString kTable = QStringLiteral("PartTabelleBenutzDef");
const QString kPath = QStringLiteral("/mnt/cad/Welle-A.par");

class UserPropertyRowsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        record.DokuBez = "Welle";
        record.RevBez = "A";
        record.Status = 2;
        record.Autor = "huber";
        record.Material = "St37";
        record.Projekt = "P1";
    }

    void plantProperty(const QString& table, const QString& name, const QVariant& value)
    {
        plant(table, {{"DokuBez", "Welle"},
                      {"RevBez", "A"},
                      {"Name", name},
                      {"Wert", value},
                      {"Type", "Text"},
                      {"Status", 0},
                      {"Autor", "alt"},
                      {"Bearbeiter", "alt"},
                      {"Material", "alt"},
                      {"Projekt", "alt"}});
    }

    void setList(const QList<std::pair<QString, QString>>& entries)
    {
        for (int i = 0; i < entries.size(); ++i)
            record.BenutzDef[i] = {entries[i].first, entries[i].second, "Text"};
    }

    // Name -> value of the stored rows of the key, in row order.
    QList<std::pair<QString, QString>> storedProperties(const QString& table = kTable)
    {
        db::Recordset rows(
            connection, QStringLiteral("SELECT * FROM %1 WHERE DokuBez = 'Welle' ORDER BY %2").arg(table, db::kRowKey),
            {}, db::LockType::ReadOnly);
        QList<std::pair<QString, QString>> result;
        for (; !rows.eof(); rows.moveNext())
            result.append({rows["Name"].textOrEmpty(), rows["Wert"].textOrEmpty()});
        return result;
    }

    records::DocumentRecord record;
};

TEST_F(UserPropertyRowsTest, ReconcilesTheStoredRowsWithTheList)
{
    plantProperty(kTable, "Farbe", "rot");      // value unchanged; name differs in case in the list
    plantProperty(kTable, "Länge", "10");       // value changed
    plantProperty(kTable, "Härte", "weich");    // value changed only in letter case
    plantProperty(kTable, "Alt", "weg");        // not in the list
    plantProperty(kTable, "farbe", "doppelt");  // second row of a name
    plantProperty(kTable, "Leer", "voll");      // the list empties its value
    setList({{"FARBE", "rot"}, {"Länge", "20"}, {"Härte", "WEICH"}, {"Leer", ""}, {"Neu", "eins"}, {"Ohne", ""}});

    records::WriteUserPropsAndZusDoku(state, record, kPath);

    const QList<std::pair<QString, QString>> expected{
        {"Farbe", "rot"}, {"Länge", "20"}, {"Härte", "WEICH"}, {"Leer", ""}, {"Neu", "eins"}};
    EXPECT_EQ(storedProperties(), expected);
    db::Recordset rows(connection, "SELECT * FROM PartTabelleBenutzDef", {}, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        EXPECT_EQ(rows["Status"].integer(), 2);
        EXPECT_EQ(rows["Autor"].text(), "huber");
        EXPECT_EQ(rows["Bearbeiter"].text(), "maier");
        EXPECT_EQ(rows["Material"].text(), "St37");
        EXPECT_EQ(rows["Projekt"].text(), "P1");
    }
    // Matched entries are used up in the list; what was inserted stays.
    EXPECT_TRUE(record.BenutzDef[0].Name.isEmpty());
    EXPECT_EQ(record.BenutzDef[4].Name, "Neu");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserPropertyRowsTest, CutsNamesAndValuesOfNewRows)
{
    setList({{QString(60, 'n'), QString(300, 'w')}});
    record.Autor = QString(70, 'a');
    records::WriteUserPropsAndZusDoku(state, record, kPath);
    const auto rows = storedProperties();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].first, QString(50, 'n'));
    EXPECT_EQ(rows[0].second, QString(255, 'w'));
    EXPECT_EQ(stored(kTable, "Welle", "A", "Autor").toString(), QString(50, 'a'));
}

TEST_F(UserPropertyRowsTest, WritesNothingWithoutPathOrWithoutNames)
{
    plantProperty(kTable, "Farbe", "rot");
    record.BenutzDef[0] = {"", "nur Wert", "Text"};
    record.ZusDoku[0] = "/mnt/cad/Welle-A.pdf";
    records::WriteUserPropsAndZusDoku(state, record, "");
    EXPECT_EQ(rowCount("VerbindungPartZusDoku"), 0);
    records::WriteUserPropsAndZusDoku(state, record, kPath);
    EXPECT_EQ(storedProperties(), (QList<std::pair<QString, QString>>{{"Farbe", "rot"}}));
    EXPECT_EQ(rowCount("VerbindungPartZusDoku"), 1);  // the second stage still runs
}

TEST_F(UserPropertyRowsTest, SpecialTablesTakeTheRowsWhateverTheFileType)
{
    state.TargetTable = 2;
    record.ZusDoku[0] = "/mnt/cad/Welle-A.pdf";
    setList({{"Farbe", "rot"}});
    records::WriteUserPropsAndZusDoku(state, record, "/mnt/cad/Welle-A.dft");
    EXPECT_EQ(storedProperties("STbl2TabelleBenutzDef").size(), 1);
    EXPECT_EQ(rowCount("VerbindungPartZusDoku"), 0);  // no additional documents in special tables

    records::DeleteUserProps(state, "/mnt/cad/Welle-A.dft", "welle", "a");
    EXPECT_TRUE(storedProperties("STbl2TabelleBenutzDef").isEmpty());
}

TEST_F(UserPropertyRowsTest, WorksWithoutAProjektColumn)
{
    connection.execute("ALTER TABLE PartTabelleBenutzDef DROP COLUMN Projekt");
    setList({{"Farbe", "rot"}});
    records::WriteUserPropsAndZusDoku(state, record, kPath);
    setList({{"Farbe", "blau"}});
    records::WriteUserPropsAndZusDoku(state, record, kPath);
    EXPECT_EQ(storedProperties(), (QList<std::pair<QString, QString>>{{"Farbe", "blau"}}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserPropertyRowsTest, DeleteNeedsTheWorkbenchPath)
{
    plantProperty("AssembTabelleBenutzDef", "Farbe", "rot");
    records::DeleteUserProps(state, "", "Welle", "A");
    EXPECT_EQ(rowCount("AssembTabelleBenutzDef"), 1);
    records::DeleteUserProps(state, "/mnt/cad/Welle-A.asm", "Welle", "A");
    EXPECT_EQ(rowCount("AssembTabelleBenutzDef"), 0);
}

TEST_F(UserPropertyRowsTest, AFailureRollsTheStageBackAndSkipsTheLinks)
{
    plantProperty(kTable, "Länge", "10");
    plantProperty(kTable, "", "Null-Name");
    connection.execute("UPDATE PartTabelleBenutzDef SET Name = NULL WHERE Wert = 'Null-Name'");  // unreadable
    setList({{"Länge", "20"}});
    record.ZusDoku[0] = "/mnt/cad/Welle-A.pdf";
    ui.expectBoxContaining("Modul: Fehler", "Fehler beim Eintrag ZusDoku oder BenutzDef in DB!");
    ui.queueAnswer(ui::Answer::Ok);

    records::WriteUserPropsAndZusDoku(state, record, kPath);

    EXPECT_EQ(storedProperties().first(), (std::pair<QString, QString>{"Länge", "10"}));
    EXPECT_EQ(rowCount("VerbindungPartZusDoku"), 0);
}

TEST_F(UserPropertyRowsTest, ARefusedLinkRollsTheUserPropertiesBackToo)
{
    plantProperty(kTable, "Länge", "10");
    setList({{"Länge", "20"}, {"Neu", "eins"}});
    record.ZusDoku[0] = "/mnt/cad/Welle-A.pdf";
    connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON VerbindungPartZusDoku "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ui.expectBox("Modul: Fehler",
                 "Bereich: zusätzliche Dokumente\r\n\r\nFehler beim Eintrag ZusDoku oder BenutzDef in DB!");
    ui.queueAnswer(ui::Answer::Ok);

    records::WriteUserPropsAndZusDoku(state, record, kPath);

    EXPECT_EQ(storedProperties(), (QList<std::pair<QString, QString>>{{"Länge", "10"}}));
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(UserPropertyRowsTest, APathOfNoCadFileNamesNoTable)
{
    setList({{"Farbe", "rot"}});
    ui.expectBox("Modul: Fehler",
                 "Bereich: benutzerdefinierte Eigenschaft\r\n\r\n"
                 "Fehler beim Eintrag ZusDoku oder BenutzDef in DB!");
    ui.queueAnswer(ui::Answer::Ok);
    records::WriteUserPropsAndZusDoku(state, record, "/mnt/cad/Welle.doc");
    ui.expectBox("Modul: Löschen BenutzDef", "Fehler beim Löschen der benutzdef. Eigenschaften in DB!");
    ui.queueAnswer(ui::Answer::Ok);
    records::DeleteUserProps(state, "/mnt/cad/Welle.doc", "Welle", "A");
}

}  // namespace
