#pragma once
// What the offline run keeps between its rows: the order being executed, the drawing
// opened for the row, and the bill of materials' kind and stop flag.

#include "quandor/offline/OrderBom.h"
#include "quandor/offline/OrderStamping.h"

#include <memory>

namespace cad { class Document; }

namespace offline {

struct OfflineRunValues {
    CurrentOrder order;  // CurrentOrderComputer, CurrentOrderUser, CurrentOrderNo, CurrentOrderFile
    std::shared_ptr<cad::Document> CurrentDraftDocument;
    OrderBom bill;  // its BomAbortFlag stops the run after the row
    bom::BomKind BomKind = bom::BomKind::PerFileAndLevel;
};

}  // namespace offline
