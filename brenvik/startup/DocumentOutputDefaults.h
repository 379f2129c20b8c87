#pragma once
// Steps 24 and 25 of the settings loader: the user's PDF and TIFF defaults, with where
// the files are stored. The colour word and the resolution are fixed, not read.

struct BrenvikState;

namespace startup {

// Step 24: PdfDefaults, PdfStorageLocation and PdfFolder from the user's 'PDF' rows
// (keys exact). A new user with a default printer gets the seven default rows; a setting
// left unset gets its default, and its row is corrected in place or added. Throws where
// the default printer is needed and missing, and for a Null printer or paper value.
void ReadPdfDefaults(BrenvikState& state);
// Step 25: the same for TiffDefaults, TiffStorageLocation and TiffFolder from the 'TIFF'
// rows, in black and white.
void ReadTiffDefaults(BrenvikState& state);

}  // namespace startup
