#pragma once
// Fixture of the information pages' tests: a fresh database, the finder's state on it for
// the user "mueller", a browser window with its pages, and helpers for rows and files.

#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/startup/FinderStateTest.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QTableView;

class InfoPagesTest : public FinderStateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A user-defined property of a part document.
    void addProperty(const QVariant& name, const QVariant& value, const QString& dokuBez = QStringLiteral("Welle"),
                     const QString& revBez = QStringLiteral("0"));
    // A recipient of the address table.
    void addRecipient(const QString& kennung);
    // Writes a file below the temporary root and gives its path.
    QString writeFile(const QString& relative, const QByteArray& content = "x");
    // The texts of a page grid's rows, cells joined by "|".
    static QStringList gridRows(const infopages::PageGrid& grid);

    std::unique_ptr<browser::FormDAZada> browser;
    infopages::InfoPages* pages = nullptr;  // owned by the browser
};
