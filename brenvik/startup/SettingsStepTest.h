#pragma once
// Fixture of the settings steps' tests: a user whose rights rows exist (so the loader's
// rights steps show nothing), the paper names, a documents folder, a key file with the
// default zip password, and a default printer the test sets or leaves out.

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <QStringList>
#include <QVariant>

#include <optional>

class SettingsStepTest : public DatabaseTest {
protected:
    void SetUp() override;

    // Adds a row to Ini.
    void addRow(const QVariant& feld1, const QVariant& feld2, const QVariant& feld3, const QVariant& feld4 = QVariant(),
                const QVariant& feld5 = QVariant());
    // The rows of a group in insertion order, "Feld1|Feld3|Feld4|Feld5", Null as "-".
    QStringList groupRows(const QString& group);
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
