#pragma once
// The kinds of CAD documents, with the type codes the CAD system reports for them.

#include <QString>

namespace cad {

enum class DocumentType {
    None = 0,
    Part = 1,
    Draft = 2,
    Assembly = 3,
    SheetMetal = 4,
    Weldment = 6,
};

// The type of a document file by its extension (".par", ".dft", ".asm", ".psm", ".pwd",
// any letter case); None for any other file.
DocumentType documentTypeOfPath(const QString& path);
// The extension of a type with its dot (".par"); empty for None.
QString extensionOf(DocumentType type);
// True for the types that carry a material (parts, sheet-metal parts, weldments).
bool hasMaterial(DocumentType type);

}  // namespace cad
