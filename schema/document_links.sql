-- Tables that hang on a document's key or path: additional documents, TIFF documents
-- and the links of assemblies, drawings and weldments. Paths are stored in drive-letter
-- form.

CREATE TABLE VerbindungPartZusDoku (
    Dokufilename     VARCHAR(255) COLLATE GERMAN_NOCASE,
    ZusDokufilename  VARCHAR(255) COLLATE GERMAN_NOCASE,
    ZusDokuDateiname VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE INDEX VerbindungPartZusDoku_Dokufilename ON VerbindungPartZusDoku (Dokufilename);
CREATE INDEX VerbindungPartZusDoku_ZusDokufilename ON VerbindungPartZusDoku (ZusDokufilename);

CREATE TABLE TIFFTabelle (
    Dateiname VARCHAR(255) COLLATE GERMAN_NOCASE,
    filename  VARCHAR(255) COLLATE GERMAN_NOCASE
);
-- A TIFF path is registered once by its bytes: two paths that differ only in letter case
-- name two files. The same index finds the rows of a look-up by path.
CREATE UNIQUE INDEX TIFFTabelle_filename ON TIFFTabelle (filename COLLATE BINARY);
CREATE INDEX TIFFTabelle_Dateiname ON TIFFTabelle (Dateiname);

CREATE TABLE ZusBauPart (
    AssembDokuBez   VARCHAR(100) COLLATE GERMAN_NOCASE,
    AssembRevBez    VARCHAR(10) COLLATE GERMAN_NOCASE,
    Part            VARCHAR(255) COLLATE GERMAN_NOCASE,
    AssembDateiname VARCHAR(100) COLLATE GERMAN_NOCASE,
    Assembfilename  VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE INDEX ZusBauPart_Schluessel ON ZusBauPart (AssembDokuBez, AssembRevBez);
CREATE INDEX ZusBauPart_Part ON ZusBauPart (Part);
CREATE INDEX ZusBauPart_Assembfilename ON ZusBauPart (Assembfilename);

CREATE TABLE ZusBauSubAss (
    AssembDokuBez   VARCHAR(100) COLLATE GERMAN_NOCASE,
    AssembRevBez    VARCHAR(10) COLLATE GERMAN_NOCASE,
    Subassembly     VARCHAR(255) COLLATE GERMAN_NOCASE,
    AssembDateiname VARCHAR(100) COLLATE GERMAN_NOCASE,
    Assembfilename  VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE INDEX ZusBauSubAss_Schluessel ON ZusBauSubAss (AssembDokuBez, AssembRevBez);
CREATE INDEX ZusBauSubAss_Subassembly ON ZusBauSubAss (Subassembly);
CREATE INDEX ZusBauSubAss_Assembfilename ON ZusBauSubAss (Assembfilename);

CREATE TABLE VerbindungDraftPart (
    DokuBezDraft        VARCHAR(100) COLLATE GERMAN_NOCASE,
    RevBezDraft         VARCHAR(10) COLLATE GERMAN_NOCASE,
    PfadAssembPart      VARCHAR(255) COLLATE GERMAN_NOCASE,
    DateinameDraft      VARCHAR(100) COLLATE GERMAN_NOCASE,
    filenameDraft       VARCHAR(255) COLLATE GERMAN_NOCASE,
    DateinameAssembPart VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE INDEX VerbindungDraftPart_Schluessel ON VerbindungDraftPart (DokuBezDraft, RevBezDraft);
CREATE INDEX VerbindungDraftPart_PfadAssembPart ON VerbindungDraftPart (PfadAssembPart);
CREATE INDEX VerbindungDraftPart_filenameDraft ON VerbindungDraftPart (filenameDraft);

CREATE TABLE VerbindungWeldAssemb (
    DokuBezWeld     VARCHAR(100) COLLATE GERMAN_NOCASE,
    RevBezWeld      VARCHAR(10) COLLATE GERMAN_NOCASE,
    PfadAssemb      VARCHAR(255) COLLATE GERMAN_NOCASE,
    DateinameWeld   VARCHAR(100) COLLATE GERMAN_NOCASE,
    filenameWeld    VARCHAR(255) COLLATE GERMAN_NOCASE,
    DateinameAssemb VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE INDEX VerbindungWeldAssemb_Schluessel ON VerbindungWeldAssemb (DokuBezWeld, RevBezWeld);
CREATE INDEX VerbindungWeldAssemb_PfadAssemb ON VerbindungWeldAssemb (PfadAssemb);
CREATE INDEX VerbindungWeldAssemb_filenameWeld ON VerbindungWeldAssemb (filenameWeld);
