/*
 * Runs PlanOrderZip and WriteOrderZip on a small order folder built below the test's root, and
 * checks the numbers behind the closing message. The fixture creates empty files under VersandS1,
 * opens the folder through os::OpenFolder and compares entry names, so the planning tests need no
 * archive. Only the letter-case test goes on to write one, and it expects a refusal.
 */
#include "quandor/send/OrderZip.h"

#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class OrderZipTest : public KelvanaTest {
protected:
    // The path is relative to VersandS1; missing parent folders are created first because opening
    // a file for writing does not create them.
    void touch(const QString& relative)
    {
        const QString path = rootPath(QStringLiteral("VersandS1/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
    }
    static QStringList names(const QList<send::ZipEntry>& entries)
    {
        QStringList result;
        for (const send::ZipEntry& entry : entries)
            result << entry.name;
        return result;
    }
};

TEST_F(OrderZipTest, EntriesAreNamedBelowTheOrderOrFlatWithSubfolderFilesNamed)
{
    touch("m.asm");
    touch("A/p1.par");
    touch("A/B/p2.par");
    // Expected in neither plan below: a hidden file is neither archived nor listed in
    // inSubfolders.
    touch(".versteckt");
    const QString folder = rootPath("VersandS1");

    const os::OpenFolder open = os::OpenFolder::openUnder(root(), folder);
    const send::OrderZipPlan kept = send::PlanOrderZip(open, true);
    EXPECT_EQ(names(kept.entries), QStringList({"VersandS1/m.asm", "VersandS1/A/p1.par", "VersandS1/A/B/p2.par"}));
    EXPECT_EQ(kept.entries[1].source, "A/p1.par");
    EXPECT_TRUE(kept.inSubfolders.isEmpty());

    const send::OrderZipPlan flat = send::PlanOrderZip(open, false);
    EXPECT_EQ(names(flat.entries), QStringList{"m.asm"});
    EXPECT_EQ(flat.inSubfolders, QStringList({folder + "/A/p1.par", folder + "/A/B/p2.par"}));
}

// Archives are unpacked on file systems that ignore letter case: two names that differ only
// in it would overwrite each other there, so the archive is refused.
TEST_F(OrderZipTest, TwoEntryNamesThatDifferOnlyInLetterCaseAreRefused)
{
    // Two colliding pairs, because the flat plan moves the sub-folder files to inSubfolders: with
    // keep false only M.asm and m.asm are left to collide.
    touch("A/p1.par");
    touch("a/P1.par");
    touch("M.asm");
    touch("m.asm");
    const os::OpenFolder open = os::OpenFolder::openUnder(root(), rootPath("VersandS1"));
    for (const bool keep : {true, false}) {
        const send::OrderZipPlan plan = send::PlanOrderZip(open, keep);
        const QString archive = rootPath("VersandS1.zip");
        try {
            send::WriteOrderZip(open, plan, {root(), archive, {}, 6, {}, {}});
            ADD_FAILURE() << "keep " << keep << " zipped both";
        } catch (const runtime::Error& error) {
            EXPECT_TRUE(error.description().contains("kommt im Archiv schon vor")) << error.description().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(archive));
    }
}

TEST_F(OrderZipTest, LevelsAndTheSizeLine)
{
    EXPECT_EQ(send::DeflateLevelOf(0), 6);
    EXPECT_EQ(send::DeflateLevelOf(1), 9);
    EXPECT_EQ(send::DeflateLevelOf(2), 1);
    EXPECT_EQ(send::DeflateLevelOf(3), 3);
    struct Case {
        qint64 bytes;
        QString number;
    };
    // Exact halves go to the even neighbour: 1234.5 becomes 1234, 1235.5 becomes 1236, and 0.4
    // becomes 0.
    for (const Case& c : {Case{1234567, "1.235"}, Case{1234500, "1.234"}, Case{1235500, "1.236"}, Case{400, "0"},
                          Case{2500000000, "2.500.000"}})
        EXPECT_EQ(send::ZipDoneText(c.bytes), "Zip-Datei wurde erstellt!  Dateigrösse: " + c.number + " KByte.");
}

}  // namespace
