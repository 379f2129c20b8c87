#pragma once
// The revision in a file name: base name, revision separator, revision, extension of
// the CAD file type ("Welle-B.par"). Revisions count a to i, A to I, 1 to 9 or 01 to 09.
// Refusals name the reason in a warning box after the main window got the focus.

#include <QString>

class QWidget;
namespace ui { class Ui; }

namespace records {

struct DocumentRecord;

// The file name to use for a document of the type: name as typed when it ends in the
// type's extension (any letter case), name with the extension appended when it ends in
// none of the CAD extensions. Empty after a refusal: another type's extension, or a type
// without extension.
QString CheckExtensionMatchesType(int docType, const QString& name, ui::Ui& ui, QWidget* mainWindow);

// Turns the record's Dateiname into the file name of the next revision (the first one
// for a name without revision) and sets RevBez to match; true when it did. False, the
// record unchanged, for a name shorter than five characters (silently) and for a
// revision that cannot be counted up (refused).
bool FileNameWithRevision(const QString& separator, const QString& firstSymbol, bool revTwoDigit,
                          DocumentRecord& record, ui::Ui& ui, QWidget* mainWindow);

// Splits a file name into base name and revision (revNullBez when it carries none); true
// for a revision FileNameWithRevision can count up. fileName is left without its last four
// characters when it has at least five. False for a shorter name (silently) and for a
// refused revision.
bool SplitRevisionFromFileName(const QString& separator, bool revTwoDigit, const QString& revNullBez,
                               QString& fileName, QString& baseName, QString& revision, ui::Ui& ui,
                               QWidget* mainWindow);

// Whether one of the last three characters of name is the separator.
bool HasRevisionSeparator(const QString& name, const QString& separator);

}  // namespace records
