#include "common/records/DocumentTables.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentTablesTest, NamesComeOnlyFromTheFixedList)
{
    EXPECT_EQ(records::documentTables().size(), 8);
    EXPECT_EQ(records::knownDocumentTable("sheetmtabelle"), "SheetMTabelle");
    EXPECT_EQ(records::knownDocumentTable("STBL3TABELLE"), "STbl3Tabelle");
    for (const char* name : {"", "Ini", "PartTabelleBenutzDef", "PartTabelle;DROP TABLE Ini", "[PartTabelle]"})
        EXPECT_TRUE(records::knownDocumentTable(name).isEmpty()) << name;
    EXPECT_EQ(records::userPropertyTableOf("drafttabelle"), "DraftTabelleBenutzDef");
    EXPECT_TRUE(records::userPropertyTableOf("Ini").isEmpty());
}

TEST(DocumentTablesTest, TypeCodesGiveTypeWordsAndTables)
{
    struct Case {
        int type;
        const char* table;
    };
    const Case cases[] = {{1, "PartTabelle"},  {2, "DraftTabelle"}, {3, "AssembTabelle"}, {4, "SheetMTabelle"},
                          {6, "WeldTabelle"},  {0, ""},             {5, ""},              {7, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(records::documentTableOf(c.type), QString::fromUtf8(c.table)) << c.type;
    EXPECT_EQ(records::typeWordOf(4), "SheetM");
}

}  // namespace
