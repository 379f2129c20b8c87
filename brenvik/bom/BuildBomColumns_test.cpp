/*
 * Runs the column build against layout rows in the test database, with callbacks that write down
 * each column, each hidden caption and the removal of "Ebene" instead of touching a grid. The
 * tests compare these records with the full expected sequence, counter included, and then check
 * the refusals and the failure on a null name. A refusal or failure must also leave the columns
 * made before it.
 */
#include "brenvik/bom/BuildBomColumns.h"

#include "brenvik/bom/BomTestTree.h"
#include "platform/db/Recordset.h"

namespace {

class BuildBomColumnsTest : public BomTestTree {
protected:
    // Runs the build and records its columns ("name|caption|width|counter"), hidden captions
    // and whether "Ebene" went.
    bool build(int kind, bool newest, bool drawings)
    {
        columns.clear();
        hidden.clear();
        levelRemoved = false;
        abortFlag = false;
        bom::BomColumnBuild request;
        request.connection = &connection;
        request.table = table;
        request.kind = kind;
        request.newestRevision = newest;
        request.drawings = drawings;
        request.userPropertyNames = &names;
        // Keeps to the contract of addColumn by raising the counter before using it; the numbers
        // in the records depend on that.
        request.addColumn = [this](const QString& name, const QString& caption, double width, int& counter) {
            ++counter;
            columns.append(QStringLiteral("%1|%2|%3|%4").arg(name, caption).arg(width).arg(counter));
        };
        request.hideColumn = [this](const QString& caption) { hidden.append(caption); };
        request.removeLevelColumn = [this] { levelRemoved = true; };
        // The callbacks add no fields to this recordset; it is there for the build to open and
        // goes away on return, while sets stays.
        db::Recordset report;
        return bom::BuildBomColumns(report, request, sets, abortFlag, ui);
    }

    QString table = QStringLiteral("Stückliste01");
    bom::UserPropertyNames names;
    // Shared by all builds of a test, so a later build also shows whether the counter and the
    // quantity flag start afresh.
    bom::BomColumnSets sets;
    QStringList columns;
    QStringList hidden;
    bool levelRemoved = false;
    bool abortFlag = false;
};

// Each text ends in a bar because the test appends the counter, which depends on how many columns
// come before.
const QStringList kPlotColumns{"Printer|Plotter/Drucker|3000|", "PaperSize|Papierformat|1800|", "ColorMode|Farbe|840|",
                               "NumCopies|Expl./Res.|840|", "Orientation|Orientierung|1200|", "PlotScale|Skalierung|840|"};
const QStringList kPlotCaptions{"Plotter/Drucker", "Papierformat", "Farbe", "Expl./Res.", "Orientierung", "Skalierung"};

// The model columns in Feld0 order, the missing keys hidden, the newest revision's first two
// rows, the drawing columns and the six plot columns; names compared exactly.
TEST_F(BuildBomColumnsTest, ColumnsFollowTheTableInOrderWithKeysAndPlotColumns)
{
    // The rows are written out of order to show that Feld0 sorts them. Four of them must give no
    // column: "dokubez" in the wrong case, "Titel " with a blank, the row marked 0 and the one
    // with an empty name. DokuBez therefore counts as missing and is added as a hidden key column.
    layoutRow(3, "Modell", "Anzahl", -1, "StckZahl", 600);
    layoutRow(1, "Modell", "Dokument", -1, "RevBez", 1500);
    layoutRow(2, "Modell", "klein", -1, "dokubez");
    layoutRow(4, "Modell", "Blank", -1, "Titel ");
    layoutRow(5, "Modell", "Nicht gezeigt", 0, "Titel");
    layoutRow(6, "Modell", "Gewicht", -1, "BenutzDef_5");
    layoutRow(7, "Modell", "Farbe a", -1, "BenutzDef_0");
    layoutRow(8, "Modell", "Leer", -1, "");
    // These rows are used although they are marked 0. By Feld0 the order is 1, 3, 9, so "Geändert
    // neu" comes first and "Dritte" is left out as the third.
    layoutRow(3, "Letzte Revision", "Rev. neu", 0, "RevBezLastRev", 700);
    layoutRow(1, "Letzte Revision", "Geändert neu", 0, "GeaendertLastRev", 800);
    layoutRow(9, "Letzte Revision", "Dritte", 0, "Dritte", 800);
    layoutRow(1, "Zeichnung", "Zeichnung", -1, "DokuBezDraft", 1000);
    layoutRow(2, "Zeichnung", "Unbekannt", -1, "Irgendwas", 1000);

    struct Case {
        int kind;
        bool newest;
        bool drawings;
        QStringList middle;
        bool levelRemoved;
    };
    const QStringList model{"RevBez|Dokument|1500|", "StckZahl|Anzahl|600|", "BenutzDef_5|Gewicht|900|",
                            "BenutzDef_0|Farbe a|900|", "DokuBez|Dokumentname|480|", "filename|Pfad- und Dateiname|1200|"};
    const Case cases[] = {
        {0, false, false, {}, false},
        {3, true, true,
         {"GeaendertLastRev|Geändert neu|800|", "RevBezLastRev|Rev. neu|700|", "IncludeDraw|Bearbeiten|900|",
          "DokuBezDraft|Zeichnung|1000|"},
         true},
        {2, false, true, {"IncludeDraw|Bearbeiten|900|", "DokuBezDraft|Zeichnung|1000|"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(build(c.kind, c.newest, c.drawings));
        QStringList expected = model + c.middle + kPlotColumns;
        // The first column has counter 2. With kind 3 there are 6 model and key columns, 4 in the
        // middle and 6 plot columns: 16 in all, with counters 2 to 17, so BomGridColumnIndex ends
        // at 17.
        for (qsizetype i = 0; i < expected.size(); ++i)
            expected[i] += QString::number(i + 2);
        EXPECT_EQ(columns, expected);
        EXPECT_EQ(hidden, (QStringList{"Dokumentname", "Pfad- und Dateiname"} + kPlotCaptions));
        EXPECT_EQ(levelRemoved, c.levelRemoved);
        EXPECT_TRUE(sets.HasQuantityColumn);
        EXPECT_EQ(sets.BomGridColumnIndex, expected.size() + 1);
    }
    EXPECT_EQ(names[5], QStringLiteral("Gewicht"));
    EXPECT_EQ(names[0], QStringLiteral("Farbe a"));
    EXPECT_FALSE(abortFlag);
}

TEST_F(BuildBomColumnsTest, RefusalsStopTheBuildWithOneMessage)
{
    const QString modelText = QStringLiteral("In Stückliste01 sind keine Spalten 'Modell' markiert!");
    ui.expectBox(QStringLiteral("Stückliste"), modelText);
    EXPECT_FALSE(build(0, false, false));
    EXPECT_TRUE(abortFlag);

    // One model row lets the build get past the first check. A single row for the last revision is
    // one too few, and there is no drawing row at all.
    layoutRow(1, "Modell", "Dokument", -1, "DokuBez");
    layoutRow(1, "Letzte Revision", "Rev. neu", 0, "RevBezLastRev");
    ui.expectBox(QStringLiteral("Stückliste"),
                 QStringLiteral("In Stückliste01 fehlen die Angaben zur letzten Revison!\r\n\r\nDie Stückliste kann in "
                                "dieser Zusammenstellung nicht aufgebaut werden."));
    EXPECT_FALSE(build(0, true, false));
    EXPECT_TRUE(abortFlag);
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("In Stückliste01 sind keine Spalten 'Zeichnung' markiert!"));
    EXPECT_FALSE(build(0, false, true));
    // DokuBez from the table and the hidden RevBez and filename; the refusal comes before
    // "Bearbeiten" and the plot columns.
    EXPECT_EQ(columns.size(), 3);  // the model and key columns made before stay

    for (const QString& name : {QStringLiteral("Stückliste03"), QStringLiteral("x];DROP TABLE Ini;--")}) {
        SCOPED_TRACE(name.toStdString());
        // Dropped and made again in each pass, so the second pass has a table to drop. The build
        // stops at its first section, so a single box appears although revision and drawings are
        // wanted too.
        connection.execute(QStringLiteral("DROP TABLE \"Stückliste03\""));
        table = name;
        ui.expectBox(QStringLiteral("Stückliste"), name + QStringLiteral(" ist in der Datenbank nicht vorhanden!"));
        EXPECT_FALSE(build(0, true, true));
        EXPECT_TRUE(abortFlag);
        connection.execute(QStringLiteral("CREATE TABLE \"Stückliste03\" (Feld0 INTEGER)"));
    }
    EXPECT_TRUE(connection.tableExists(QStringLiteral("Ini")));
}

TEST_F(BuildBomColumnsTest, AMissingNameIsAFailureOfTheBuild)
{
    layoutRow(1, "Modell", "Dokument", -1, "DokuBez");
    layoutRow(2, "Modell", "Ohne Namen", -1, QVariant());
    // The build gives this box an empty title, and it appears under the program's name.
    ui.expectBox(QStringLiteral("Brenvik"), QStringLiteral("Fehler bei der Erstellung der Spalten des Reports!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Null"));
    EXPECT_FALSE(build(0, false, false));
    EXPECT_FALSE(sets.rsReportBOM);
    // The first row had its column before the null in the second ended the build; the key columns
    // were never reached.
    EXPECT_EQ(columns, QStringList{"DokuBez|Dokument|900|2"});
}

}  // namespace
