#pragma once
// Look-ups in the document tables (whether a name is free is records::NameIsFree's): the status
// and editor of a document, the document of a path and the path of a document. Values
// compare as the database compares text, without regard to letter case. A failed look-up
// is reported (warning, then the error box) and answers nothing, so that callers tell it
// from "not found".

#include <QString>

#include <optional>

struct BrenvikState;

namespace records {

// The status of the document's row; editor receives its Bearbeiter (a null text for
// Null). A missing row is reported as a failure.
std::optional<int> ReadStatusAndEditor(BrenvikState& state, const QString& table, const QString& dokuBez,
                                       const QString& revBez, QString& editor);

// The Bearbeiter of the document's row; a missing row or a Null is reported as a failure.
std::optional<QString> ReadEditor(BrenvikState& state, const QString& table, const QString& dokuBez,
                                  const QString& revBez);

// The key of a model file (.par, .psm, .asm, .pwd) in its type's table, into dokuBez and
// revBez; another ending is refused with a message (false), nothing found leaves the
// outputs alone (false).
std::optional<bool> FindDokuBezByFileName(BrenvikState& state, const QString& path, QString& dokuBez,
                                          QString& revBez);

// The stored path of the document; the empty text when it has no row.
std::optional<QString> FileNameOfDocument(BrenvikState& state, const QString& table, const QString& dokuBez,
                                          const QString& revBez);

// Whether the path is entered in the table; when it is, the outputs receive the key and
// file name stored there (null texts for Nulls).
std::optional<bool> FindDocumentByFileName(BrenvikState& state, const QString& table, const QString& path,
                                           QString& dokuBez, QString& revBez, QString& dateiname);

// Whether the path is entered in one of the three special tables; tableName receives the
// display name of the table where it was found (the third table's when none holds it).
std::optional<bool> IsInSpecialTable(BrenvikState& state, const QString& path, QString& tableName);

}  // namespace records
