#pragma once
// One document's data in memory: its key, its file, its descriptive properties, its
// classification values and the lists of revisions, additional documents and
// user-defined properties. It meets the CAD file's property sets, the document's row
// and the workbench's controls.

#include <QDateTime>
#include <QString>

#include <array>

namespace records {

// One entry of the revision history.
struct RevisionEntry {
    QString Nr;     // revision symbol
    QString Datum;  // date
    QString Name;   // who made it
    QString Text;   // text of the change
};

// One user-defined property.
struct BenutzDefEntry {
    QString Name;
    QString Wert;
    QString Type;  // "Text" for properties read from a file
};

inline constexpr int kRevisionEntries = 9;
inline constexpr int kZusDokuSlots = 100;
inline constexpr int kBenutzDefEntries = 100;
// Number of main characteristics, main values and their names (A to G, a to g).
inline constexpr int kMainValues = 7;

struct DocumentRecord {
    QString CaptionText;     // text before the type word in the workbench caption
    int DocumentSource = 0;  // 0 nothing loaded, 1 a closed file, 2 the active CAD document
    int DocType = 0;
    bool NewIsRevision = false;  // while a new document is made from this one: revision (true) or copy
    QString Aenderung;
    QString DokuBez;
    QString RevBez;
    QString Dateiname;  // file name with extension, without folder
    QString Folder;     // folder of the file, without a trailing separator
    QString filename;   // full path, a "!Master" suffix cut
    QString Projekt;
    QString Material;
    int Status = 0;  // DocumentStatus 0 to 5
    QString Titel;
    QString Thema;
    QString Autor;
    QString Manager;
    QString Firma;
    QString Kategorie;
    QString Stichwoerter;
    QString Kommentar;
    QString Vorlage;
    QString LastAuthor;
    QDateTime Erstellt;      // null when the record holds no date
    QDateTime LastSaveDate;  // null when the record holds no date
    std::array<QString, kMainValues> Hauptmerkmal;  // Hauptmerkmal_A to Hauptmerkmal_G
    std::array<double, kMainValues> Hauptwert{};    // Hauptwert_a to Hauptwert_g; 0 means none
    std::array<QString, kMainValues> Alias;         // Alias_a to Alias_g
    std::array<RevisionEntry, kRevisionEntries> Revisions;  // entries 1 to 9 at positions 0 to 8
    std::array<QString, kZusDokuSlots> ZusDoku;  // path, "/J" appended when sent with orders
    std::array<BenutzDefEntry, kBenutzDefEntries> BenutzDef;  // entries 1 to 100 at positions 0 to 99
};

// Empties the record; CaptionText, DocumentSource, Dateiname, Folder and filename keep
// their values, so a cleared record still names its file. Cannot fail.
void ClearDocumentRecord(DocumentRecord& record);

}  // namespace records
