#pragma once
// The link tables of assemblies, drawings and weldments, the list of linked files a
// reader collects for one document, and the pass that brings a document's stored rows
// in step with that list: a stored row whose file is still linked stays untouched and
// consumes its entry, any other stored row goes, every entry left gets a new row.

#include "platform/db/Connection.h"

#include <QString>

#include <vector>

namespace fileprops {

// One linked file: its path in drive-letter form with a "!Master" suffix cut (empty:
// left out or already stored) and its kind ("Part", "Assemb", "Modell"; empty when left out).
struct LinkEntry {
    QString path;
    QString kind;
};
using LinkList = std::vector<LinkEntry>;

inline const QString kKindPart = QStringLiteral("Part");
inline const QString kKindAssembly = QStringLiteral("Assemb");
inline const QString kKindModel = QStringLiteral("Modell");

// A link table: the owner's key, file name and path columns, the linked path's column
// and, where the table has one, the column of the linked file's name.
struct LinkTable {
    QString table;
    QString dokuBez;
    QString revBez;
    QString dateiname;
    QString filename;
    QString linkedPath;
    QString linkedName;
};

inline const LinkTable kZusBauPart{QStringLiteral("ZusBauPart"), QStringLiteral("AssembDokuBez"),
                                   QStringLiteral("AssembRevBez"), QStringLiteral("AssembDateiname"),
                                   QStringLiteral("Assembfilename"), QStringLiteral("Part"), QString()};
inline const LinkTable kZusBauSubAss{QStringLiteral("ZusBauSubAss"), QStringLiteral("AssembDokuBez"),
                                     QStringLiteral("AssembRevBez"), QStringLiteral("AssembDateiname"),
                                     QStringLiteral("Assembfilename"), QStringLiteral("Subassembly"), QString()};
inline const LinkTable kVerbindungDraftPart{QStringLiteral("VerbindungDraftPart"), QStringLiteral("DokuBezDraft"),
                                            QStringLiteral("RevBezDraft"), QStringLiteral("DateinameDraft"),
                                            QStringLiteral("filenameDraft"), QStringLiteral("PfadAssembPart"),
                                            QStringLiteral("DateinameAssembPart")};
inline const LinkTable kVerbindungWeldAssemb{QStringLiteral("VerbindungWeldAssemb"), QStringLiteral("DokuBezWeld"),
                                             QStringLiteral("RevBezWeld"), QStringLiteral("DateinameWeld"),
                                             QStringLiteral("filenameWeld"), QStringLiteral("PfadAssemb"),
                                             QStringLiteral("DateinameAssemb")};

// The document whose links are stored: key, file name, full path in drive-letter form.
struct LinkOwner {
    QString DokuBez;
    QString RevBez;
    QString Dateiname;
    QString filename;
};

// The last four characters of a name, lower-cased (".par", ".asm", …).
QString extensionOf(const QString& name);
// True for a model file: ".par", ".asm", ".pwd" or ".psm".
bool isModelFile(const QString& name);
// The kind of an assembly's component: "Part" for ".par", ".psm", ".pwd", "Assemb" for
// ".asm", empty for any other file.
QString componentKind(const QString& name);
// Empties the path of every entry that repeats the path of an earlier one, byte for byte.
void removeDuplicateLinks(LinkList& entries);

// Deletes the owner's stored rows whose linked path no entry holds (paths compared by
// their bytes; a kept row empties the first entry that holds its path) and
// adds a row for every entry left whose kind is kind. Runs inside the caller's
// transaction; throws db::Error.
void rewriteLinkRows(const db::Connection& connection, const LinkTable& table, const LinkOwner& owner,
                     LinkList& entries, const QString& kind);

}  // namespace fileprops
