/*
 * Runs the rights steps against a database file and checks the rows written, the boxes shown and
 * the clauses built. Each test starts with an empty table Ini and enters the rights rows it needs.
 * Most then call the inherited load() and read the outcome from state; two call a step directly,
 * because they need a second connection or a second FinderSettings. Box answers are queued before
 * the call that shows the boxes.
 */
#include "tormida/startup/RightsSteps.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "tormida/startup/LoaderTest.h"

#include <array>

namespace {

class RightsStepsTest : public LoaderTest {
protected:
    // The base SetUp has to run first, since the DELETE already uses its connection. Without any
    // row the user counts as new, so a test for a known user must write rights rows itself.
    void SetUp() override
    {
        LoaderTest::SetUp();
        connection.execute("DELETE FROM Ini");
    }

    // Gives the user one rights row per status with these visibilities and delete rights.
    void setRights(const std::array<QString, 6>& visible, const QString& deleteRight = "0")
    {
        // Visibilities are passed as texts, not numbers, so that a case can also store a word such
        // as "ja".
        for (int status = 0; status <= 5; ++status)
            addRow(state.UserName, "Berechtigung", QString(QString::number(status) + "_Status"), visible[size_t(status)],
                   deleteRight);
    }

    // The DokuBez of the Part rows with status 0 to 5 that RightsClause admits.
    QStringList admittedParts()
    {
        // Each call inserts the six parts T0 to T5 again, so a test calls this once, after its
        // last load.
        for (int status = 0; status <= 5; ++status)
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Status) VALUES (?, 'A', ?)",
                               {QStringLiteral("T%1").arg(status), status});
        QStringList names;
        // The clause goes directly behind the table name, which works because it is either empty
        // or begins with a blank and WHERE. Running it as SQL proves that it is valid as well as
        // spelled as expected.
        db::Recordset rows(connection, "SELECT DokuBez FROM PartTabelle" + state.RightsClause + " ORDER BY DokuBez", {},
                           db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            names.append(rows["DokuBez"].text());
        return names;
    }
};

// Expected word for word, blanks included. The name line holds mueller, the user of the rows these
// tests compare, and the Ja/Nein column has to agree with the default rows: Ja for 3 and 4 only.
const QString kWelcome = QStringLiteral("*******************************\r\n"
                                        "\r\n"
                                        "                 W i l l k o m m e n\r\n"
                                        "\r\n"
                                        "                          bei\r\n"
                                        "\r\n"
                                        "                 K e l v a n a\r\n"
                                        "\r\n"
                                        "*******************************\r\n"
                                        "\r\n"
                                        "Sie werden als Anwender:\r\n"
                                        "\r\n"
                                        "mueller\r\n"
                                        "\r\n"
                                        "in Kelvana angemeldet.\r\n"
                                        "\r\n"
                                        "Ihre Berechtigung ist:\r\n"
                                        "     0 (Verfügbar)            Nein\r\n"
                                        "     1 (In Arbeit)              Nein\r\n"
                                        "     2 (Wird geprüft)        Nein\r\n"
                                        "     3 (Freigegeben)        Ja\r\n"
                                        "     4 (Festgeschrieben)  Ja\r\n"
                                        "     5 (Ungültig)               Nein");

TEST_F(RightsStepsTest, OnlyAFileWithoutTheTableIniIsNoDatabaseOfTheSuite)
{
    FinderSettings fresh;
    // A connection of its own is needed, because a connection is not blocked by its own lock. The
    // timeout of 50 ms keeps the wait for the locked database short.
    fresh.DbConnection = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
    db::Recordset rights;
    connection.execute("BEGIN EXCLUSIVE");
    try {
        // Returning at all, with true or false, fails the test here: false would tell the user
        // that the file is no database of the suite although it is only busy.
        startup::openRightsRows(rights, state, fresh);
        ADD_FAILURE() << "a lock is no missing table";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::Locked);
    }
    // The lock has to go before the second half, otherwise the last call would throw Locked again
    // instead of finding the table gone.
    connection.execute("ROLLBACK");
    connection.execute("DROP TABLE Ini");
    EXPECT_FALSE(startup::openRightsRows(rights, state, fresh));
}

TEST_F(RightsStepsTest, NewUserGetsDefaultRightsAndOneWelcome)
{
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(load());
    EXPECT_TRUE(boxShown("Tormida", kWelcome));
    EXPECT_EQ(ui.boxes().constFirst().icon, ui::Icon::None);
    // The parts of a row are user, key, visibility and delete right, so 'mueller|3_Status|1|0'
    // means that status 3 is shown but may not be deleted.
    EXPECT_EQ(groupRows("Berechtigung"),
              QStringList({"mueller|0_Status|0|0", "mueller|1_Status|0|0", "mueller|2_Status|0|0",
                           "mueller|3_Status|1|0", "mueller|4_Status|1|0", "mueller|5_Status|0|0"}));
    EXPECT_EQ(groupRows("Sicherung"), QStringList({"mueller|BearbeitenVon|-|-", "mueller|SpeichernIn|-|-"}));
    EXPECT_EQ(state.StatusVisible, (std::array<int16_t, 6>{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(state.StatusDeleteRight, (std::array<int16_t, 6>{}));
    EXPECT_EQ(state.RightsClause, " WHERE ( Status = 3 OR Status = 4)");
    EXPECT_EQ(state.RightsAndClause, " AND ( Status = 3 OR Status = 4)");
    EXPECT_EQ(admittedParts(), QStringList({"T3", "T4"}));

    // The second load finds the six rows and takes the path of a known user. No answer is queued
    // for it, as no welcome may appear.
    EXPECT_TRUE(load());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(RightsStepsTest, SecondProgramFindingTheRowsEnteredMeanwhileWritesNoneAgain)
{
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(load());
    // The other program looked before these rows were written and enters the new user now.
    FinderSettings other;
    // A second set of settings on its own connection plays the other program. Calling the step
    // directly passes over the loader's row count, which would now choose the path of a known
    // user.
    other.DbConnection = db::Connection::open(databasePath());
    // The welcome appears even when the rows are already there, so this call needs an answer too.
    ui.queueAnswer(ui::Answer::Ok);
    startup::enterNewUserRights(state, other);
    EXPECT_EQ(groupRows("Berechtigung").size(), 6);
    EXPECT_EQ(groupRows("Sicherung").size(), 2);
}

TEST_F(RightsStepsTest, KnownUsersRightsGiveTheClauses)
{
    struct Case {
        std::array<QString, 6> visible;
        std::array<int16_t, 6> statusVisible;
        QString clause;
        QString andClause;
    };
    // Only the value 1 admits a status: "2" is kept as 2 and "ja" becomes 0, and both leave their
    // status out of the clause. With no status left the condition is Status = -1, which none of
    // the parts 0 to 5 meets. The blank after the bracket is missing only in the WHERE form that
    // starts with status 0.
    const Case cases[] = {
        {{"1", "1", "1", "1", "1", "1"}, {1, 1, 1, 1, 1, 1}, "", ""},
        {{"1", "0", "1", "0", "0", "0"},
         {1, 0, 1, 0, 0, 0},
         " WHERE (Status = 0 OR Status = 2)",
         " AND ( Status = 0 OR Status = 2)"},
        {{"2", "1", "1", "1", "1", "0"},
         {2, 1, 1, 1, 1, 0},
         " WHERE ( Status = 1 OR Status = 2 OR Status = 3 OR Status = 4)",
         " AND ( Status = 1 OR Status = 2 OR Status = 3 OR Status = 4)"},
        {{"ja", "1", "1", "1", "1", "1"},
         {0, 1, 1, 1, 1, 1},
         " WHERE ( Status = 1 OR Status = 2 OR Status = 3 OR Status = 4 OR Status = 5)",
         " AND ( Status = 1 OR Status = 2 OR Status = 3 OR Status = 4 OR Status = 5)"},
        {{"0", "0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0, 0}, " WHERE ( Status = -1)", " AND ( Status = -1)"},
    };
    for (const Case& c : cases) {
        // Without this the rows of the previous case would stay beside the new ones, two for each
        // status.
        connection.execute("DELETE FROM Ini");
        setRights(c.visible);
        EXPECT_TRUE(load());
        EXPECT_EQ(state.StatusVisible, c.statusVisible) << c.clause.toStdString();
        EXPECT_EQ(state.RightsClause, c.clause);
        EXPECT_EQ(state.RightsAndClause, c.andClause);
    }
    // Depends on the last case being the one with all zeros; a case added behind it would change
    // the expected list.
    EXPECT_EQ(admittedParts(), QStringList());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(RightsStepsTest, KeysInAnyCaseCountAndMissingStatesDenyAfterASwitch)
{
    setRights({"1", "1", "1", "1", "1", "1"}, "6");
    ASSERT_TRUE(load());
    EXPECT_EQ(state.StatusDeleteRight, (std::array<int16_t, 6>{6, 6, 6, 6, 6, 6}));

    // States 0, 1, 2 and 5 lose their rows here. They must fall back to 0 and not keep the 1 and 6
    // of the first load.
    connection.execute("DELETE FROM Ini");
    addRow(state.UserName, "Berechtigung", "3_STATUS", "1", "6");
    addRow(state.UserName, "Berechtigung", "4_status", "1", "kein");
    // A key outside '0_Status' to '5_Status' is passed over, so its 1 and 6 appear in no status
    // below.
    addRow(state.UserName, "Berechtigung", "Sonstiges", "1", "6");
    EXPECT_TRUE(load());
    EXPECT_EQ(state.StatusVisible, (std::array<int16_t, 6>{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(state.StatusDeleteRight, (std::array<int16_t, 6>{0, 0, 0, 6, 0, 0}));
    EXPECT_EQ(state.RightsClause, " WHERE ( Status = 3 OR Status = 4)");
    // Still the three rows written above: reading a known user's rights does not add the missing
    // ones.
    EXPECT_EQ(groupRows("Berechtigung").size(), 3);
}

TEST_F(RightsStepsTest, EmptyKeyOrOverflowEndsTheLoaderInBerechtigungLesen)
{
    const QVariant keys[] = {QVariant(), QString()};
    for (const QVariant& key : keys) {
        connection.execute("DELETE FROM Ini");
        // Six valid rows come first, so that only the seventh, with the empty key, can make the
        // load fail.
        setRights({"1", "1", "1", "1", "1", "1"});
        addRow(state.UserName, "Berechtigung", key, "1", "0");
        queueErrorExitAnswers();
        EXPECT_FALSE(load());
        EXPECT_TRUE(errorExitShown("Berechtigung lesen"));
    }
    connection.execute("DELETE FROM Ini");
    // 70000 lies above 32767, the largest 16-bit value, and therefore throws where a word would
    // count as 0.
    addRow(state.UserName, "Berechtigung", "0_Status", "70000", "0");
    queueErrorExitAnswers();
    EXPECT_FALSE(load());
    EXPECT_TRUE(errorExitShown("Berechtigung lesen"));
}

}  // namespace
