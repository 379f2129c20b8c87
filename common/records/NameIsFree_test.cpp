#include "common/records/NameIsFree.h"

#include "testing/database/DatabaseTest.h"

namespace {

using records::NameAnswer;
using records::NameProposal;

class NameIsFreeTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A drawing Z-1/A, a part 10000001 and a free name's file, and one user's reservation.
        add("DraftTabelle", "Z-1", "A", "Z-1.dft", "meier", "meier");
        add("PartTabelle", "10000001", "0", "10000001.par", "meier", "meier");
        add("PartTabelle", "Welle", "0", "Lager.par", "meier", "meier");
        add("AssembTabelle", "R-7", "0", "R-7.asm", "mueller", "");
    }
    void add(const char* table, const char* dokuBez, const char* revBez, const char* dateiname, const char* autor,
             const char* bearbeiter)
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, Autor, Bearbeiter) VALUES (?, ?, ?, ?, ?)")
                               .arg(QString::fromLatin1(table)),
                           {dokuBez, revBez, dateiname, autor, bearbeiter});
    }
};

TEST_F(NameIsFreeTest, TheKindOfProposalDecidesWhichRowsTakeTheName)
{
    struct Case {
        const char* table;
        const char* dokuBez;
        const char* revBez;
        const char* dateiname;
        NameProposal proposal;
        const char* user;
        NameAnswer answer;
        const char* holder;
    };
    const Case cases[] = {
        // Generated names are unique over the five type tables, whatever the revision.
        {"DraftTabelle", "10000001", "0", "10000001.dft", NameProposal::RunningNumber, "", NameAnswer::DocumentNameTaken, "PartTabelle"},
        {"DraftTabelle", "10000002", "0", "10000002.dft", NameProposal::RunningNumber, "", NameAnswer::Free, ""},
        {"PartTabelle", "z-1", "0", "z-1.par", NameProposal::DateNumber, "", NameAnswer::DocumentNameTaken, "DraftTabelle"},
        {"PartTabelle", "Z-1", "0", "x.par", NameProposal::DateTime, "", NameAnswer::DocumentNameTaken, "DraftTabelle"},
        // A typed name counts in its own table only, in any revision, and so does its file.
        {"PartTabelle", "Z-1", "0", "Z-1.par", NameProposal::FreeName, "", NameAnswer::Free, ""},
        {"DraftTabelle", "Z-1", "0", "Z-1x.dft", NameProposal::FreeName, "", NameAnswer::DocumentNameTaken, "DraftTabelle"},
        {"PartTabelle", "Lager", "0", "LAGER.par", NameProposal::FreeName, "", NameAnswer::FileNameTaken, "PartTabelle"},
        // A key counts with its revision: the drawing of a new revision is free.
        {"DraftTabelle", "Z-1", "B", "Z-1-B.dft", NameProposal::FirstPart, "", NameAnswer::Free, ""},
        {"DraftTabelle", "Z-1", "a", "Z-1-A.dft", NameProposal::FirstPart, "", NameAnswer::KeyTaken, "DraftTabelle"},
        {"DraftTabelle", "Z-1", "B", "Z-1.dft", NameProposal::GivenKey, "", NameAnswer::FileNameTaken, "DraftTabelle"},
        // The user's own reservation of exactly this name leaves it free for that user only.
        {"AssembTabelle", "R-7", "0", "R-7.asm", NameProposal::GivenKey, "mueller", NameAnswer::Free, ""},
        {"AssembTabelle", "R-7", "0", "R-7.asm", NameProposal::GivenKey, "meier", NameAnswer::KeyTaken, "AssembTabelle"},
        {"AssembTabelle", "R-7", "0", "R-8.asm", NameProposal::GivenKey, "mueller", NameAnswer::KeyTaken, "AssembTabelle"},
        // A row somebody edits is no longer a reservation.
        {"PartTabelle", "Welle", "0", "Lager.par", NameProposal::GivenKey, "meier", NameAnswer::KeyTaken, "PartTabelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.dokuBez + "/" + c.revBez + " " + c.dateiname + " " + c.user);
        const records::NameCheck check =
            records::NameIsFree(connection, {c.table, c.dokuBez, c.revBez, c.dateiname, c.proposal, c.user});
        EXPECT_EQ(int(check.answer), int(c.answer));
        EXPECT_EQ(check.table, QString::fromLatin1(c.holder));
    }
}

TEST_F(NameIsFreeTest, AFailedLookUpAnswersFailedNeverFree)
{
    const records::NameCheck unknownTable =
        records::NameIsFree(connection, {"Ini", "X", "0", "X.par", NameProposal::FreeName, ""});
    EXPECT_EQ(int(unknownTable.answer), int(NameAnswer::Failed));
    ASSERT_TRUE(unknownTable.failure.has_value());

    connection.execute("DROP TABLE WeldTabelle");
    const records::NameCheck missingTable =
        records::NameIsFree(connection, {"PartTabelle", "10000009", "0", "10000009.par", NameProposal::RunningNumber, ""});
    EXPECT_EQ(int(missingTable.answer), int(NameAnswer::Failed));
    ASSERT_TRUE(missingTable.failure.has_value());
    EXPECT_FALSE(missingTable.failure->description().isEmpty());
}

}  // namespace
