-- Value lists offered on the windows for the five file types only, per file type word
-- ({FileTypeWord}): the keywords and the predefined user-defined properties.

CREATE TABLE "{FileTypeWord}Stichwörter" (
    Stichwoerter VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE TABLE {FileTypeWord}BenutzDefMerkmale (
    Name VARCHAR(255) COLLATE GERMAN_NOCASE,
    Wert VARCHAR(255) COLLATE GERMAN_NOCASE
);
