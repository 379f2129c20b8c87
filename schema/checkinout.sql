-- Check-in/out rows: files open for work or review and the workflow and forwarding
-- messages between users; ADNutzer holds the kind, filenameNutzer the file's full path.

CREATE TABLE CheckInOut (
    DokuBezNutzer   VARCHAR(100) COLLATE NOCASE_DE,
    RevBezNutzer    VARCHAR(10) COLLATE NOCASE_DE,
    DateinameNutzer VARCHAR(255) COLLATE NOCASE_DE,
    ADNutzer        SMALLINT,
    AnwenderNutzer  VARCHAR(255) COLLATE NOCASE_DE,
    RechnerNutzer   VARCHAR(255) COLLATE NOCASE_DE,
    DateTimeNutzer  DATETIME,
    filenameNutzer  VARCHAR(255) COLLATE NOCASE_DE,
    KommentarNutzer VARCHAR(255) COLLATE NOCASE_DE
);
CREATE INDEX CheckInOut_filenameNutzer ON CheckInOut (filenameNutzer);
