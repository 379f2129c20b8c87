#pragma once
// Reading a document name and revision out of a file name such as "4711-B.par".

#include <QString>

struct EventLog;

namespace dbimport {

struct DocNameSettings;

// Evaluates fileName (without folder; afterwards without its last four characters).
// Without ChDokuBezRevBez, or without separator at one of the last two places, the name
// is the shortened file name and the revision TxtRevision. Otherwise the name is what
// stands before the separator and the revision the one character behind it, which must
// be "0"-"8", "A"-"H" or "a"-"h"; any other revision is reported (box unless log-only,
// protocol) and gives false. A file name under five characters gives false silently.
bool SplitFileNameRevision(EventLog& log, const DocNameSettings& settings, const QString& separator,
                           QString& fileName, QString& name, QString& revision);

}  // namespace dbimport
