#include "brenvik/startup/DocumentOutputDefaults.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/OutputDefaultRows.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/settings/DefaultRows.h"
#include "common/settings/IniRows.h"
#include "platform/runtime/Numbers.h"

#include <QStringList>

namespace startup {

namespace {

// The resolution of PDF and TIFF files, in dots per inch.
constexpr int16_t kResolution = 300;
const QString kFolderKey = QStringLiteral("Pfadname");

// One kind of document output: its group, its fixed colour word and its variables.
struct DocumentOutput {
    QString group;
    QString colorWord;
    settings::OutputDefaults& defaults;
    int16_t& storageLocation;
    QString& folder;
};

void visitRow(const BrenvikState& state, const DocumentOutput& output, db::Recordset& row, PrinterOnDemand& printer,
              bool& resolutionRowSeen)
{
    static const QStringList locations{"0", "1", "2", "3"};
    settings::OutputDefaults& defaults = output.defaults;
    const QString key = row["Feld3"].textOrEmpty();
    if (key == u"Printer") {
        defaults.Printer = row["Feld4"].text();
    } else if (key == u"PaperSize") {
        const QString paper = row["Feld4"].text();
        defaults.PaperSize = paper.isEmpty() ? paperWordOf(state, printer.get()) : paper;
    } else if (key == u"ColorMode") {
        defaults.ColorMode = output.colorWord;
    } else if (key == u"NumCopies") {
        defaults.NumCopies = kResolution;
        resolutionRowSeen = true;
    } else if (key == u"Orientation") {
        const QString orientation = row["Feld4"].textOrEmpty();
        defaults.Orientation = orientation == settings::kPortraitWord || orientation == settings::kLandscapeWord || orientation == settings::kDetermine
                                   ? orientation
                                   : orientationWordOf(printer.get());
    } else if (key == u"PlotScale") {
        defaults.PlotScale = runtime::parseNumber(row["Feld4"].textOrEmpty()).value_or(1.0);
    } else if (key == kFolderKey) {
        const qsizetype location = locations.indexOf(row["Feld4"].textOrEmpty());
        output.storageLocation = int16_t(location < 0 ? 1 : location);
        const QString folder = row["Feld5"].textOrEmpty();
        if (!folder.isEmpty())
            output.folder = folder;
    }
}

void readDocumentOutputDefaults(BrenvikState& state, const DocumentOutput& output)
{
    settings::OutputDefaults& defaults = output.defaults;
    defaults = settings::OutputDefaults{};
    defaults.NumCopies = kResolution;
    output.storageLocation = 1;
    output.folder.clear();

    const auto row = [&state, &output](const QString& key, const QString& value, const QVariant& folder = QVariant()) {
        return QVariantList{state.UserName, output.group, key, value, folder};
    };
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), {state.UserName, output.group});
    if (rows.recordCount() == 0) {
        const std::optional<print::PrinterSettings> printer = defaultPrinterOf(state);
        if (!printer)
            return;
        defaults = settings::OutputDefaults{printer->deviceName, settings::kAsInSolidEdge, output.colorWord, kResolution, settings::kDetermine, 1.0};
        settings::insertNewUserRows(state.DbConnection, {row(QStringLiteral("Printer"), printer->deviceName),
                                  row(QStringLiteral("PaperSize"), settings::kAsInSolidEdge),
                                  row(QStringLiteral("ColorMode"), output.colorWord),
                                  row(QStringLiteral("NumCopies"), QString::number(kResolution)),
                                  row(QStringLiteral("Orientation"), settings::kDetermine), row(QStringLiteral("PlotScale"), QStringLiteral("1")),
                                  row(kFolderKey, QStringLiteral("1"), state.SEDocumentsFolder)});
        return;
    }

    PrinterOnDemand printer(state);
    QMap<QString, int> lastRowOfKey;
    bool resolutionRowSeen = false;
    for (; !rows.eof(); rows.moveNext()) {
        visitRow(state, output, rows, printer, resolutionRowSeen);
        lastRowOfKey.insert(rows["Feld3"].textOrEmpty(), rows.bookmark());
    }

    std::vector<settings::UnsetSetting> unset;
    const auto complete = [&](const QString& key, const QString& value) {
        unset.push_back({key, QStringLiteral("Feld4"), value, row(key, value)});
    };
    if (defaults.Printer.isEmpty()) {
        defaults.Printer = printer.get().deviceName;
        complete(QStringLiteral("Printer"), defaults.Printer);
    }
    if (defaults.PaperSize.isEmpty()) {
        defaults.PaperSize = settings::kAsInSolidEdge;
        complete(QStringLiteral("PaperSize"), settings::kAsInSolidEdge);
    }
    if (defaults.ColorMode.isEmpty()) {
        defaults.ColorMode = output.colorWord;
        complete(QStringLiteral("ColorMode"), output.colorWord);
    }
    if (!resolutionRowSeen)
        complete(QStringLiteral("NumCopies"), QString::number(kResolution));
    if (defaults.Orientation.isEmpty()) {
        defaults.Orientation = settings::kDetermine;
        complete(QStringLiteral("Orientation"), settings::kDetermine);
    }
    if (defaults.PlotScale == 0) {
        defaults.PlotScale = 1.0;
        complete(QStringLiteral("PlotScale"), QStringLiteral("1"));
    }
    if (output.folder.isEmpty())
        unset.push_back({kFolderKey, QStringLiteral("Feld5"), state.SEDocumentsFolder,
                         row(kFolderKey, QStringLiteral("1"), state.SEDocumentsFolder)});
    settings::completeSettings(state.DbConnection, rows, lastRowOfKey, unset);
}

}  // namespace

void ReadPdfDefaults(BrenvikState& state)
{
    readDocumentOutputDefaults(state, {QStringLiteral("PDF"), settings::kInColor, state.PdfDefaults, state.PdfStorageLocation,
                                       state.PdfFolder});
}

void ReadTiffDefaults(BrenvikState& state)
{
    readDocumentOutputDefaults(state, {QStringLiteral("TIFF"), settings::kBlack, state.TiffDefaults, state.TiffStorageLocation,
                                       state.TiffFolder});
}

}  // namespace startup
