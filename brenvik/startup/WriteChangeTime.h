#pragma once
// Brenvik's writer of the change-time signal, called right after a document row was written.

#include <cstdint>

struct BrenvikState;

namespace startup {

// Records now plus one minute as the change time of docType's document table (1 part,
// 2 drawing, 3 assembly, 4 sheet-metal part, 6 weldment; other codes write nothing).
// A failure shows the warning and the error box; the caller's write is not undone.
void WriteChangeTime(BrenvikState& state, int16_t docType);

// The write of WriteChangeTime inside the caller's transaction, showing no box; a
// failure leaves as a records::WriteFailure with its warning.
void WriteChangeTimeRow(BrenvikState& state, int16_t docType);

}  // namespace startup
