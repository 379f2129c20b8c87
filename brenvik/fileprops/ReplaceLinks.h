#pragma once
// The link rows of an assembly or a drawing after one of its files was replaced: the
// row of the old file goes, a row of the new file comes, in one transaction.

#include "common/fileprops/LinkRows.h"

#include <QHash>
#include <QString>

struct BrenvikState;

namespace fileprops {

// The link rows a replacement changes, with every path already in drive form, so that
// writing them shows no box (a share not mounted shows its boxes while they are prepared).
struct ReplacementLinks {
    const LinkTable* table = nullptr;  // none when the old file's type needs no row
    bool firstOnly = false;            // only the first row of the old file goes
    LinkOwner owner;
    QString oldPath;
    QString newDrivePath;
    QHash<QString, QString> driveForms;  // stored linked path -> its drive form
};

// The warnings of a failed preparation or write of an assembly's and of a drawing's rows.
inline const QString kAssemblyLinksFailure =
    QStringLiteral("Fehler beim Eintrag Verweis aus 'Teil ersetzen'\r\nin ZusBauPart oder ZusbauSubAss!");
inline const QString kDraftLinksFailure =
    QStringLiteral("Fehler beim Eintrag Verweis aus 'Teil ersetzen' in VerbindungDraftPart!");

// The rows of an assembly in ZusBauPart (old file a part, sheet-metal part or weldment; at
// most one row goes) or ZusBauSubAss (old file an assembly; every such row goes); none for
// a drawing or an extension not allowed. May show boxes: call it before any transaction.
ReplacementLinks PrepareReplaceAssemblyLinks(BrenvikState& state, const QString& assembDokuBez,
                                             const QString& assembRevBez, const QString& assembDateiname,
                                             const QString& assembfilename, const QString& oldPath,
                                             const QString& newPath);
// The same for a drawing's rows in VerbindungDraftPart: every row of oldPath goes.
ReplacementLinks PrepareReplaceDraftLinks(BrenvikState& state, const QString& dokuBezDraft, const QString& revBezDraft,
                                          const QString& dateinameDraft, const QString& filenameDraft,
                                          const QString& oldPath, const QString& newPath);
// Deletes the owner's rows of the old path (stored paths in drive form, letter case ignored)
// and adds one of the new path unless the owner holds one already, inside the caller's
// transaction; shows no box, throws on a failure.
void WriteReplacementLinks(BrenvikState& state, const ReplacementLinks& links);

// Prepares and writes the assembly's rows in a transaction of their own. True when done, also
// when the old file's type needs no row or the assembly holds a row of newPath already; false
// after a reported failure, with nothing changed.
bool WriteReplaceAssemblyLinks(BrenvikState& state, const QString& assembDokuBez, const QString& assembRevBez,
                               const QString& assembDateiname, const QString& assembfilename, const QString& oldPath,
                               const QString& newPath);

// The same for a drawing's rows in VerbindungDraftPart.
bool WriteReplaceDraftLinks(BrenvikState& state, const QString& dokuBezDraft, const QString& revBezDraft,
                            const QString& dateinameDraft, const QString& filenameDraft, const QString& oldPath,
                            const QString& newPath);

}  // namespace fileprops
