-- Value lists offered on the windows, per type word ({TypeWord}): characteristics A and
-- B, and the structure characteristics C to G with the names of the main values.

CREATE TABLE {TypeWord}MerkmalA (
    HauptMerkmalA VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE {TypeWord}MerkmalB (
    HauptMerkmalB VARCHAR(255) COLLATE NOCASE_DE
);
CREATE TABLE {TypeWord}StrukturMerkmale (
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
