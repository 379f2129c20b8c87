#pragma once
// Deleting a document file from its folder the way a user may, not forced: a read-only
// file, or one another holder has open (its lock refuses writing), stays. An assembly's
// configuration file of the same name goes with it. Shared by the creator's workbench and
// the finder's delete panel.

#include <QString>

class QWidget;
namespace ui { class Ui; }

namespace records {

// Deletes the file at path, not forced; true when it is gone afterwards. Only a regular
// file (no folder, no symbolic link) with a CAD extension (".par", ".psm", ".asm", ".dft",
// ".pwd", any case) is deleted. A file that stays is named in the box "Die Datei konnte
// nicht gelöscht werden!". Once an assembly is gone, its ".cfg" beside it is deleted the
// same way when it exists as a regular file.
bool DeleteDocumentFile(ui::Ui& ui, QWidget* window, const QString& path);

}  // namespace records
