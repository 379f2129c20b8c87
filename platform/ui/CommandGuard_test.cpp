#include "platform/ui/CommandGuard.h"

#include "testing/core/QueuedClicks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// A second click reaching the command while it runs, delivered at once or queued until the
// run ends, does not start it again; a click after the run does.
TEST(CommandGuard, ASecondClickDuringTheRunIsNotTaken)
{
    struct Case {
        const char* how;
        std::function<void(QPushButton&)> secondClick;
    };
    const Case cases[] = {
        {"delivered during the run", [](QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
        {"queued until the run ends", [](QPushButton& button) { queueClick(button); }},
        {"a double click queued until the run ends", [](QPushButton& button) { queueClick(button, true); }},
        {"a double click during the run", [](QPushButton& button) { QTest::mouseDClick(&button, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        QPushButton button(QStringLiteral("e-Mail erstellen"));
        button.show();
        int runs = 0;
        ui::connectCommand(button, button, [&] {
            if (++runs == 1)
                c.secondClick(button);
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1) << c.how;
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(runs, 2) << c.how << ": a later click is taken";
    }
}

TEST(CommandGuard, ARunThatThrowsEndsTheRun)
{
    ui::CommandGuard guard;
    EXPECT_THROW(guard.run([] { throw std::runtime_error("gescheitert"); }), std::runtime_error);
    EXPECT_FALSE(guard.running());
    EXPECT_TRUE(guard.run([] {}));
}

}  // namespace
