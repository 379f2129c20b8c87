/*
 * Calls the three row procedures directly on the fixture's database. The paths are mere text in
 * the filename columns; no CAD file is created for them. Besides the wanted change, the tests
 * check that neighbouring rows stay and that only refusals are reported.
 */
#include "quandor/maintenance/PropertyRowChanges.h"

#include "quandor/maintenance/MaintenanceFixture.h"

namespace {

class PropertyRowChangesTest : public MaintenanceTest {
protected:
    // Leaves the main value columns unset, so that a later "0" can only come from the call under
    // test.
    void row(const QString& table, const QString& name, const QString& path)
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Titel) VALUES (?, 'A', ?, 'Alt')")
                               .arg(table),
                           {name, path});
    }
    // Takes the first column of each row in the query's order; an unset value reads as empty text.
    QStringList column(const QString& sql, const QVariantList& values = {})
    {
        QStringList texts;
        for (const QVariantList& found : connection.allRows(sql, values))
            texts.append(found.at(0).toString());
        return texts;
    }
};

TEST_F(PropertyRowChangesTest, ColumnOfTheFirstRowOfThePathInTheChosenTable)
{
    row("AssembTabelle", "B1", "/cad/b.asm");
    row("PartTabelle", "T1", "/cad/t.par");
    // Shares its path with T1 and has the higher rowid, so it must stay unchanged.
    row("PartTabelle", "T2", "/cad/t.par");

    EXPECT_TRUE(maintenance::SetDocColumnByPath(log, connection, "AssembTabelle", "/cad/b.asm", "Titel", "Neu"));
    // The path exists only in PartTabelle: the call succeeds, changes nothing and does not look in
    // other tables.
    EXPECT_TRUE(maintenance::SetDocColumnByPath(log, connection, "AssembTabelle", "/cad/t.par", "Titel", "Neu"));
    EXPECT_TRUE(maintenance::SetDocColumnByPath(log, connection, "PartTabelle", "/cad/t.par", "Hauptwert_f", "0"));
    // An empty table name is accepted without a report.
    EXPECT_TRUE(maintenance::SetDocColumnByPath(log, connection, "", "/cad/liste.txt", "Titel", "Neu"));
    EXPECT_EQ(column("SELECT Titel FROM AssembTabelle"), QStringList{"Neu"});
    EXPECT_EQ(column("SELECT Titel FROM PartTabelle ORDER BY rowid"), QStringList({"Alt", "Alt"}));
    EXPECT_EQ(column("SELECT Hauptwert_f FROM PartTabelle ORDER BY rowid"), QStringList({"0", ""}));
    EXPECT_FALSE(protocol().contains("Fehler"));

    // A column outside the page's list is refused and reported, the row unchanged.
    for (const char* refused : {"Hauptwert_x", "DokuBez", "Titel = 'x', Thema"}) {
        // Three kinds of refusal: a letter beyond G, an existing column that is not on the list,
        // and a text that would alter the statement.
        EXPECT_FALSE(maintenance::SetDocColumnByPath(log, connection, "PartTabelle", "/cad/t.par",
                                                     QString::fromLatin1(refused), "X"));
    }
    // One protocol entry and one box for each refused name.
    EXPECT_EQ(protocol().count("Fehler beim Überschreiben der Eigenschaft!"), 3);
    EXPECT_EQ(errorBoxes.size(), 3);
    EXPECT_EQ(column("SELECT DokuBez FROM PartTabelle ORDER BY rowid"), QStringList({"T1", "T2"}));
}

TEST_F(PropertyRowChangesTest, UserPropertiesAndAdditionalDocumentsOfThePath)
{
    row("PartTabelle", "T1", "/cad/t.par");
    // A .par path filed in a table other than the one its extension leads to, so the deletion for
    // s.par finds no row and S1 keeps its property.
    row("STbl1Tabelle", "S1", "/cad/s.par");
    for (const char* name : {"T1", "S1"})
        connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES (?, 'A', 'Farbe', 'rot')",
                           {QString::fromLatin1(name)});
    // t.par is linked twice, to show that one call removes both links and leaves that of s.par.
    for (const char* path : {"/cad/t.par", "/cad/t.par", "/cad/s.par"})
        connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, '/d/a.pdf')",
                           {QString::fromLatin1(path)});
    EXPECT_TRUE(maintenance::DeleteUserPropRowsByPath(log, connection, "/cad/t.par"));
    EXPECT_TRUE(maintenance::DeleteUserPropRowsByPath(log, connection, "/cad/s.par"));  // no row in PartTabelle
    EXPECT_EQ(column("SELECT DokuBez FROM PartTabelleBenutzDef"), QStringList{"S1"});
    EXPECT_TRUE(maintenance::DeleteZusDokuLinks(log, connection, "/cad/t.par"));
    EXPECT_EQ(column("SELECT Dokufilename FROM VerbindungPartZusDoku"), QStringList{"/cad/s.par"});
}

}  // namespace
