#pragma once
// The notice of the rights steps to a user whose rights rows were incomplete (a new
// user's welcome is common/settings' newUserWelcomeText).

#include <QString>

namespace startup {

// The box's text for an existing user whose rights were incomplete.
QString incompleteRightsText();

}  // namespace startup
