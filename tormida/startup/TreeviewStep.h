#pragma once
// The loader's step on the user's options of the structure tree: ten 'Treeview' rows,
// one per option, "1" on and "0" off.

#include <QString>

#include <array>

struct FinderSettings;
struct TormidaState;

namespace startup {

// The option keys of the 'Treeview' rows, by TreeviewOption.
extern const std::array<QString, 10> kTreeviewKeys;

// TreeviewOptions from the user's rows, all on before the first row is read. A missing
// row is added with "1" and its description; a value other than "0" and "1" is rewritten
// with the option's repair value, and the option stays on for this run; a Null value
// leaves the row alone and the option on.
void ReadTreeviewOptions(const TormidaState& state, FinderSettings& fresh);

}  // namespace startup
