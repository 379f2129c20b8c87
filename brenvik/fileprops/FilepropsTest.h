#pragma once
// Fixture of the file-property and link tests: the workbench fixture and the helpers that
// read and set rows and custom items.

#include "brenvik/workbench/WorkbenchCadTest.h"

#include <QStringList>

class FilepropsTest : public WorkbenchCadTest {
protected:
    // The values of column in the rows of table, sorted, each row's columns joined by "|".
    QStringList rows(const QString& table, const QStringList& columns);
    // The value of a custom item of the file, invalid when it has none.
    QVariant customValue(const QString& path, const QString& name);
    // Adds or sets custom items of the file.
    void setCustom(const QString& path, const QList<std::pair<QString, QVariant>>& items);
    // Mounts the share //srv/cad at the folder of the sample documents.
    void mountSamplesAsShare();
    // Expects the warning and the error box after it.
    ::testing::AssertionResult failureShown(const QString& title, const QString& text);
};
