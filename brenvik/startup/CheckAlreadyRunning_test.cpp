#include "brenvik/startup/CheckAlreadyRunning.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/WindowTitle.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/ProgramEnded.h"
#include "testing/core/KelvanaTest.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace {

const QString kSecondStartText = QStringLiteral(
    "'Brenvik' ist bereits gestartet!\r\n\r\n"
    "Die Anwendung 'Brenvik' darf aus programmtechnischen Gründen\r\n"
    "nicht doppelt geöffnet sein. Dies führt zu Fehlern.\r\n\r\n"
    "Der Programmaufruf wird abgebrochen.");
const QString kQuandorQuestion = QStringLiteral(
    "'Quandor' ist geöffnet!\r\n\r\n"
    "'Brenvik' sollte nicht zusammen mit 'Quandor' angewendet werden.\r\n"
    "Dies kann zu Fehlern führen.\r\n\r\n"
    "Möchten Sie den Vorgang verlassen?");

class CheckAlreadyRunningTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.MainWindow = &mainWindow;
        mainWindow.show();
    }

    void openWindow(const QString& program, const QString& title)
    {
        windows.push_back(std::make_unique<os::WindowRegistration>(program, title));
    }
    void openOwnWindow() { openWindow("Brenvik", startup::mainWindowTitle("", "Brenvik")); }

    QWidget mainWindow;
    BrenvikState state;
    std::vector<std::unique_ptr<os::WindowRegistration>> windows;
};

TEST_F(CheckAlreadyRunningTest, OwnWindowBesideTheFinderPasses)
{
    openWindow("Tormida", startup::mainWindowTitle("/d/k.kvdb", "Tormida"));
    openOwnWindow();
    openWindow("Editor", "brenvik version 2.txt");
    startup::CheckAlreadyRunning(state);
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST_F(CheckAlreadyRunningTest, SecondBrenvikIsRefusedAndEnds)
{
    struct Case {
        const char* program;
        QString firstTitle;
    };
    const Case cases[] = {
        {"Brenvik", startup::mainWindowTitle("/d/k.kvdb", "Brenvik")},
        {"Editor", "Brenvik Version 2 - Notizen.txt"},
    };
    for (const Case& c : cases) {
        windows.clear();
        mainWindow.show();
        openWindow(c.program, c.firstTitle);
        openOwnWindow();
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_THROW(startup::CheckAlreadyRunning(state), ui::ProgramEnded);
        EXPECT_TRUE(boxShown("'Brenvik' ist bereits gestartet", kSecondStartText));
        EXPECT_EQ(ui.boxes().constLast().icon, ui::Icon::Warning);
        EXPECT_EQ(ui.focusCalls().constLast(), &mainWindow);
        EXPECT_FALSE(mainWindow.isVisible());
    }
}

TEST_F(CheckAlreadyRunningTest, ImportToolAsksForEachWindowAndYesEnds)
{
    openOwnWindow();
    openWindow("Quandor", startup::mainWindowTitle("", "Quandor"));
    openWindow("Quandor", startup::mainWindowTitle("/d/k.kvdb", "Quandor"));

    ui.queueAnswer(ui::Answer::No);
    ui.queueAnswer(ui::Answer::No);
    startup::CheckAlreadyRunning(state);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(boxShown("'Quandor' zusammen mit 'Brenvik' anwenden?", kQuandorQuestion));
    EXPECT_EQ(ui.boxes().constLast().buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(mainWindow.isVisible());

    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_THROW(startup::CheckAlreadyRunning(state), ui::ProgramEnded);
    EXPECT_TRUE(boxShown("'Quandor' zusammen mit 'Brenvik' anwenden?", kQuandorQuestion));
    EXPECT_FALSE(mainWindow.isVisible());
}

}  // namespace
