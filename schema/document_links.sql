-- Tables that hang on a document's key or path: additional documents, TIFF documents
-- and the links of assemblies, drawings and weldments. Paths are stored in drive-letter
-- form.

CREATE TABLE VerbindungPartZusDoku (
    Dokufilename     VARCHAR(255) COLLATE NOCASE_DE,
    ZusDokufilename  VARCHAR(255) COLLATE NOCASE_DE,
    ZusDokuDateiname VARCHAR(255) COLLATE NOCASE_DE
);
CREATE INDEX VerbindungPartZusDoku_Dokufilename ON VerbindungPartZusDoku (Dokufilename);
CREATE INDEX VerbindungPartZusDoku_ZusDokufilename ON VerbindungPartZusDoku (ZusDokufilename);

CREATE TABLE TIFFTabelle (
    Dateiname VARCHAR(255) COLLATE NOCASE_DE,
    filename  VARCHAR(255) COLLATE NOCASE_DE
);
-- A TIFF path is registered once by its bytes: two paths that differ only in letter case
-- name two files. The same index finds the rows of a look-up by path.
CREATE UNIQUE INDEX TIFFTabelle_filename ON TIFFTabelle (filename COLLATE BINARY);
CREATE INDEX TIFFTabelle_Dateiname ON TIFFTabelle (Dateiname);

CREATE TABLE ZusBauPart (
    AssembDokuBez   VARCHAR(100) COLLATE NOCASE_DE,
    AssembRevBez    VARCHAR(10) COLLATE NOCASE_DE,
    Part            VARCHAR(255) COLLATE NOCASE_DE,
    AssembDateiname VARCHAR(100) COLLATE NOCASE_DE,
    Assembfilename  VARCHAR(255) COLLATE NOCASE_DE
);
CREATE INDEX ZusBauPart_Schluessel ON ZusBauPart (AssembDokuBez, AssembRevBez);
CREATE INDEX ZusBauPart_Part ON ZusBauPart (Part);
CREATE INDEX ZusBauPart_Assembfilename ON ZusBauPart (Assembfilename);

CREATE TABLE ZusBauSubAss (
    AssembDokuBez   VARCHAR(100) COLLATE NOCASE_DE,
    AssembRevBez    VARCHAR(10) COLLATE NOCASE_DE,
    Subassembly     VARCHAR(255) COLLATE NOCASE_DE,
    AssembDateiname VARCHAR(100) COLLATE NOCASE_DE,
    Assembfilename  VARCHAR(255) COLLATE NOCASE_DE
);
CREATE INDEX ZusBauSubAss_Schluessel ON ZusBauSubAss (AssembDokuBez, AssembRevBez);
CREATE INDEX ZusBauSubAss_Subassembly ON ZusBauSubAss (Subassembly);
CREATE INDEX ZusBauSubAss_Assembfilename ON ZusBauSubAss (Assembfilename);

CREATE TABLE VerbindungDraftPart (
    DokuBezDraft        VARCHAR(100) COLLATE NOCASE_DE,
    RevBezDraft         VARCHAR(10) COLLATE NOCASE_DE,
    PfadAssembPart      VARCHAR(255) COLLATE NOCASE_DE,
    DateinameDraft      VARCHAR(100) COLLATE NOCASE_DE,
    filenameDraft       VARCHAR(255) COLLATE NOCASE_DE,
    DateinameAssembPart VARCHAR(255) COLLATE NOCASE_DE
);
CREATE INDEX VerbindungDraftPart_Schluessel ON VerbindungDraftPart (DokuBezDraft, RevBezDraft);
CREATE INDEX VerbindungDraftPart_PfadAssembPart ON VerbindungDraftPart (PfadAssembPart);
CREATE INDEX VerbindungDraftPart_filenameDraft ON VerbindungDraftPart (filenameDraft);

CREATE TABLE VerbindungWeldAssemb (
    DokuBezWeld     VARCHAR(100) COLLATE NOCASE_DE,
    RevBezWeld      VARCHAR(10) COLLATE NOCASE_DE,
    PfadAssemb      VARCHAR(255) COLLATE NOCASE_DE,
    DateinameWeld   VARCHAR(100) COLLATE NOCASE_DE,
    filenameWeld    VARCHAR(255) COLLATE NOCASE_DE,
    DateinameAssemb VARCHAR(255) COLLATE NOCASE_DE
);
CREATE INDEX VerbindungWeldAssemb_Schluessel ON VerbindungWeldAssemb (DokuBezWeld, RevBezWeld);
CREATE INDEX VerbindungWeldAssemb_PfadAssemb ON VerbindungWeldAssemb (PfadAssemb);
CREATE INDEX VerbindungWeldAssemb_filenameWeld ON VerbindungWeldAssemb (filenameWeld);
