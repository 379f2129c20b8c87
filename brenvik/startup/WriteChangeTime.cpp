#include "brenvik/startup/WriteChangeTime.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "common/settings/ChangeTimeSignal.h"
#include "common/startup/Failure.h"
#include "platform/runtime/Text.h"

#include <exception>

namespace startup {

void WriteChangeTime(BrenvikState& state, int16_t docType)
{
    try {
        const QString typeWord = records::typeWordOf(docType);
        if (!typeWord.isEmpty())
            settings::writeChangeTime(state.DbConnection, runtime::upper(typeWord));
    } catch (const std::exception& caught) {
        reportFailure(*state.ui, state.MainWindow, QString(),
                      QStringLiteral("Fehler beim Eintrag Änderungszeit in 'Ini' der DB!"), caught);
    }
}

}  // namespace startup
