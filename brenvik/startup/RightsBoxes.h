#pragma once
// The boxes of the rights steps: the welcome of a new user and the notice to a user
// whose rights rows were incomplete.

#include <QString>

namespace startup {

// The welcome box's text for a new user: the rights granted and the finder's delete rights.
QString newUserWelcomeText(const QString& userName);
// The box's text for an existing user whose rights were incomplete.
QString incompleteRightsText();

}  // namespace startup
