-- Check-in/out rows: files open for work or review and the workflow and forwarding
-- messages between users; ADNutzer holds the kind, filenameNutzer the file's full path.
-- The programs address a row by its number across a box the user answers: Nr is that
-- number, and AUTOINCREMENT never hands out the number of a deleted row again.

CREATE TABLE CheckInOut (
    DokuBezNutzer   VARCHAR(100) COLLATE GERMAN_NOCASE,
    RevBezNutzer    VARCHAR(10) COLLATE GERMAN_NOCASE,
    DateinameNutzer VARCHAR(255) COLLATE GERMAN_NOCASE,
    ADNutzer        SMALLINT,
    AnwenderNutzer  VARCHAR(255) COLLATE GERMAN_NOCASE,
    RechnerNutzer   VARCHAR(255) COLLATE GERMAN_NOCASE,
    DateTimeNutzer  DATETIME,
    filenameNutzer  VARCHAR(255) COLLATE GERMAN_NOCASE,
    KommentarNutzer VARCHAR(255) COLLATE GERMAN_NOCASE,
    Nr              INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX CheckInOut_filenameNutzer ON CheckInOut (filenameNutzer);
