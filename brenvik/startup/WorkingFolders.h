#pragma once
// The user's working folder per document type, kept in the per-user rows
// 'Sicherung'/'SpeichernIn' of the settings table with the type word in Feld4.

#include <QString>

#include <cstdint>

struct BrenvikState;

namespace startup {

// Sets WorkingFolder[index] from the user's first row of typeWord: its folder when that
// exists, else the documents folder. A missing row is added with an empty folder. A
// failure (an index outside 0 to 6 included) warns, shows the error box and leaves the
// entry as it was.
void ReadWorkingFolders(BrenvikState& state, int16_t index, const QString& typeWord);

}  // namespace startup
