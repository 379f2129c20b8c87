#include "common/records/ReserveName.h"

#include "platform/db/Transaction.h"
#include "testing/database/DatabaseTest.h"

namespace {

using records::NameAnswer;
using records::NameProposal;

class ReserveNameTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, Autor, Bearbeiter) "
                           "VALUES ('Welle', '0', 'Lager.par', 'meier', 'meier')");
    }
    int rowsOf(const QString& table, const QString& dokuBez)
    {
        return connection.firstRow("SELECT count(*) FROM " + table + " WHERE DokuBez = ?", {dokuBez})->at(0).toInt();
    }
    const records::ColumnValues columns{{"filename", "/arbeit/x"}, {"Autor", "maier"}, {"Status", 0}};
};

TEST_F(ReserveNameTest, AFreeNameGetsItsRowWithTheColumns)
{
    const records::ReservedName reserved = records::ReserveName(
        connection, {"PartTabelle", "Nabe", "0", "Nabe.par", NameProposal::GivenKey, QString()}, columns);
    EXPECT_TRUE(reserved.added());
    const auto row = connection.firstRow("SELECT RevBez, Dateiname, filename, Autor, Status FROM PartTabelle "
                                         "WHERE DokuBez = 'Nabe'");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(*row, (QVariantList{"0", "Nabe.par", "/arbeit/x", "maier", 0}));
}

TEST_F(ReserveNameTest, ARunOfReservationsPreparesItsStatementsOnce)
{
    connection.setStatementLog(true);
    const records::NameRequest first{"PartTabelle", "Nabe", "0", "Nabe.par", NameProposal::GivenKey, QString()};
    ASSERT_TRUE(records::ReserveName(connection, first, columns).added());
    const QStringList prepared = connection.statementLog();
    for (const char* name : {"Bolzen", "Stift"}) {
        const records::NameRequest next{"PartTabelle", name, "0", QString(name) + ".par", NameProposal::GivenKey,
                                        QString()};
        EXPECT_TRUE(records::ReserveName(connection, next, columns).added());
    }
    EXPECT_EQ(connection.statementLog(), prepared);
    EXPECT_EQ(rowsOf("PartTabelle", "Stift"), 1);
}

TEST_F(ReserveNameTest, ATakenNameAddsNothingAndSaysWhereItIsTaken)
{
    struct Case {
        const char* table;
        const char* dokuBez;
        const char* dateiname;
        NameProposal proposal;
        NameAnswer answer;
        int rows;  // rows of the name in the table afterwards
    };
    const Case cases[] = {
        {"PartTabelle", "WELLE", "Welle2.par", NameProposal::GivenKey, NameAnswer::KeyTaken, 1},
        {"PartTabelle", "Nabe", "lager.par", NameProposal::GivenKey, NameAnswer::FileNameTaken, 0},
        {"DraftTabelle", "Welle", "Welle.dft", NameProposal::RunningNumber, NameAnswer::DocumentNameTaken, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dokuBez);
        const records::ReservedName reserved = records::ReserveName(
            connection, {c.table, c.dokuBez, "0", c.dateiname, c.proposal, QString()}, columns);
        EXPECT_FALSE(reserved.added());
        EXPECT_EQ(reserved.check.answer, c.answer);
        EXPECT_EQ(reserved.check.table, "PartTabelle");
        EXPECT_EQ(rowsOf(c.table, c.dokuBez), c.rows);
    }
}

TEST_F(ReserveNameTest, AFileEnteringByItsFullWriteIsCheckedByItsKeyOnly)
{
    const records::ReservedName reserved = records::ReserveName(
        connection, {"PartTabelle", "Nabe", "0", "Lager.par", NameProposal::ExistingFile, QString()}, columns);
    EXPECT_TRUE(reserved.added());
    EXPECT_EQ(rowsOf("PartTabelle", "Nabe"), 1);
}

TEST_F(ReserveNameTest, FailuresAddNothingAndTheCallersRollbackTakesTheRowBack)
{
    const records::ReservedName failed = records::ReserveName(
        connection, {"PartTabelle", "Nabe", "0", "Nabe.par", NameProposal::GivenKey, QString()}, {{"KeineSpalte", 1}});
    EXPECT_FALSE(failed.added());
    EXPECT_TRUE(failed.addFailure.has_value());
    const records::ReservedName unknown = records::ReserveName(
        connection, {"KeineTabelle", "Nabe", "0", "Nabe.par", NameProposal::GivenKey, QString()}, columns);
    EXPECT_EQ(unknown.check.answer, NameAnswer::Failed);
    {
        db::Transaction outer(connection);
        EXPECT_TRUE(records::ReserveName(
                        connection, {"PartTabelle", "Nabe", "0", "Nabe.par", NameProposal::GivenKey, QString()}, columns)
                        .added());
    }
    EXPECT_EQ(rowsOf("PartTabelle", "Nabe"), 0);
}

}  // namespace
