#pragma once
// What the browser knows of the document in a table's current row: the type code, the
// document-table columns from DokuBez to Alias_g, and the two usage texts of the tree.

#include "tormida/startup/TypeTables.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

namespace db {
class Recordset;
}

namespace browser {

struct BrowserDocument {
    int16_t DocType = 0;  // 1 part, 4 sheet metal, 3 assembly, 2 drawing, 6 weldment, 1 special tables; 0 cleared
    QString DokuBez;
    QString RevBez;
    QString Dateiname;
    QString filename;
    QString Projekt;
    QString Material;
    int16_t Status = 0;
    QString Titel;
    QString Thema;
    QString Autor;
    QString Manager;
    QString Firma;
    QString Kategorie;
    QString Stichwoerter;
    QString Kommentar;
    QString Bearbeiter;
    QDateTime Erstellt;
    QDateTime Geaendert;
    QDateTime Gespeichert;
    std::array<QString, 7> Hauptmerkmal;  // Hauptmerkmal_A … Hauptmerkmal_G
    std::array<double, 7> Hauptwert{};  // Hauptwert_a … Hauptwert_g
    std::array<QString, 7> Alias;  // Alias_a … Alias_g: the names of the main values
    // Drawings: the sheet format and whether models are placed; other documents: whether
    // they are used in an assembly and placed on a drawing ("Ja", "Nein").
    QString UsageText1;
    QString UsageText2;
};

// The selected document of a record: its key, file, status, dates and people, with fileType.
SelectedDocumentRecord selectedDocumentOf(const BrowserDocument& document, int16_t fileType);

// Reads the current row of a document table (columns DokuBez to Alias_g, Null as empty
// text, 0 or an invalid date) into document with the type code docType; the usage texts stay.
// A column that is missing or does not convert leaves its field as it was.
void readDocumentRow(db::Recordset& row, int16_t docType, BrowserDocument& document);
// A drawing row's sheet format (F_05_leer); empty for Null or a column that cannot be read.
QString readFormat(db::Recordset& row);

}  // namespace browser
