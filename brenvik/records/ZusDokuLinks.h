#pragma once
// The additional documents of a document in the database: the links in
// VerbindungPartZusDoku (found by the document's full path) and the TIFF files
// registered in TIFFTabelle. An entry is a full path, followed by "/J" when the file is
// sent with orders. Values compare as the database compares text, ignoring case.

#include <QString>

#include <vector>

struct BrenvikState;
namespace records { struct DocumentRecord; }

namespace records {

// An entry of the ZusDoku list prepared for the write: as the list holds it, its path
// without the send flag, and both in local form (the send flag as the entry has it).
struct PreparedLink {
    QString entry;
    QString plain;
    QString localForm;
    QString localPlain;
};

// The additional-document stage of a save: unless the ZusDoku list is empty, deletes the
// record's links that the list no longer holds, registers the list's TIFF files named
// like the document, and enters each entry once (the send flag as the list says, the
// path in local form), all in one transaction. Returns false after a reported failure.
bool WriteZusDokuLinks(BrenvikState& state, const DocumentRecord& record);

// The non-empty entries of the record's ZusDoku list prepared for WriteZusDokuLinkRows;
// runs before the transaction, as the local form of a path may show UncToDrive's box.
std::vector<PreparedLink> PrepareZusDokuLinks(BrenvikState& state, const DocumentRecord& record);

// The writes of WriteZusDokuLinks inside the caller's transaction, showing no box;
// nothing for no entries. A failure leaves as a WriteFailure with its warning.
void WriteZusDokuLinkRows(BrenvikState& state, const DocumentRecord& record, const std::vector<PreparedLink>& links);

// Whether at least one entry of the record's ZusDoku list is not empty.
bool ZusDokuLinkExists(const DocumentRecord& record);

// Deletes every link of the workbench's document (its full path workbenchPath); nothing
// when the path is empty. A failure is reported.
void DeleteZusDokuLinks(BrenvikState& state, const QString& workbenchPath);

// The delete of DeleteZusDokuLinks inside the caller's transaction, showing no box; a
// failure leaves as a WriteFailure with its warning.
void DeleteZusDokuLinkRows(BrenvikState& state, const QString& workbenchPath);

// Adds the link of one additional document unless the same entry is stored already;
// both texts are stored as passed. A failure is reported.
void AddZusDokuToDb(BrenvikState& state, const QString& documentPath, const QString& additionalPath);

// Deletes the links of the additional document at additionalPath (stored bare or with the
// send mark "/J"), or every link of the document when additionalPath is empty. A failure
// is reported.
void DeleteZusDokuLink(BrenvikState& state, const QString& documentPath, const QString& additionalPath);

// Registers a TIFF file in rowSource (TIFFTabelle) with file name and full path as
// passed; true when it is registered afterwards (also when it was already). False after
// a reported failure.
bool WriteTiffDocument(BrenvikState& state, const QString& rowSource, const QString& fileName,
                       const QString& fullPath);

// Deletes the TIFF rows of a file name in table (TIFFTabelle); true when there were some.
// None: a box says so and the result is false; a failure is reported, false.
bool DeleteTiffDocument(BrenvikState& state, const QString& table, const QString& fileName);

}  // namespace records
