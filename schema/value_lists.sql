-- Value lists offered on the windows, per document type: characteristics A and B, the
-- structure characteristics C to G with the names of the main values, and for the five
-- file types the keywords and the predefined user-defined properties.

CREATE TABLE PartMerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE PartMerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE PartStrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE DraftMerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE DraftMerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE DraftStrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE AssembMerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE AssembMerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE AssembStrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE SheetMMerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE SheetMMerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE SheetMStrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE WeldMerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE WeldMerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE WeldStrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE STbl1MerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE STbl1MerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE STbl1StrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE STbl2MerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE STbl2MerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE STbl2StrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE STbl3MerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE STbl3MerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE STbl3StrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_D VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_E VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_F VARCHAR(255) COLLATE NOCASE_DE,
    Hauptmerkmal_G VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_a    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_b    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_c    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_d    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_e    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_f    VARCHAR(255) COLLATE NOCASE_DE,
    Benennung_g    VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE "PartStichwörter" (
    Stichwoerter VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE PartBenutzDefMerkmale (
    Name VARCHAR(255) COLLATE NOCASE_DE,
    Wert VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE "DraftStichwörter" (
    Stichwoerter VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE DraftBenutzDefMerkmale (
    Name VARCHAR(255) COLLATE NOCASE_DE,
    Wert VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE "AssembStichwörter" (
    Stichwoerter VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE AssembBenutzDefMerkmale (
    Name VARCHAR(255) COLLATE NOCASE_DE,
    Wert VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE "SheetMStichwörter" (
    Stichwoerter VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE SheetMBenutzDefMerkmale (
    Name VARCHAR(255) COLLATE NOCASE_DE,
    Wert VARCHAR(255) COLLATE NOCASE_DE
);

CREATE TABLE "WeldStichwörter" (
    Stichwoerter VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE WeldBenutzDefMerkmale (
    Name VARCHAR(255) COLLATE NOCASE_DE,
    Wert VARCHAR(255) COLLATE NOCASE_DE
);
