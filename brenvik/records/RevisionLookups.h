#pragma once
// Look-ups of document names and revisions for the naming assistant and the revision
// warnings: the highest running number in use, whether a name is taken, the latest
// revision of a document. Values compare as the database compares text, ignoring case.
// A failure is reported; the running number then answers nothing, the revision "none".

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

struct BrenvikState;

namespace records {

// The highest eight-character numeric document name of the table that matches pattern
// (Like, "%" any run) and lies above lowest and not above highest; lowest when there is
// none. Nothing after a reported failure, so that no name is offered on a guess.
std::optional<int32_t> NextRunningNumber(BrenvikState& state, int32_t lowest, int32_t highest, const QString& pattern,
                          const QString& table);

// True when the latest revision (text order) stored for dokuBez is not revBez: revBez,
// dateiname, filename and geaendert then hold that row's values. False leaves them alone,
// also at once for an empty or "fehlt" name or revision and an empty table. geaendert
// is set to the zero date first in every case.
bool LatestRevisionRecord(BrenvikState& state, const QString& dokuBez, QString& revBez, QString& dateiname,
                          QString& filename, const QString& table, QDateTime& geaendert);

}  // namespace records
