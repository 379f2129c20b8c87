#pragma once
// The column limits of the document tables, in characters: an over-long key, file name
// or path refuses a write; other texts are cut to their limit.

#include "common/records/DocumentRecord.h"

#include <array>

namespace records {

inline constexpr int kFilenameLimit = 255;
inline constexpr int kDokuBezLimit = 100;
inline constexpr int kRevBezLimit = 10;
inline constexpr int kDateinameLimit = 100;
// Autor in a reservation: the first characters of the user name.
inline constexpr int kAutorLimit = 50;

// A descriptive text of the record and its column's limit.
struct TextFieldLimit {
    QString DocumentRecord::*field;
    const char16_t* column;
    int limit;
};

// The twelve descriptive texts of a document row, in the order they are checked.
inline constexpr std::array<TextFieldLimit, 12> kDescriptiveTextLimits = {{
    {&DocumentRecord::Projekt, u"Projekt", 50},
    {&DocumentRecord::Material, u"Material", 50},
    {&DocumentRecord::Titel, u"Titel", 50},
    {&DocumentRecord::Thema, u"Thema", 50},
    {&DocumentRecord::Autor, u"Autor", 50},
    {&DocumentRecord::Manager, u"Manager", 50},
    {&DocumentRecord::Firma, u"Firma", 50},
    {&DocumentRecord::Kategorie, u"Kategorie", 50},
    {&DocumentRecord::Stichwoerter, u"Stichwörter", 255},
    {&DocumentRecord::Kommentar, u"Kommentar", 255},
    {&DocumentRecord::Vorlage, u"Vorlage", 50},
    {&DocumentRecord::LastAuthor, u"Bearbeiter", 50},
}};

}  // namespace records
