#pragma once
// What an offline row that makes a file works with: the row's fields, the CAD application
// and the drawing opened for the row, and where the made file is entered.

#include <QString>

#include <memory>

namespace cad {
class Application;
class AutomationFactory;
class Document;
}  // namespace cad
namespace db { class Connection; }

namespace offline {

// The row's fields: Printer (resolution or bill text), FormatName (the output's file name)
// and PlotFilename (the source document's full path).
struct OutputRowFields {
    QString Printer;
    QString FormatName;
    QString PlotFilename;
};

// The application and documents a row's output routine uses.
struct OutputRowContext {
    cad::Application& SEApplication;
    std::shared_ptr<cad::Document>& CurrentDraftDocument;
    const cad::AutomationFactory& automation;
    const db::Connection& connection;
    bool ChMessageSECopy = false;
};

// The output path of a row: FormatName beside the existing CAD file PlotFilename; empty when
// the source is no existing CAD file or FormatName is empty or names a folder.
QString RowOutputPath(const OutputRowFields& row);

// Puts the file written at temporary in place of target (an older target is removed only
// then); false, with temporary removed, when that fails.
bool ReplaceWithWritten(const QString& temporary, const QString& target);

// The temporary name beside target that keeps target's extension.
QString TemporaryNameFor(const QString& target);

// Enters output as an additional document of source in the file and in the database;
// false with the reason when either entry fails.
bool EnterAdditionalDocument(const cad::AutomationFactory& automation, const db::Connection& connection,
                             const QString& source, const QString& output, QString& failure);

}  // namespace offline
