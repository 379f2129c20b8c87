/*
 * Holds each builder to two things: the exact text it returns, and the rows that text lets
 * through. Day-first texts go in as the filter of an open recordset, month-first ones through
 * db::Criteria into a statement, so a text that looks right but is read wrongly still fails. Three
 * rows seeded in SetUp serve the tests, and the expected name lists depend on their dates and
 * numbers. The failure cases queue their answers before the call, then check the boxes, the empty
 * result and the focus calls.
 */
#include "tormida/filterengine/CriterionBuilders.h"

#include "platform/db/Criteria.h"
#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

#include <QDate>
#include <QWidget>

#include <functional>

namespace {

using namespace filterengine;

// Seeds the rows and offers two ways of asking which of them a criterion selects: shownNames for
// the filter, selectedNames for the statement.
class CriterionBuildersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // Must come first: the lines below already use ui and connection.
        DatabaseTest::SetUp();
        // The failure test expects this name as the title of most builder boxes.
        ui.setProgramName(QStringLiteral("Tormida"));
        // RevBez is fixed at '01', so the eight parameters fill the other eight columns in the
        // order listed.
        const char* insert = "INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Dateiname, filename, Erstellt, "
                             "Geaendert, Gewicht, Hauptwert_a) VALUES (?, '01', ?, ?, ?, ?, ?, ?, ?)";
        // Created on 5 March and changed the day after, so it passes "created on" but not "changed
        // on" that day. The apostrophe in the project tests the doubling, and Gewicht 125 is what
        // a filter value of 1.25 must find.
        connection.execute(insert, {"A-100", "O'Neil", "a.par", "/cad/a.par", "2007-03-05 10:00:00",
                                    "2007-03-06 08:00:00", 125, 3});
        // Created one hour before 5 March begins: "from the 5th" must drop it, "up to the 5th"
        // must keep it.
        connection.execute(insert, {"B-200", "Other", "b.dft", "/cad/b.dft", "2007-03-04 23:00:00",
                                    "2007-03-05 12:00:00", 0, 7});
        // Named like a column so that a criterion falling back to DokuBez has a row to find. Its
        // creation time, midnight of 6 March, lies one second past the upper bound 23:59:59 of the
        // 5th.
        connection.execute(insert, {"Filename", "X", "c.asm", "/cad/c.asm", "2007-03-06 00:00:00",
                                    "2007-03-01 00:00:00", 0, 0});
        // The sort order matters, because the expected names are compared as ordered lists.
        rows.open(connection, "SELECT * FROM PartTabelle ORDER BY DokuBez", {}, db::LockType::ReadOnly);
    }

    // The DokuBez of the rows the recordset shows under its filter.
    QStringList shownNames()
    {
        QStringList names;
        // Starts from the first row each time, since the previous call left the recordset at its
        // end.
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            names.append(rows["DokuBez"].text());
        return names;
    }

    // The DokuBez of the rows a month-first criterion selects in a statement.
    QStringList selectedNames(const QString& criterion)
    {
        // The day order must match the builder's: read day first, #03/05/2007# would be 3 May and
        // the expected rows would no longer fit. The values travel separately in
        // condition.parameters.
        const db::SqlCondition condition =
            db::Criteria::parse(criterion, runtime::DayOrder::MonthFirst).toSql(connection, "PartTabelle");
        db::Recordset selected(connection, "SELECT DokuBez FROM PartTabelle WHERE " + condition.sql + " ORDER BY DokuBez",
                               condition.parameters, db::LockType::ReadOnly);
        QStringList names;
        for (; !selected.eof(); selected.moveNext())
            names.append(selected["DokuBez"].text());
        return names;
    }

    QWidget mainWindow;
    BuilderContext context{ui, &mainWindow};
    db::Recordset rows;
    // Day and month are both at most 12 and differ, so swapping them gives another valid date that
    // shows up in the text instead of failing.
    const QDate march5{2007, 3, 5};
};

TEST_F(CriterionBuildersTest, TextsAndTheRowsTheyLetThrough)
{
    struct Case {
        std::function<QString()> build;
        QString text;
        QStringList passing;
        // Chooses the check: false sets the text as the filter of rows, true runs it in a
        // statement.
        bool monthFirst = false;
    };
    // Expected where the text is empty, which lifts the filter, and where each row meets the
    // criterion.
    const QStringList all{"A-100", "B-200", "Filename"};
    // "0,125" times 100 is 12.5, which half to even makes 12; no row has that weight, so nothing
    // passes. "Filename" with a capital F is not the column filename and falls back to DokuBez,
    // where it finds the third row. An empty value gives Like '' and no rows, while the IfSet form
    // gives no criterion and all rows. Kinds 23 and 30 lie outside 20 to 22 and also give the
    // empty text.
    const Case cases[] = {
        {[&] { return FilterExprLike(context, "Projekt", "O'Neil"); }, "Projekt Like 'O''Neil'", {"A-100"}},
        {[&] { return FilterExprLike(context, "Projekt", "O*"); }, "Projekt Like 'O*'", {"A-100", "B-200"}},
        {[&] { return FilterExprEquals(context, "DokuBez", "A-100"); }, "DokuBez = 'A-100'", {"A-100"}},
        {[&] { return FilterExprFileName(context, "Dateiname", "*.par"); }, "Dateiname Like '*.par'", {"A-100"}},
        {[&] { return FilterExprFileName(context, "Autor", "*.par"); }, "DokuBez Like '*.par'", {}},
        {[&] { return FilterExprFileName(context, "Filename", "Filename"); }, "DokuBez Like 'Filename'", {"Filename"}},
        {[&] { return FilterExprFileName(context, "filename", ""); }, "filename Like ''", {}},
        {[&] { return FilterExprFileNameIfSet(context, "filename", ""); }, "", all},
        {[&] { return FilterExprFileNameIfSet(context, "filename", "/cad/b*", BuilderOwner::MainModule); },
         "filename Like '/cad/b*'", {"B-200"}},
        {[&] { return FilterExprValue(context, "Gewicht", 1.25); }, "Gewicht = 125", {"A-100"}},
        {[&] { return FilterExprValue(context, "Gewicht", "0,125"); }, "Gewicht = 12", {}},
        {[&] { return FilterExprCreated(context, march5, 20); }, "Erstellt >= #05/03/2007 00:00:00#",
         {"A-100", "Filename"}},
        {[&] { return FilterExprCreated(context, march5, 21); },
         "Erstellt >= #05/03/2007 00:00:00# AND Erstellt <= #05/03/2007 23:59:59#", {"A-100"}},
        {[&] { return FilterExprCreated(context, "05.03.2007", 22); }, "Erstellt <= #05/03/2007 23:59:59#",
         {"A-100", "B-200"}},
        {[&] { return FilterExprCreated(context, march5, 23); }, "", all},
        {[&] { return FilterExprCreated(context, march5, 30); }, "", all},
        {[&] { return FilterExprCreatedFrom(context, march5); }, "Erstellt >= #05/03/2007 00:00:00#",
         {"A-100", "Filename"}},
        {[&] { return FilterExprChangedFrom(context, march5); }, "Geaendert >= #05/03/2007 00:00:00#",
         {"A-100", "B-200"}},
        {[&] { return FilterExprChanged(context, march5, 32); }, "Geaendert <= #05/03/2007 23:59:59#",
         {"B-200", "Filename"}},
        {[&] { return FilterExprCreatedQuery(context, march5, 20); }, "Erstellt >= #03/05/2007 00:00:00#",
         {"A-100", "Filename"}, true},
        {[&] { return FilterExprCreatedFromQuery(context, march5); }, "Erstellt >= #03/05/2007 00:00:00#",
         {"A-100", "Filename"}, true},
        {[&] { return FilterExprChangedQuery(context, march5, 31); },
         "Geaendert >= #03/05/2007 00:00:00# AND Geaendert <= #03/05/2007 23:59:59#", {"B-200"}, true},
        {[&] { return FilterExprChangedFromQuery(context, QDate(1999, 12, 31)); },
         "Geaendert >= #12/31/1999 00:00:00#", all, true},
    };
    for (const Case& c : cases) {
        const QString text = c.build();
        EXPECT_EQ(text, c.text);
        if (c.monthFirst) {
            EXPECT_EQ(selectedNames(text), c.passing) << text.toStdString();
        } else {
            // Replaces the filter of the previous case, so the cases don't add up.
            rows.setFilter(text);
            EXPECT_EQ(shownNames(), c.passing) << text.toStdString();
        }
    }
    // 37.5 goes up to 38 where 12.5 above went down to 12; only rounding half to even satisfies
    // both.
    EXPECT_EQ(FilterExprValue(context, "Gewicht", 0.375), "Gewicht = 38");
    EXPECT_EQ(FilterExprCreated(context, QDate(1999, 12, 31), 20), "Erstellt >= #31/12/1999 00:00:00#");
    // None of the successful builds, the empty results for unknown kinds included, may have raised
    // a box.
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CriterionBuildersTest, FailuresShowTheirBoxAndGiveTheEmptyText)
{
    struct Case {
        std::function<QString()> build;
        QString title;
        QString text;
        // Only whether it is empty counts: the check looks for the start of the advice, not for
        // this whole line.
        QString errorBoxAdvice;  // the advice line of the main module's box, or "" for the filter module's
    };
    const QString advice = "Es wird empfohlen das Programm abzubrechen!";
    // The column names that aren't filter columns must be refused, among them one that would break
    // out of its bracket. A date or number that can't be read fails too, as does 3.0e7, which
    // times 100 is 3,000,000,000 and exceeds a signed 32-bit integer. The advice is expected from
    // the "From" builder, from Equals and from FileName, and not from the others.
    const Case cases[] = {
        {[&] { return FilterExprChanged(context, "kein Datum", 30); }, "Tormida", "Fehler beim Filtern nach Datum, zuletzt!", ""},
        {[&] { return FilterExprChangedFrom(context, "kein Datum"); }, "Tormida", "Fehler beim Filtern nach Datum, zuletzt!",
         advice},
        {[&] { return FilterExprCreatedQuery(context, QVariant(), 20); }, "Tormida", "Fehler beim Filtern nach Datum, angelegt!",
         ""},
        {[&] { return FilterExprLike(context, "Projekt) OR (1", "x"); }, "Tormida", "Fehler beim Filtern nach Standard", ""},
        {[&] { return FilterExprEquals(context, "Passwort", "x"); }, "Tormida", "Fehler beim Filtern nach Standard", advice},
        {[&] { return FilterExprValue(context, "Gewicht", "viel"); }, "Tormida", "Fehler beim Filtern nach Werte", ""},
        {[&] { return FilterExprValue(context, "Gewicht", 3.0e7); }, "Tormida", "Fehler beim Filtern nach Werte", ""},
        {[&] { return FilterExprFileName(context, QVariant(), "x"); }, "Erstellen Filterstring",
         "Fehler beim Erstellen Filterstring!", advice},
    };
    for (const Case& c : cases) {
        // One answer for the builder's own box and one for the error box that follows; both must
        // be waiting before build runs.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_EQ(c.build(), "");
        EXPECT_TRUE(boxShown(c.title, c.text));
        // The error box comes second, so it is the last one shown at this point.
        const ui::Box errorBox = ui.boxes().constLast();
        EXPECT_EQ(errorBox.title, "Fehlermeldung");
        EXPECT_EQ(errorBox.text.contains("Es wird empfohlen"), !c.errorBoxAdvice.isEmpty()) << c.text.toStdString();
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. "));
    }
    // One focus call for each failure, eight in all.
    EXPECT_EQ(ui.focusCalls().size(), int(std::size(cases)));
}

TEST_F(CriterionBuildersTest, MainValueRangesJoinTheStartCriterion)
{
    std::array<MainValueRanges, kDocTables> bounds{};
    // A filter is in force beforehand, so that the call with all bounds 0 and no start has
    // something to lift.
    rows.setFilter("DokuBez = 'A-100'");
    MainValueRangeFilter(context, 1, rows, bounds, "");
    EXPECT_TRUE(rows.filter().isEmpty());
    EXPECT_EQ(shownNames(), QStringList({"A-100", "B-200", "Filename"}));

    // One bound other than 0 is enough, and the lower 0 is then written out as well. Of the values
    // 3, 7 and 0 in Hauptwert_a, the 7 drops out.
    bounds[0][0] = {0, 5};
    MainValueRangeFilter(context, 1, rows, bounds, "");
    EXPECT_EQ(rows.filter(), "Hauptwert_a >= 0 AND Hauptwert_a <= 5");
    EXPECT_EQ(shownNames(), QStringList({"A-100", "Filename"}));

    // Entry 3 is table 4, and main values 1, 3 and 4 are b, d and e. Value c, still 0 to 0, must
    // be skipped, and the range left in entry 0 must not appear because it belongs to table 1.
    bounds[3][1] = {10, 20};
    bounds[3][3] = {0.5, 1.5};
    bounds[3][4] = {0.125, 3};
    MainValueRangeFilter(context, 4, rows, bounds, "Hauptmerkmal_C Like 'Welle*'");
    EXPECT_EQ(rows.filter(), "Hauptmerkmal_C Like 'Welle*' AND Hauptwert_b >= 10 AND Hauptwert_b <= 20 AND "
                             "Hauptwert_d >= 0.5 AND Hauptwert_d <= 1.5 AND Hauptwert_e >= 0.125 AND Hauptwert_e <= 3");
    EXPECT_TRUE(noFurtherBoxes());

    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    // Index 9 is past the eight tables and must fail before the filter is touched.
    MainValueRangeFilter(context, 9, rows, bounds, "");
    EXPECT_TRUE(boxShown("Filtern der Hauptwerte", "Fehler beim Filtern der Hauptwerte!"));
    // The filter from the table 4 call is still in force.
    EXPECT_TRUE(rows.filter().startsWith("Hauptmerkmal_C"));
}

}  // namespace
