#include "common/records/RevisionSuffix.h"

#include "common/records/DocumentRecord.h"
#include "testing/core/KelvanaTest.h"

namespace {

using RevisionSuffixTest = KelvanaTest;

const char* const kNotNumberOrLetter = "Rev-Bez. ist kein numerischer Wert\r\noder ein Buchstabe a/A bis z/Z!";

TEST_F(RevisionSuffixTest, CheckExtensionMatchesTypeAppendsOrRefuses)
{
    struct Case {
        int type;
        const char* name;
        const char* result;
        const char* refusal;
    };
    const Case cases[] = {
        {1, "Welle", "Welle.par", nullptr},
        {3, "Getriebe", "Getriebe.asm", nullptr},
        {1, "Welle.PAR", "Welle.PAR", nullptr},
        {1, "abc", "abc.par", nullptr},
        {1, "abcd", "abcd.par", nullptr},  // four characters are a name like any other
        {6, "", ".pwd", nullptr},
        {4, "Blech.psm", "Blech.psm", nullptr},
        {2, "Welle.par", "", "Keine Übereinstimmung DateiTyp mit Dateiendung!"},
        {5, "Welle", "", "Falscher Dateiname oder falscher DateiTyp!"},
        {0, "Welle.txt", "", "Falscher Dateiname oder falscher DateiTyp!"},
    };
    for (const Case& c : cases) {
        if (c.refusal)
            ui.expectBox("Modul: Fehler", QString::fromUtf8(c.refusal));
        EXPECT_EQ(records::CheckExtensionMatchesType(c.type, c.name, ui, nullptr), c.result) << c.type << c.name;
    }
}

TEST_F(RevisionSuffixTest, FileNameWithRevisionCountsUp)
{
    struct Case {
        const char* separator;
        const char* first;
        bool twoDigit;
        const char* name;
        const char* next;  // nullptr: refused or too short
        const char* refusal;
    };
    const Case cases[] = {
        {"-", "A", false, "Welle.par", "Welle-A.par", nullptr},
        {"-", "A", false, "Welle-A.par", "Welle-B.par", nullptr},
        {"-", "A", false, "Welle-H.par", "Welle-I.par", nullptr},
        {"-", "A", false, "Welle-I.par", nullptr, "Rev-Bez. > I wird (noch) nicht verarbeitet!"},
        {"_", "a", false, "Welle.par", "Welle_a.par", nullptr},
        {"_", "a", false, "Welle_h.par", "Welle_i.par", nullptr},
        {"_", "a", false, "Welle_i.par", nullptr, "Rev-Bez. > i wird (noch) nicht verarbeitet!"},
        {"-", "1", false, "Welle.par", "Welle-1.par", nullptr},
        {"-", "1", false, "Welle-0.par", "Welle-1.par", nullptr},
        {"-", "1", false, "Welle-8.par", "Welle-9.par", nullptr},
        {"-", "1", false, "Welle-9.par", nullptr, "Rev-Bez. > 9 wird (noch) nicht verarbeitet!"},
        {"-", "x", true, "Welle.par", "Welle-01.par", nullptr},
        {"-", "x", true, "Welle-01.par", "Welle-02.par", nullptr},
        {"-", "x", true, "Welle-5.par", "Welle-06.par", nullptr},
        {"-", "x", true, "Welle-09.par", nullptr, "Rev-Bez. > 9 wird (noch) nicht verarbeitet!"},
        {"-", "A", false, "Welle-.par", nullptr, kNotNumberOrLetter},
        {".", "A", false, "Welle.#.par", nullptr, "Rev-Bez. ist kein Buchstabe a/A bis z/Z!"},
        {"-", "A", false, "W.par", "W-A.par", nullptr},
        {"-", "A", false, ".par", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        records::DocumentRecord record;
        record.Dateiname = c.name;
        record.RevBez = "alt";
        if (c.refusal)
            ui.expectBox("Modul: Fehler", QString::fromUtf8(c.refusal));
        EXPECT_EQ(records::FileNameWithRevision(c.separator, c.first, c.twoDigit, record, ui, nullptr),
                  c.next != nullptr)
            << c.name;
        EXPECT_EQ(record.Dateiname, c.next ? c.next : c.name);
        const QString revision = c.next ? QString(c.next).section(c.separator, -1).chopped(4) : QString("alt");
        EXPECT_EQ(record.RevBez, revision) << c.name;
    }
}

TEST_F(RevisionSuffixTest, SplitRevisionFromFileNameAcceptsWhatCanBeCountedUp)
{
    struct Case {
        bool twoDigit;
        const char* name;
        bool accepted;
        const char* left;  // the file-name argument afterwards
        const char* base;
        const char* revision;
        const char* refusal;
    };
    const Case cases[] = {
        {false, "Welle-B.par", true, "Welle-B", "Welle", "B", nullptr},
        {false, "Welle.par", true, "Welle", "Welle", "0", nullptr},
        {false, "AB.par", true, "AB", "AB", "0", nullptr},
        {false, "Welle-01.par", true, "Welle-01", "Welle", "01", nullptr},
        {false, "Welle-AB.par", false, "Welle-AB", "Welle", "AB", kNotNumberOrLetter},
        {true, "Welle-01.par", true, "Welle-01", "Welle", "01", nullptr},
        {true, "Welle-08.par", true, "Welle-08", "Welle", "08", nullptr},
        {false, "Welle-9.par", false, "Welle-9", "Welle", "9", "Rev-Bez. > 9 wird (noch) nicht verarbeitet!"},
        {false, "Welle-I.par", false, "Welle-I", "Welle", "I", "Rev-Bez. > I wird (noch) nicht verarbeitet!"},
        {false, "Welle-i.par", false, "Welle-i", "Welle", "i", "Rev-Bez. > i wird (noch) nicht verarbeitet!"},
        {false, "W.par", true, "W", "W", "0", nullptr},
        {false, "W.pa", false, "W.pa", "", "", nullptr},
    };
    for (const Case& c : cases) {
        QString fileName = c.name;
        QString base;
        QString revision;
        if (c.refusal)
            ui.expectBox("Modul: Fehler", QString::fromUtf8(c.refusal));
        EXPECT_EQ(records::SplitRevisionFromFileName("-", c.twoDigit, "0", fileName, base, revision, ui, nullptr),
                  c.accepted)
            << c.name;
        EXPECT_EQ(fileName, c.left);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(revision, c.revision);
    }
}

TEST_F(RevisionSuffixTest, HasRevisionSeparatorLooksAtTheLastThreeCharacters)
{
    EXPECT_TRUE(records::HasRevisionSeparator("Welle-1", "-"));
    EXPECT_TRUE(records::HasRevisionSeparator("Welle-01", "-"));
    EXPECT_TRUE(records::HasRevisionSeparator("-", "-"));
    EXPECT_FALSE(records::HasRevisionSeparator("Wel-le12", "-"));
    EXPECT_FALSE(records::HasRevisionSeparator("", "-"));
}

}  // namespace
