#pragma once
// The document tables: the type codes and type words of the CAD file types, the eight
// document tables and the tables that hang on them. Table names used in statements come
// only from here.

#include <QString>
#include <QStringList>

namespace records {

// Type codes (`DocType`) as the CAD system reports them; 5 is not used, 0 is no CAD document.
inline constexpr int kDocTypeNone = 0;
inline constexpr int kDocTypePart = 1;
inline constexpr int kDocTypeDraft = 2;
inline constexpr int kDocTypeAssemb = 3;
inline constexpr int kDocTypeSheetM = 4;
inline constexpr int kDocTypeWeld = 6;

inline const QString kPartTabelle = QStringLiteral("PartTabelle");
inline const QString kDraftTabelle = QStringLiteral("DraftTabelle");
inline const QString kAssembTabelle = QStringLiteral("AssembTabelle");
inline const QString kSheetMTabelle = QStringLiteral("SheetMTabelle");
inline const QString kWeldTabelle = QStringLiteral("WeldTabelle");
inline const QString kSTbl1Tabelle = QStringLiteral("STbl1Tabelle");
inline const QString kSTbl2Tabelle = QStringLiteral("STbl2Tabelle");
inline const QString kSTbl3Tabelle = QStringLiteral("STbl3Tabelle");

// Tables that hang on a document's path or key.
inline const QString kVerbindungPartZusDoku = QStringLiteral("VerbindungPartZusDoku");
inline const QString kTIFFTabelle = QStringLiteral("TIFFTabelle");
inline const QString kZusBauPart = QStringLiteral("ZusBauPart");
inline const QString kZusBauSubAss = QStringLiteral("ZusBauSubAss");
inline const QString kVerbindungDraftPart = QStringLiteral("VerbindungDraftPart");
inline const QString kVerbindungWeldAssemb = QStringLiteral("VerbindungWeldAssemb");
// The check-in/out, workflow and message rows of the files.
inline const QString kCheckInOut = QStringLiteral("CheckInOut");

// The eight document tables: the five file types' in type-code order, then the special tables.
const QStringList& documentTables();
// The three special tables STbl1Tabelle to STbl3Tabelle.
const QStringList& specialTables();

// The type word of a type code ("Part" for 1); empty for a code that is no file type.
QString typeWordOf(int docType);
// The document table of a type code; empty for a code that is no file type.
QString documentTableOf(int docType);
// The document table named, spelt as in the fixed list (letter case ignored); empty when
// the name is none of the eight.
QString knownDocumentTable(const QString& name);
// The user-defined-property table of a document table ("PartTabelleBenutzDef"); empty when
// the name is no document table.
QString userPropertyTableOf(const QString& documentTable);

}  // namespace records
