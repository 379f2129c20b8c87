-- The title-block tables of drawings, numbered ({TitleBlockNo}): each describes the 50
-- text fields (Feld0 the ID, Feld2 printed, Feld3 to Feld6 the box in millimetres, Feld7
-- the length, Feld8 the alignment, Feld9 to Feld13 the font).

CREATE TABLE Schriftkopf{TitleBlockNo} (
    Feld0  DOUBLE PRECISION,
    Feld1  VARCHAR(255) COLLATE GERMAN_NOCASE,
    Feld2  SMALLINT,
    Feld3  DOUBLE PRECISION,
    Feld4  DOUBLE PRECISION,
    Feld5  DOUBLE PRECISION,
    Feld6  DOUBLE PRECISION,
    Feld7  DOUBLE PRECISION,
    Feld8  VARCHAR(10) COLLATE GERMAN_NOCASE,
    Feld9  VARCHAR(100) COLLATE GERMAN_NOCASE,
    Feld10 DOUBLE PRECISION,
    Feld11 SMALLINT,
    Feld12 SMALLINT,
    Feld13 SMALLINT
);
