#pragma once
// The entries of a folder or file list whose names no text names (not UTF-8, os/NameBytes):
// shown below the others, greyed, with a note, and never chosen.

#include <QStringList>

class QListWidget;

namespace ui {

// Appends to list an entry for each shown name (os::shownName): neither enabled nor
// selectable, its text the name and a note, its tip why it cannot be used.
void addUndecodableEntries(QListWidget& list, const QStringList& shownNames);

}  // namespace ui
