#pragma once
// The choice "Aufträge lokal speichern" of the creator's start page and the finder's
// database form: orders go to the local dispatch folder or to the configured directory.

#include <QString>

namespace mainwindow {

// Sets orderDirectory to localFolder when ticked, else to sharedDirectory, and
// localOrdersOn to ticked.
void ChLocalOrderClick(bool ticked, const QString& localFolder, const QString& sharedDirectory,
                       QString& orderDirectory, bool& localOrdersOn);

}  // namespace mainwindow
