#pragma once
// The orders of the road test as their protocols tell them: which kind an order is, which
// rows and documents it has, what each row's executor recorded, how a row ends when its
// document is gone or held by another program, and what its outputs and receivers must be.

#include "common/orders/DocumentLine.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace roads {

// One writer's order and what its rows make.
struct WrittenOrder {
    QString road;         // the writer and the order, for messages
    QString protocol;     // its protocol in the user order folder
    QStringList outputs;  // the extensions of the files each of its documents gets
    // Where those files go: beside the document, in the folder of its page (a PDF order's
    // storage place 2), or both (place 3).
    QString folder;
    bool beside = true;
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
// A mail's receiver order: each of its rows enters the receiver into a document.
bool isReceiverOrder(const WrittenOrder& order);
// The extension of the translation a dispatch order's format makes of a CAD document; empty
// for the CAD formats, which are copied as they are.
QString translationExtension(const WrittenOrder& order);

// What a protocol says of its order, its lines read as Quandor reads them.
struct Protocol {
    QString text;
    QChar status;                // the last character of its first line
    QString receiver;            // the third field of its first line
    int stamps = 0;              // the lines that close it: done, or removed as faulty
    int mailStamps = 0;          // the lines of the mail made, which its writer closes it with
    QStringList rowDocuments;    // the document of each row an executor runs, in row order
    QMap<int, int> progress;     // how often each row (from 1) is recorded done
    QList<orders::DocumentLine> documents;  // its document lines, in order
    QString faultyRows;          // the text after "Fehlerhafte Auftragszeilen:"
    int dotsPerInch = 0;         // the resolution its TIFF rows ask for; 0 for none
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
// is copied as it stands, and so is a translation kept beside it).
bool reachesOrderFolder(const WrittenOrder& order, const orders::DocumentLine& document, const Faults& faults);

// Whether the file at path reads as what its extension says: a PDF by pdfinfo, a TIFF by
// tiffinfo, a workbook by the spreadsheet reader, anything else by having bytes.
bool readable(const QString& path);

// What is wrong with the pages of output, made from the drawing or model source at
// dotsPerInch (TIFF): a PDF is one page of the drawing's sheet, a TIFF one image of the
// sheet at that resolution, an exchange file names its source; empty when nothing is.
QString pagesFault(const QString& output, const QString& source, int dotsPerInch);

// The receiver that document carries as a user-defined property, in its file and in its
// database row: the value of each, empty where there is none.
struct Receiver {
    QString inFile;
    QString inRow;
};
Receiver receiverOf(const QString& database, const QString& document, const QString& receiver);

}  // namespace roads
