#include "tormida/plotlist/InitPlotData.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"

#include <exception>
#include <utility>

namespace plotlist {

void InitPlotData(ui::Ui& ui, QWidget* mainWindow, std::shared_ptr<db::Recordset>& plotList, PaperNames& paperNames)
{
    static const std::pair<const char*, db::FieldType> fields[] = {
        {"DokuBez", db::FieldType::Text},      {"RevBez", db::FieldType::Text},      {"Dateiname", db::FieldType::Text},
        {"filename", db::FieldType::Text},     {"Printer", db::FieldType::Text},     {"PaperSize", db::FieldType::Text},
        {"ColorMode", db::FieldType::Text},    {"Orientation", db::FieldType::Text}, {"Status", db::FieldType::Integer},
        {"NumCopies", db::FieldType::Integer}, {"Plotscale", db::FieldType::Double},
    };
    try {
        plotList = std::make_shared<db::Recordset>();
        for (const auto& [name, type] : fields)
            plotList->appendField(QString::fromLatin1(name), type);
        plotList->open();
        paperNames.fill(QStringLiteral("Keine Angabe"));
        paperNames[8] = QStringLiteral("DIN A3, 297 x 420 mm");
        paperNames[9] = QStringLiteral("DIN A4, 210 x 297 mm");
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("Initialisieren der Plotdaten"),
                               QStringLiteral("Fehler beim Initialisieren der Plotdaten!"), caught);
    }
}

}  // namespace plotlist
