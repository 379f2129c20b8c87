-- The materials offered for the Material property.

CREATE TABLE Material (
    Material VARCHAR(50) COLLATE GERMAN_NOCASE
);
CREATE INDEX Material_Material ON Material (Material);
