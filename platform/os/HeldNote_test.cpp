#include "platform/os/HeldNote.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class HeldNoteTest : public KelvanaTest {
protected:
    QByteArrayList left()
    {
        QByteArrayList notes;
        for (const os::HeldNote& note : os::HeldNote::takeLeft(folder))
            notes << note.bytes();
        return notes;
    }

    const QString folder = rootPath(QStringLiteral("Notizen/PC7"));
};

// A note is left to a reader only once its writer let go without removing it, and only one
// reader at a time deals with it.
TEST_F(HeldNoteTest, ANoteIsLeftOnlyWhenItsWriterLetGo)
{
    EXPECT_TRUE(left().isEmpty()) << "no folder yet";
    os::HeldNote done = os::HeldNote::write(folder, "erledigt");
    {
        os::HeldNote working = os::HeldNote::write(folder, "in Arbeit");
        ASSERT_TRUE(working.held());
        EXPECT_TRUE(left().isEmpty());
    }
    ASSERT_TRUE(done.remove());
    EXPECT_FALSE(done.held());
    std::vector<os::HeldNote> taken = os::HeldNote::takeLeft(folder);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].bytes(), "in Arbeit");
    EXPECT_TRUE(left().isEmpty()) << "the first reader holds it";
    taken.clear();
    EXPECT_EQ(left(), QByteArrayList{"in Arbeit"}) << "let go again, not removed";
    for (os::HeldNote& note : os::HeldNote::takeLeft(folder))
        EXPECT_TRUE(note.remove());
    EXPECT_TRUE(left().isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "neither note nor lock stays";
}

// The kernel lets go of the note of a process that ends without a word.
TEST_F(HeldNoteTest, ANoteOfAKilledWriterIsLeft)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        os::HeldNote note = os::HeldNote::write(folder, "abgebrochen");
        ::_exit(note.held() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(left(), QByteArrayList{"abgebrochen"});
}

// A folder another may enter is no folder of notes.
TEST_F(HeldNoteTest, AFolderOpenToOthersHoldsNoNotes)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther);
    EXPECT_FALSE(os::HeldNote::write(folder, "x").held());
    EXPECT_TRUE(left().isEmpty());
}

}  // namespace
