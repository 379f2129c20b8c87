#pragma once
// The lines of a bill of materials as every walk fills them: the kind's rule for summing
// repeats, placement quantities, the stop flag with the user's Escape, the progress count
// and the marking of a line whose document cannot be read. It works on the parts of a
// program's state it is given.

#include "common/records/BomItem.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QWidget;
namespace ui { class Ui; }

namespace bom {

// How placements become lines.
enum class BomKind {
    PerFileAndLevel = 0,   // "Stückliste": one line per file and level, repeats summed
    PerOccurrence = 1,     // "Struktur-Stückliste": one line per placement, in walk order
    PerFileAllLevels = 2,  // "Mengenübersichts-Stückliste": one line per file; assemblies get none
    FirstLevel = 3,        // "Stückliste (erste Ebene)": one line per file at level 1; no walk below
};

// The deepest level recorded.
inline constexpr int kMaxBomLevel = 12;

// The names of the user-defined properties a bill collects, positions 0 to 9.
using UserPropertyNames = std::array<QString, records::kBomUserDefSlots>;

// What a walk fills and reads: the program's lines, kind, stop flag and wanted names, and
// where it tells the user.
struct BomWalkContext {
    std::vector<records::BomItem>& items;
    BomKind kind = BomKind::PerFileAndLevel;
    bool& abortFlag;
    const UserPropertyNames& userPropertyNames;
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
    std::function<void(int count)> progress;  // shows the number of lines so far; may be empty
};

// What one placement counts: its quantity, 1 where that is zero or negative.
int PlacementQuantity(int quantity);

class BomLines {
public:
    // Starts on the context's lines as they are (the caller has emptied them).
    explicit BomLines(BomWalkContext context);

    // Polls Escape; a press sets the stop flag. True while the stop flag is set.
    bool stopRequested();
    // The line that a placement of path on level adds to under the kind's rule (the first
    // such line; kinds 0 and 3 by file and level, kind 2 by file, kind 1 none); -1 for none.
    int findRepeat(const QString& path, int level);
    // Adds what a placement of quantity counts to the line; a sum past the 32-bit range
    // leaves the line unchanged.
    void addQuantity(int index, int quantity);
    // Appends a line for path with name and level counting a placement of quantity, shows
    // the progress and returns its index.
    int addItem(const QString& path, const QString& name, int level, int quantity);
    // Marks the line "fehlt", telling the user first when no file exists at path.
    void markMissing(int index, const QString& path);
    // What tells the file at path from others: the path normalised (steps and folder links
    // resolved, compared by its bytes), worked out once per path text of the bill.
    QString fileKey(const QString& path);

    const BomWalkContext& context() const { return context_; }
    BomKind kind() const { return context_.kind; }
    // The line at index.
    records::BomItem& item(int index) { return context_.items[size_t(index)]; }

private:
    BomWalkContext context_;
    QHash<QString, QString> keys_;          // path as placed -> its file's key
    QHash<QString, int> firstByPath_;       // file key -> first line
    QHash<QString, int> firstByPathLevel_;  // file key and level -> first line
};

}  // namespace bom
