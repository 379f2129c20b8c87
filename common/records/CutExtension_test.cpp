/*
 * Feeds file names through records::CutExtension and compares the name, the revision and the
 * message boxes shown. One test covers names that split or pass through silently, the other those
 * reported as a failure.
 */
#include "common/records/CutExtension.h"

#include "testing/core/KelvanaTest.h"

namespace {

using CutExtensionTest = KelvanaTest;

TEST_F(CutExtensionTest, TakesNameAndRevisionFromTheFileName)
{
    struct Case {
        const char* fileName;
        bool twoDigit;
        const char* name;
        const char* revision;
    };
    // The set length decides where the separator must stand: Welle-01 with one character has the
    // tail "01" and stays whole, with two it has "-01" and splits. Welle-1 with two characters has
    // the tail "e-1" and also stays whole.
    const Case cases[] = {
        {"Teil-A.par", false, "Teil", "A"},
        {"Teil.PAR", false, "Teil", ""},
        {"Welle-01.asm", false, "Welle-01", ""},
        {"Welle-01.asm", true, "Welle", "01"},
        {"Welle-1.asm", true, "Welle-1", ""},
        {"-01.par", true, "", "01"},
        {"Teil-B.DFT", false, "Teil", "B"},
        {"Teil.txt", false, "Teil.txt", ""},
        {"Tei", true, "Tei", ""},
        {".par", true, "", ""},
        {"Teil_A.par", false, "Teil_A", ""},  // the separator is compared exactly
    };
    for (const Case& c : cases) {
        // A leftover text goes in, so an empty result shows that the function clears it.
        QString revision = QStringLiteral("alt");
        const QString name = records::CutExtension(c.fileName, revision, {QStringLiteral("-"), c.twoDigit}, ui, nullptr);
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.fileName;
        EXPECT_EQ(revision, QString::fromUtf8(c.revision)) << c.fileName;
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CutExtensionTest, ReportsASeparatorWithoutRoomForTheRevision)
{
    struct Case {
        const char* fileName;
        bool twoDigit;
    };
    // Both bases are one character too short for separator and revision: "-1" has 2 of 3, "-" has
    // 1 of 2.
    for (const Case& c : {Case{"-1.par", true}, Case{"-.par", false}}) {
        // The failure shows two boxes, the module's message and the error with its number, and
        // each takes one queued answer.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        QString revision = QStringLiteral("alt");
        EXPECT_EQ(records::CutExtension(c.fileName, revision, {QStringLiteral("-"), c.twoDigit}, ui, nullptr), "");
        EXPECT_EQ(revision, "");
        EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Abschneiden der Datei-Endung!"));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 5"));
    }
}

}  // namespace
