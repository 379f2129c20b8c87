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
namespace os {
class LeftoverSweep;
class OutputFolder;
class PrivateOutput;
}  // namespace os

namespace offline {

// The row's fields: Printer (resolution or bill text), FormatName (the output's file name)
// and PlotFilename (the source document's full path); NumberedName when FormatName carries a
// running number "#NN" taken when the row runs.
struct OutputRowFields {
    QString Printer;
    QString FormatName;
    QString PlotFilename;
    bool NumberedName = false;
};

// The application and documents a row's output routine uses.
struct OutputRowContext {
    cad::Application& SEApplication;
    std::shared_ptr<cad::Document>& CurrentDraftDocument;
    const cad::AutomationFactory& automation;
    const db::Connection& connection;
    bool ChMessageSECopy = false;
    os::LeftoverSweep* swept = nullptr;  // the run's sweep of the folders it writes to; none: each placement sweeps
    // Where a translation goes: the copy run's order folder as the run opened it; none: beside its drawing.
    const os::OutputFolder* translationFolder = nullptr;
};

// The output path of a row: FormatName beside the existing CAD file PlotFilename; empty when
// the source is no existing CAD file or FormatName is empty or names a folder.
QString RowOutputPath(const OutputRowFields& row);

// The folder of the output at path, opened now as a root (as the queue sweeps it), before
// the output's writer runs: the output is placed through it (PlaceRowOutput).
os::OutputFolder RowOutputFolder(const QString& path);

// Puts what the writer left in written under name in folder (beside the document, in the PDF
// folder, in the copy run's order folder): a fixed name replaces an older regular file, a
// numbered name must still be free. False when nothing was written, the name is taken, a link
// or anything but a regular file stands under it (never written through), the folder no
// longer stands where it was opened, or the write failed (cause, when given, then tells why:
// an errno; 0 for the others). The folder's leftovers go first, once per run with the run's sweep.
bool PlaceRowOutput(const os::PrivateOutput& written, const os::OutputFolder& folder, const QString& name,
                    bool numbered, os::LeftoverSweep* sweep = nullptr, int* cause = nullptr);

// Enters output as an additional document of source: in the file, then in the database
// only when the file holds the entry, so that the two agree when the file is refused
// (another program holds it). The reason goes to note when an entry failed; the made
// output stands in either case and its row is done all the same.
void EnterAdditionalDocument(const cad::AutomationFactory& automation, const db::Connection& connection,
                             const QString& source, const QString& output, QString& note);

}  // namespace offline
