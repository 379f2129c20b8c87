/*
 * Tests the fixture itself: where its folders lie, how it reacts to a box without an answer, and
 * how its box checks advance.
 */
#include "testing/core/KelvanaTest.h"

#include "platform/os/Folders.h"
#include "platform/ui/UnexpectedUi.h"

#include <gtest/gtest-spi.h>

namespace {

using HarnessTest = KelvanaTest;

TEST_F(HarnessTest, FoldersLieUnderTheTemporaryRoot)
{
    for (const QString& folder : {os::homeFolder(), os::userConfigFolder(), os::machineConfigFolder(),
                                  os::runtimeFolder()})
        EXPECT_TRUE(folder.startsWith(root() + '/')) << folder.toStdString();
}

TEST_F(HarnessTest, UnexpectedBoxFailsTheTest)
{
    // The box must both report a failure and throw; EXPECT_THROW catches the exception inside the
    // outer check.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(ui.inform("Hinweis", "Nicht erwartet"), ui::UnexpectedUi),
                            "Nicht erwartet");
}

TEST_F(HarnessTest, BoxChecksWalkTheShownBoxesInOrder)
{
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    ui.inform("Eins", "Erster Text");
    ui.inform("Zwei", "Zweiter Text");
    ui.inform("Drei", "Dritter Text");

    EXPECT_TRUE(boxShown("Eins", "Erster Text"));
    // The failed check still uses up the second box, so the third is next.
    EXPECT_FALSE(boxShown("Zwei", "Zweiter"));  // exact text required
    EXPECT_FALSE(noFurtherBoxes());
    EXPECT_TRUE(boxShownContaining("Drei", "Dritter"));
    EXPECT_TRUE(noFurtherBoxes());
    // All three boxes are used up, so even an empty text finds none.
    EXPECT_FALSE(boxShown("Vier", ""));
}

}  // namespace
