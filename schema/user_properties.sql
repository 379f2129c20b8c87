-- The user-defined properties of the documents, one table per type word ({TypeWord}):
-- one row per property, on the document's key.

CREATE TABLE {TypeWord}TabelleBenutzDef (
    DokuBez    VARCHAR(100) COLLATE NOCASE_DE,
    RevBez     VARCHAR(10) COLLATE NOCASE_DE,
    Name       VARCHAR(255) COLLATE NOCASE_DE,
    Wert       VARCHAR(255) COLLATE NOCASE_DE,
    Type       VARCHAR(50) COLLATE NOCASE_DE,
    Status     INTEGER,
    Autor      VARCHAR(50) COLLATE NOCASE_DE,
    Bearbeiter VARCHAR(50) COLLATE NOCASE_DE,
    Material   VARCHAR(50) COLLATE NOCASE_DE,
    Projekt    VARCHAR(50) COLLATE NOCASE_DE
);
CREATE INDEX {TypeWord}TabelleBenutzDef_Schluessel ON {TypeWord}TabelleBenutzDef (DokuBez, RevBez);
