#pragma once
// Fixture of the settings loader's tests: a fresh database, the finder's state on it with
// the test's boxes, and the user "mueller", who sees every state (so the rights steps
// show nothing) unless a test removes his rows.

#include "testing/database/DatabaseTest.h"
#include "tormida/startup/LoaderStep.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>
#include <QVariant>

class LoaderTest : public DatabaseTest {
protected:
    void SetUp() override;

    // Adds a row to Ini.
    void addRow(const QVariant& feld1, const QVariant& feld2, const QVariant& feld3, const QVariant& feld4 = QVariant(),
                const QVariant& feld5 = QVariant());
    // The rows of a group in insertion order, "Feld1|Feld3|Feld4|Feld5", Null as "-".
    QStringList groupRows(const QString& group);
    // Runs the loader on the test's database with the later steps named (none: the rights only).
    bool load(const QStringList& stepTexts = {});
    // Checks the next boxes are the loader's closing box naming the step, then the error box.
    ::testing::AssertionResult errorExitShown(const QString& stepText);
    // Queues the answers to the closing box and the error box.
    void queueErrorExitAnswers();

    TormidaState state;
};
