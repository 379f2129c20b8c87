#pragma once
// The workbench's status label: the document status as text and colour, wide with the
// editor's name when another user has the document in work.

#include <QString>

#include <cstdint>

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Writes status and editor into LblKopfStatus(labelIndex) (0 beside the status bar, 1 in
// the part-replacement frame) with its colour and layout; label 0 also sets HeldByOtherUser,
// which describes the workbench's own document only. A failure is reported by its warning
// and the error box.
void ShowStatusLabel(BrenvikState& state, FormDozezazAZ& workbench, int16_t labelIndex, int16_t status,
                     const QString& editor);

}  // namespace loadsave
