#include "common/records/DocumentTypes.h"

#include "testing/core/KelvanaTest.h"

#include <QWidget>

namespace {

using DocumentTypesTest = KelvanaTest;

TEST_F(DocumentTypesTest, FileFormatFromExtensionTakesTheLastThreeCharactersSilently)
{
    struct Case {
        const char* name;
        int expected;
    };
    const Case cases[] = {
        {"TEIL.PAR", 1}, {"zeichnung.Dft", 2}, {"b.asm", 3}, {"c.Psm", 4}, {"x.pwd", 6},
        {"x.doc", 0},    {"ab", 0},            {"", 0},      {"Teil.par!Master", 0},  // no retry
        {"Teilpar", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::FileFormatFromExtension(c.name), c.expected) << c.name;
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DocumentTypesTest, ExtensionWithItsDotGivesTypeTableAndChangeTimeWord)
{
    struct Case {
        const char* name;
        int type;
        const char* table;
        const char* changeTimeWord;
    };
    const Case cases[] = {
        {"/cad/TEIL.PAR", 1, "PartTabelle", "PART"},  {"z.Dft", 2, "DraftTabelle", "DRAFT"},
        {"b.asm", 3, "AssembTabelle", "ASSEMB"},     {"c.psm", 4, "SheetMTabelle", "SHEETM"},
        {"w.pwd", 6, "WeldTabelle", "WELD"},         {"Teilpar", 0, "", ""},
        {".par", 1, "PartTabelle", "PART"},          {"par", 0, "", ""},
        {"x.doc", 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(records::DocTypeOfExtension(c.name), c.type) << c.name;
        EXPECT_EQ(records::documentTableOfFile(c.name), c.table) << c.name;
        EXPECT_EQ(records::changeTimeWordOf(records::DocTypeOfExtension(c.name)), c.changeTimeWord) << c.name;
    }
}

TEST_F(DocumentTypesTest, DocTypeOfFileRetriesWithoutTheSuffix)
{
    struct Case {
        const char* name;
        int expected;
    };
    const Case cases[] = {
        {"TEIL.PAR", 1}, {"Zeichnung.Dft", 2}, {"Teil.par!Master", 1}, {"Blech.psm!Master", 4},
        {"Teilpar", 1},  {"par", 1},           {"/mnt/cad/Schweiss.PWD", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::DocTypeOfFile(c.name, ui, nullptr), c.expected) << c.name;
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DocumentTypesTest, DocTypeOfFileRefusesOtherEndings)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Teil.txt", "Teil.txt\r\n\r\nFile-Endung txt ist nicht zulässig!"},
        {"Teil.txt!x", "Teil.txt\r\n\r\nFile-Endung txt ist nicht zulässig!"},
        {"AB", "AB\r\n\r\nFile-Endung ab ist nicht zulässig!"},
        {"", "\r\n\r\nFile-Endung  ist nicht zulässig!"},
    };
    QWidget mainWindow;
    for (const Case& c : cases) {
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_EQ(records::DocTypeOfFile(c.name, ui, &mainWindow), 0) << c.name;
        EXPECT_TRUE(boxShown("Modul: Fehler", QString::fromUtf8(c.text)));
        EXPECT_EQ(ui.boxes().last().icon, ui::Icon::Warning);
    }
    EXPECT_EQ(ui.focusCalls().size(), 4);
    EXPECT_EQ(ui.focusCalls().first(), &mainWindow);
}

}  // namespace
