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
namespace orders { class OrderDocument; }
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
    // The row's document as the order's check judged it: a row's output is made only for one.
    const orders::OrderDocument* document = nullptr;
};

// The output path of a row: name beside the document judged for it; empty without an
// admitted document or when name is empty or names a folder.
QString RowOutputPath(const orders::OrderDocument* document, const QString& name);

// Where an output goes for the row's document source: its path as it is entered (the
// folder's path and its name) and the database that tells the document's additional ones.
struct RowPlacement {
    const db::Connection& connection;
    const orders::OrderDocument& source;
    QString outputPath;
};

// Puts what the writer left in written under name in folder (beside the document, in the PDF
// folder, in the order's folder): a numbered name must still be free, a fixed name replaces
// only a regular file that is an additional document of the row's document made there before
// (never any other file: cause EEXIST). False when nothing was written, the name is taken, a
// link or anything but a regular file stands under it (never written through), the folder no
// longer stands where it was opened, or the write failed (cause, when given, then tells why:
// an errno; 0 for the others). The folder's leftovers go first, once per run with the run's sweep.
bool PlaceRowOutput(const os::PrivateOutput& written, const os::OutputFolder& folder, const QString& name,
                    bool numbered, const RowPlacement& where, os::LeftoverSweep* sweep = nullptr, int* cause = nullptr);

// Enters output as an additional document of source: in the file, then in the database
// only when the file holds the entry, so that the two agree when the file is refused
// (another program holds it, or the path no longer names the file judged). The reason goes
// to note when an entry failed; the made output stands in either case and its row is done
// all the same.
void EnterAdditionalDocument(const cad::AutomationFactory& automation, const db::Connection& connection,
                             const orders::OrderDocument& source, const QString& output, QString& note);

}  // namespace offline
