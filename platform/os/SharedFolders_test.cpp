/*
 * Runs the path-based calls on real folders, links and fifos below a shared folder, with a second
 * folder beside it as the place that must stay untouched. Listing and walking are judged by the
 * names they report, deleting by its result together with what still stands on both sides. The
 * links lead outside, upwards, to themselves or to nothing, so following one would show as an
 * extra name, a lost file or a walk that does not end.
 */
#include "platform/os/SharedFolders.h"

#include "platform/os/SharedFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SharedFoldersTest : public SharedFolderFixture {
protected:
    // Checks one file at the top and one a level deeper, so a deletion that got only partly
    // through the outside folder shows as well.
    bool outsideWhole() const
    {
        return QFileInfo::exists(outside + QStringLiteral("/keep.txt"))
               && QFileInfo::exists(outside + QStringLiteral("/inner/keep.txt"));
    }
};

TEST_F(SharedFoldersTest, ListingGivesRegularFilesAndRealFoldersOnly)
{
    write(in(QStringLiteral("b.TXT")));
    write(in(QStringLiteral("A.txt")));
    write(in(QStringLiteral(".versteckt.txt")));
    write(in(QStringLiteral("notiz.doc")));
    QDir().mkpath(in(QStringLiteral("Zeta")));
    QDir().mkpath(in(QStringLiteral("alpha")));
    QFile::link(outside, in(QStringLiteral("link-ordner")));
    // This link, the dangling one and the fifo all end in .txt, so it is their type and not the
    // pattern that keeps them out.
    QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("link.txt")));
    QFile::link(in(QStringLiteral("fehlt")), in(QStringLiteral("tot.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(in(QStringLiteral("rohr.txt"))).constData(), 0600), 0);

    const os::FolderEntries all = os::listFolder(shared);
    // Sorting ignores case, A before b and alpha before Zeta, and the default options include the
    // name with a leading dot.
    EXPECT_EQ(all.files, (QStringList{".versteckt.txt", "A.txt", "b.TXT", "notiz.doc"}));
    EXPECT_EQ(all.folders, (QStringList{"alpha", "Zeta"}));

    // The pattern matches b.TXT despite its case, and with false as the second option the dot file
    // drops out.
    const os::FolderEntries protocols = os::listFolder(shared, {{QStringLiteral("*.txt")}, false});
    EXPECT_EQ(protocols.files, (QStringList{"A.txt", "b.TXT"}));
    EXPECT_TRUE(os::listFolder(in(QStringLiteral("gibt-es-nicht"))).files.isEmpty());
}

// Names whose bytes are not UTF-8 (Latin-1 "ü" and "ý", as an unconverted archive leaves
// them) have no text: they are told in their shown form, each on its own, and never listed
// as a file or folder, which their decoded text would name wrongly.
TEST_F(SharedFoldersTest, NamesThatAreNotUtf8AreToldNeverListed)
{
    // The names are put together as bytes and made with system calls, because no QString encodes
    // to a lone \xFC in UTF-8.
    const QByteArray folder = QFile::encodeName(shared) + '/';
    for (const QByteArray& name : {QByteArray("x\xFC.par"), QByteArray("x\xFD.par"), QByteArray("x\xFC.dft")})
        ASSERT_EQ(::close(::open(QByteArray(folder + name).constData(), O_CREAT | O_WRONLY, 0600)), 0);
    // The escape ends after C4, since r is not a hex digit; the name is that one byte followed by
    // "rger".
    ASSERT_EQ(::mkdir(QByteArray(folder + "\xC4rger").constData(), 0700), 0);
    write(in(QStringLiteral("Grün.par")));

    const os::FolderEntries all = os::listFolder(shared);
    EXPECT_EQ(all.files, QStringList{"Grün.par"});
    EXPECT_TRUE(all.folders.isEmpty());
    // \xFC and \xFD would both decode to the same replacement character; the shown form keeps the
    // two .par files apart.
    EXPECT_EQ(all.undecodableFiles, (QStringList{"x\\xFC.dft", "x\\xFC.par", "x\\xFD.par"}));
    EXPECT_EQ(all.undecodableFolders, QStringList{"\\xC4rger"});
    const os::FolderEntries parts = os::listFolder(shared, {{QStringLiteral("*.par")}, false});
    // The pattern applies to these names too: the .dft file is no longer told.
    EXPECT_EQ(parts.undecodableFiles, (QStringList{"x\\xFC.par", "x\\xFD.par"}));
}

TEST_F(SharedFoldersTest, WalkNeverEntersALinkAndFollowsTheVisitorsAnswer)
{
    QDir().mkpath(in(QStringLiteral("a/tief")));
    QDir().mkpath(in(QStringLiteral("B")));
    QDir().mkpath(in(QStringLiteral("c")));
    // Points at its own folder: a walk that followed it would find a/schleife/schleife and so on.
    QFile::link(QStringLiteral("."), in(QStringLiteral("a/schleife")));
    QFile::link(QStringLiteral(".."), in(QStringLiteral("hoch")));
    QFile::link(outside, in(QStringLiteral("B/draussen")));

    // An empty skip or stop matches no folder, because the start itself is reported as "." and the
    // others by their relative path.
    const auto walk = [&](const QString& skip, const QString& stop) {
        QStringList visited;
        os::walkFolders(shared, {}, [&](const QString& path, const os::FolderEntries&) {
            visited.append(QDir(shared).relativeFilePath(path));
            if (visited.last() == stop)
                return os::WalkOn::Stop;
            return visited.last() == skip ? os::WalkOn::Skip : os::WalkOn::Descend;
        });
        return visited;
    };
    EXPECT_EQ(walk({}, {}), (QStringList{".", "a", "a/tief", "B", "c"}));
    // Skip still visits the folder itself: a is listed and only a/tief is passed over.
    EXPECT_EQ(walk(QStringLiteral("a"), {}), (QStringList{".", "a", "B", "c"}));
    // Stop ends the whole walk, so c, the sibling after B, is not reached.
    EXPECT_EQ(walk({}, QStringLiteral("B")), (QStringList{".", "a", "a/tief", "B"}));
}

TEST_F(SharedFoldersTest, AWalkUnderARootStartsOnlyInARealFolderBelowIt)
{
    write(in(QStringLiteral("auftrag/a.stp")));
    QFile::link(outside, in(QStringLiteral("auftrag-link")));
    QFile::link(outside, in(QStringLiteral("umweg")));
    const auto visited = [&](const QString& start) {
        QStringList files;
        os::walkFoldersUnder(shared, start, {}, [&](const QString&, const os::FolderEntries& entries) {
            files << entries.files;
            return os::WalkOn::Descend;
        });
        return files;
    };
    EXPECT_EQ(visited(in(QStringLiteral("auftrag"))), QStringList{"a.stp"});
    // Refused in turn: a start that is a link, a link on the way, a step out of the root and a
    // missing folder. The first three lead to a keep.txt, so a visit would show in the list.
    for (const char* refused : {"auftrag-link", "umweg/inner", "../outside", "fehlt"})
        EXPECT_TRUE(visited(in(QString::fromLatin1(refused))).isEmpty()) << refused;
    EXPECT_TRUE(visited(outside).isEmpty());
}

TEST_F(SharedFoldersTest, DeletionRemovesLinksAsLinksAndStaysUnderTheRoot)
{
    // A link to a folder outside is removed itself, the folder stays whole.
    QFile::link(outside, in(QStringLiteral("auftrag-link")));
    EXPECT_TRUE(os::removeUnder(in(QStringLiteral("auftrag-link")), shared));
    EXPECT_FALSE(QFileInfo(in(QStringLiteral("auftrag-link"))).isSymLink());
    EXPECT_TRUE(outsideWhole());

    // A folder holding links (to outside, to itself, dangling) goes, the targets stay.
    write(in(QStringLiteral("auftrag/sub/datei.dft")));
    QFile::link(outside, in(QStringLiteral("auftrag/sub/draussen")));
    QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("auftrag/keep.txt")));
    QFile::link(QStringLiteral("."), in(QStringLiteral("auftrag/selbst")));
    QFile::link(in(QStringLiteral("fehlt")), in(QStringLiteral("auftrag/tot")));
    EXPECT_TRUE(os::removeUnder(in(QStringLiteral("auftrag")), shared));
    EXPECT_FALSE(QFileInfo::exists(in(QStringLiteral("auftrag"))));
    EXPECT_TRUE(outsideWhole());

    // Paths that resolve elsewhere are refused.
    QFile::link(outside, in(QStringLiteral("umweg")));
    // The text lies under the root, but the step umweg is a link, and the descent stops there.
    EXPECT_FALSE(os::removeUnder(in(QStringLiteral("umweg/inner")), shared));
    EXPECT_FALSE(os::removeUnder(outside + QStringLiteral("/inner"), shared));
    // Once cleaned, this path no longer begins with the root, so it is refused before any step is
    // opened.
    EXPECT_FALSE(os::removeUnder(in(QStringLiteral("../outside/inner")), shared));
    // The root itself does not lie strictly under the root.
    EXPECT_FALSE(os::removeUnder(shared, shared));
    EXPECT_TRUE(outsideWhole());

    // Nothing there is nothing to do.
    EXPECT_TRUE(os::removeUnder(in(QStringLiteral("gibt-es-nicht")), shared));
}

TEST_F(SharedFoldersTest, DeletionReportsWhatItCouldNotRemove)
{
    write(in(QStringLiteral("fest/sub/datei.txt")));
    // Removing a file needs write permission on its folder, not on the file, so sub is the one
    // made read-only.
    ASSERT_TRUE(QFile::setPermissions(in(QStringLiteral("fest/sub")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A trial run: where the removal works anyway, as it does for root, the case cannot be
    // produced and the test is skipped.
    if (QFile::remove(in(QStringLiteral("fest/sub/datei.txt"))))
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_FALSE(os::removeUnder(in(QStringLiteral("fest")), shared));
    EXPECT_TRUE(QFileInfo::exists(in(QStringLiteral("fest/sub/datei.txt"))));
    // Gives the write permission back so that the tree can be deleted again.
    QFile::setPermissions(in(QStringLiteral("fest/sub")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ExeOwner);
}

TEST_F(SharedFoldersTest, OnlyRegularFilesAreOpenedNeverThroughALinkAndAFifoNeverWaits)
{
    write(in(QStringLiteral("a.txt")));
    // No writer ever opens this fifo, so a blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(in(QStringLiteral("rohr.txt"))).constData(), 0600), 0);
    QFile::link(in(QStringLiteral("rohr.txt")), in(QStringLiteral("zum-rohr.txt")));
    QFile::link(in(QStringLiteral("a.txt")), in(QStringLiteral("zum-a.txt")));
    QFile file;
    ASSERT_TRUE(os::openRegularFile(file, in(QStringLiteral("a.txt"))));
    EXPECT_EQ(file.readAll(), QByteArray("x"));
    // A link is refused even to a regular file: it may have been swapped in after a check.
    for (const char* name : {"rohr.txt", "zum-rohr.txt", "zum-a.txt", "", "fehlt.txt"}) {
        // The fifo does open, without waiting, and is then refused by its type; the two links
        // already fail at the open.
        QFile other;
        EXPECT_FALSE(os::openRegularFile(other, in(QString::fromLatin1(name)))) << name;
    }
}

}  // namespace
