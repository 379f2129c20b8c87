#pragma once
// The models recorded for a drawing in VerbindungDraftPart, shared by the dispatch writers
// of both programs.

#include <QString>
#include <QStringList>

namespace orders {

struct OrderContext;

// The file names and full paths of the drawing's models (at most 99, with a warning when
// the limit is reached); true when the drawing has a model. The lists stay as they were
// when none is recorded. A failed look-up is reported with the program's text; the result
// then tells whether the query had found rows (Tormida) or is false (Brenvik).
bool ModelsOfDrawing(OrderContext& context, const QString& name, const QString& revision, QStringList& fileNames,
                     QStringList& paths);

}  // namespace orders
