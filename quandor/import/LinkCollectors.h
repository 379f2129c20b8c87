#pragma once
// Reading the links of the file in work through the revision manager before its row is
// written: the model links of a drawing or weldment, the first level of an assembly.

#include "common/fileprops/LinkRows.h"

#include <QString>

#include <functional>

struct EventLog;
namespace cad { class RevisionManager; }

namespace dbimport {

// The links of the file in work, from its collector to its writer.
struct FileLinks {
    fileprops::LinkList LinkList;  // drawing, weldment: the model links; assembly: one entry per link
    int LinkCount = 0;  // links the drawing or weldment has
    int AssemblyLinkCount = 0;  // first-level links of the assembly
    bool DraftLinksPending = false;  // the drawing's links are to be written
    bool WeldLinksPending = false;  // the weldment's links are to be written
};

// What the collectors read with.
struct LinkSources {
    const cad::RevisionManager& revisions;
    std::function<QString(const QString&)> UncToDrive;  // a network path's local form
    bool ChSolidEdgeDraft = false;  // a drawing without links is event 70
    bool CheckDuplicateLinks = false;  // an assembly's repeated links are written once
    // The bytes of log.CurrentFullName as the run read them under the lock it still holds:
    // its links are read from them, the file not opened again. Null: the file is opened.
    const QByteArray* heldBytes = nullptr;
};

// Collects the model links of the drawing log.CurrentFullName in link order (local
// paths). A file that cannot be opened is event 70; no links at all are event 70 only
// with ChSolidEdgeDraft and leave an empty list to be written. Clears DraftLinksPending
// when the links could not be read, so that the stored rows stay.
void CollectDraftLinks(EventLog& log, const LinkSources& sources, FileLinks& links);
// As CollectDraftLinks for a weldment (WeldLinksPending); no links at all pass silently.
void CollectWeldLinks(EventLog& log, const LinkSources& sources, FileLinks& links);
// Collects the first-level links of the assembly log.CurrentFullName: models by their
// local path, other files as empty entries. A subassembly that links back to a file of
// the assembly's name is event 71 (it stays). With CheckDuplicateLinks a repeated path
// (letter case ignored) is emptied. No links or a file that cannot be opened is event
// 81 and clears FileEntryOk.
void CollectAssemblyLinks(EventLog& log, const LinkSources& sources, FileLinks& links);

}  // namespace dbimport
