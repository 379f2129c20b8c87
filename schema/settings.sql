-- The settings table: suite-wide rows ('!KV_Ini' in Feld1) and per-user rows (the user
-- name in Feld1); Feld2 the group, Feld3 the key, Feld4 and Feld5 the values, all text.

CREATE TABLE Ini (
    Feld1 VARCHAR(255) COLLATE GERMAN_NOCASE,
    Feld2 VARCHAR(255) COLLATE GERMAN_NOCASE,
    Feld3 VARCHAR(255) COLLATE GERMAN_NOCASE,
    Feld4 VARCHAR(255) COLLATE GERMAN_NOCASE,
    Feld5 VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE INDEX Ini_Feld1_Feld2 ON Ini (Feld1, Feld2);
