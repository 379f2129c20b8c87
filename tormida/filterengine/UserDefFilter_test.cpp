/*
 * Checks the comparison of a wanted with a stored value on its own, then whole filter runs against
 * a test database. The fixture stores parts and their properties; a test puts its wanted pairs
 * into the model, runs the filter into a new result list and compares the document keys in the
 * order they were appended. The filter catches its own failures and shows them as boxes, so the
 * tests also check which boxes came up; an empty list alone does not prove a run without error.
 */
#include "tormida/filterengine/UserDefFilter.h"

#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"
#include "tormida/filterengine/FilterModel.h"

#include <utility>
#include <vector>

namespace {

using namespace filterengine;

TEST(UserDefValue, WantedValuesMeetStoredValuesByTheirStars)
{
    const QString versand = QStringLiteral("/daten/auftraege/2024/maerz/Versand_4711_Kunde.zip");
    // The path must be longer than 31 characters to reach the branch that compares by file name; a
    // shorter one would be tested as a whole.
    ASSERT_GT(versand.size(), 31);
    struct Case {
        QString wanted;
        QString stored;
        bool meets;
    };
    const Case cases[] = {
        {"*", "beliebig", true},
        {"Ab*", "abc", true},
        {"Ab*", "ABX", true},
        {"Ab*", "xab", false},
        {"*bc*", "abcd", true},
        {"*bc*", "ABCD", false},
        {"*cd", "abcd", false},
        {"*cd", "*CD", true},
        {"stahl", "Stahl", true},
        {"stahl", "Stahlblech", false},
        {"*versand_4711_kunde.zip*", versand, true},
        {"*Kunde.zip", versand, false},
        {"*/2024/*", versand, false},
        {versand.toUpper(), versand, true},
        // Between the stars the pattern's wildcards hold, letters in their case.
        {"*#2*", "Halter 52", true},
        {"*#2*", "Halter #2", false},
        {"*Wel?e*", "Welle", true},
        {"*Wel?e*", "Wele", false},
        {"*wel?e*", "Welle", false},
        {"*Typ [AB]*", "Typ B", true},
        {"*Typ [AB]*", "Typ C", false},
        {"*Typ [!AB]*", "Typ C", true},
        {"*Typ [!AB]*", "Typ A", false},
        {"*M[0-9]*", "Schraube M8", true},
        {"*M[0-9]*", "Schraube Mx", false},
        {"*/halter/H-###.par*", "/daten/zeichnungen/2024/halter/H-100.par", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userDefValueMeets(c.wanted, c.stored), c.meets) << c.wanted.toStdString() << " / " << c.stored.toStdString();
}

// Parts with user-defined rows; the model works on the part table.
class UserDefFilterTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
        // The filter reports failures through this pointer, so it has to be set before the first
        // run.
        model.ui = &ui;
        documents({"D-1", "D-2", "D-3"});
        property("D-1", "Farbe", "rot", "Meier");
        property("D-1", "Form", "rund", "Meier");
        // The star belongs to the stored author name; it lets a test show that additional values
        // are compared as plain text.
        property("D-2", "Farbe", "rot", "Mei*");
        property("D-3", "Farbe", "Rot", "Schulz");
        property("D-3", "Form", "rund", "Schulz");
        property("D-9", "Farbe", "rot", "Meier");  // no row in the part table
        property("D-9", "Form", "rund", "Meier");
        CreateUserDefRecordset(model, result);
    }
    void documents(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Status) VALUES (?, '01', 0)", {name});
    }
    void property(const QString& name, const QString& property, const QString& value, const QString& author)
    {
        connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Status, Autor) "
                           "VALUES (?, '01', ?, ?, 0, ?)",
                           {name, property, value, author});
    }
    // Fills the slots of table entry 0, the name in element 1 and the wanted value in element 2.
    // Slots left over from a longer list keep their content, which does no harm because the filter
    // reads only as many pairs as FilterCount says.
    void pairs(const std::vector<std::pair<QString, QString>>& wanted)
    {
        size_t slot = 0;
        for (const auto& [name, value] : wanted)
            model.FilterArray[0][slot++] = {QString(), name, value};
        model.FilterCount[0] = int16_t(wanted.size());
    }
    QStringList found()
    {
        QStringList names;
        for (result->moveFirst(); !result->eof(); result->moveNext())
            names.append((*result)["DokuBez"].text());
        return names;
    }
    // Starts with a new list, since the filter appends and would otherwise add to the documents of
    // the run before. Table index 1 belongs to entry 0, the one that pairs() fills; the empty
    // rights clause lets documents of any status through.
    void run(const UserDefFilterRecord& extras = {})
    {
        CreateUserDefRecordset(model, result);
        FilterByUserDefProperties(model, connection, QString(), userDefTableOf(1), *result, extras);
    }

    FilterModel model;
    std::shared_ptr<db::Recordset> result;
};

TEST_F(UserDefFilterTest, ADocumentIsTakenOnceWhenItMeetsEveryPair)
{
    EXPECT_EQ(result->fieldCount(), 42);
    // D-2 has no Form and reaches one of the two pairs. D-9 meets both, but the look-up finds no
    // document row for it.
    pairs({{"farbe", "rot"}, {"Form", "rund"}});
    run();
    EXPECT_EQ(found(), QStringList({"D-1", "D-3"})) << "both pairs, in any case; a document gone from its table skipped";

    pairs({{"Farbe", "rot"}});
    UserDefFilterRecord byAuthor;
    byAuthor.ZusBenutzDefAutor = "meier";
    run(byAuthor);
    EXPECT_EQ(found(), QStringList({"D-1"})) << "the author in any case";
    byAuthor.ZusBenutzDefAutor = "Mei*";
    run(byAuthor);
    EXPECT_EQ(found(), QStringList({"D-2"})) << "no wildcard in the additional values";

    // Rows of one document whose keys differ in letter case count together.
    property("d-2", "Form", "rund", "Meier");
    // The Farbe row has the key "D-2" and the Form row "d-2". Key comparison ignores case, so the
    // count goes on from 1 to 2 instead of starting again. The list shows "D-2" because its values
    // come from the document row.
    pairs({{"Farbe", "rot"}, {"Form", "rund"}});
    run();
    EXPECT_EQ(found(), QStringList({"D-1", "D-2", "D-3"}));

    // FilterCount still says 2 here; the run ends on the empty name of the first slot before it
    // uses the count.
    model.FilterArray[0][0] = {};
    run();
    EXPECT_TRUE(found().isEmpty()) << "no property named: nothing";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserDefFilterTest, TheRightsHoldOnTheDocumentRowAndANullEndsTheRunInTheBoxes)
{
    // The Status copies of the user-defined rows are stale: the document rows decide.
    connection.execute("UPDATE PartTabelle SET Status = 5 WHERE DokuBez = 'D-3'");
    connection.execute("UPDATE PartTabelleBenutzDef SET Status = 5 WHERE DokuBez = 'D-1'");
    pairs({{"Form", "rund"}});
    CreateUserDefRecordset(model, result);
    // Called directly because run() passes no rights clause. D-1 is taken although its property
    // rows now say 5, and D-3 is left out because its document row does.
    FilterByUserDefProperties(model, connection, " AND ( Status = 0)", userDefTableOf(1), *result, {});
    EXPECT_EQ(found(), QStringList({"D-1"}));

    // The row is read although its value can meet no pair, because the query also asks for rows
    // with a Null in the key, name or value.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Status) "
                       "VALUES ('D-0', '01', 'Form', NULL, 0)");
    ui.expectBox("SE-ModFiltern: Filtern BenutzDef", "Fehler beim Filtern BenutzDef");
    ui.expectBoxContaining("Fehlermeldung", "Null");
    run();
    EXPECT_TRUE(boxShown("SE-ModFiltern: Filtern BenutzDef", "Fehler beim Filtern BenutzDef"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Null"));
    // D-0 sorts ahead of D-1, so the run stops before anything is appended; documents appended
    // ahead of a Null would have stayed in the list.
    EXPECT_TRUE(found().isEmpty()) << "D-0 comes first";
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

// A run reads only the rows that can meet a pair; the documents taken stay those of a read
// of every row, for names in any case, wildcards, characters the pair test reads as
// themselves, long values and rows that meet a pair twice.
TEST_F(UserDefFilterTest, TheRowsReadForThePairsTakeTheSameDocuments)
{
    const QString versand = QStringLiteral("/daten/auftraege/2024/Versand_4711_Kunde.zip");
    documents({"E-1", "E-2", "E-3", "E-4", "E-5", "E-6"});
    property("E-1", "Werkstoff", "S235", "Meier");
    property("E-1", "Länge", "12,5 mm", "Meier");
    property("E-1", "Farbe", "blau", "Meier");
    // The wanted "A#C" has no star and is compared as text in any case. The query asks for "A?C",
    // since a "#" in a Like pattern would demand a digit and lose this row.
    property("E-2", "LÄNGE", "a#c", "Meier");
    // For a wanted value with "[" the query narrows by name only, and the comparison in the
    // program decides.
    property("E-2", "Farbe", "[x]", "Meier");
    property("E-3", "Auftrag", versand, "Meier");
    property("E-3", "Pfad", "/daten/zeichnungen/2024/halter/H-100.par", "Meier");
    property("E-4", "Farbe", "rot", "Meier");
    // The run counts meetings, not different pairs: two rows with "rot" bring the count to 2, so
    // E-4 is expected for Farbe "rot" with Form "rund" although it has no Form.
    property("E-4", "Farbe", "rot", "Meier");
    // In the order of their rows: "rosa" meets one pair, then "rot" two, so the count passes 2.
    property("E-5", "Farbe", "rosa", "Meier");
    property("E-5", "Farbe", "rot", "Meier");
    property("E-6", "Farbe", "rot", "Meier");
    // For the pairs "rot" and "r*" the first row meets both, so the count is 2 after it and E-6 is
    // appended; "rosa" then raises it to 3, which takes nothing back.
    property("E-6", "Farbe", "rosa", "Meier");
    // An empty name in a slot after the first is an ordinary pair and is met by this row; only an
    // empty first name ends the run.
    property("E-6", "", "", "Meier");
    struct Case {
        std::vector<std::pair<QString, QString>> pairs;
        QStringList documents;
    };
    const Case cases[] = {
        {{{"länge", "12,5*"}}, {"E-1"}},
        {{{"Länge", "A#C"}}, {"E-2"}},
        {{{"farbe", "[X]"}}, {"E-2"}},
        {{{"Farbe", "*[x]*"}}, {"E-2"}},
        {{{"Farbe", "*[a-c]*"}}, {"E-1", "E-5", "E-6"}},
        {{{"Farbe", "*[!a-z]*"}}, {"D-3", "E-2"}},
        {{{"Werkstoff", "*S#3?*"}}, {"E-1"}},
        {{{"AUFTRAG", "*versand_4711_KUNDE.zip*"}}, {"E-3"}},
        {{{"Auftrag", "*/2024/*"}}, {}},
        {{{"Pfad", "*/2024/*"}}, {"E-3"}},
        {{{"pfad", "*/zeichnungen/*.PAR"}}, {}},
        {{{"Farbe", "rot"}, {"Form", "rund"}}, {"D-1", "D-3", "E-4"}},
        {{{"Farbe", "rot"}, {"Farbe", "r*"}}, {"D-1", "D-2", "D-3", "E-4", "E-6"}},
        {{{"Werkstoff", "*"}, {"Farbe", "b*"}}, {"E-1"}},
        {{{"Farbe", "rot"}, {QString(), QString()}}, {"E-4", "E-6"}},
    };
    for (const Case& c : cases) {
        pairs(c.pairs);
        run();
        EXPECT_EQ(found(), c.documents) << c.pairs.front().first.toStdString() << " / "
                                        << c.pairs.front().second.toStdString();
    }
    // Two cases expect no documents, and a failed run could leave the same empty list; its boxes
    // would show up here.
    EXPECT_TRUE(noFurtherBoxes());
}
