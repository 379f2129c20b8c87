/*
 * Sets up the recordset listing a document's additional files and adds rows to it. A path is held
 * once: adding it again only renews its date, while a new one takes the lowest free number.
 * ZusDokuListBusy is set while a row is being added.
 */
#include "brenvik/records/ZusDokuList.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/FileDates.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <array>

namespace records {

namespace {

// Sets a flag for the lifetime of the guard.
class BusyGuard {
public:
    // The destructor writes false instead of the former value, so two guards on one flag must not
    // be nested.
    explicit BusyGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyGuard() { flag_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& flag_;
};

QString dateOf(const QString& path, bool fileJustMade)
{
    // A file just made skips the existence check and gets its date read at once.
    if (!fileJustMade && !QFileInfo::exists(path))
        return QStringLiteral("Datei nicht vorh.!");
    return FileDateText(path);
}

}  // namespace

void openZusDokuList(db::Recordset& list)
{
    for (const char* name : {"Nr", "Datum", "Dateiname", "SendWithOrder", "filename"})
        list.appendField(QString::fromLatin1(name), db::FieldType::Text);
    list.open();
}

bool AddZusDokuRow(BrenvikState& state, const QString& path, bool fileJustMade, bool sendWithOrder)
{
    BusyGuard busy(state.ZusDokuListBusy);
    try {
        if (!state.ZusDokuRecordset)
            throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Liste der zusätzlichen Dokumente fehlt."));
        db::Recordset& list = *state.ZusDokuRecordset;
        std::array<bool, kZusDokuListLimit> taken{};
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            // This comes before the limit check, so a full list still accepts a path it holds. The
            // row's SendWithOrder stays, whatever the argument says.
            if (list["filename"].textOrEmpty() == path) {
                list["Datum"].setValue(dateOf(path, fileJustMade));
                list.update();
                list.moveFirst();
                return true;
            }
            bool numeric = false;
            const int number = list["Nr"].textOrEmpty().toInt(&numeric);
            // The range check keeps a stray number from indexing outside the array.
            if (numeric && number >= 0 && number < kZusDokuListLimit)
                taken[number] = true;
        }
        if (list.recordCount() >= kZusDokuListLimit) {
            state.ui->focus(state.MainWindow);
            state.ui->inform(startup::kModuleErrorTitle, QStringLiteral("Es sind Maximal 100 Einträge zulässig!"),
                             ui::Icon::Warning);
            return false;
        }
        int free = 0;
        // Below the limit some number is free, as each row marks at most one. Rows 0, 1 and 3 give
        // 2.
        while (free < kZusDokuListLimit && taken[free])
            ++free;
        list.addNew();
        list["Nr"].setValue(QString::number(free));
        list["Datum"].setValue(dateOf(path, fileJustMade));
        list["Dateiname"].setValue(FileNameOfPath(path));
        list["SendWithOrder"].setValue(sendWithOrder ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        list["filename"].setValue(path);
        list.update();
        list.moveFirst();
        return true;
    } catch (const std::exception& caught) {
        // The guard outlives this handler, so without this line the flag would still be set while
        // the boxes are open.
        state.ZusDokuListBusy = false;
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Einfügen einer Zeile in ZusDoku!"), caught);
        return false;
    }
}

}  // namespace records
