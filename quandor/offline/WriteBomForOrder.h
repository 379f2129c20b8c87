#pragma once
// The bill-of-materials row of an offline order: the bill of the row's assembly written
// by the writer its job text names.

#include "quandor/offline/BomTextTable.h"
#include "quandor/offline/OutputRow.h"

namespace offline {

// The kind, title and column table a row's job text "<extract>/<kind word>/<suffix>" asks
// for; the kind stays as handed in for an unknown kind word, whose title is empty.
struct BomOrderText {
    QString extract;
    bom::BomKind kind = bom::BomKind::PerFileAndLevel;
    QString title;
    QString columnTable;
};

// Reads the job text printer on top of the current kind.
BomOrderText ReadBomOrderText(const QString& printer, bom::BomKind current);

// Builds the bill of documentPath with the row's column table and writes it under the
// row's FormatName; BomKind takes the row's kind. False with message ("/ ..." or ending
// " Auszug wurde nicht erstellt.", with the system's cause where it refused) when no bill
// was written.
bool WriteBomForOrder(OrderBomSources& sources, OrderBom& bill, bom::BomKind& BomKind, const QString& UserName,
                      const OutputRowFields& row, const QString& documentPath, QString& message);

}  // namespace offline
