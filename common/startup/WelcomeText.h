#pragma once
// The lines the programs' welcome boxes share: the star-framed greeting and the lines
// that tell a new user the name the suite knows him by.

#include <QStringList>

namespace startup {

// The width of the greeting's frame: 31 stars with the words 17 blanks in, 44 stars with
// the words 17 blanks in, or 46 stars with the words 30 blanks in.
enum class WelcomeFrame { Narrow, Long, Wide };

// The framed "W i l l k o m m e n" / "bei" / "K e l v a n a", line by line.
QStringList welcomeGreeting(WelcomeFrame frame);
// The greeting, then "Sie werden als Anwender:", the user's name, "in Kelvana angemeldet."
// and "Ihre Berechtigung ist:", line by line, blank lines between.
QStringList newUserWelcomeLines(WelcomeFrame frame, const QString& userName);

}  // namespace startup
