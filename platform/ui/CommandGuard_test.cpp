#include "platform/ui/CommandGuard.h"

#include "platform/runtime/Clock.h"
#include "testing/core/QueuedClicks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Moves the clock past the double-click interval that followed the last run.
void waitOutDoubleClick()
{
    runtime::Clock::advance(QApplication::doubleClickInterval() + 1);
}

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
        waitOutDoubleClick();
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(runs, 2) << c.how << ": a later click is taken";
    }
    runtime::Clock::reset();
}

// A run that returns at once (a mail client that takes the mail) has the second click of a
// double click come after its end: within the double-click interval it is refused, after
// it a click is taken again.
TEST(CommandGuard, AClickWithinADoubleClickAfterTheRunsEndIsNotTaken)
{
    const ScopedDoubleClickInterval interval;
    QPushButton button(QStringLiteral("e-Mail erstellen"));
    button.show();
    int runs = 0;
    ui::connectCommand(button, button, [&] { ++runs; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    waitOutDoubleClick();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    runtime::Clock::reset();
}

TEST(CommandGuard, ARunThatThrowsEndsTheRun)
{
    ui::CommandGuard guard;
    EXPECT_THROW(guard.run([] { throw std::runtime_error("gescheitert"); }), std::runtime_error);
    EXPECT_FALSE(guard.running());
    waitOutDoubleClick();
    EXPECT_TRUE(guard.run([] {}));
    runtime::Clock::reset();
}

}  // namespace
