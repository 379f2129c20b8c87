/*
 * Writes the change time of a document type into the settings table, either in a transaction of
 * its own or as a step within the caller's, both with the same failure text.
 */
#include "brenvik/startup/WriteChangeTime.h"

#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/runtime/Text.h"

namespace startup {

namespace {

const QString kChangeTimeFailure = QStringLiteral("Fehler beim Eintrag Änderungszeit in 'Ini' der DB!");

}  // namespace

void WriteChangeTime(BrenvikState& state, int16_t docType)
{
    records::writeInOneTransaction(state, QString(), kChangeTimeFailure, [&] { WriteChangeTimeRow(state, docType); });
}

void WriteChangeTimeRow(BrenvikState& state, int16_t docType)
{
    records::runOwnedStep(state, QString(), kChangeTimeFailure, [&] {
        // An empty type word ends the step without a write or a failure; otherwise its upper-case
        // form is the key.
        const QString typeWord = records::typeWordOf(docType);
        if (!typeWord.isEmpty())
            settings::writeChangeTime(state.DbConnection, runtime::upper(typeWord));
    });
}

}  // namespace startup
