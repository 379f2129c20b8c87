#pragma once
// The workbench's dispatch order of the document shown ("VersandE") and the models placed
// on a drawing.

#include "common/orders/ModelsOfDrawing.h"
#include "common/records/FileDates.h"

#include <QString>
#include <QStringList>

namespace db { class Recordset; }
namespace orders { struct OrderContext; }

namespace orderfiles {

// The document on the workbench and the choices of its dispatch tab.
struct DispatchDocument {
    QString TxtDokuBezVorh, TxtRevBezVorh, TxtDateiName, Txtfilename;
    bool landscape = false;                   // the caller's "Protokoll im Querformat" box
    bool withZusDoku = false;                 // "Mit zusätzl. Dokumenten"
    db::Recordset* ZusDokuRecordset = nullptr;
    bool* ZusDokuListBusy = nullptr;
};

// What WriteDispatchOrderFromList leaves: the protocol (closed, status 0) and its name.
struct DispatchOrder {
    QString orderPath;         // empty when nothing was written
    QString orderName;         // "VersandE" + stamp + ".txt"
    bool documentMissing = false;
    records::TimeStampParts TimeStampParts;
};

// Writes the dispatch order protocol of the document to recipient with sendType into the
// user order folder; the caller shows the check dialog and releases or deletes it.
DispatchOrder WriteDispatchOrderFromList(orders::OrderContext& context, const DispatchDocument& document,
                                         const QString& recipient, const QString& sendType);

// The drawing's models, shared with the finder.
using orders::ModelsOfDrawing;

}  // namespace orderfiles
