// A run's deferred folder flush that fails is told with the system's cause, never taken
// for success.

#include "platform/cad/BulkSaves.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <unistd.h>

namespace cad {
namespace {

TEST(BulkSavesTest, AFolderFlushThatFailsIsToldWithItsCause)
{
    // A pipe cannot be flushed (EINVAL): it stands for a folder whose flush fails.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    BulkSaves saves;
    ASSERT_TRUE(saves.folders()->add(pipe[0]));
    try {
        saves.flush(QStringLiteral("Lauf"));
        ADD_FAILURE() << "a folder flush that failed passed";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.source(), QStringLiteral("Lauf"));
        EXPECT_TRUE(error.description().contains(runtime::systemErrorText(EINVAL))) << qPrintable(error.description());
    }
    // What failed is not tried again at the next flush.
    EXPECT_NO_THROW(saves.flush(QStringLiteral("Lauf")));
    ::close(pipe[0]);
    ::close(pipe[1]);
}

}  // namespace
}  // namespace cad
