#pragma once
// Qt's own German texts (standard buttons, file and input dialogs), which every
// program installs at start.

class QCoreApplication;

namespace ui {

// Installs Qt's German translations into the application; false when they are missing.
bool installGermanTranslations(QCoreApplication& application);

}  // namespace ui
