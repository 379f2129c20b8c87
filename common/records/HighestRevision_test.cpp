#include "common/records/HighestRevision.h"

#include "testing/database/DatabaseTest.h"

namespace {

class HighestRevisionTest : public DatabaseTest {
protected:
    bool highest(const QString& dokuBez, const QString& revBez, const QString& table = "PartTabelle")
    {
        return records::HighestRevision(connection, ui, nullptr, "Modul: Suchen der höchsten Revision", dokuBez, revBez,
                                        table);
    }
};

TEST_F(HighestRevisionTest, ComparesWithTheLastRevisionInTextOrderIgnoringCase)
{
    for (const char* revision : {"b", "A", "C"})
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES ('Welle', ?)", {revision});
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES ('Welle-Z', 'Z')");
    EXPECT_TRUE(highest("Welle", "B"));
    EXPECT_FALSE(highest("Welle", "C"));
    EXPECT_FALSE(highest("welle", "c"));
    EXPECT_FALSE(highest("Nabe", "A"));
    EXPECT_FALSE(highest("Welle", "A", ""));
    EXPECT_FALSE(highest("Welle", ""));

    // Text order: "9" comes after "10".
    for (const char* revision : {"9", "10"})
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES ('Nabe', ?)", {revision});
    EXPECT_FALSE(highest("Nabe", "9"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(HighestRevisionTest, AFailureIsReportedUnderTheCallersTitle)
{
    ui.expectBox("Modul: Suchen der höchsten Revision", "Fehler beim Suchen der höchsten Revision!");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(highest("Welle", "A", "Ini"));
}

}  // namespace
