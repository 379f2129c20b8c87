#pragma once
// The login user's plot, PDF and TIFF defaults in a demo database, so that the output
// pages of the workbench open on complete settings.

#include <QString>

namespace db { class Connection; }

namespace tools {

// Writes userName's 'Plot', 'PDF' and 'TIFF' rows (printer, paper, colour, copies or
// resolution, orientation, scale; PDF and TIFF also their storage place beside the
// document with documentsFolder as the folder) as the settings loaders read them. The
// plot and PDF printer is the system's default printer, else the choice that finds one;
// the TIFF printer is the suite's TIFF writer.
void writeDemoOutputDefaults(const db::Connection& connection, const QString& userName, const QString& documentsFolder);

}  // namespace tools
