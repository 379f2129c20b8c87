#pragma once
// Fixture of the settings loader's tests: a fresh database with its zip defaults, the
// finder's state on it with the test's boxes and no printer, and the user "mueller", who
// sees every state (so the rights steps show nothing) unless a test removes his rows.

#include "testing/database/IniTest.h"
#include "tormida/startup/LoaderStep.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>

class LoaderTest : public IniTest {
public:
    // Makes connection's database one the whole loader runs on without a box of the
    // switches: the zip defaults and both 'OnOff' switches off.
    static void prepareForAllSteps(const db::Connection& connection);

protected:
    void SetUp() override;

    // Runs the loader on the test's database with the later steps named (none: the rights only).
    bool load(const QStringList& stepTexts = {});
    // Checks the next boxes are the loader's closing box naming the step, then the error box.
    ::testing::AssertionResult errorExitShown(const QString& stepText);
    // Queues the answers to the closing box and the error box.
    void queueErrorExitAnswers();

    TormidaState state;
};
