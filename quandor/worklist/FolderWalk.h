#pragma once
// The walk over a folder tree that the folder-tree fill of the work list makes twice,
// once to count and once to enter: depth first, a folder's own files (those its pattern
// admits) before its subfolders, each in name order. Esc is asked before each file and
// before each subfolder.

#include <QString>

#include <exception>
#include <functional>

namespace worklist {

struct FolderVisit {
    QString pattern;  // ";"-separated masks, compared without regard to letter case
    std::function<bool()> escapePressed;
    // Called for each admitted file; an exception ends that folder's visit.
    std::function<void(const QString& folder, const QString& name)> file;
    // Called with the folder whose visit ended by a failure (among them a folder that
    // cannot be opened or listed); the walk goes on above it.
    std::function<void(const QString& folder, const std::exception& caught)> failed;
    // When set, called with each file (that the pattern admits) and each subfolder of a
    // folder whose name is not UTF-8, in its shown form (os::shownName): no text names it,
    // so it is neither visited nor entered.
    std::function<void(const QString& folder, const QString& shownName)> undecodable{};
};

// Walks folder and every folder below it. Esc among a folder's files ends its files,
// among its subfolders ends that folder's walk. Symbolic links are never followed, to
// files or folders, and a file met again under another name (a hard link) is passed by,
// so that each file is visited once and the walk cannot circle.
void walkFolderTree(const QString& folder, const FolderVisit& visit);

}  // namespace worklist
