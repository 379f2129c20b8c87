#pragma once
// Base fixture of every Kelvana test: a fresh temporary root holding the home, registry
// and runtime folders, the real clock, and a scripted ui that fails the test on any
// box, input or chooser nobody queued an answer for (and, by the test main, on any one
// shown while a database lock is held).

#include "platform/ui/ScriptedUi.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class KelvanaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary root of this test (removed afterwards).
    QString root() const { return root_.path(); }
    // A path below the temporary root.
    QString rootPath(const QString& relative) const { return root_.filePath(relative); }
    // Writes bytes to a new file below the temporary root, making its folders; its path.
    QString writeRootFile(const QString& relative, const QByteArray& bytes) const;
    // The path file of the home's local folder tree naming database, as the database switch
    // writes it when the user chooses one; false when it cannot be written.
    bool writePathFile(const QString& database) const;

    // Checks that the next box not yet checked has exactly this title and text.
    ::testing::AssertionResult boxShown(const QString& title, const QString& text);
    // Checks that the next box not yet checked has this title and contains textPart.
    ::testing::AssertionResult boxShownContaining(const QString& title, const QString& textPart);
    // Checks that every box shown has been checked.
    ::testing::AssertionResult noFurtherBoxes() const;

    QTemporaryDir root_;
    ui::ScriptedUi ui;

private:
    ::testing::AssertionResult nextBox(const QString& title, const QString& text, bool contains);

    qsizetype checkedBoxes_ = 0;
};
