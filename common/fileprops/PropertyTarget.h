#pragma once
// Where property writers write: the property sets of a closed file or of a document
// open in the CAD application, and how their changes are stored.

#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySets.h"

#include <functional>

namespace fileprops {

struct PropertyTarget {
    cad::PropertySets& sets;      // numbered from sets.firstIndex()
    std::function<void()> save;  // stores the changes (the file object's or the document's Save)
};

// The sets of a file opened through the file-properties object, saved into the file.
inline PropertyTarget fileTarget(cad::FileProperties& file)
{
    return {file.propertySets(), [&file] { file.save(); }};
}

// The sets of an open document, handed to the document.
inline PropertyTarget documentTarget(cad::Document& document)
{
    return {document.properties(), [&document] { document.saveProperties(); }};
}

}  // namespace fileprops
