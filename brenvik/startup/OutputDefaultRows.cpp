#include "brenvik/startup/OutputDefaultRows.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PlotOptionLists.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/settings/IniRows.h"
#include "platform/db/Transaction.h"
#include "platform/print/PaperSizeCodes.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace startup {

namespace {

// The error numbers of a missing printer and of an index outside an array.
constexpr int kNoPrinterNumber = 482;
constexpr int kIndexOutOfRangeNumber = 9;

// True when Ini holds a row of the owner, group and key of fields (the key compared
// exactly, as the steps' visits compare it); run inside the write's transaction, so that
// a row another program wrote since the step looked is seen.
bool keyRowPresent(const BrenvikState& state, const QVariantList& fields)
{
    db::Recordset present(state.DbConnection,
                          QStringLiteral("SELECT Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ?"),
                          fields.mid(0, 3), db::LockType::ReadOnly);
    // The database compares without case; the key must match exactly.
    for (; !present.eof(); present.moveNext())
        if (present["Feld3"].textOrEmpty() == fields.at(2).toString())
            return true;
    return false;
}

}  // namespace

const print::PrinterSettings& PrinterOnDemand::get()
{
    if (!printer_)
        printer_ = defaultPrinterOf(state_);
    if (!printer_)
        throw runtime::Error(kNoPrinterNumber, state_.ui->programName(), QStringLiteral("Druckerfehler"));
    return *printer_;
}

QString paperWordOf(const BrenvikState& state, const print::PrinterSettings& printer)
{
    if (printer.paperSize == print::kUserPaperSize)
        return kKeineAngabe;
    if (printer.paperSize < 0 || printer.paperSize >= int(state.PaperSizeNames.size()))
        throw runtime::Error(kIndexOutOfRangeNumber, state.ui->programName(),
                             QStringLiteral("Index außerhalb des gültigen Bereichs"));
    return state.PaperSizeNames[size_t(printer.paperSize)];
}

QString orientationWordOf(const print::PrinterSettings& printer)
{
    return printer.orientation == print::kPortrait ? kPortraitWord : kLandscapeWord;
}

void insertNewUserRows(const BrenvikState& state, const std::vector<QVariantList>& rows)
{
    try {
        db::Transaction transaction(state.DbConnection);
        for (const QVariantList& row : rows) {
            try {
                if (!keyRowPresent(state, row))
                    settings::insertIniRow(state.DbConnection, row);
            } catch (const std::exception&) {
                // A row that cannot be written is added by a later start.
            }
        }
        transaction.commit();
    } catch (const std::exception&) {
        // Without the rows the defaults hold for this run; a later start writes them.
    }
}

void completeSettings(const BrenvikState& state, db::Recordset& rows, const QMap<QString, int>& lastRowOfKey,
                      const std::vector<UnsetSetting>& settings)
{
    if (settings.empty())
        return;
    db::Transaction transaction(state.DbConnection);
    for (const UnsetSetting& setting : settings) {
        const auto row = lastRowOfKey.constFind(setting.key);
        if (row == lastRowOfKey.cend()) {
            if (!keyRowPresent(state, setting.newRow))
                settings::insertIniRow(state.DbConnection, setting.newRow);
            continue;
        }
        rows.setBookmark(*row);
        rows[setting.column].setValue(setting.value);
        rows.update();
    }
    transaction.commit();
}

}  // namespace startup
