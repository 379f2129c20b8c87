#pragma once
// The offline output routines bound to the queue's current row: plot or PDF, TIFF, export,
// bill of materials and the mail receiver's entry, as the row step calls them.

#include "quandor/offline/OrderBom.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <memory>

namespace cad { class FileProperties; }
struct EventLog;

namespace offline {

struct OutputRowContext;
struct PlotSettings;

// What the routines work with; all of it must outlive the outputs made from it.
struct RowOutputSources {
    OutputRowContext& output;
    const PlotSettings& plot;
    OrderBomSources& bom;
    OrderBom& bill;
    bom::BomKind& BomKind;
    QString UserName;
    std::shared_ptr<cad::FileProperties>& SEFileProperties;
    EventLog& events;  // the journal's folder and protocol of the receivers' file changes
    QString ZusDokuSeparator = kDefaultZusDokuSeparator;
};

// The routines of each kind, reading the fields of queue's current row when called.
RowOutputs StandardRowOutputs(RowOutputSources& sources, db::Recordset& queue);

}  // namespace offline
