#pragma once
// The pictures of the buttons that make a new revision or a copy of the loaded document,
// drawn for Brenvik: a document sheet with what the button makes of it.

#include <QIcon>

namespace workbench {

// A new revision: the sheet with a green circle of arrows, the document going round once more.
QIcon newRevisionPicture();
// A copy: two sheets, the copy in front of the original.
QIcon copyPicture();

}  // namespace workbench
