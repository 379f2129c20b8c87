#pragma once
// Fixture of the where-used views' tests: a fresh database, the finder's state on it for
// the user "mueller" who sees every status, a browser with its views, and link rows.

#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/FinderStateTest.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class WhereUsedTest : public FinderStateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A link row of an assembly to a part (or, with subassembly, to a subassembly).
    void linkAssembly(const QString& assembly, const QVariant& revision, const QString& part, bool subassembly = false);
    // A document row with a status and a title.
    void addDocument(const QString& table, const QString& name, const QString& path, const QVariant& status,
                     const QVariant& title = QStringLiteral("Titel"));
    // Writes a file below the temporary root and gives its path.
    QString writeFile(const QString& relative);
    // The rows of a list's grid, cells joined by "|".
    QStringList listRows(whereused::PaneIndex pane) const;
    // Whether button 8 of a toolbar shows picture of ImgLstExtract.
    bool showsTypePicture(whereused::PaneIndex pane, int picture) const;

    std::unique_ptr<browser::FormDAZada> browser;
    whereused::WhereUsedViews* views = nullptr;  // owned by the browser
};
