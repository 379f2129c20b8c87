-- Value lists offered on the windows for the five file types only, per file type word
-- ({FileTypeWord}): the keywords and the predefined user-defined properties.

CREATE TABLE "{FileTypeWord}Stichwörter" (
    Stichwoerter VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE {FileTypeWord}BenutzDefMerkmale (
    Name VARCHAR(255) COLLATE NOCASE_DE,
    Wert VARCHAR(255) COLLATE NOCASE_DE
);
