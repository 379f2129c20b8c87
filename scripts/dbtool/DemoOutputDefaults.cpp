#include "scripts/dbtool/DemoOutputDefaults.h"

#include "common/settings/OutputDefaults.h"
#include "common/settings/PlotRows.h"
#include "platform/db/Connection.h"
#include "platform/print/DefaultPrinter.h"
#include "platform/print/SuiteWriters.h"

#include <QVariant>

#include <optional>
#include <tuple>

namespace tools {

namespace demooutputdefaults {

// The printer choice of the output pages that looks for a fitting printer.
const QString kFindPrinterWord = QStringLiteral("Plotter/Drucker ermitteln");

void insertOutputRow(const db::Connection& connection, const QString& userName, const QString& group,
                     const QString& key, const QString& value, const QVariant& folder = QVariant())
{
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
                       {userName, group, key, value, folder});
}

// One group's rows; copies holds the number of copies of a plot, the resolution of a file.
void insertOutputGroup(const db::Connection& connection, const QString& userName, const QString& group,
                       const QString& printer, const QString& colour, const QString& copies)
{
    insertOutputRow(connection, userName, group, QStringLiteral("Printer"), printer);
    insertOutputRow(connection, userName, group, QStringLiteral("PaperSize"), settings::kAsInSolidEdge);
    insertOutputRow(connection, userName, group, QStringLiteral("ColorMode"), colour);
    insertOutputRow(connection, userName, group, QStringLiteral("NumCopies"), copies);
    insertOutputRow(connection, userName, group, QStringLiteral("Orientation"), settings::kDetermine);
    insertOutputRow(connection, userName, group, QStringLiteral("PlotScale"), QStringLiteral("1"));
}

}  // namespace demooutputdefaults

void writeDemoOutputDefaults(const db::Connection& connection, const QString& userName, const QString& documentsFolder)
{
    using namespace demooutputdefaults;
    const std::optional<print::PrinterSettings> system = print::systemDefaultPrinter();
    const QString printer = system ? system->deviceName : kFindPrinterWord;
    insertOutputGroup(connection, userName, QStringLiteral("Plot"), printer, settings::kBlack, QStringLiteral("1"));
    const QString resolution = QStringLiteral("300");
    // No TIFF driver is installed: TIFF files come from the suite's own TIFF writer.
    for (const auto& [group, writer, colour] :
         {std::tuple{QStringLiteral("PDF"), printer, settings::kInColor},
          std::tuple{QStringLiteral("TIFF"), print::tiffWriterName(), settings::kBlack}}) {
        insertOutputGroup(connection, userName, group, writer, colour, resolution);
        insertOutputRow(connection, userName, group, QStringLiteral("Pfadname"), QStringLiteral("1"), documentsFolder);
    }
    // The machine's PDF writer is the suite's own: "Plotter/Drucker ermitteln" finds it, for
    // a PDF file and for a plot of every sheet and colour.
    settings::insertPdfWriterRow(connection, print::pdfWriterName());
    settings::insertPrinterRows(connection, print::pdfWriterName());
}

}  // namespace tools
