#pragma once
// Whether a document key is taken, and for the file that is open, whether its row names
// that file; a difference is settled with the user.

#include <QString>

#include <optional>

struct BrenvikState;

namespace records {

// False when the table holds no row with the key; true when it does and path is empty or
// its local form equals the stored path (letter case ignored). A saved row under another path shows the
// conflict (false); a reservation under another path asks whether its path shall become
// this one (Yes: its local form stored, true; No: false). Nothing after a failure, which is reported.
std::optional<bool> CheckDokuBezRevBez(BrenvikState& state, const QString& table, const QString& dokuBez,
                                       const QString& revBez, const QString& path);

}  // namespace records
