#pragma once
// What the plot, PDF and TIFF default steps share: the default printer asked only when a
// setting needs it, the words taken from it, the rows of a new user and the completion
// of settings that stay unset after the visit of the rows.

#include "platform/db/Recordset.h"
#include "platform/print/DefaultPrinter.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

struct BrenvikState;

namespace startup {

// The default printer, read on first use; a use without one throws.
class PrinterOnDemand {
public:
    explicit PrinterOnDemand(const BrenvikState& state) : state_(state) {}
    // The default printer's settings; throws when this computer has no printer.
    const print::PrinterSettings& get();

private:
    const BrenvikState& state_;
    std::optional<print::PrinterSettings> printer_;
};

// The paper word of the printer's paper code: "Keine Angabe" for a user-defined size, the
// paper name of a code 0 to 41; another code throws.
QString paperWordOf(const BrenvikState& state, const print::PrinterSettings& printer);
// "Hochformat" for a portrait printer, else "Querformat".
QString orientationWordOf(const print::PrinterSettings& printer);

// Inserts a new user's default rows (Feld1 to Feld5 each) in one transaction, each unless
// a row of its owner, group and key exists by then; a row that cannot be written is
// passed over, as is a transaction that cannot begin.
void insertNewUserRows(const BrenvikState& state, const std::vector<QVariantList>& rows);

// A setting that stays unset after the visit: the row that holds it is corrected in
// place (column set to value) when the visit met one, else newRow is inserted unless a
// row of its owner, group and key exists by then.
struct UnsetSetting {
    QString key;
    QString column;
    QVariant value;
    QVariantList newRow;
};

// Writes the settings in one transaction; lastRowOfKey gives the bookmark of the row of
// each key the visit met last.
void completeSettings(const BrenvikState& state, db::Recordset& rows, const QMap<QString, int>& lastRowOfKey,
                      const std::vector<UnsetSetting>& settings);

}  // namespace startup
