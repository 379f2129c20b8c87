#pragma once
// Fixture of the bill-of-materials tests: the workbench's CAD fixture with a column table
// in Stückliste01 and small document trees written on demand.

#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/DocumentLinks.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class BomTestTree : public WorkbenchCadTest {
protected:
    void SetUp() override;

    // A placement of the tree's file name (quantity, in the bill or not).
    static cad::Occurrence placed(const QString& path, int quantity = 1, bool inBom = true);
    // Writes a document of the tree (its type by the name's ending) with these placements and
    // custom properties, number "N-" + name; returns its path.
    QString document(const QString& name, const std::vector<cad::Occurrence>& occurrences = {},
                     const QList<QPair<QString, QVariant>>& custom = {});
    // Adds a row to Stückliste01: order, section, caption, shown, field, width, characters.
    void layoutRow(int order, const QString& section, const QString& caption, int shown, const QVariant& field,
                   const QVariant& width = 900, int characters = 10);
    // The standard tree: Top.asm with Teil.par three times, Sub.asm twice (Teil.par and
    // Tief.par), Aus.par and Sub2.asm left out of the bill, Vier.par twice with quantity 4.
    QString standardTree();
    // The bill's lines as "name|level|quantity".
    QStringList lines() const;
    // The walk of the open assembly: top opened and active, shown on the workbench.
    bool openWalk(const QString& top, int kind);
    // The walk of the closed file top shown on the workbench.
    bool closedWalk(const QString& top, int kind);
};
