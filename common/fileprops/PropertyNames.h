#pragma once
// The suite's items inside a CAD document's property sets: the names of the custom
// families (characteristics, main values and their names, revision history, additional
// documents), how values are turned into text, and the two primitives every reader and
// writer shares: cleaning a set name and deleting a custom item.

#include <QString>
#include <QVariant>

namespace cad { class PropertyItem; class PropertySet; }

namespace fileprops {

inline const QString kCustomSet = QStringLiteral("Custom");
inline const QString kRevisionPrefix = QStringLiteral("Revision_");
inline const QString kZusDokuPrefix = QStringLiteral("ZusDoku_");
// Marks an additional document that dispatch orders send along.
inline const QString kSendFlag = QStringLiteral("/J");
inline const QString kDocumentNumber = QStringLiteral("Document Number");
inline const QString kDocumentNumberGerman = QStringLiteral("Dokumentnummer");
inline const QString kRevision = QStringLiteral("Revision");
inline const QString kProjectName = QStringLiteral("Project Name");
inline const QString kProjectNameGerman = QStringLiteral("Projektname");
inline const QString kCreatedName = QStringLiteral("Erstellt_Name");
inline const QString kCreatedDate = QStringLiteral("Erstellt_Datum");
// Positions of the document number and the revision in the set "ProjectInformation".
inline constexpr int kDocumentNumberItem = 0;
inline constexpr int kRevisionItem = 1;

// "Hauptmerkmal A" to "Hauptmerkmal G" for index 0 to 6.
const QString& characteristicName(int index);
// "Hauptwert a" to "Hauptwert g" for index 0 to 6.
const QString& mainValueName(int index);
// "Benennung a" to "Benennung g" for index 0 to 6.
const QString& valueNameName(int index);
// "Revision_" + designation + part ("_Datum", "_Name", "_Text").
QString revisionItemName(const QString& designation, const QString& part);
// "ZusDoku_" + number in two digits.
QString zusDokuName(int number);
// The entry without a final "/J" (letter case counts).
QString withoutSendFlag(const QString& entry);

// True for an item of the revision history as the cleaners see it: a name longer than
// 14 characters whose first nine, lower-cased, are "revision_".
bool isRevisionHistoryName(const QString& name);
// True for an item the custom rewrite leaves alone: lower-cased prefixes "revision_",
// "zusdoku_", "hauptmerkmal", "hauptwert", and the names "Benennung a" to "Benennung g".
bool isSuiteFamilyName(const QString& name);

// The slot 1 to 9 of a revision designation: a numeric one gives its value (any value,
// also outside 1 to 9), "A" to "I" and "a" to "i" give 1 to 9, any other gives 9.
int revisionSlot(const QString& designation);

// The text with leading and trailing blanks removed (blanks only, not other white space).
QString trimBlanks(const QString& text);
// A property value as text: texts as they are, dates and numbers in the German forms,
// nothing as the empty text.
QString valueText(const QVariant& value);
// A property value as a number: numbers as they are, texts read under German rules,
// nothing as 0.
// Throws runtime::Error (type mismatch) for anything else.
double valueNumber(const QVariant& value);

// Cuts one final character whose code is below 33 or above 225 from text and returns
// the result; an empty text stays empty.
QString TrimTrailingControlChar(QString& text);
// Deletes the item from its custom set; a failure is passed over.
void DeleteCustomItem(cad::PropertySet& custom, const cad::PropertyItem& item);

}  // namespace fileprops
