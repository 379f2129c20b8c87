#pragma once
// The bill of materials of an offline order's assembly, read from the closed files by the
// shared structure walk under Quandor's rules (user-defined columns from the order's
// column table, a cycle ending only its level, a missing standard set leaving its fields
// empty) and its problems returned as one message text.

#include "common/bom/BomWalk.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;
namespace cad { class AutomationFactory; }
namespace db { class Connection; }
namespace orders { class OrderDocument; }
namespace os { class LeftoverSweep; }
namespace ui { class Ui; }

namespace offline {

// What the bill is read with.
struct OrderBomSources {
    const db::Connection& connection;
    const cad::AutomationFactory& automation;
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
    std::function<QString(const QString&)> localPath = [](const QString& path) { return path; };
    os::LeftoverSweep* swept = nullptr;  // the run's sweep of the folders it writes to; none: each placement sweeps
    // The row's assembly as the order's check judged it: a bill is written only for one.
    const orders::OrderDocument* document = nullptr;
};

// The bill of one order: its items, the user-defined column names and the stop flag,
// which only the scheduler clears.
struct OrderBom {
    std::vector<records::BomItem> BomItems;
    bom::UserPropertyNames BomUserPropertyNames;
    bool BomAbortFlag = false;
};

// Reads the structure of the assembly at assemblyPath (the row's assembly as its check
// judged it, sources.document, read from the file it opened) into bill (started empty) with
// the user-defined names of columnTable, each file it links only where the order's author
// could read it (its text in message otherwise). False with message (empty after a stop) when
// the structure could not be read completely.
bool BuildBom(OrderBomSources& sources, bom::BomKind BomKind, const QString& assemblyPath, const QString& columnTable,
              OrderBom& bill, QString& message);

}  // namespace offline
