/*
 * Exercises private outputs against a shared folder seeded with links, a named pipe and a folder,
 * and checks both the reported outcome and what the disk holds afterwards. A test writes to the
 * path a private output gives out, as an outside writer would, then places the result by full path
 * or through a folder opened earlier. A second folder, reachable through planted links, acts as
 * the witness: a placement that followed a link would change its listing or its one known text.
 * The sweep of leftover temporary files is checked both per call and with a sweep kept across
 * placements.
 */
#include "platform/os/PrivateOutput.h"

#include "platform/os/LeftoverSweep.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/SharedFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PrivateOutputTest : public SharedFolderFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the entries below are made in the folders it provides.
        SharedFolderFixture::SetUp();
        write(in(QStringLiteral("alt.pdf")), "alt");
        QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("zum-draussen.pdf")));
        // A dangling link: a write that followed it would create neu in the folder outside, where
        // the listing in outsideUnchanged() would show it.
        QFile::link(outside + QStringLiteral("/neu"), in(QStringLiteral("tot.pdf")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(in(QStringLiteral("rohr.pdf"))).constData(), 0600), 0);
        QDir().mkpath(in(QStringLiteral("ordner.pdf")));
    }
    static QByteArray contents(const QString& path)
    {
        // The marker keeps a file that cannot be opened (missing, dangling link, folder) apart
        // from an empty one, which gives an empty array.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
    }
    // The folder outside holds what it held at the start, and nothing more.
    bool outsideUnchanged() const
    {
        // Hidden entries are listed too, so that a temporary file with a leading dot would also
        // count as a change.
        return contents(outside + QStringLiteral("/keep.txt")) == "draussen"
               && QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      == (QStringList{"inner", "keep.txt"});
    }
};

TEST_F(PrivateOutputTest, PlacesWhatWasWrittenWithoutFollowingOrReplacingWhatItMustNot)
{
    struct Case {
        const char* name;
        os::Placement how;
        os::PlaceOutcome expected;
        QByteArray after;  // what the name holds afterwards, read through links
    };
    // The kind of the entry is judged before the placement mode, so tot.pdf is Refused under
    // Exclusive as well, not Taken. Taken is left for a regular file in the way: alt.pdf under
    // Exclusive keeps "alt", while under Replace it ends as "ausgabe".
    const Case cases[] = {
        {"neu.pdf", os::Placement::Replace, os::PlaceOutcome::Done, "ausgabe"},
        {"alt.pdf", os::Placement::Replace, os::PlaceOutcome::Done, "ausgabe"},
        {"neu.pdf", os::Placement::Exclusive, os::PlaceOutcome::Done, "ausgabe"},
        {"alt.pdf", os::Placement::Exclusive, os::PlaceOutcome::Taken, "alt"},
        {"zum-draussen.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, "draussen"},
        {"tot.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, "<fehlt>"},
        {"tot.pdf", os::Placement::Exclusive, os::PlaceOutcome::Refused, "<fehlt>"},
        {"rohr.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, ""},
        {"ordner.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, "<fehlt>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both names go back to their starting state, as the passes share one folder: without
        // this, neu.pdf from the first pass would make the Exclusive pass end as Taken, and
        // alt.pdf would still hold "ausgabe" from its Replace pass.
        QFile::remove(in(QStringLiteral("neu.pdf")));
        write(in(QStringLiteral("alt.pdf")), "alt");
        const os::PrivateOutput output(QString::fromLatin1(c.name));
        ASSERT_FALSE(output.path().isEmpty());
        EXPECT_EQ(QFileInfo(QFileInfo(output.path()).absolutePath()).permissions() & 0077, 0);
        write(output.path(), "ausgabe");
        EXPECT_EQ(output.placeAt(in(QString::fromLatin1(c.name)), c.how), c.expected);
        // Opening a pipe for reading blocks until a writer opens it, so its contents are never
        // read and its after value goes unused.
        if (QString::fromLatin1(c.name) != QLatin1String("rohr.pdf")) {
            EXPECT_EQ(contents(in(QString::fromLatin1(c.name))), c.after);
        }
        EXPECT_TRUE(outsideUnchanged());
        // The dangling link must itself survive: a regular file put in its place would leave the
        // folder outside unchanged and go unnoticed there.
        EXPECT_TRUE(QFileInfo(in(QStringLiteral("tot.pdf"))).isSymLink());
    }
}

// A placement killed during its copy leaves its temporary file beside the document, its
// lock gone with the process; the next placement into that folder removes it, while the
// temporary file of a writer still at work (locked) and files that only look alike stay.
TEST_F(PrivateOutputTest, TheNextPlacementRemovesWhatAKilledOneLeftButNotAWriteAtWork)
{
    // The names to be swept begin with ".~" and end in a dot and eight lowercase hex digits. The
    // kept ones each miss part of that: too few digits, capitals, no leading dot, or another
    // prefix and ending.
    const QStringList ended{QStringLiteral(".~Welle.pdf.0badf00d"), QStringLiteral(".~Welle@300DPI#01.pdf.12345678")};
    const QStringList kept{QStringLiteral(".~Welle.pdf.abc"), QStringLiteral(".~Welle.pdf.0BADF00D"),
                           QStringLiteral("~Welle.pdf.0badf00d"), QStringLiteral(".Welle.pdf.tmp0badf00d")};
    for (const QString& name : ended + kept)
        write(in(name), "halb");
    const QString atWork = QStringLiteral(".~Lager.pdf.00c0ffee");
    const int held = ::open(QFile::encodeName(in(atWork)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file description, so it also holds off a second open of the
    // same file within this process; the test can thus play the other writer without forking.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    const os::PrivateOutput output(QStringLiteral("Zahnrad.pdf"));
    write(output.path(), "ausgabe");
    // Without a sweep argument the leftovers are removed at this very call. The descriptor is
    // closed after it, since closing drops the lock that marks the file as in use.
    EXPECT_EQ(output.placeAt(in(QStringLiteral("Zahnrad.pdf")), os::Placement::Exclusive), os::PlaceOutcome::Done);
    ::close(held);
    for (const QString& name : ended)
        EXPECT_FALSE(QFileInfo::exists(in(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{atWork})
        EXPECT_TRUE(QFileInfo::exists(in(name))) << name.toStdString();
    EXPECT_EQ(contents(in(QStringLiteral("Zahnrad.pdf"))), "ausgabe");
    EXPECT_TRUE(outsideUnchanged());
}

// A run that keeps its sweep sweeps each folder at its first placement there; what a
// writer killed later leaves waits for the next run, which sweeps again.
TEST_F(PrivateOutputTest, ARunSweepsEachFolderAtItsFirstPlacementThere)
{
    // The folder that SetUp makes as an obstacle serves here as a second target folder.
    const QString other = in(QStringLiteral("ordner.pdf"));
    const auto leave = [](const QString& folder, const char* name) -> QString {
        write(folder + QLatin1Char('/') + QLatin1String(name), "halb");
        return folder + QLatin1Char('/') + QLatin1String(name);
    };
    const auto place = [](os::LeftoverSweep& sweep, const QString& target) {
        const os::PrivateOutput output(QStringLiteral("x.pdf"));
        write(output.path(), "ausgabe");
        return output.placeAt(target, os::Placement::Replace, &sweep);
    };
    os::LeftoverSweep sweep;
    const QString first = leave(shared, ".~Welle.pdf.0badf00d");
    const QString inOther = leave(other, ".~Welle.pdf.12345678");
    EXPECT_EQ(place(sweep, in(QStringLiteral("a.pdf"))), os::PlaceOutcome::Done);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(inOther));
    // Left after the first placement has swept this folder, so the next placement with the same
    // sweep must pass it by, while the first one into the other folder still clears that folder.
    const QString later = leave(shared, ".~Welle.pdf.feedbeef");
    EXPECT_EQ(place(sweep, in(QStringLiteral("b.pdf"))), os::PlaceOutcome::Done);
    EXPECT_EQ(place(sweep, other + QStringLiteral("/c.pdf")), os::PlaceOutcome::Done);
    EXPECT_TRUE(QFileInfo::exists(later));
    EXPECT_FALSE(QFileInfo::exists(inOther));
    // Clearing stands for the start of a new run: the same sweep object then treats the folder as
    // not yet swept, and the following placement removes the later leftover.
    sweep.clear();
    EXPECT_EQ(place(sweep, in(QStringLiteral("b.pdf"))), os::PlaceOutcome::Done);
    EXPECT_FALSE(QFileInfo::exists(later));
    EXPECT_TRUE(outsideUnchanged());
}

// A run places through the folder it opened, and only while that folder stands at its path:
// one moved away, with a link or another folder put under its name since, takes nothing,
// neither where the path leads now nor where the folder went, and the placement tells why.
TEST_F(PrivateOutputTest, AFolderNoLongerStandingWhereTheRunOpenedItTakesNothing)
{
    const QString order = in(QStringLiteral("auftrag"));
    const QString away = in(QStringLiteral("weg"));
    struct Case {
        const char* swap;
        int error;
    };
    // With "folder", the path opens again but to another inode, for which stands() reports its
    // preset ENOENT; with "none", reopening itself fails with ENOENT. The "kept" pass shows that
    // an untouched folder still takes the output.
    for (const Case& c : {Case{"link", ENOENT}, Case{"folder", ENOENT}, Case{"none", ENOENT}, Case{"kept", 0}}) {
        SCOPED_TRACE(c.swap);
        // The link first: removing the folder recursively would enter it.
        QFile::remove(order);
        QDir(order).removeRecursively();
        QDir(away).removeRecursively();
        write(order + QStringLiteral("/erste.pdf"), "erste");
        // Opened before the swap, so that its descriptor goes on naming the original folder after
        // the rename.
        const os::OutputFolder folder = os::OutputFolder::atRoot(order);
        ASSERT_TRUE(folder.stands());
        const std::string swap = c.swap;
        if (swap != "kept") {
            ASSERT_TRUE(QDir().rename(order, away));
        }
        if (swap == "link") {
            ASSERT_TRUE(QFile::link(outside, order));
        }
        if (swap == "folder") {
            ASSERT_TRUE(QDir().mkpath(order));
        }
        // Named like the file outside on purpose: a Replace that went through the link would
        // overwrite keep.txt there, and its changed text would give it away.
        const os::PrivateOutput output(QStringLiteral("keep.txt"));
        write(output.path(), "ausgabe");
        const os::PlaceOutcome placed = output.placeIn(folder, QStringLiteral("keep.txt"), os::Placement::Replace);
        EXPECT_EQ(placed, c.error == 0 ? os::PlaceOutcome::Done : os::PlaceOutcome::Failed);
        // For Failed this reads errno as placeIn left it, so no call that may change errno belongs
        // between the two.
        EXPECT_EQ(os::placeError(placed), c.error);
        EXPECT_TRUE(outsideUnchanged());
        if (swap == "kept") {
            EXPECT_EQ(contents(order + QStringLiteral("/keep.txt")), "ausgabe");
        } else {
            // The moved folder is still writable through the open descriptor, so its listing,
            // hidden names included, must show that nothing was placed there either.
            EXPECT_EQ(QDir(away).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"erste.pdf"});
            if (swap == "folder") {
                EXPECT_TRUE(QDir(order).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            }
        }
    }
}

// Separates the two ways of ending without an output: a source never written is NotWritten, a
// target folder that cannot be opened is Failed.
TEST_F(PrivateOutputTest, AWriterThatLeftNothingIsNotWrittenAndThePrivateCopyGoesWithTheObject)
{
    QString privatePath;
    {
        const os::PrivateOutput output(QStringLiteral("neu.pdf"));
        privatePath = output.path();
        EXPECT_EQ(output.placeAt(in(QStringLiteral("neu.pdf")), os::Placement::Replace), os::PlaceOutcome::NotWritten);
        // The file has to exist now, or its absence after the block would not show that the
        // destructor removed it.
        write(privatePath, "ausgabe");
        EXPECT_EQ(output.placeAt(rootPath(QStringLiteral("fehlt/neu.pdf")), os::Placement::Replace),
                  os::PlaceOutcome::Failed);
    }
    EXPECT_FALSE(QFileInfo::exists(privatePath));
    EXPECT_FALSE(QFileInfo::exists(in(QStringLiteral("neu.pdf"))));
}

}  // namespace
