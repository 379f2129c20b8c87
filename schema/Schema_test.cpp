/*
 * Checks the database schema against what the programs rely on: table and column names, column
 * order and types, row numbering, the case-blind document key and the indexes behind frequent
 * look-ups. Most tests query the fixture's open connection; the last one calls createDatabase
 * itself on a file that already exists.
 */
#include "schema/Schema.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

using SchemaTest = DatabaseTest;

namespace {

QStringList columnNames(const db::Connection& connection, const QString& table)
{
    QStringList names;
    for (const db::ColumnInfo& column : connection.columns(table))
        names.append(column.name);
    return names;
}

}  // namespace

TEST_F(SchemaTest, DocumentTablesHaveTheColumnsInOrder)
{
    // The expected list is put together in table order: 32 fixed names, seven Hauptmerkmal_
    // columns with capital letters, seven Hauptwert_ and seven Alias_ columns with small letters,
    // and Verweis_fehlt at the end, 54 in all.
    QStringList expected = {"DokuBez", "RevBez", "Dateiname", "filename", "Autor", "Erstellt", "F_01_leer", "Status",
                            "InfoIntern", "InfoExtern", "InfoWeb", "F_02_leer", "Projekt", "Material", "Gewicht",
                            "F_03_leer", "Geaendert", "Bearbeiter", "Aenderung", "Gespeichert", "Versendet",
                            "Versandort", "F_04_leer", "Titel", "Thema", "Manager", "Firma", "Kategorie",
                            "Stichwoerter", "Kommentar", "Vorlage", "F_05_leer"};
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G"})
        expected.append(QStringLiteral("Hauptmerkmal_") + QLatin1String(letter));
    for (const QString& family : {QStringLiteral("Hauptwert_"), QStringLiteral("Alias_")})
        for (const char* letter : {"a", "b", "c", "d", "e", "f", "g"})
            expected.append(family + QLatin1String(letter));
    expected.append("Verweis_fehlt");
    ASSERT_EQ(expected.size(), 54);

    // One expected list serves all eight tables, so a column added for a single type makes this
    // test fail.
    for (const char* type : {"Part", "Draft", "Assemb", "SheetM", "Weld", "STbl1", "STbl2", "STbl3"}) {
        const QString table = QLatin1String(type) + QStringLiteral("Tabelle");
        EXPECT_EQ(columnNames(connection, table), expected) << table.toStdString();
    }
    // The positions count from 0: the 32 fixed columns are 0 to 31 and the seven Hauptmerkmal_
    // columns 32 to 38, which puts Hauptwert_a at 39.
    const QList<db::ColumnInfo> columns = connection.columns("PartTabelle");
    EXPECT_EQ(columns[5].type, db::FieldType::DateTime);   // Erstellt
    EXPECT_EQ(columns[7].type, db::FieldType::Integer);    // Status
    EXPECT_EQ(columns[39].type, db::FieldType::Double);    // Hauptwert_a
}

TEST_F(SchemaTest, EveryTableTheProgramsNameExists)
{
    QStringList tables = {"VerbindungPartZusDoku", "TIFFTabelle", "ZusBauPart", "ZusBauSubAss", "VerbindungDraftPart",
                          "VerbindungWeldAssemb", "Ini", "CheckInOut", "Adresstabelle", "Material", "Blattformat"};
    for (const char* type : {"Part", "Draft", "Assemb", "SheetM", "Weld", "STbl1", "STbl2", "STbl3"}) {
        for (const char* suffix : {"TabelleBenutzDef", "MerkmalA", "MerkmalB", "StrukturMerkmale"})
            tables.append(QLatin1String(type) + QLatin1String(suffix));
    }
    // Only the five file types have these two tables; TemplatesExpandOnlyForTheirWords checks that
    // the three STbl words do not.
    for (const char* type : {"Part", "Draft", "Assemb", "SheetM", "Weld"}) {
        tables.append(QLatin1String(type) + QStringLiteral("Stichwörter"));
        tables.append(QLatin1String(type) + QStringLiteral("BenutzDefMerkmale"));
    }
    for (int i = 1; i <= 4; ++i)
        tables.append(QStringLiteral("Stückliste0%1").arg(i));
    for (int i = 1; i <= 6; ++i)
        tables.append(QStringLiteral("Schriftkopf0%1").arg(i));
    for (const QString& table : tables)
        EXPECT_TRUE(connection.tableExists(table)) << table.toStdString();

    EXPECT_EQ(columnNames(connection, "Ini"), QStringList({"Feld1", "Feld2", "Feld3", "Feld4", "Feld5"}));
    EXPECT_EQ(columnNames(connection, "CheckInOut"),
              QStringList({"DokuBezNutzer", "RevBezNutzer", "DateinameNutzer", "ADNutzer", "AnwenderNutzer",
                           "RechnerNutzer", "DateTimeNutzer", "filenameNutzer", "KommentarNutzer", "Nr"}));
    EXPECT_EQ(columnNames(connection, "Adresstabelle").size(), 34);
    EXPECT_EQ(columnNames(connection, "Schriftkopf03").size(), 14);
}

TEST_F(SchemaTest, ACheckInOutRowNumberIsNeverHandedOutAgain)
{
    // SQLite by itself numbers the first row of an emptied table 1 again. Deleting the only row
    // before the second insert would bring that out, so the greater number shows that the table
    // remembers the numbers it has used.
    const QString insert = "INSERT INTO CheckInOut (ADNutzer, filenameNutzer) VALUES (91, ?)";
    connection.execute(insert, {"a.par"});
    const QVariant first = connection.firstRow("SELECT rowid FROM CheckInOut")->at(0);
    connection.execute("DELETE FROM CheckInOut");
    connection.execute(insert, {"b.par"});
    EXPECT_GT(connection.firstRow("SELECT rowid FROM CheckInOut")->at(0).toLongLong(), first.toLongLong());
}

TEST_F(SchemaTest, TemplatesExpandOnlyForTheirWords)
{
    // A table found here would come from a script that holds {TypeWord}, with its eight words,
    // where {FileTypeWord}, with five, belongs.
    for (const char* type : {"STbl1", "STbl2", "STbl3"}) {
        EXPECT_FALSE(connection.tableExists(QLatin1String(type) + QStringLiteral("Stichwörter"))) << type;
        EXPECT_FALSE(connection.tableExists(QLatin1String(type) + QStringLiteral("BenutzDefMerkmale"))) << type;
    }
    // The catalogue lists indexes as well as tables. A brace left in a name means a placeholder
    // that was not replaced: a script's text is expanded for the first known placeholder it holds,
    // so a second kind in the same file would stay as it is.
    db::Recordset objects(connection, "SELECT name FROM sqlite_master", {}, db::LockType::ReadOnly);
    for (objects.moveFirst(); !objects.eof(); objects.moveNext())
        EXPECT_FALSE(objects["name"].text().contains(u'{')) << objects["name"].text().toStdString();
}

TEST_F(SchemaTest, DocumentKeyIsUniqueWithoutRegardToCase)
{
    // The number begins with an umlaut on purpose: SQLite's built-in NOCASE folds only the letters
    // A to Z and would take Ä and ä for different, letting the second row in.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)", {"ÄRGER-1", "A"});
    try {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)", {"ärger-1", "a"});
        FAIL() << "duplicate key accepted";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::DuplicateKey);
        // The constant is too large for a positive int, so the cast turns it into the negative
        // number that a signed error number holds.
        EXPECT_EQ(error.number(), int(0x80004005u));
    }
    // The refused insert has left nothing behind, and Verweis_fehlt, which the first insert did
    // not name, reads as 0.
    db::Recordset rows(connection, "SELECT Verweis_fehlt FROM PartTabelle");
    EXPECT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows["Verweis_fehlt"].integer(), 0);
}

TEST_F(SchemaTest, LookUpsUseAnIndex)
{
    const struct {
        const char* table;
        const char* condition;
    } lookUps[] = {
        {"PartTabelle", "DokuBez = ? AND RevBez = ?"}, {"STbl3Tabelle", "filename = ?"},
        {"WeldTabelle", "Dateiname = ?"},              {"CheckInOut", "filenameNutzer = ?"},
        {"Ini", "Feld1 = ? AND Feld2 = ?"},            {"ZusBauPart", "Part = ?"},
        {"VerbindungDraftPart", "PfadAssembPart = ?"}, {"DraftTabelleBenutzDef", "DokuBez = ? AND RevBez = ?"},
        {"VerbindungPartZusDoku", "Dokufilename = ?"},
    };
    for (const auto& lookUp : lookUps) {
        // EXPLAIN QUERY PLAN describes how SQLite would run the statement without running it.
        // SELECT * asks for all columns, so an index on just the condition's columns cannot answer
        // alone, and the plan says USING INDEX rather than USING COVERING INDEX.
        const QString sql = QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE %2")
                                .arg(QLatin1String(lookUp.table), QLatin1String(lookUp.condition));
        // One value for each question mark, two for "DokuBez = ? AND RevBez = ?". The text itself
        // does not matter, as no row is looked up.
        QVariantList parameters;
        for (int i = 0; i < QString::fromLatin1(lookUp.condition).count(u'?'); ++i)
            parameters.append("x");
        db::Recordset plan(connection, sql, parameters, db::LockType::ReadOnly);
        EXPECT_TRUE(plan["detail"].text().contains("USING INDEX")) << sql.toStdString() << ": "
                                                                    << plan["detail"].text().toStdString();
    }
}

TEST_F(SchemaTest, CreatingRefusesAnExistingFile)
{
    const QString path = rootPath("Vorhanden.kvdb");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    // The refusal has to come from createEmpty, which createDatabase calls before its try block.
    // The catch branch there removes the file at path, so a refusal raised inside the block would
    // delete the existing file.
    EXPECT_THROW(schema::createDatabase(path), db::Error);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}
