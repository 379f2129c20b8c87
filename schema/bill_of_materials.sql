-- Column layouts of the bill of materials, one table per layout ({LayoutNo}): Feld0 the
-- order, Feld1 the section ('Modell', 'Letzte Revision', 'Zeichnung'), Feld2 the caption,
-- Feld3 shown (-1), Feld4 the report field, Feld5 the grid width in twips, Feld6 the width
-- in characters.

CREATE TABLE "Stückliste{LayoutNo}" (
    Feld0 INTEGER,
    Feld1 VARCHAR(50) COLLATE GERMAN_NOCASE,
    Feld2 VARCHAR(255) COLLATE GERMAN_NOCASE,
    Feld3 SMALLINT,
    Feld4 VARCHAR(50) COLLATE GERMAN_NOCASE,
    Feld5 INTEGER,
    Feld6 INTEGER
);
