#include "tormida/startup/DefaultPlotSteps.h"

#include "common/settings/DefaultRows.h"
#include "common/settings/IniRows.h"
#include "common/settings/UnsetPlotDefaults.h"
#include "platform/db/Recordset.h"
#include "platform/print/PaperSizeCodes.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/StepNumbers.h"
#include "tormida/startup/TormidaState.h"

#include <QMap>

#include <optional>
#include <vector>

namespace startup {

namespace {

    const QString kPlotDefaultsGroup = QStringLiteral("Plot");
    const QString kPdfDefaultsGroup = QStringLiteral("PDF");
    const QString kNoPaperName = QStringLiteral("Keine Angabe");
    // The error numbers of a missing printer and of an index outside an array.
    constexpr int kNoPrinterNumber = 482;
    constexpr int kIndexOutOfRangeNumber = 9;

    std::optional<print::PrinterSettings> finderDefaultPrinter(const TormidaState& state)
    {
        return state.defaultPrinter ? state.defaultPrinter() : print::systemDefaultPrinter();
    }

    // The default printer, asked when a value needs it; a use without one throws.
    class FinderPrinter {
    public:
        explicit FinderPrinter(const TormidaState& state) : state_(state) {}

        const print::PrinterSettings& get()
        {
            if (!printer_)
                printer_ = finderDefaultPrinter(state_);
            if (!printer_)
                throw runtime::Error(kNoPrinterNumber, state_.ui->programName(), QStringLiteral("Druckerfehler"));
            return *printer_;
        }

        // The paper name of the printer's paper code: "Keine Angabe" for a size of its own.
        QString paperName()
        {
            const int code = get().paperSize;
            if (code == print::kUserPaperSize)
                return kNoPaperName;
            if (code < 0 || code >= int(state_.PaperNameTable.size()))
                throw runtime::Error(kIndexOutOfRangeNumber, state_.ui->programName(),
                                     QStringLiteral("Index außerhalb des gültigen Bereichs"));
            return state_.PaperNameTable[size_t(code)];
        }

        QString orientationWord()
        {
            return get().orientation == print::kPortrait ? settings::kPortraitWord : settings::kLandscapeWord;
        }

    private:
        const TormidaState& state_;
        std::optional<print::PrinterSettings> printer_;
    };

    // A scale: a number above 0, else 1.
    double scaleOf(const QString& text)
    {
        const std::optional<double> scale = runtime::parseNumber(text);
        return scale && *scale > 0 ? *scale : 1.0;
    }

    // Reads the keys both groups share into defaults; false for another key.
    bool readSharedKey(db::Recordset& row, const QString& key, settings::OutputDefaults& defaults, FinderPrinter& printer)
    {
        if (key == u"Printer") {
            defaults.Printer = row["Feld4"].text();
        } else if (key == u"PaperSize") {
            const QString paper = row["Feld4"].text();
            defaults.PaperSize = paper.isEmpty() ? printer.paperName() : paper;
        } else if (key == u"Orientation") {
            const QString orientation = row["Feld4"].textOrEmpty();
            defaults.Orientation = orientation == settings::kPortraitWord || orientation == settings::kLandscapeWord
                                           || orientation == settings::kDetermine
                                       ? orientation
                                       : printer.orientationWord();
        } else if (key == u"PlotScale") {
            defaults.PlotScale = scaleOf(row["Feld4"].textOrEmpty());
        } else {
            return false;
        }
        return true;
    }

    // The rows of the group, the bookmark of the last row of each key, while visit reads them.
    template<typename Visit>
    QMap<QString, int> visitDefaultRows(db::Recordset& rows, Visit visit)
    {
        QMap<QString, int> lastRowOfKey;
        for (; !rows.eof(); rows.moveNext()) {
            const QString key = rows["Feld3"].textOrEmpty();
            visit(key);
            lastRowOfKey.insert(key, rows.bookmark());
        }
        return lastRowOfKey;
    }

    // The row of a new user or of a missing key.
    QVariantList defaultRow(const TormidaState& state, const QString& group, const QString& key, const QVariant& value,
                            const QVariant& feld5 = QVariant())
    {
        QVariantList row{state.UserName, group, key, value};
        if (!feld5.isNull())
            row.append(feld5);
        return row;
    }

}  // namespace

void ReadPlotDefaults(const TormidaState& state, FinderSettings& fresh)
{
    settings::OutputDefaults& plot = fresh.PlotDefaults;
    plot = settings::OutputDefaults{};
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), {state.UserName, kPlotDefaultsGroup});
    const auto row = [&](const QString& key, const QVariant& value) {
        return defaultRow(state, kPlotDefaultsGroup, key, value);
    };
    if (rows.recordCount() == 0) {
        const std::optional<print::PrinterSettings> printer = finderDefaultPrinter(state);
        if (!printer)
            return;
        plot = settings::OutputDefaults{printer->deviceName, settings::kAsInSolidEdge, settings::kBlack, 1,
                                        settings::kDetermine, 1.0};
        settings::insertNewUserRows(fresh.DbConnection,
                                    {row(QStringLiteral("Printer"), printer->deviceName),
                                     row(QStringLiteral("PaperSize"), settings::kAsInSolidEdge),
                                     row(QStringLiteral("ColorMode"), settings::kBlack),
                                     row(QStringLiteral("NumCopies"), QStringLiteral("1")),
                                     row(QStringLiteral("Orientation"), settings::kDetermine),
                                     row(QStringLiteral("PlotScale"), QStringLiteral("1"))});
        return;
    }

    FinderPrinter printer(state);
    const QMap<QString, int> lastRowOfKey = visitDefaultRows(rows, [&](const QString& key) {
        if (readSharedKey(rows, key, plot, printer))
            return;
        if (key == u"ColorMode") {
            const QString color = rows["Feld4"].textOrEmpty();
            plot.ColorMode = color == settings::kBlack || color == settings::kInColor ? color : settings::kBlack;
        } else if (key == u"NumCopies") {
            const QString copies = rows["Feld4"].textOrEmpty();
            plot.NumCopies = runtime::isNumeric(copies) ? int16OfSetting(state, copies) : int16_t(printer.get().copies);
        }
    });

    std::vector<settings::UnsetSetting> unset;
    const auto complete = [&](const QString& key, const QString& value) {
        unset.push_back({key, QStringLiteral("Feld4"), value, row(key, value)});
    };
    settings::fillUnsetPlotDefaults(
        plot, [&] { return printer.get().deviceName; }, [&] { return int(printer.get().copies); }, complete);
    settings::completeSettings(fresh.DbConnection, rows, lastRowOfKey, unset);
}

void ReadPdfDefaults(const TormidaState& state, FinderSettings& fresh)
{
    PdfOutputDefaults& pdf = fresh.PdfDefaults;
    pdf = PdfOutputDefaults{};
    pdf.NumCopies = 300;
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), {state.UserName, kPdfDefaultsGroup});
    const auto row = [&](const QString& key, const QVariant& value) {
        return defaultRow(state, kPdfDefaultsGroup, key, value);
    };
    if (rows.recordCount() == 0) {
        const std::optional<print::PrinterSettings> printer = finderDefaultPrinter(state);
        if (!printer)
            return;
        static_cast<settings::OutputDefaults&>(pdf) = settings::OutputDefaults{
            printer->deviceName, settings::kAsInSolidEdge, settings::kInColor, 300, settings::kDetermine, 1.0};
        settings::insertNewUserRows(
            fresh.DbConnection,
            {row(QStringLiteral("Printer"), printer->deviceName), row(QStringLiteral("PaperSize"), settings::kAsInSolidEdge),
             row(QStringLiteral("ColorMode"), settings::kInColor), row(QStringLiteral("NumCopies"), QStringLiteral("300")),
             row(QStringLiteral("Orientation"), settings::kDetermine), row(QStringLiteral("PlotScale"), QStringLiteral("1")),
             defaultRow(state, kPdfDefaultsGroup, QStringLiteral("Pfadname"), QStringLiteral("1"), state.SEDocumentsFolder)});
        return;
    }

    FinderPrinter printer(state);
    bool copiesRead = false;
    const QMap<QString, int> lastRowOfKey = visitDefaultRows(rows, [&](const QString& key) {
        if (readSharedKey(rows, key, pdf, printer))
            return;
        if (key == u"ColorMode") {
            pdf.ColorMode = settings::kInColor;
        } else if (key == u"NumCopies") {
            const QString resolution = rows["Feld4"].textOrEmpty();
            pdf.NumCopies = resolution == u"150" || resolution == u"300" || resolution == u"600" ? int16_t(resolution.toShort())
                                                                                                : int16_t(300);
            copiesRead = true;
        } else if (key == u"Pfadname") {
            const QString place = rows["Feld4"].textOrEmpty();
            pdf.StoragePlace = place == u"1" || place == u"2" || place == u"3" ? int16_t(place.toShort()) : int16_t(1);
            const QString folder = rows["Feld5"].textOrEmpty();
            pdf.PdfFolder = folder.isEmpty() ? state.SEDocumentsFolder : folder;
        }
    });

    std::vector<settings::UnsetSetting> unset;
    const auto complete = [&](const QString& key, const QString& value) {
        unset.push_back({key, QStringLiteral("Feld4"), value, row(key, value)});
    };
    if (pdf.Printer.isEmpty()) {
        pdf.Printer = printer.get().deviceName;
        complete(QStringLiteral("Printer"), pdf.Printer);
    }
    if (pdf.PaperSize.isEmpty()) {
        pdf.PaperSize = settings::kAsInSolidEdge;
        complete(QStringLiteral("PaperSize"), settings::kAsInSolidEdge);
    }
    if (pdf.ColorMode.isEmpty()) {
        pdf.ColorMode = settings::kInColor;
        complete(QStringLiteral("ColorMode"), settings::kInColor);
    }
    if (!copiesRead) {
        pdf.NumCopies = 300;
        complete(QStringLiteral("NumCopies"), QStringLiteral("300"));
    }
    if (pdf.Orientation.isEmpty()) {
        pdf.Orientation = settings::kDetermine;
        complete(QStringLiteral("Orientation"), settings::kDetermine);
    }
    if (pdf.PlotScale == 0) {
        pdf.PlotScale = 1.0;
        complete(QStringLiteral("PlotScale"), QStringLiteral("1"));
    }
    settings::completeSettings(fresh.DbConnection, rows, lastRowOfKey, unset);
}

}  // namespace startup
