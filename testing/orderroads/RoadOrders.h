#pragma once
// The orders of the road test as their protocols tell them: which kind an order is, which
// rows and documents it has, what each row's executor recorded, and how a row ends when
// its document is gone or held by another program.

#include <QMap>
#include <QString>
#include <QStringList>

namespace roads {

// One writer's order and what its rows make.
struct WrittenOrder {
    QString road;         // the writer and the order, for messages
    QString protocol;     // its protocol in the user order folder
    QStringList outputs;  // the extensions of the files each of its documents gets
};

// The order's own name: its protocol's file name without ".txt".
QString orderName(const WrittenOrder& order);
// A dispatch or copy order: Quandor's copy run fills its order folder.
bool isDispatchOrder(const WrittenOrder& order);
// An order with a released copy that Quandor's unattended loop runs.
bool isOfflineOrder(const WrittenOrder& order);
// A plot kind: its rows go to the printer.
bool isPlotOrder(const WrittenOrder& order);
// Listed by the order managers: their kinds leave the workbench's TIFF orders out.
bool isManaged(const WrittenOrder& order);
// A mail protocol: its writer closes it once the mail is made.
bool isMailProtocol(const WrittenOrder& order);
// The extension of the translation a dispatch order's format makes of a CAD document; empty
// for the CAD formats, which are copied as they are.
QString translationExtension(const WrittenOrder& order);

// What a protocol says of its order.
struct Protocol {
    QString text;
    QChar status;                // the last character of its first line
    int stamps = 0;              // the lines that close it: done, or removed as faulty
    int mailStamps = 0;          // the lines of the mail made, which its writer closes it with
    QStringList rowDocuments;    // the document of each row an executor runs, in row order
    QMap<int, int> progress;     // how often each row (from 1) is recorded done
    QStringList documents;       // its document lines, in order
    QString faultyRows;          // the text after "Fehlerhafte Auftragszeilen:"
};

// Reads the protocol of order.
Protocol readProtocol(const WrittenOrder& order);

// How a document of the second pass is kept from its rows.
enum class Fault { None, Missing, Renamed, Held };

// The faults of the second pass by document.
struct Faults {
    QMap<QString, Fault> byDocument;

    Fault of(const QString& document) const { return byDocument.value(document, Fault::None); }
};

// The beginning of the failure text of a row of order over document that cannot run for
// its fault; empty when the row runs.
QString failureOf(const WrittenOrder& order, const QString& document, const Faults& faults);

// Whether Quandor's copy run puts document of the dispatch order into its order folder: not
// when it is gone, nor when it is held and must be opened to be translated (a held document
// is copied as it stands).
bool reachesOrderFolder(const WrittenOrder& order, const QString& document, const Faults& faults);

// Whether the file at path reads as what its extension says: a PDF by pdfinfo, a TIFF by
// tiffinfo, a workbook by the spreadsheet reader, anything else by having bytes.
bool readable(const QString& path);

}  // namespace roads
