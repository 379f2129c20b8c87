#pragma once
// A demo database: a new database with the settings rows of a configured office and the
// CAD documents of a folder entered through the full write of a document row, as a save
// from Brenvik enters them.

#include <QString>

namespace ui { class Ui; }

namespace tools {

struct DemoResult {
    int entered = 0;  // documents whose row was written
    int refused = 0;  // documents the full write refused (its message went to ui)
};

// Creates the database at path all or nothing (refused when it exists; throws
// runtime::Error) with its key file, default zip password and office settings (whose
// order directory "Auftraege" it creates beside the database), and enters every CAD
// document below samplesFolder, in path order, as the login user. The templates Normal.*
// of templatesFolder, when given, become the login user's templates for new documents.
DemoResult createDemoDatabase(const QString& path, const QString& samplesFolder, ui::Ui& ui,
                              const QString& templatesFolder = QString());

}  // namespace tools
