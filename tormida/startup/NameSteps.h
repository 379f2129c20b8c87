#pragma once
// The loader's steps on names: the display names of the standard properties with the
// user's recent search terms, and the captions of the special tables. They only read.

struct FinderSettings;
struct TormidaState;

namespace startup {

// PropertyDisplayNames from '!KV_Ini'/'Bezeichnung' (keys in any case, an empty or Null
// value gives the default; without rows the warning box and all defaults), then the
// first eight of the user's 'Suchen/Filtern' rows into SearchTermHistory.
void ReadDisplayNamesAndSearchTerms(const TormidaState& state, FinderSettings& fresh);
// SpecialTableNames from '!KV_Ini'/'Tabelle', the defaults first; a value is taken as
// stored, also when empty. Without rows: the warning box.
void ReadSpecialTableNames(const TormidaState& state, FinderSettings& fresh);

}  // namespace startup
