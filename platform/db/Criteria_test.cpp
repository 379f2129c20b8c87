/*
 * Checks that criteria texts pick the same rows by two routes: as the filter or search of an open
 * recordset, and as the WHERE condition of a statement. SetUp() fills PartTabelle with six rows
 * and opens them in DokuBez order, and the tests name the rows they expect by that column. The
 * filter test walks the shown rows and then runs the condition made by toSql() against the table.
 * The other tests cover the two day orders, criteria that are refused, and the row from which a
 * search starts.
 */
#include "platform/db/Criteria.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

namespace {

class CriteriaTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const char* sql = "INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Projekt, Status, Erstellt, "
                          "Gewicht, Hauptmerkmal_C, Hauptwert_b, Hauptwert_d) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // The rows differ in what the criteria must tell apart: "Alpha" and "alpha" in case only,
        // O'Neil by its quote, "4711" once in a folder and once in a file name. A-101 lies one
        // second before 5 March 2007 and B-200 in the last second of that day. D-400 has no date,
        // so it is expected in no date comparison.
        const QVariantList rows[] = {
            {"A-100", "01", "a-100.par", "C:\\Teile\\a-100.par", "Alpha", 0, "2007-03-05 10:00:00", 125, "Welle 10", 15, 1.0},
            {"A-101", "01", "a-101.par", "C:\\Teile\\a-101.par", "alpha", 1, "2007-03-04 23:59:59", 0, "Welle 20", 25, 1.0},
            {"B-200", "02", "b-200.psm", "C:\\Teile\\4711\\b-200.psm", "O'Neil", 3, "2007-03-05 23:59:59", 0, "Wellenende", 12, 0.4},
            {"C-300", "01", "c-300.asm", "C:\\Bau\\c-300.asm", "Beta", 2, "1999-12-31 12:00:00", 0, "Nabe", 10, 0.5},
            {"D-400", "01", "d-400.dft", "C:\\Bau\\4711-d-400.dft", "", 5, {}, 0, {}, 0, 0},
            {"Ärger", "01", "ärger.par", "C:\\Teile\\ärger.par", "ÄRGER", 4, "2024-03-05 08:00:00", 0, {}, 0, 0},
        };
        for (const QVariantList& row : rows)
            connection.execute(sql, row);
        // The order decides the expected lists: Ärger comes between A-101 and B-200, not after
        // D-400.
        documents.open(connection, "SELECT * FROM PartTabelle ORDER BY DokuBez");
    }

    // Walks from the first row whatever the position was, and leaves the recordset at EOF.
    QStringList shownNames()
    {
        QStringList names;
        for (documents.moveFirst(); !documents.eof(); documents.moveNext())
            names.append(documents["DokuBez"].text());
        return names;
    }

    db::Recordset documents;
};

}  // namespace

TEST_F(CriteriaTest, FilterShowsTheRowsThatPassAndCountsThem)
{
    // Without a wildcard, Like compares the whole text, so 'welle 1' misses "Welle 10" and a
    // trailing space counts. Dates are read day first: `< #5/3/2007#` still takes A-101 at
    // 23:59:59 on 4 March. In the case of five conditions A-101 fails by 25 > 20, B-200 by 0.4 <
    // 0.5, and C-300 only by its text "Nabe", as its 10 and 0.5 lie exactly on the lower limits.
    const struct {
        const char* criteria;
        QStringList names;
    } cases[] = {
        {"Projekt Like 'A*'", {"A-100", "A-101"}},
        {"Projekt Like 'O''Neil'", {"B-200"}},
        {"Projekt Like 'ä%'", {"Ärger"}},
        {"Projekt Like 'ALPHA'", {"A-100", "A-101"}},
        {"Hauptmerkmal_C Like 'welle 1'", {}},
        {"Hauptmerkmal_C Like 'Welle 10 '", {}},
        {"Projekt Like 'ärger'", {"Ärger"}},
        {"DokuBez = 'a-100'", {"A-100"}},
        {"Dateiname Like '*.par'", {"A-100", "A-101", "Ärger"}},
        {"Projekt Like ''", {"D-400"}},
        {"filename Like '*4711*'", {"B-200", "D-400"}},
        // Beginnings of eight bytes and more, compared a word at a time up to the first
        // byte that is no ASCII.
        {"filename Like 'c:\\teile\\a*'", {"A-100", "A-101"}},
        {"filename Like 'C:\\TEILE\\4711\\B*'", {"B-200"}},
        {"filename Like 'c:\\bau\\4*'", {"D-400"}},
        {"filename Like 'C:\\Teile\\Ä*'", {"Ärger"}},
        {"Dateiname Like 'A-100.PAR'", {"A-100"}},
        {"Erstellt >= #05/03/07 00:00:00#", {"A-100", "Ärger", "B-200"}},
        {"Erstellt >= #05/03/07 00:00:00# AND Erstellt <= #05/03/07 23:59:59#", {"A-100", "B-200"}},
        {"Erstellt <= #31/12/1999 23:59:59#", {"C-300"}},
        {"Erstellt < #5/3/2007#", {"A-101", "C-300"}},
        {"Gewicht = 125", {"A-100"}},
        {"Hauptmerkmal_C Like 'Welle*' AND Hauptwert_b >= 10 AND Hauptwert_b <= 20 AND Hauptwert_d >= 0.5 "
         "AND Hauptwert_d <= 1.5",
         {"A-100"}},
        {" (Status >= 1  AND Status <= 4) AND Projekt Like 'A*'", {"A-101"}},
        {"Status = 0 OR Status = 5", {"A-100", "D-400"}},
        {"(Status = 0 OR Status = 5) AND Dateiname Like '*.dft'", {"D-400"}},
        {"Status <> 2", {"A-100", "A-101", "Ärger", "B-200", "D-400"}},
        {"Status >= '3'", {"Ärger", "B-200", "D-400"}},
        {"Status Like '5*'", {"D-400"}},
        {"[Projekt] = 'BETA' or Status > 4", {"C-300", "D-400"}},
    };
    for (const auto& c : cases) {
        documents.setFilter(QString::fromUtf8(c.criteria));
        EXPECT_EQ(documents.recordCount(), c.names.size()) << c.criteria;
        EXPECT_EQ(shownNames(), c.names) << c.criteria;

        // The same criteria as a statement's condition select the same rows.
        const db::SqlCondition condition = db::Criteria::parse(QString::fromUtf8(c.criteria)).toSql(connection, "PartTabelle");
        // The values travel as parameters beside the condition's text. The ORDER BY is needed
        // because the lists are compared in order.
        db::Recordset selected(connection, "SELECT DokuBez FROM PartTabelle WHERE " + condition.sql + " ORDER BY DokuBez",
                               condition.parameters, db::LockType::ReadOnly);
        QStringList names;
        // No moveFirst() here: a newly opened recordset already stands on its first row, or at EOF
        // when nothing was selected.
        for (; !selected.eof(); selected.moveNext())
            names.append(selected["DokuBez"].text());
        // Prints the SQL instead of the criteria, which tells a failure of this route from one of
        // the filter.
        EXPECT_EQ(names, c.names) << condition.sql.toStdString();
    }
    // The last walk left the position at EOF, so finding A-100 below also shows that clearing the
    // filter returns to the first row.
    documents.clearFilter();
    EXPECT_EQ(documents.recordCount(), 6);
    EXPECT_EQ(documents["DokuBez"].text(), "A-100");
}

TEST_F(CriteriaTest, StatementFormReadsDatesMonthFirst)
{
    const db::Criteria dayFirst = db::Criteria::parse("Erstellt >= #05/03/07 00:00:00#");
    // 03/05 read month first and 05/03 read day first are both 5 March; the year 07 becomes 2007.
    const db::Criteria monthFirst = db::Criteria::parse("Erstellt >= #03/05/07 00:00:00#", runtime::DayOrder::MonthFirst);
    EXPECT_EQ(dayFirst.nodes().back().value.date, QDateTime(QDate(2007, 3, 5), QTime(0, 0)));
    EXPECT_EQ(monthFirst.nodes().back().value.date, dayFirst.nodes().back().value.date);
    const db::SqlCondition condition = monthFirst.toSql(connection, "PartTabelle");
    // The date is no part of the text: the column is quoted and the value is left to a
    // placeholder.
    EXPECT_EQ(condition.sql, "\"Erstellt\" >= ?");
    EXPECT_THROW(db::Criteria::parse("Erstellt; DROP TABLE Ini = 1").toSql(connection, "PartTabelle"), db::Error);
}

TEST_F(CriteriaTest, FilterThatCannotBeReadFailsAndLeavesTheFilterInForce)
{
    documents.setFilter("Projekt Like 'A*'");
    // 32/13 is no date in either day order. The last criteria can be read as text and fail only
    // because the table has no such field, hence the other kind.
    const struct {
        const char* criteria;
        db::Error::Kind kind;
    } cases[] = {
        {"Projekt Like 'A*' AND ", db::Error::Kind::BadCriteria},
        {"Projekt Like 'A*", db::Error::Kind::BadCriteria},
        {"Projekt 'A*'", db::Error::Kind::BadCriteria},
        {"(Status = 1", db::Error::Kind::BadCriteria},
        {"Erstellt >= #32/13/07#", db::Error::Kind::BadCriteria},
        {"Status = 1 Status = 2", db::Error::Kind::BadCriteria},
        {"Gibtsnicht = 1", db::Error::Kind::NoSuchField},
    };
    for (const auto& c : cases) {
        try {
            documents.setFilter(c.criteria);
            ADD_FAILURE() << "accepted " << c.criteria;
        } catch (const db::Error& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.criteria;
        }
        // The filter is set once before the loop, so each case also relies on the earlier ones
        // having left it alone. The two rows are A-100 and A-101.
        EXPECT_EQ(documents.filter(), "Projekt Like 'A*'");
        EXPECT_EQ(documents.recordCount(), 2);
    }
}

TEST_F(CriteriaTest, FindMovesForwardFromTheStartOrTheNextRow)
{
    // 'a%' matches A-100 and A-101 but not Ärger, although that row sorts right after them.
    EXPECT_TRUE(documents.find("DokuBez LIKE 'a%'", db::FindStart::FirstRow));
    EXPECT_EQ(documents["DokuBez"].text(), "A-100");
    EXPECT_TRUE(documents.find("DokuBez Like 'a%'", db::FindStart::NextRow));
    EXPECT_EQ(documents["DokuBez"].text(), "A-101");
    // CurrentRow tests the row it stands on first, so the position stays at A-101.
    EXPECT_TRUE(documents.find("DokuBez Like 'a%'", db::FindStart::CurrentRow));
    EXPECT_EQ(documents["DokuBez"].text(), "A-101");

    // Past the last match the position is EOF; after a return to the first row the next
    // search starts at the second row.
    EXPECT_FALSE(documents.find("DokuBez Like 'a%'", db::FindStart::NextRow));
    EXPECT_TRUE(documents.eof());
    documents.moveFirst();
    EXPECT_TRUE(documents.find("DokuBez Like 'a%'", db::FindStart::NextRow));
    EXPECT_EQ(documents["DokuBez"].text(), "A-101");

    EXPECT_TRUE(documents.find("filename Like '%4711%'", db::FindStart::FirstRow));
    EXPECT_EQ(documents["DokuBez"].text(), "B-200");
    EXPECT_TRUE(documents.find("Projekt = 'o''neil'", db::FindStart::FirstRow));
    EXPECT_EQ(documents["DokuBez"].text(), "B-200");
    EXPECT_TRUE(documents.find("filename LIKE 'C:\\Teile\\a-10%'", db::FindStart::FirstRow));
    EXPECT_EQ(documents["DokuBez"].text(), "A-100");

    // Find never changes the filter in force.
    documents.setFilter("Status > 0");
    // A-100 has Status 0 and is hidden by the filter; a search sees only the rows shown.
    EXPECT_FALSE(documents.find("DokuBez = 'A-100'", db::FindStart::FirstRow));
    EXPECT_EQ(documents.recordCount(), 5);
}
