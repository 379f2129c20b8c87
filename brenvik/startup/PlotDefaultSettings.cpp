#include "brenvik/startup/PlotDefaultSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/OutputDefaultRows.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/settings/DefaultRows.h"
#include "common/settings/IniRows.h"
#include "common/settings/PlotRows.h"
#include "common/settings/UnsetPlotDefaults.h"
#include "platform/runtime/Numbers.h"

namespace startup {

namespace {

const QString kPlotGroup = QStringLiteral("Plot");

void visitPlotRow(BrenvikState& state, db::Recordset& row, PrinterOnDemand& printer)
{
    settings::OutputDefaults& plot = state.PlotDefaults;
    const QString key = row["Feld3"].textOrEmpty();
    if (key == u"Printer") {
        plot.Printer = row["Feld4"].text();
    } else if (key == u"PaperSize") {
        const QString paper = row["Feld4"].text();
        plot.PaperSize = paper.isEmpty() ? paperWordOf(state, printer.get()) : paper;
    } else if (key == u"ColorMode") {
        const QString color = row["Feld4"].textOrEmpty();
        plot.ColorMode = color == settings::kBlack || color == settings::kInColor ? color
                         : printer.get().colorMode == print::kMonochrome ? settings::kBlack
                                                                         : settings::kInColor;
    } else if (key == u"NumCopies") {
        const QString copies = row["Feld4"].textOrEmpty();
        plot.NumCopies = runtime::isNumeric(copies) ? int16OfNumeric(state, copies) : int16_t(printer.get().copies);
    } else if (key == u"Orientation") {
        const QString orientation = row["Feld4"].textOrEmpty();
        plot.Orientation = orientation == settings::kPortraitWord || orientation == settings::kLandscapeWord || orientation == settings::kDetermine
                               ? orientation
                               : orientationWordOf(printer.get());
    } else if (key == u"PlotScale") {
        const std::optional<double> scale = runtime::parseNumber(row["Feld4"].text());
        if (!scale)
            throw typeMismatchError(state);
        plot.PlotScale = *scale;
    }
}

}  // namespace

void ReadPlotDefaults(BrenvikState& state)
{
    settings::OutputDefaults& plot = state.PlotDefaults;
    plot = settings::OutputDefaults{};
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), {state.UserName, kPlotGroup});
    if (rows.recordCount() == 0) {
        const std::optional<print::PrinterSettings> printer = defaultPrinterOf(state);
        if (!printer)
            return;
        plot = settings::OutputDefaults{printer->deviceName, settings::kAsInSolidEdge, settings::kBlack, 1, settings::kDetermine, 1.0};
        const auto row = [&state](const QString& key, const QString& value) {
            return QVariantList{state.UserName, kPlotGroup, key, value};
        };
        settings::insertNewUserRows(state.DbConnection, {row(QStringLiteral("Printer"), printer->deviceName),
                                  row(QStringLiteral("PaperSize"), settings::kAsInSolidEdge),
                                  row(QStringLiteral("ColorMode"), settings::kBlack), row(QStringLiteral("NumCopies"), QStringLiteral("1")),
                                  row(QStringLiteral("Orientation"), settings::kDetermine),
                                  row(QStringLiteral("PlotScale"), QStringLiteral("1"))});
        return;
    }

    PrinterOnDemand printer(state);
    QMap<QString, int> lastRowOfKey;
    for (; !rows.eof(); rows.moveNext()) {
        visitPlotRow(state, rows, printer);
        lastRowOfKey.insert(rows["Feld3"].textOrEmpty(), rows.bookmark());
    }

    std::vector<settings::UnsetSetting> unset;
    const auto complete = [&](const QString& key, const QString& value) {
        unset.push_back({key, QStringLiteral("Feld4"), value, {state.UserName, kPlotGroup, key, value}});
    };
    settings::fillUnsetPlotDefaults(
        plot, [&] { return printer.get().deviceName; }, [&] { return int(printer.get().copies); }, complete);
    settings::completeSettings(state.DbConnection, rows, lastRowOfKey, unset);
}

void ReadOfflinePlotProgram(BrenvikState& state)
{
    settings::readOfflinePlotProgram(state.DbConnection, state.OfflinePlotProgram);
}

}  // namespace startup
