-- The user-defined properties of the documents, one table per type word ({TypeWord}):
-- one row per property, on the document's key.

CREATE TABLE {TypeWord}TabelleBenutzDef (
    DokuBez    VARCHAR(100) COLLATE GERMAN_NOCASE,
    RevBez     VARCHAR(10) COLLATE GERMAN_NOCASE,
    Name       VARCHAR(255) COLLATE GERMAN_NOCASE,
    Wert       VARCHAR(255) COLLATE GERMAN_NOCASE,
    Type       VARCHAR(50) COLLATE GERMAN_NOCASE,
    Status     INTEGER,
    Autor      VARCHAR(50) COLLATE GERMAN_NOCASE,
    Bearbeiter VARCHAR(50) COLLATE GERMAN_NOCASE,
    Material   VARCHAR(50) COLLATE GERMAN_NOCASE,
    Projekt    VARCHAR(50) COLLATE GERMAN_NOCASE
);
CREATE INDEX {TypeWord}TabelleBenutzDef_Schluessel ON {TypeWord}TabelleBenutzDef (DokuBez, RevBez);
