#pragma once
// The plot data every row of the plot list takes when the list's order kind changes, and
// the values the copies box then offers.

#include "common/settings/OutputDefaults.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Recordset;
}

namespace plotlist {

// The copies box's entries and the entry it shows.
struct CopiesChoice {
    QStringList entries;
    QString shown;
};

// Gives every row the plot data of kind: "Plot" and "PlotSendTo" the plot defaults, "PDF"
// the PDF defaults, "TIFF", "Export", "DirectMail" and "SendTo" empty texts and zeros; any
// other kind, or an empty list, changes nothing. The copies box's new entries ("1" to "10"
// showing "1", or "150", "300", "600" showing "300"), none when the box stays as it is.
std::optional<CopiesChoice> SwitchListOrderKind(db::Recordset& list, const QString& kind,
                                                const settings::OutputDefaults& plotDefaults,
                                                const settings::OutputDefaults& pdfDefaults);

}  // namespace plotlist
