#pragma once
// The check of a password typed for a zip archive, shared by every page that zips.

#include <QString>

namespace ui { class Ui; }

namespace orders {

// The longest password, in bytes of UTF-8, whose AES-256 archive 7-Zip still opens.
constexpr qsizetype kMaxZipPasswordBytes = 99;

// Whether password may protect an archive: not empty and at most kMaxZipPasswordBytes
// long. Otherwise a box "Angabe Passwort" says why, and false.
bool AcceptZipPassword(ui::Ui& ui, const QString& password);

}  // namespace orders
