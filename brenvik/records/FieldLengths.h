#pragma once
// The column limits of the document tables: an over-long key, file name or path refuses
// the write; other over-long texts are cut to their limit with the user's consent.

#include "common/records/FieldLimits.h"

#include <QString>

struct BrenvikState;
namespace records { struct DocumentRecord; }
namespace ui { class Ui; }

namespace records {

// Tests path, name, revision and file name against their limits in this order: the line
// of the limit message for the first over-long one; empty when all pass.
QString OverlongKeyLine(const QString& path, const QString& dokuBez, const QString& revBez, const QString& dateiname);
// Shows the limit message with that line.
void TellOverlongKey(ui::Ui& ui, const QString& line);
// OverlongKeyLine, and its message for an over-long one: true then, false when all pass.
bool RefuseOverlongKey(ui::Ui& ui, const QString& path, const QString& dokuBez, const QString& revBez,
                       const QString& dateiname);

// Asks whether an over-long text may be cut to limit characters; true on OK.
bool AskShortenRecord(BrenvikState& state, const QString& text, const QString& label, int limit);

// True when the record may be written under storedPath (its path in the local form that
// is stored): refuses an over-long key, file name or storedPath, and cuts every other
// over-long text in the record when the user agrees (a refusal keeps the cuts made before
// it). False after an unexpected error.
bool CheckFieldLengths(BrenvikState& state, DocumentRecord& record, const QString& storedPath);

}  // namespace records
