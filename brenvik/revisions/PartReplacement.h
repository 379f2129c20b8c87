#pragma once
// The replacement part on the workbench's exchange frame: naming it by a file, by the
// highest later revision or by a favourite, the checks before the exchange wizard opens,
// and the return to the workbench when the wizard closes.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// Connects ToolbarExchange, CmExchange and CmExchUnload of the workbench to the handlers
// below and makes ReadExchangeFile and FindHighestRevision the workbench's hooks.
void connectPartReplacement(BrenvikState& state, FormDozezazAZ& workbench);

// Names the replacement by a file: a missing file, a file that is no CAD document or one
// without a row is refused (the last empties the fields); otherwise its key, status and
// editor, and the warning when later revisions exist. A failure is reported.
void ReadExchangeFile(BrenvikState& state, FormDozezazAZ& workbench, const QString& path);

// Proposes the highest later revision of the shown document, or empties the fields when
// there is none. A failure is reported.
void FindHighestRevision(BrenvikState& state, FormDozezazAZ& workbench);

// The buttons of ToolbarExchange, by caption. A failure is reported.
void ToolbarExchange_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index);

// The checks before the exchange (same file, same file name, a drawing, another editor's
// work, another kind), each refusing or asking; then the wizard opens.
void CmExchange_Click(BrenvikState& state, FormDozezazAZ& workbench);

// The wizard has closed: the information frame, then the document it named next, if any.
void CmExchUnload_Click(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace revisions
