#pragma once
// The loader's steps on the user's choices of the plot and dispatch list: the offline
// tasks ('OfflineDaten') and the zip level and password ('ZipDaten').

struct FinderSettings;
struct TormidaState;

namespace startup {

// CurrentOrderKind, OutputNameOption and CurrentModelOrderKind from the user's first
// 'OfflineDaten' row (missing: added with "Plot", "(1)", "Export"). An empty task resets
// the whole row; a word outside its list gives its default in memory and in the row; an
// accepted task in another case is held as its canonical word ("tiff" gives "TIFF"). A
// Null value throws.
void ReadOfflineTasks(const TormidaState& state, FinderSettings& fresh);
// ZipLevel and ZipPassword from the user's first 'ZipDaten' row (missing: added with
// "Normal" and the DefaultZipPassword). An unknown level word is rewritten "Normal", an
// empty password the default; a password over 16 characters gives the default for this
// run with a warning box and stays in the row. The password is kept sealed (a clear one
// is rewritten sealed). A missing key file or default row, or a Null password, throws.
void ReadZipSettings(const TormidaState& state, FinderSettings& fresh);

}  // namespace startup
