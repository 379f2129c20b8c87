#pragma once
// The unique document name and revision of the file in work: the pair registered for its
// path, else the pair it carries, else one made from its file name, each made unique in
// the target table by a running number. The pair is settled first; it reaches the file
// only through WriteSettledDocName, which the run calls once the row is written.

#include <QString>

struct EventLog;
namespace cad { class FileProperties; }

namespace dbimport {

struct DocNaming;

// The pair settled for a file and whether the file must receive it.
struct SettledDocName {
    bool writeIntoFile = false;
    QString number;  // written into the document-number entry
    QString revision;  // written into the revision entry
};

// Opens the file at path for writing through properties unless it is open for writing
// there already (so a file that cannot take its name is known before its rows are
// written) and settles its name and revision into naming.record (DokuBez, RevBez). A file that cannot
// be opened is event 60; a pair held by another file is event 21 (Option1) or 22
// (Option2). When no pair can be made the failure is reported (box unless log-only,
// protocol), the file is released unchanged, the record's pair emptied and FileEntryOk
// cleared. Nothing is written into the file here.
SettledDocName MakeUniqueDocName(DocNaming& naming, cad::FileProperties& properties, const QString& path);

// Opens the file at path for writing through properties unless it is open for writing
// there already, writes the settled number,
// then the revision, into its "ProjectInformation", saves and closes it; nothing when no
// write is due. A failure is reported like a failed naming (box unless log-only,
// protocol) and gives false; the file then stays as it was.
bool WriteSettledDocName(EventLog& log, cad::FileProperties& properties, const QString& path,
                         const SettledDocName& settled);

}  // namespace dbimport
