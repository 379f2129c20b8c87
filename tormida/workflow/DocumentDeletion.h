#pragma once
// Deleting the chosen document's entry from the browser's table, or its file and then its
// entry: every right, notice and question comes before anything goes, the file (with an
// assembly's configuration file) before the entry, and a file that stays keeps its entry.

#include <cstdint>

struct TormidaState;
namespace browser {
class FormDAZada;
}

namespace workflow {

// The record right of a status: its delete-right code equals code or fileCode, or is 6.
// A status outside 0 to 5 is denied. A refusal is told in its box.
bool HasDeleteRight(TormidaState& state, int16_t status, int16_t code, int16_t fileCode);
// The file right of a status: its delete-right code is at least code. A status outside 0
// to 5 is denied. A refusal is told in its box.
bool HasDeleteRightForAll(TormidaState& state, int16_t status, int16_t code);

// Deletes the entry of SelectedDocument (the row of its key that still names its file)
// from the table of the shown tab, with its property, link and workflow rows in one
// transaction, and reloads that table; without such a row nothing goes and the user is
// told. With withFile the document's file goes with the entry, both or neither (only a
// regular CAD file). The rights and the owner question go by the row as it is when it is
// deleted: a row whose status, owner or in-work holders changed since the list showed it
// (or since the questions) is told and judged again. True when the entry was deleted. A
// failure is reported.
bool DeleteDocument(TormidaState& state, browser::FormDAZada& browser, bool withFile);

}  // namespace workflow
