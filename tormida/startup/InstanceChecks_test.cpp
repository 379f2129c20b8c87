#include "tormida/startup/InstanceChecks.h"

#include "common/startup/WindowTitle.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/ProgramEnded.h"
#include "testing/core/KelvanaTest.h"
#include "tormida/startup/TormidaState.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace {

const QString kQuestion =
    QStringLiteral("'Tormida' ist bereits gestartet!\r\n\r\nMöchten Sie 'Tormida' erneut öffnen?.");

class InstanceChecksTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        state.MainWindow = &mainWindow;
        mainWindow.show();
    }

    void openWindow(const QString& program, const QString& title)
    {
        windows.push_back(std::make_unique<os::WindowRegistration>(program, title));
    }

    QWidget mainWindow;
    TormidaState state;
    std::vector<std::unique_ptr<os::WindowRegistration>> windows;
};

TEST_F(InstanceChecksTest, OwnWindowOnlyIsCounted)
{
    openWindow("Tormida", startup::mainWindowTitle("", "Tormida"));
    openWindow("Editor", "tormida version 2.txt");
    startup::CheckAlreadyRunning(state);
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST_F(InstanceChecksTest, SecondFinderAsksYesGoesOnNoEnds)
{
    openWindow("Tormida", startup::mainWindowTitle("/d/a.kvdb", "Tormida"));
    openWindow("Tormida", startup::mainWindowTitle("", "Tormida"));

    ui.expectBox("'Tormida' ist bereits gestartet", kQuestion, ui::Answer::Yes);
    startup::CheckAlreadyRunning(state);
    EXPECT_EQ(ui.boxes().constLast().icon, ui::Icon::Question);
    EXPECT_TRUE(mainWindow.isVisible());

    ui.expectBox("'Tormida' ist bereits gestartet", kQuestion, ui::Answer::No);
    EXPECT_THROW(startup::CheckAlreadyRunning(state), ui::ProgramEnded);
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(InstanceChecksTest, CreatorRunsWhenATitleHoldsItsSearchText)
{
    EXPECT_FALSE(startup::IsCreatorRunning());
    openWindow("Editor", "Notizen zu Brenvik Version 2 und mehr");
    EXPECT_TRUE(startup::IsCreatorRunning());
}

}  // namespace
