#pragma once
// Fixture of the filter window's tests: a fresh database, the finder's state on it for
// the user "mueller" who sees every status, and the loaded window filtering PartTabelle.

#include "tormida/filterdialog/FormSEFiltern.h"
#include "tormida/startup/FinderStateTest.h"

#include <QVariantMap>
#include <QWidget>

#include <initializer_list>
#include <memory>

// The table the window filters in the tests.
inline const QString kParts = QStringLiteral("PartTabelle");

class FilterDialogTest : public FinderStateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a row to a document table with these columns.
    void addDocument(const QString& table, const QVariantMap& columns);
    // The user sees exactly the states given (rights clauses set).
    void seeStates(std::initializer_list<int> states);
    // The dialog's filter information rows as "Feldname|Benennung|Wert".
    QStringList infoRows() const;
    // The entries of a combo.
    static QStringList entries(const class QComboBox& combo);

    std::unique_ptr<filterdialog::FormSEFiltern> dialog;
    int browserTab = 0;
};
