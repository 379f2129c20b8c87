#pragma once
// The fourteen standard document properties whose display names an office sets in the
// settings group 'Bezeichnung': the index of each in PropertyDisplayNames.

namespace startup {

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
