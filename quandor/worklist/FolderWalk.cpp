#include "quandor/worklist/FolderWalk.h"

#include "platform/os/FolderFailure.h"
#include "platform/os/OpenFolder.h"

#include <set>

namespace worklist {

namespace folder_walk {

    struct Walk {
        const FolderVisit& visit;
        os::ListOptions options;
        std::set<os::FileIdentity> entered;  // every file visited, by device and inode
    };

    void walkOpen(const os::OpenFolder& folder, Walk& walk)
    {
        QStringList subfolders;
        try {
            // Links are never listed: a link to a file would enter that file a second time
            // under another path, a link to a folder could lead the walk round in a circle.
            // A hard link or a second path to a file visited already is passed by as well.
            const os::FolderEntries entries = folder.list(walk.options);
            // A folder that cannot be opened (no right to read it, no descriptor left in a
            // deep tree) or read to its end is a failure, never an empty folder.
            if (entries.error != 0)
                throw os::folderFailure(folder.path(), entries.error, QStringLiteral("Quandor"));
            subfolders = entries.folders;
            if (walk.visit.undecodable)
                for (const QStringList* names : {&entries.undecodableFiles, &entries.undecodableFolders})
                    for (const QString& name : *names)
                        walk.visit.undecodable(folder.path(), name);
            for (qsizetype i = 0; i < entries.files.size(); ++i) {
                if (walk.visit.escapePressed())
                    break;
                if (walk.entered.insert(entries.identities[size_t(i)]).second)
                    walk.visit.file(folder.path(), entries.files[i]);
            }
        } catch (const std::exception& caught) {
            walk.visit.failed(folder.path(), caught);
            return;
        }
        for (const QString& sub : subfolders) {
            if (walk.visit.escapePressed())
                return;
            // Opened from this folder's descriptor: a folder swapped for a link meanwhile
            // is not entered.
            walkOpen(folder.openFolder(sub), walk);
        }
    }

}  // namespace folder_walk

void walkFolderTree(const QString& folder, const FolderVisit& visit)
{
    folder_walk::Walk walk{visit, {.filePatterns = visit.pattern.split(u';', Qt::SkipEmptyParts), .hidden = false, .identities = true}, {}};
    folder_walk::walkOpen(os::OpenFolder::openRoot(folder), walk);
}

}  // namespace worklist
