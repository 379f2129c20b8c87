-- Value lists offered on the windows, per type word ({TypeWord}): characteristics A and
-- B, and the structure characteristics C to G with the names of the main values.

CREATE TABLE {TypeWord}MerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE TABLE {TypeWord}MerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE GERMAN_NOCASE
);
CREATE TABLE {TypeWord}StrukturMerkmale (
    Hauptmerkmal_C VARCHAR(255) COLLATE GERMAN_NOCASE,
    Hauptmerkmal_D VARCHAR(255) COLLATE GERMAN_NOCASE,
    Hauptmerkmal_E VARCHAR(255) COLLATE GERMAN_NOCASE,
    Hauptmerkmal_F VARCHAR(255) COLLATE GERMAN_NOCASE,
    Hauptmerkmal_G VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_a    VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_b    VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_c    VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_d    VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_e    VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_f    VARCHAR(255) COLLATE GERMAN_NOCASE,
    Benennung_g    VARCHAR(255) COLLATE GERMAN_NOCASE
);
