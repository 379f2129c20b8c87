/*
 * Runs the path conditions on the fixture's database: first which rows they select and change
 * beside other parameters, then a recordset that writes back through such a condition, and last
 * the query plans for the path columns.
 */
#include "platform/db/SamePath.h"

#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

using SamePathTest = DatabaseTest;

namespace {

// Gives the first column in result order, so a test that expects several rows has to sort them in
// its SQL.
QStringList firstColumn(const db::Connection& connection, const QString& sql, const QVariantList& parameters = {})
{
    QStringList texts;
    for (const QVariantList& row : connection.allRows(sql, parameters))
        texts.append(row.at(0).toString());
    return texts;
}

}  // namespace

TEST_F(SamePathTest, PathsCompareByTheirBytesBesideOtherParameters)
{
    // The two paths differ in letter case alone, in ASCII letters and in the umlaut. T-1 and T-3
    // share one of them, so the results show both a wrong match by case and a lost duplicate.
    const QString lower = QString::fromUtf8("/cad/Teile/zahnrad ä.par");
    const QString upper = QString::fromUtf8("/cad/Teile/ZAHNRAD Ä.par");
    for (const auto& [key, path] : {std::pair<QString, QString>{"T-1", lower}, {"T-2", upper}, {"T-3", lower}}) {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES (?, 'A', ?)", {key, path});
        connection.execute("INSERT INTO ZusBauPart (Part, Assembfilename) VALUES (?, '/cad/bg.asm')", {path});
    }
    // The path's one value sits among the positional ones in the order of the text.
    EXPECT_EQ(firstColumn(connection,
                     "SELECT DokuBez FROM PartTabelle WHERE RevBez = ? AND " + db::samePath("filename")
                         + " AND DokuBez <> ? ORDER BY DokuBez",
                     {"a", upper, "T-9"}),
              QStringList({"T-2"}));
    // The second condition needs its own name: with the default name twice, both would share one
    // parameter and the statement would take a single value.
    EXPECT_EQ(firstColumn(connection,
                     "SELECT DokuBez FROM PartTabelle WHERE " + db::samePath("filename") + " OR "
                         + db::samePath("filename", "other") + " ORDER BY DokuBez",
                     {lower, "/cad/keines.par"}),
              QStringList({"T-1", "T-3"}));
    // The second path differs from the stored one by the small "t" in "teile", so T-1 and T-3 stay
    // out.
    EXPECT_EQ(firstColumn(connection,
                     "SELECT DokuBez FROM PartTabelle WHERE " + db::samePathIn("filename", 2) + " ORDER BY DokuBez",
                     {upper, "/cad/teile/zahnrad ä.par"}),
              QStringList({"T-2"}));
    // The shared path joins two parts with two rows and the other path one with one, five pairs in
    // all, which DISTINCT reduces to three numbers.
    EXPECT_EQ(firstColumn(connection,
                     "SELECT DISTINCT p.DokuBez FROM PartTabelle p JOIN ZusBauPart z ON "
                         + db::samePathAs("z.Part", "p.filename") + " ORDER BY p.DokuBez"),
              QStringList({"T-1", "T-2", "T-3"}));
    // Three rows hold two spellings, and compared by bytes they stay two.
    EXPECT_EQ(connection.allRows("SELECT DISTINCT " + db::pathBytes("filename") + " FROM PartTabelle").size(), 2);
    // The new value is parameter 1 and the path parameter 2, following the text. The rows of T-1
    // and T-3 change; the one between them keeps its path, as the next check shows.
    EXPECT_EQ(connection.execute("UPDATE ZusBauPart SET Part = ? WHERE " + db::samePath("Part"), {"/neu.par", lower}),
              2);
    EXPECT_EQ(firstColumn(connection, "SELECT Part FROM ZusBauPart ORDER BY rowid"),
              QStringList({"/neu.par", upper, "/neu.par"}));
}

// A recordset opened on a path condition writes its rows back by the values read, the
// path's one bound value among the others.
TEST_F(SamePathTest, AnUpdatableRecordsetOnAPathConditionWritesItsRowsBack)
{
    for (const char* path : {"/cad/Welle.par", "/cad/WELLE.par"})
        connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, Part) VALUES ('G', ?)", {QString::fromUtf8(path)});
    // "g" finds the stored 'G', as that column compares without regard to case, while the path
    // picks one of the two spellings.
    db::Recordset rows(connection, "SELECT * FROM ZusBauPart WHERE AssembDokuBez = ? AND " + db::samePath("Part"),
                       {"g", "/cad/WELLE.par"});
    ASSERT_EQ(rows.recordCount(), 1);
    // The deletion meets a row that the update has just changed, so the values first read would no
    // longer match it: AssembRevBez is "B" by then.
    rows["AssembRevBez"].setValue("B");
    rows.update();
    rows.deleteRow();
    EXPECT_EQ(firstColumn(connection, "SELECT Part FROM ZusBauPart"), QStringList({"/cad/Welle.par"}));
}

// A look-up by path must not scan a table of 100,000 rows: the case-blind index still finds them.
TEST_F(SamePathTest, EveryPathColumnIsFoundThroughItsIndex)
{
    // A column is covered when it is listed here, so a new path column needs its entry.
    const std::pair<const char*, const char*> pathColumns[] = {
        {"PartTabelle", "filename"},           {"DraftTabelle", "filename"},
        {"STbl3Tabelle", "filename"},          {"TIFFTabelle", "filename"},
        {"CheckInOut", "filenameNutzer"},      {"VerbindungPartZusDoku", "Dokufilename"},
        {"VerbindungPartZusDoku", "ZusDokufilename"},
        {"ZusBauPart", "Part"},                {"ZusBauPart", "Assembfilename"},
        {"ZusBauSubAss", "Subassembly"},       {"ZusBauSubAss", "Assembfilename"},
        {"VerbindungDraftPart", "PfadAssembPart"}, {"VerbindungDraftPart", "filenameDraft"},
        {"VerbindungWeldAssemb", "PfadAssemb"}, {"VerbindungWeldAssemb", "filenameWeld"},
    };
    for (const auto& [table, name] : pathColumns) {
        const QString path = QLatin1String(name);
        // Each column is tried with one path, a list of two, and two conditions joined by OR,
        // where both sides must find an index.
        for (const auto& [condition, parameters] :
             {std::pair<QString, QVariantList>{db::samePath(path), {"/a.par"}},
              {db::samePathIn(path, 2), {"/a.par", "/b.par"}},
              {db::samePath(path) + " OR " + db::samePath(path, "other"), {"/a.par", "/b.par"}}}) {
            const QString sql =
                QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE %2").arg(QLatin1String(table), condition);
            QStringList steps;
            // The last column of a plan row holds the readable description of the step.
            for (const QVariantList& step : connection.allRows(sql, parameters))
                steps.append(step.last().toString());
            const QString plan = steps.join(QStringLiteral("; "));
            // Both tests are needed: a plan of several steps can use an index in one and still
            // scan the table in another.
            EXPECT_TRUE(plan.contains("USING INDEX") && !plan.contains("SCAN")) << sql.toStdString() << ": "
                                                                                << plan.toStdString();
        }
    }
}
