#pragma once
// The check of a password typed for a zip archive, shared by every page that zips.

#include <QString>

namespace ui { class Ui; }

namespace orders {

// Whether password may protect an archive: not empty and at most office::kMaxZipPasswordBytes
// (the zip writer's limit) long. Otherwise a box "Angabe Passwort" says why, and false.
bool AcceptZipPassword(ui::Ui& ui, const QString& password);

}  // namespace orders
