#pragma once
// Fixture of tests on the settings table Ini: a fresh database with rows the test adds
// and reads back.

#include "testing/database/DatabaseTest.h"

#include <QStringList>
#include <QVariant>

class IniTest : public DatabaseTest {
protected:
    // Adds a row to Ini.
    void addRow(const QVariant& feld1, const QVariant& feld2, const QVariant& feld3, const QVariant& feld4 = QVariant(),
                const QVariant& feld5 = QVariant());
    // Adds the user's six 'Berechtigung' rows that show every status and give no delete right.
    void addFullRights(const QString& userName);
    // The rows of a group in insertion order, "Feld1|Feld3|Feld4|Feld5", Null as "-".
    QStringList groupRows(const QString& group);
};
