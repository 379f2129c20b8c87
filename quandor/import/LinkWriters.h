#pragma once
// Writing the link rows of the file in work after its document row: each replaces the
// rows stored under the document's name and revision by those of its collected links.

struct EventLog;
namespace db { class Connection; }
namespace records { struct DocumentRecord; }

namespace dbimport {

struct FileLinks;

// The drawing's VerbindungDraftPart rows from its model links, in link order. No model
// link is event 70 and leaves no row; a path over 255 characters is event 18 and gets no
// row. A failure is reported (box unless log-only, protocol, error box) and leaves the
// stored rows as they were.
void AddDraftLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                      FileLinks& links);
// As AddDraftLinkRows for the weldment's VerbindungWeldAssemb rows.
void AddWeldLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                     FileLinks& links);
// The assembly's ZusBauPart rows (parts, sheet-metal parts, weldments) and ZusBauSubAss
// rows (subassemblies). No links is event 81 and clears FileEntryOk; a path over 255
// characters is event 18 and gets no row. A failure is reported (box unless log-only,
// protocol) and leaves the stored rows as they were.
void AddAssemblyLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                         FileLinks& links);

}  // namespace dbimport
