#pragma once
// The length of a password to generate, from the text of a length box.

#include <QString>

namespace ui { class Ui; }

namespace orders {

// The length the text asks for, rounded half to even: 1 to 16 as given; not a number or
// below 1 gives 8 and over 16 gives 16, each after a warning "Länge des Passworts".
// Throws runtime::Error (overflow) beyond the 16-bit range.
int PasswordLength(ui::Ui& ui, const QString& text);

}  // namespace orders
