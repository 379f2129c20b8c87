#pragma once
// The fourteen standard document properties whose display names an office sets in the
// settings group 'Bezeichnung': the index of each in PropertyDisplayNames; and the keys
// of the user's property marks.

#include <QStringList>

namespace startup {

// The keys of the user's 'Eigenschaften' rows, in the order of PropertyMarks; always
// these German words, whatever display names the office sets.
inline const QStringList kPropertyMarkKeys{QStringLiteral("Projekt"), QStringLiteral("Material"),
                                           QStringLiteral("Titel"),   QStringLiteral("Thema"),
                                           QStringLiteral("Manager"), QStringLiteral("Firma"),
                                           QStringLiteral("Kategorie")};

enum PropertyName {
    NameAutor,
    NameBearbeiter,
    NameErstellt,
    NameFirma,
    NameGeaendert,
    NameHauptmerkmalA,
    NameHauptmerkmalB,
    NameKategorie,
    NameManager,
    NameMaterial,
    NameProjekt,
    NameThema,
    NameTitel,
    NameStichwoerter,
    kPropertyNames
};

}  // namespace startup
