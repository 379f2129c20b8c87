#pragma once
// Fixture of the settings steps' tests: a user whose rights rows exist (so the loader's
// rights steps show nothing), the paper names, a documents folder, a key file with the
// default zip password, and a default printer the test sets or leaves out.

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/IniTest.h"

#include <QStringList>

#include <optional>

class SettingsStepTest : public IniTest {
protected:
    void SetUp() override;

    // Runs the loader with the one step of this step text; its result.
    bool runStep(const QString& stepText);
    // Queues the answers to the loader's error exit (its warning and the error box).
    void queueErrorExitAnswers();
    // Checks the next box is the loader's error exit naming the step, then the error box.
    ::testing::AssertionResult errorExitShown(const QString& stepText);
    // A folder below the test root, created.
    QString folder(const QString& name);

    BrenvikState state;
    std::optional<print::PrinterSettings> printer;  // the default printer the steps see
};
