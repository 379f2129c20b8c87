#pragma once
// The export row of an offline order: the active document saved in another format.

#include "quandor/offline/OutputRow.h"

namespace offline {

// Saves the application's active document under the row's FormatName beside the row's
// document as its check admitted it (context.document), closes it and enters the copy as an
// additional document: true, failure then holding why the entry failed (empty when it did
// not). False with failure ("/ ...", empty when the save left no file or for an unexpected
// fault) otherwise, also without an admitted document.
bool ExportDocument(OutputRowContext& context, const OutputRowFields& row, QString& failure);

}  // namespace offline
