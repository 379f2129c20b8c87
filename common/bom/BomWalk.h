#pragma once
// The walk over an assembly's structure that every bill of materials shares: linked
// documents and their occurrences through the revision manager, depth first, down to
// twelve levels, with the recursion check, the Esc poll and the merging of occurrences by
// the kind of bill. What differs between the programs (reading an item's properties, local
// paths, the wording of problems) comes in a policy.

#include "common/records/BomItem.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace cad {
class RevisionDocument;
class RevisionManager;
}  // namespace cad

namespace bom {

// How occurrences become items.
enum class BomKind {
    PerFileAndLevel = 0,   // one item per file and level, StckZahl counts the occurrences
    PerOccurrence = 1,     // one item per occurrence, in walk order
    PerFileAllLevels = 2,  // one item per file over all levels; assemblies get none
    FirstLevel = 3,        // one item per file at level 1; no walk below
};

// The deepest level recorded.
inline constexpr int kMaxBomLevel = 12;

// A problem that ended a level of the walk; the program words it.
struct WalkProblem {
    enum class Kind { None, LevelLimit, Recursion, SubAssemblyUnreadable, Unexpected };
    Kind kind = Kind::None;
    QString parent;  // Recursion: the parent's file name, upper-cased
    QString path;    // Recursion: the sub-assembly's file name; the others: the path in hand
};

// What a program adds to the walk.
struct WalkPolicy {
    std::function<bool()> escapePressed = [] { return false; };
    // The local form of a linked document's full name (a share as its mount point).
    std::function<QString(const QString&)> localPath = [](const QString& path) { return path; };
    // Fills a new item (its filename and Dateiname set) from its file of that type code.
    std::function<void(records::BomItem& item, const QString& path, int docType)> readItem =
        [](records::BomItem&, const QString&, int) {};
};

// One bill's walk: the items, the stop flag and the last problem.
class BomWalk {
public:
    BomWalk(const cad::RevisionManager& revisions, BomKind kind, WalkPolicy policy);
    // Walks the document's linked documents at level (1 for the top assembly's).
    void walk(cad::RevisionDocument& document, int level);

    std::vector<records::BomItem> BomItems;
    qsizetype BomItemCount() const { return qsizetype(BomItems.size()); }
    bool BomAbortFlag = false;  // Esc or the level limit; the walk stops while set
    WalkProblem problem;        // the last problem met; None when the walk met none

private:
    bool linksBackTo(const QString& linkedName, const QString& parent);
    void record(const QString& linkedName, int level);
    bool escapeStops();

    const cad::RevisionManager& revisions_;
    BomKind kind_;
    WalkPolicy policy_;
    QHash<QString, qsizetype> firstItem_;  // merge key -> index of the first item with it
};

}  // namespace bom
