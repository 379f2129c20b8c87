-- The sheet formats of drawings: per template and sheet format, the title-block table
-- (Schriftkopf01 and on) and its offset on the sheet (millimetres).

CREATE TABLE Blattformat (
    Template           VARCHAR(255) COLLATE GERMAN_NOCASE,
    Blattformat        VARCHAR(255) COLLATE GERMAN_NOCASE,
    VersatzX           DOUBLE PRECISION,
    VersatzY           DOUBLE PRECISION,
    Schriftkopftabelle VARCHAR(50) COLLATE GERMAN_NOCASE
);
