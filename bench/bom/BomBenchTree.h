#pragma once
// The bill-of-materials benchmarks' world: a generated assembly tree of 10,000
// placements over 1,111 files (top, 10 sub-assemblies of 10 groups each, 1,000 parts),
// a database with a column table and a drawing for every part (a second for every tenth),
// and Brenvik's state on both with the workbench loaded.

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedUi.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class BomBenchTree {
public:
    // Writes the tree and the database and loads the workbench on the top assembly.
    BomBenchTree();
    ~BomBenchTree();

    // The number of placements in the tree.
    static constexpr int kOccurrences = 10000;

    // Sets the workbench's document to the top assembly, kind and empty lines for a walk.
    void prepareWalk(int kind);

    QTemporaryDir folder;
    QString top;
    db::Connection connection;
    ui::ScriptedUi ui;
    cad::AutomationFactory factory;
    cad::SessionConnector connector;
    QWidget mainWindow;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> workbench;
};

// The baseline of the walks: the same links read through the revision manager, sub-assemblies
// followed per placement, and every distinct file's properties read once. Returns the
// number of placements read.
int readTreeDirectly(const QString& top);
