/*
 * Maps file extensions to document types and back; the two lists must agree, so a new type needs
 * an entry in both.
 */
#include "platform/cad/DocumentType.h"

namespace cad {

DocumentType documentTypeOfPath(const QString& path)
{
    // Four characters include the dot, so "X.PAR" matches as ".par", but a path with a suffix such
    // as "Motor.asm!Master" ends in "ster" and gives None.
    const QString ext = path.right(4).toLower();
    if (ext == u".par")
        return DocumentType::Part;
    if (ext == u".dft")
        return DocumentType::Draft;
    if (ext == u".asm")
        return DocumentType::Assembly;
    if (ext == u".psm")
        return DocumentType::SheetMetal;
    if (ext == u".pwd")
        return DocumentType::Weldment;
    return DocumentType::None;
}

QString extensionOf(DocumentType type)
{
    switch (type) {
    case DocumentType::Part: return QStringLiteral(".par");
    case DocumentType::Draft: return QStringLiteral(".dft");
    case DocumentType::Assembly: return QStringLiteral(".asm");
    case DocumentType::SheetMetal: return QStringLiteral(".psm");
    case DocumentType::Weldment: return QStringLiteral(".pwd");
    case DocumentType::None: break;
    }
    return {};
}

bool hasMaterial(DocumentType type)
{
    return type == DocumentType::Part || type == DocumentType::SheetMetal
        || type == DocumentType::Weldment;
}

}  // namespace cad
