#pragma once
// The core both structure walks share: the lines of the bill of materials, the kind's rule
// for summing repeats, the user's Escape, the progress count and the reading of a
// document's property sets into a line. It works on the parts of the program's state it
// is given, so any program's walk can use it.

#include "common/records/BomItem.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QWidget;
namespace cad { class PropertySets; }
namespace ui { class Ui; }

namespace bom {

using UserPropertyNames = std::array<QString, records::kBomUserDefSlots>;

// The kinds of bill of materials.
inline constexpr int kBomList = 0;        // one line per file and level
inline constexpr int kBomStructure = 1;   // one line per placement
inline constexpr int kBomQuantities = 2;  // one line per file, no sub-assemblies
inline constexpr int kBomFirstLevel = 3;  // the top level only

// What a walk fills and reads: the program's lines, kind, stop flag and wanted names.
struct BomWalkContext {
    std::vector<records::BomItem>& items;
    int kind = kBomList;
    bool& abortFlag;
    const UserPropertyNames& userPropertyNames;
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
    std::function<void(int count)> progress;  // shows the number of lines so far; may be empty
};

class BomCollector {
public:
    // Starts on the context's lines as they are (the caller has emptied them).
    explicit BomCollector(BomWalkContext context);

    // Polls Escape; a press sets the stop flag. True while the stop flag is set.
    bool stopRequested();
    // The line that a placement of path on level adds to under the kind's rule (the first
    // such line; kinds 0 and 3 by path and level, kind 2 by path, kind 1 none); -1 for none.
    int findRepeat(const QString& path, int level) const;
    // Adds quantity to the line; a sum past the 32-bit range leaves the line unchanged.
    void addQuantity(int index, int quantity);
    // Appends a line for path with name, level and quantity 1, shows the progress and
    // returns its index.
    int addItem(const QString& path, const QString& name, int level);
    // Fills the line's properties from the sets of a CAD document of type (DocType): the
    // standard sets by their numbers, the main characteristics and values and the wanted
    // user-defined properties of "Custom"; with withStatus also the status of the extended
    // summary. Sets are found by name, a trailing control character ignored. Throws
    // runtime::Error on a missing set or a main value that is not a number.
    void readProperties(cad::PropertySets& sets, int index, int type, bool withStatus);

    const BomWalkContext& context() const { return context_; }
    // The line at index.
    records::BomItem& item(int index) { return context_.items[size_t(index)]; }

private:
    void readCustom(cad::PropertySets& sets, records::BomItem& line);

    BomWalkContext context_;
    QHash<QString, int> firstByPath_;        // case-folded path -> first line
    QHash<QString, int> firstByPathLevel_;   // case-folded path and level -> first line
};

// The value of the user-defined property name (letter case ignored) in the line, or "".
QString userDefinedValue(const records::BomItem& line, const QString& name);

}  // namespace bom
