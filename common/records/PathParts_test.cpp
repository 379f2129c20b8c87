#include "common/records/PathParts.h"

#include <gtest/gtest.h>

namespace {

TEST(PathPartsTest, SplitsFolderAndFileName)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    const Case cases[] = {
        {"C:\\Daten\\Teil.par", "C:\\Daten", "Teil.par"},
        {"C:\\Teil.par", "C:", "Teil.par"},
        {"Teil.par", "", "Teil.par"},
        {"\\Teil.par", "", "Teil.par"},
        {"C:\\Daten\\", "C:\\Daten", ""},
        {"\\\\srv\\cad\\Teil.par", "\\\\srv\\cad", "Teil.par"},
        {"", "", ""},
        {"/mnt/cad/Teile/Welle.par", "/mnt/cad/Teile", "Welle.par"},
        {"//srv/cad/Teil.par", "//srv/cad", "Teil.par"},
        {"/mnt/cad\\Teile/a\\b.par", "/mnt/cad\\Teile/a", "b.par"},  // both separators at once
        {"/Teil.par", "", "Teil.par"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(records::PathOfFile(c.path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(records::FileNameOfPath(c.path), QString::fromUtf8(c.file)) << c.path;
    }
}

TEST(PathPartsTest, TheFileNameViewIsThePartOfThePathAfterTheLastSeparator)
{
    for (const char* text : {"C:\\Daten\\Teil.par", "Teil.par", "C:\\Daten\\", "/mnt/cad\\Teile/a\\b.par", ""}) {
        const QString path = QString::fromUtf8(text);
        const QStringView name = records::FileNameOfPath(QStringView(path));
        EXPECT_EQ(name, records::FileNameOfPath(path)) << text;
        EXPECT_EQ(name.data() + name.size(), path.constData() + path.size()) << text << ": a part of path itself";
    }
}

TEST(PathPartsTest, CutsTheSuffixOfTheLastComponentOnly)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\x\\baugruppe.asm!Master", "C:\\x\\baugruppe.asm"},
        {"/mnt/cad/Baugruppe.asm!Master", "/mnt/cad/Baugruppe.asm"},
        {"Teil.txt!x!y", "Teil.txt"},
        {"C:\\x\\a!b\\c.par", "C:\\x\\a!b\\c.par"},  // a folder holding "!" stays whole
        {"/mnt/a!b/c.asm!Master", "/mnt/a!b/c.asm"},
        {"!Master", ""},
        {"Teil.par", "Teil.par"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::CutMasterSuffix(c.name), QString::fromUtf8(c.expected)) << c.name;
}

}  // namespace
