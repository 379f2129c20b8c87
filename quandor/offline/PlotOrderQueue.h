#pragma once
// The queue of released offline order rows rsPlotAuftrag and the reading of released
// order files (".kvp", ".kvt") into it: one row per document to plot, print to PDF, turn
// into a TIFF or export file or extract a bill of materials from, and one row per file of
// a mail order.

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace db { class Recordset; }
namespace os { class OpenFolder; }

namespace offline {

class ClaimLeases;

// The fields of rsPlotAuftrag (PlotOrderRow), in order.
inline const QString kPlotRechner = QStringLiteral("PlotRechner");
inline const QString kPlotAnwender = QStringLiteral("PlotAnwender");
inline const QString kFormatName = QStringLiteral("FormatName");
inline const QString kRank = QStringLiteral("Rank");
inline const QString kPlotStatus = QStringLiteral("PlotStatus");
inline const QString kPlotOrderNo = QStringLiteral("PlotOrderNo");
inline const QString kPlotOrderFilename = QStringLiteral("PlotOrderFilename");
inline const QString kPlotDateiname = QStringLiteral("PlotDateiname");
inline const QString kPrinter = QStringLiteral("Printer");
inline const QString kPaperSize = QStringLiteral("PaperSize");
inline const QString kColorMode = QStringLiteral("ColorMode");
inline const QString kNumCopies = QStringLiteral("NumCopies");
inline const QString kOrientation = QStringLiteral("Orientation");
inline const QString kPlotscale = QStringLiteral("Plotscale");
inline const QString kPlotFilename = QStringLiteral("PlotFilename");
inline const QString kPDFfilename = QStringLiteral("PDFfilename");
inline const QString kPlotMessageError = QStringLiteral("PlotMessageError");
// Two hidden fields from which the output is named when the row executes: the row's
// naming option ("(1)", "(2)") and the PDF folder its order names.
inline const QString kNamingOption = QStringLiteral("NamingOption");
inline const QString kPdfFolder = QStringLiteral("PdfFolder");
// A hidden field: the row's number in its order file (from 1), by which its protocol
// records it done.
inline const QString kOrderRowNo = QStringLiteral("OrderRowNo");
// A hidden field: the user id of the owner of the order file the row was read from, its
// author, for whom the row is judged (Null: not known, and the row runs nothing).
inline const QString kOrderOwner = QStringLiteral("OrderOwner");

// The row states.
inline const QString kStateOpen = QStringLiteral("Offen");
inline const QString kStateFailed = QStringLiteral("Fehler");
inline const QString kStateLocked = QStringLiteral("Gesperrt");
// The message of a row read but not executed yet.
inline const QString kNotExecutedText = QStringLiteral("Zeile wurde eingelesen aber nicht bearbeitet.");

// A new, empty, open queue with its fields.
std::unique_ptr<db::Recordset> CreatePlotOrderRecordset();

// True when some row's PlotOrderNo equals orderNo ignoring case; the queue then stands on
// that row, else after its last one.
bool IsOrderQueued(db::Recordset& queue, const QString& orderNo);

// The separator between a document's name and its output's details when no setting names one.
inline const QString kDefaultZusDokuSeparator = QStringLiteral("@");

// What a scan works with.
struct QueueReading {
    db::Recordset& queue;
    QString ZusDokuSeparator = kDefaultZusDokuSeparator;
    std::function<bool()> escapePressed = [] { return false; };
    bool mailOrderRead = false;  // set when a mail order was read (its grid column caption)
    std::function<void(const QString& text)> report{};  // a released file set aside (the event protocol)
    QString executor{};                 // this computer: its own claims are read again also where no lease can be told
    QSet<QString>* heldBack = nullptr;  // upper-cased orders kept out of this run (none: every order read)
    ClaimLeases* leases = nullptr;  // this executor's claims, its own to read (none: it holds none)
};

// Reads every released file of folder ("*.kvp;*.kvt", by name ignoring case, and the
// claimed ones whose holder has ended or that are this executor's own, ClaimIsFree) whose
// order is neither queued nor held back, stopping when Escape is pressed before a file. A
// claim queues only the rows its protocol does not record done; one with no row left is
// ended there (EndTakenUpOrder). NewOrdersRead: true when this scan added at least one row.
bool ReadOfflineOrders(QueueReading& reading, const QString& folder);

// Appends the rows of one released file under orderNo; the number of rows appended. A
// file whose status is not "0" (mail orders: any), whose computer or user is no single
// path component, or that cannot be read adds nothing; a row half read when the file
// fails is dropped, the rows before it stay. A file too long to read (over 8 MiB, or a line
// over 64 KiB) is set aside and reported; when it cannot be, reported and held back.
int ReadOfflineOrderFile(QueueReading& reading, const QString& path, const QString& orderNo);

// What a released file that will never run is renamed to (its name with this appended, a
// number after it when taken): no reader of the order directory takes it.
inline const QString kSetAsideSuffix = QStringLiteral(".ungestempelt");
// Renames the released (or claimed) file at path to its set-aside name (the released
// name with kSetAsideSuffix), never over another name in use; that name, or empty when it
// could not be renamed (all 99 names taken among them).
QString SetReleasedFileAside(const QString& path);

// An output's file name, and whether it carries a running number.
struct OutputName {
    QString name;
    bool numbered = false;
};

// The output file name of the queue's current row, taken when the row executes: derived as
// at reading, so that a numbered name gets the first number free now (two rows of one
// document get two); the name read with the row where none is derived (plots, mail rows).
OutputName OutputFileNameNow(db::Recordset& queue, const QString& separator);

// The path of name in the PDF folder an order names (joined with the folder's own
// separator); empty without a folder or a name.
QString PdfFolderFile(const QString& pdfFolder, const QString& name);

// The file name (without folder) the output of a row will get: by the order's kind,
// numbered "#01".."#99" with the first number free in every folder the output is written
// to (beside the document unless the row writes into the PDF folder only, and pdfFolder
// where the row writes there), unless option "(1)" keeps the document's name. Empty when
// none can be derived. Deletes nothing.
OutputName DeriveOutputName(const QString& orderNo, const QString& documentPath, const QString& namingOption,
                            const QString& detail, const QString& colour, const QString& separator,
                            const QString& pdfFolder = {});
// DeriveOutputName's file name alone.
QString DeriveOutputFileName(const QString& orderNo, const QString& documentPath, const QString& namingOption,
                             const QString& detail, const QString& colour, const QString& separator,
                             const QString& pdfFolder = {});

}  // namespace offline
