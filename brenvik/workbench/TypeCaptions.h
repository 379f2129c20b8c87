#pragma once
// The captions of the information and copy frames and the working folder shown for a
// document type.

class FormDozezazAZ;
struct BrenvikState;

namespace workbench {

// Sets LabelDoku(18) and LabelDoku(7) by docType and shows the user's working folder of
// that type in TxtWorkingFolder(0) and (1); a type outside 0 to 6 shows none.
void showTypeCaptions(const BrenvikState& state, FormDozezazAZ& workbench, int docType);

}  // namespace workbench
