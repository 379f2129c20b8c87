#pragma once
// Fixture of the document-table tests: a fresh database, Brenvik's state on it (user
// "maier", the main window, the share //srv/cad mounted at the folder "share" of the
// temporary root) and helpers that read
// and plant rows.

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <QVariant>
#include <QVariantMap>
#include <QWidget>

class RecordsTest : public DatabaseTest {
protected:
    void SetUp() override;

    // The value of a column in the first row of the table with the key (invalid for Null
    // or no row).
    QVariant stored(const QString& table, const QString& dokuBez, const QString& revBez, const QString& column);
    // The number of rows of the table.
    int rowCount(const QString& table);
    // Adds a row with the columns given.
    void plant(const QString& table, const QVariantMap& columns);
    // Adds a saved row (editor "huber") with key, file name and path.
    void plantSaved(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path);

    BrenvikState state;
    QWidget mainWindow;
};
