#include "common/startup/InstanceDetection.h"

#include "common/startup/WindowTitle.h"
#include "platform/os/WindowRegistration.h"
#include "testing/core/KelvanaTest.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace {

class CheckOthersTest : public KelvanaTest {
protected:
    void openWindow(const QString& program, const QString& title)
    {
        windows.push_back(std::make_unique<os::WindowRegistration>(program, title));
    }

    bool check() { return startup::CheckOthersBeforeDbSwitch(ui, &mainWindow, "Tormida", "Quandor"); }

    QWidget mainWindow;
    std::vector<std::unique_ptr<os::WindowRegistration>> windows;
};

TEST_F(CheckOthersTest, SwitchAllowedWhileOnlyBrenvikAndForeignWindowsRun)
{
    openWindow("Brenvik", startup::mainWindowTitle("/daten/k.kvdb", "Brenvik"));
    openWindow("Editor", "tormida version 2 - Notizen");
    openWindow("Editor", "Tormida Version 3.0.0");
    EXPECT_FALSE(check());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CheckOthersTest, RunningFinderRefusesTheSwitch)
{
    openWindow("Tormida", startup::mainWindowTitle("", "Tormida"));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(check());
    EXPECT_TRUE(boxShown("'Tormida' ist gestartet",
                         "'Tormida' ist gestartet!\r\n\r\nVor dem Wechsel der Datenbank muss 'Tormida' beendet werden."));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Warning);
}

TEST_F(CheckOthersTest, TheFirstProgramMetInTheWalkGivesTheOnlyMessage)
{
    openWindow("Quandor", startup::mainWindowTitle("/daten/k.kvdb", "Quandor"));
    openWindow("Tormida", startup::mainWindowTitle("/daten/k.kvdb", "Tormida"));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(check());
    EXPECT_TRUE(boxShown("'Quandor' ist gestartet",
                         "'Quandor' ist gestartet!\r\n\r\nVor dem Wechsel der Datenbank muss 'Quandor' beendet werden."));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
