#pragma once
// What the offline run keeps between its rows: the order being executed, the drawing
// opened for the row, the bill of materials' kind and stop flag, the orders it holds
// back until the program ends, the leases of its claims and the folders it has swept of
// leftovers since it was started.

#include "platform/os/LeftoverSweep.h"
#include "quandor/offline/OrderBom.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/OrderStamping.h"

#include <QSet>
#include <QString>

#include <memory>

namespace cad { class Document; }

namespace offline {

struct OfflineRunValues {
    CurrentOrder order;  // CurrentOrderComputer, CurrentOrderUser, CurrentOrderNo, CurrentOrderFile
    std::shared_ptr<cad::Document> CurrentDraftDocument;
    OrderBom bill;  // its BomAbortFlag stops the run after the row
    bom::BomKind BomKind = bom::BomKind::PerFileAndLevel;
    QSet<QString> HeldBackOrders;  // upper-cased orders that could be neither stamped nor set aside
    ClaimLeases claims;            // the orders claimed here whose rows run
    os::LeftoverSweep swept;       // the output folders swept in this run
};

}  // namespace offline
