#pragma once
// The link rows of an assembly or a drawing after one of its files was replaced: the
// row of the old file goes, a row of the new file comes, in one transaction.

#include <QString>

struct BrenvikState;

namespace fileprops {

// In ZusBauPart (old file a part, sheet-metal part or weldment; at most one row goes)
// or ZusBauSubAss (old file an assembly; every such row goes): deletes the assembly's
// rows of oldPath (stored paths in drive-letter form, letter case ignored) and adds
// one of newPath. True when done, also when the old file's type needs no row (a
// drawing, an extension not allowed) or the assembly holds a row of newPath already; false after a
// reported failure, with nothing changed.
bool WriteReplaceAssemblyLinks(BrenvikState& state, const QString& assembDokuBez, const QString& assembRevBez,
                               const QString& assembDateiname, const QString& assembfilename, const QString& oldPath,
                               const QString& newPath);

// The same for a drawing's rows in VerbindungDraftPart: every row of oldPath goes.
bool WriteReplaceDraftLinks(BrenvikState& state, const QString& dokuBezDraft, const QString& revBezDraft,
                            const QString& dateinameDraft, const QString& filenameDraft, const QString& oldPath,
                            const QString& newPath);

}  // namespace fileprops
