#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/WindowTitle.h"
#include "platform/ui/Twips.h"
#include "testing/core/KelvanaTest.h"
#include "tormida/startup/TormidaState.h"

namespace {

class MDIForm1Test : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        state.DbPath = "/daten/Kelvana.kvdb";
    }

    TormidaState state;
};

TEST_F(MDIForm1Test, LoadShowsTheDatabaseFormAndEmptiesThePathWithoutDatabase)
{
    MDIForm1 window(state);
    window.show();
    window.load();
    EXPECT_EQ(state.DbPath, "");
    EXPECT_EQ(window.hooks.calls, QStringList({"ShowFormDB"}));
    EXPECT_EQ(window.windowTitle(), "    Tormida Version " + startup::suiteVersion());
    EXPECT_EQ(window.height(), ui::twipsToPixels(10090));
    EXPECT_EQ(window.width(), ui::twipsToPixels(14085));
    EXPECT_EQ(state.MainWindow, &window);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MDIForm1Test, LoadShowsTheBrowserAndNamesTheOpenDatabase)
{
    state.DatabaseOpen = true;
    MDIForm1 window(state);
    window.show();
    window.load();
    EXPECT_EQ(window.hooks.calls, QStringList({"ShowFormDAZada"}));
    EXPECT_EQ(window.windowTitle(), "/daten/Kelvana.kvdb    Tormida Version " + startup::suiteVersion());
}

}  // namespace
