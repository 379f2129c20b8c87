#pragma once
// The walk over a closed assembly file that every program's bill of materials shares:
// linked documents and their occurrences through the revision manager, depth first, down
// to twelve levels, with the direct-cycle check, the Esc poll, the merging of occurrences by
// the kind of bill (each link counts 1: the links know no placement quantity) and each
// file's properties read once through the file-properties object. What differs between
// the programs (local paths, how problems are told, whether a cycle stops the whole walk,
// whether every standard set must be there) comes in its rules.

#include "common/bom/BomLines.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace cad {
class AutomationFactory;
class FileProperties;
class RevisionDocument;
class RevisionManager;
}  // namespace cad

namespace bom {

// A problem met by the walk.
struct WalkProblem {
    enum class Kind { None, LevelLimit, Recursion, SubAssemblyUnreadable, Unexpected };
    Kind kind = Kind::None;
    QString parent;  // Recursion: the assembly walked, its file name upper-cased
    QString linked;  // Recursion: that name as the sub-assembly links it
    QString path;    // Recursion: the sub-assembly's file name; the others: the path in hand
};

// What a program adds to the walk.
struct WalkRules {
    // The local form of a linked document's full name (a share as its mount point).
    std::function<QString(const QString&)> localPath = [](const QString& path) { return path; };
    // Tells a problem as it is met; caught is the failure behind an unexpected one.
    std::function<void(const WalkProblem& problem, const std::exception* caught)> report =
        [](const WalkProblem&, const std::exception*) {};
    // Tells that a file's properties could not be read, before its line is marked missing.
    std::function<void(const std::exception& caught)> propertiesUnreadable = [](const std::exception&) {};
    bool cycleStopsWalk = true;  // a cycle sets the stop flag; else it ends only its level
    bool setsRequired = true;    // see PropertyRules
    // How long each open of a file waits for another program's brief hold of it.
    std::chrono::milliseconds openWait{};
    // Whether a linked file may be read at all (an order's walk reads only what its author
    // could); one that may not is neither opened nor read, its line marked missing.
    std::function<bool(const QString& path)> mayRead = [](const QString&) { return true; };
};

// One bill's walk over the context's lines.
class BomWalk {
public:
    BomWalk(BomWalkContext context, const cad::RevisionManager& revisions, cad::FileProperties& properties,
            WalkRules rules);
    // Records the documents that document links at level (1 for the top assembly's) and
    // walks the linked sub-assemblies.
    void walk(cad::RevisionDocument& document, int level);

    WalkProblem problem;  // the last problem met; None when the walk met none

private:
    // The sub-assembly opened by its full name, or null when it cannot be read.
    std::unique_ptr<cad::RevisionDocument> openSubAssembly(const QString& name) const;
    // True, after telling it, when sub links the assembly named parent.
    bool linksBack(cad::RevisionDocument& sub, const QString& parent, const QString& subName);
    void tell(WalkProblem met, const std::exception* caught = nullptr);
    // Adds 1 to the linked file's line, or makes a new line and reads the file's properties.
    void record(const QString& path, int type, int level);
    void readProperties(int index, const QString& path, int type);

    BomLines lines_;
    const cad::RevisionManager& revisions_;
    cad::FileProperties& properties_;
    WalkRules rules_;
    QHash<QString, int> readLines_;  // file key -> a line whose file's properties were read
};

// The objects a walk of a closed assembly needs.
struct WalkSources {
    std::unique_ptr<cad::RevisionManager> revisions;
    std::unique_ptr<cad::RevisionDocument> assembly;
    std::unique_ptr<cad::FileProperties> properties;
};

// Why the objects could not be had.
enum class SourcesFailure { None, NoRevisionManager, AssemblyUnreadable, AssemblyEmpty, NoFileProperties };

// Creates the revision manager, opens the assembly at path with its links (it must have
// some; a brief hold of it waited for as long as wait) and creates the file-properties
// object, in that order; the first failure.
SourcesFailure OpenWalkSources(const cad::AutomationFactory& automation, const QString& path, WalkSources& sources,
                               std::chrono::milliseconds wait = {});
// The refusal of failure; the file-properties text is two lines joined by lineBreak.
QString SourcesFailureText(SourcesFailure failure, const QString& lineBreak);

}  // namespace bom
