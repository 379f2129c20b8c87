#pragma once
// The dispatch ("VersandS") and copy ("KopieS") order protocols of the bill-of-materials
// report: the assembly and every report row's documents, whatever their inclusion marks.

#include "common/records/DocumentRecord.h"

#include <QString>

class QWidget;
namespace db { class Recordset; }
namespace orders { struct OrderContext; }

namespace orderfiles {

// What the writer reads of the report window and the workbench.
struct BomDispatchSource {
    db::Recordset* rows = nullptr;            // the report rows, walked from the first
    bool* rowEventsSuppressed = nullptr;      // held true while the rows are walked
    bool drawings = false;                    // the report carries drawings ("Zeichnungen")
    int bomKind = -1;                         // 0 list, 1 structure, 2 quantity summary, 3 first level
    records::DocumentRecord assembly;         // the assembly the report was made for
    bool landscape = false;                   // the caller's "Protokoll im Querformat" box
    bool withZusDoku = false;                 // "Mit zusätzl. Dokumenten [Senden=Ja]"
    db::Recordset* ZusDokuRecordset = nullptr;  // the workbench's additional documents
    bool* ZusDokuListBusy = nullptr;
    QWidget* window = nullptr;                // brought to the front for its warnings
};

// The written protocol's path (empty when none exists afterwards) and the two flags.
struct BomDispatchResult {
    QString orderPath;
    bool linesFailed = false;   // a document or path line could not be written
    bool filesMissing = false;  // a listed document, model or additional document is missing
};

// Writes the protocol of a dispatch order (isDispatchOrder: to recipient with the send type
// orderKind, with password grid and address) or a copy order ("Inhaus, " + user) into the
// user order folder under a name of its own second. With drawings an assembly without a
// drawing refuses the order ("Es gibt keine Zeichnung zur Baugruppe!"); any other failure
// is told; both leave no file.
BomDispatchResult WriteDispatchOrderFromBom(orders::OrderContext& context, const BomDispatchSource& source,
                                            bool isDispatchOrder, const QString& recipient, const QString& orderKind);

}  // namespace orderfiles
