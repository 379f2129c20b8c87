#pragma once
// One line of the bill-of-materials structure, as the structure walks fill it.

#include "common/records/DocumentRecord.h"

#include <QString>
#include <QVariant>

#include <array>

namespace records {

// Number of user-defined property slots of a line.
inline constexpr int kBomUserDefSlots = 10;

struct BomItem {
    QString Dateiname;  // the name shown for the line (occurrence name or file name)
    QString DokuBez;
    QString RevBez;
    QString filename;  // full path; repeats of a file are found by it
    QString Projekt;
    QString Material;
    int Status = 0;
    QString Titel;
    QString Thema;
    QString Autor;
    QString Manager;
    QString Firma;
    QString Kategorie;
    QString Stichwoerter;
    QString Kommentar;
    QString Vorlage;
    QString Bearbeiter;
    QVariant Erstellt;   // as read: a date when the file holds one
    QVariant Geaendert;  // as read: a date when the file holds one
    std::array<QString, kMainValues> Hauptmerkmal;  // Hauptmerkmal_A to Hauptmerkmal_G
    std::array<double, kMainValues> Hauptwert{};    // Hauptwert_a to Hauptwert_g
    int Level = 0;     // 1 for what the top assembly holds directly
    int StckZahl = 0;  // quantity
    std::array<QString, kBomUserDefSlots> BenutzDefName;
    std::array<QString, kBomUserDefSlots> BenutzDefWert;
};

}  // namespace records
