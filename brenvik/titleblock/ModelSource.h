#pragma once
// Where a take-over reads a model's data: the first model among the documents linked to
// the shown document's file, and its property sets, from the document open beside the
// active one in the CAD system (after telling the user) or from the model's file.

#include <QString>

#include <memory>
#include <optional>

class QWidget;
struct BrenvikState;
namespace cad { class Document; class FileProperties; class PropertySets; }

namespace titleblock {

// The texts a search shows when the links cannot be read or there are none.
struct LinkSearchTexts {
    QString failureTitle;
    QString failureText;
    QString emptyTitle;
    QString emptyText;
};

// The first file linked to CurrentDocument's file that is a part, sheet-metal part,
// assembly or weldment (with lastWhenNone, else the last linked file), in drive-letter
// form with "!Master" cut. The revision manager reads the file's saved links; while the
// CAD application holds the file open for writing, its open document gives them. nullopt after the texts' warning when the links cannot be
// read or there are none, and silently when no link is a model. The revision manager
// is released on every path.
std::optional<QString> FindLinkedModel(BrenvikState& state, QWidget* focusWindow, const LinkSearchTexts& texts,
                                       bool lastWhenNone);

// The property sets of one model, held open while the source lives.
struct ModelSource {
    std::shared_ptr<cad::Document> openDocument;  // the model open in the CAD system, or null
    std::unique_ptr<cad::FileProperties> file;    // else its file, read-only
    cad::PropertySets* sets = nullptr;

    ModelSource();
    ModelSource(ModelSource&&) noexcept;
    ModelSource& operator=(ModelSource&&) noexcept;
    ~ModelSource();
};

// The model's property sets: those of the document open beside the active one whose
// file is model (told with "Geöffnetes Dokument"), else the file's. Throws
// runtime::Error when the file cannot be opened.
ModelSource OpenModelSource(BrenvikState& state, QWidget* focusWindow, const QString& model);

// The trimmed text of the item at position (counted from the file object's 0) of the set.
QString standardValue(cad::PropertySets& sets, const QString& setName, int position);

}  // namespace titleblock
