#pragma once
// The run-time failures of values that the property procedures raise themselves: an
// index outside its list and a value that cannot be converted. Their boundaries turn
// them into the procedures' own failure handling.

namespace fileprops {

// Throws runtime::Error 9 "Index außerhalb des gültigen Bereichs".
[[noreturn]] void failOutOfRange();
// Throws runtime::Error 13 "Typen unverträglich".
[[noreturn]] void failTypeMismatch();

}  // namespace fileprops
