#pragma once
// Writing the link rows of the file in work after its document row: each replaces the
// rows stored under the document's name and revision by those of its collected links.

struct EventLog;
namespace db { class Connection; }
namespace records { struct DocumentRecord; }

namespace dbimport {

struct FileLinks;

// The drawing's VerbindungDraftPart rows from its model links, in link order; an empty
// list removes the stored rows. Links of which none is a model are event 70; a path over
// 255 characters is event 18 and gets no row. A failure is reported (box unless log-only,
// protocol, error box) and answers false: the caller refuses the file, so that its
// document row and its link rows roll back together.
bool AddDraftLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                      FileLinks& links);
// As AddDraftLinkRows for the weldment's VerbindungWeldAssemb rows.
bool AddWeldLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                     FileLinks& links);
// The assembly's ZusBauPart rows (parts, sheet-metal parts, weldments) and ZusBauSubAss
// rows (subassemblies). No links is event 81 and clears FileEntryOk; a path over 255
// characters is event 18 and gets no row. A failure is reported (box unless log-only,
// protocol) and answers false, as for AddDraftLinkRows.
bool AddAssemblyLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                         FileLinks& links);

}  // namespace dbimport
