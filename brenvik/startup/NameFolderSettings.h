#pragma once
// Steps 7 to 11 of the settings loader: the display names of the standard properties
// and of the special tables, the order directory, the file browser's folder and the
// working folders.

struct BrenvikState;

namespace startup {

// Step 7: PropertyDisplayNames from the group 'Bezeichnung' (keys in any case; an empty
// value gives the default name; a name without a row keeps its value). Without rows:
// the warning box and all fourteen defaults.
void ReadPropertyDisplayNames(BrenvikState& state);
// Step 8: SpecialTableNames from the group 'Tabelle', the defaults first; a row's value
// is taken as stored, also when empty. Without rows: the warning box. A Null value throws.
void ReadSpecialTableNames(BrenvikState& state);
// Step 9: OrderDirectory and SharedOrderDirectory from 'Plot'/'Pfadname'; the last row
// decides, and a folder that does not exist empties both. Without a row: the warning
// box, both keep their values.
void ReadOrderDirectory(BrenvikState& state);
// Step 10: CurrentSaveFolder from the user's 'Sicherung'/'BearbeitenVon' row, the
// documents folder when it is not an existing folder; a missing row is added with the
// documents folder.
void ReadCurrentSaveFolder(BrenvikState& state);
// Step 11: the working folders of Part, SheetM, Assemb, Draft and Weld, then the printer
// assignment emptied for the next step.
void ReadAllWorkingFolders(BrenvikState& state);

}  // namespace startup
