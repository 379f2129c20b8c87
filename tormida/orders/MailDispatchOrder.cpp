#include "tormida/orders/MailDispatchOrder.h"

#include "common/orders/DocumentLine.h"
#include "common/orders/MailProtocolHead.h"
#include "common/orders/ModelsOfDrawing.h"
#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <array>
#include <cerrno>

namespace finderorders {

namespace mail_dispatch_order {

const QString kBreak = QStringLiteral("\r\n");

struct Translation {
    bool drawing;  // the ".dft" row, else the models'
    const char* word;
    const char* extension;
};

constexpr std::array<Translation, 11> kTranslations{{
    {true, "IGES", "igs"},
    {true, "Microstation", "dgn"},
    {true, "DWG", "dwg"},
    {true, "DXF", "dxf"},
    {false, "Parasolid", "x_t"},
    {false, "STEP", "stp"},
    {false, "IGES", "igs"},
    {false, "ACIS", "sat"},
    {false, "XGL", "xgl"},
    {false, "ProductVision", "jt"},
    {false, "STL-Dateien", "stl"},
}};

// The extension of the document's translation into the format word; empty for any other
// pair (PDF and TIFF among them).
QString translationExtension(const QString& path, const QString& word)
{
    const QString extension = path.right(4).toLower();
    const bool drawing = extension == QStringLiteral(".dft");
    const bool model = extension == QStringLiteral(".par") || extension == QStringLiteral(".asm")
                       || extension == QStringLiteral(".psm") || extension == QStringLiteral(".pwd");
    for (const Translation& t : kTranslations)
        if (((t.drawing && drawing) || (!t.drawing && model)) && word == QLatin1String(t.word))
            return QString::fromLatin1(t.extension);
    return {};
}

class Writer {
public:
    Writer(orders::OrderContext& context, orders::ProtocolTable& table, const MailDispatchInput& input,
           const QString& orderName)
        : context_(context), table_(table), input_(input), orderName_(orderName),
          word_(input.sendType.section(QLatin1Char('/'), 0, 0))
    {
    }

    void head(const records::TimeStampParts& parts, bool withModels)
    {
        table_.put(context_.ComputerName + QLatin1Char('/') + context_.UserName + QLatin1Char('/') + input_.recipient
                   + QLatin1Char('/') + input_.sendType + QStringLiteral("/0"));
        table_.PrintPasswordGrid();
        table_.PrintBlankLines(2);
        orders::PrintAddressOrNone(context_, table_, input_.recipient);
        table_.PrintBlankLines(2);
        table_.put(QStringLiteral("V E R S A N D A U F T R A G  ") + orderName_);
        table_.put(QString());
        table_.put(orders::DispatchDateLine(parts));
        table_.put(QString());
        table_.put(QStringLiteral("Versandart: ") + input_.sendType);
        if (withModels) {
            table_.put(QStringLiteral("(Bei 'Solid Edge mit Modell' werden alle auf der Zeichnung vorhandenen"));
            table_.put(QStringLiteral(" Modelle mit Dateiname und Pfadname aufgelistet.)"));
        }
        table_.put(QString());
        table_.put(QStringLiteral("Hinweis: Baugruppen sollten über 'Auszüge' in Brenvik zusammengestellt werden."));
        table_.put(QString());
        table_.PrintDispatchTableHeader();
    }

    // The path lines of a document or model: the Solid Edge formats send the file with its
    // ".cfg"; a translated format asks whether an existing translation is to be made anew.
    void pathLines(const QString& path)
    {
        if (word_ == QStringLiteral("Solid Edge") || word_ == QStringLiteral("Solid Edge mit Modell")) {
            table_.PutDocumentLine(path);
            const QString cfg = orders::FindAssemblyCfg(path, word_, true);
            if (!cfg.isEmpty())
                table_.PutDocumentLine(cfg);
            return;
        }
        const QString extension = translationExtension(path, word_);
        if (!extension.isEmpty()) {
            const QString translated = orders::translationPathOf(path, extension);
            if (QFileInfo::exists(translated)) {
                context_.ui.focus(context_.focusWindow);
                const ui::Answer answer = context_.ui.message(
                    {QStringLiteral("Versandauftrag: ") + orderName_,
                     translated + kBreak + kBreak + QStringLiteral("Das Dokument ist im Format ") + extension
                         + QStringLiteral(" bereits vorhanden!") + kBreak + kBreak
                         + QStringLiteral("Soll das Dokument vor dem Versand neu übersetzt werden?"),
                     ui::Icon::Question, ui::Buttons::YesNo});
                if (answer == ui::Answer::No) {
                    table_.PutDocumentLine(path, extension);
                    return;
                }
            }
        }
        table_.PutDocumentLine(path);
    }

    void entry(db::Recordset& list, bool withModels, bool& anyFileMissing)
    {
        const QString path = list[QStringLiteral("filename")].textOrEmpty();
        if (!QFileInfo::exists(path)) {
            table_.put(QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"));
            anyFileMissing = true;
        }
        const QString name = list[QStringLiteral("DokuBez")].textOrEmpty();
        const QString revision = list[QStringLiteral("RevBez")].textOrEmpty();
        table_.PrintDocuLine(name, revision, list[QStringLiteral("Dateiname")].textOrEmpty());
        pathLines(path);
        if (input_.withZusDoku)
            table_.PrintZusDokuLinesFromDb(path, anyFileMissing);
        if (withModels)
            models(name, revision, anyFileMissing);
        table_.PrintEmptyDocuLine();
    }

private:
    void models(const QString& name, const QString& revision, bool& anyFileMissing)
    {
        QStringList fileNames;
        QStringList paths;
        if (!orders::ModelsOfDrawing(context_, name, revision, fileNames, paths)) {
            table_.put(QStringLiteral("Achtung: Zugehöriges Modell ist in der Datenbank nicht erfasst!"));
            table_.put(QStringLiteral("Keine Angabe zu Dateiname und Pfadname."));
            return;
        }
        for (qsizetype i = 0; i < fileNames.size() && i < paths.size(); ++i) {
            table_.PrintModelLine(fileNames[i]);
            pathLines(paths[i]);
            if (input_.withZusDoku)
                table_.PrintZusDokuLinesFromDb(paths[i], anyFileMissing);
        }
    }

    orders::OrderContext& context_;
    orders::ProtocolTable& table_;
    const MailDispatchInput& input_;
    QString orderName_;
    QString word_;
};

// Tells that the protocol could not be written, with the system's cause (an errno; 0 for none).
void reportFailure(orders::OrderContext& context, int cause)
{
    context.ui.setBusy(false);
    context.ui.focus(context.focusWindow);
    context.ui.inform(QStringLiteral("Eintragen in 'VersandM'Datum'Uhrzeit'.txt'"),
                      runtime::withCause(QStringLiteral("Fehler beim Eintragen in 'VersandM'Datum'Uhrzeit'.txt'!"), cause)
                          + QStringLiteral("\r\n\r\n"
                                           "Mögliche Ursache:\r\n"
                                           "- Der Pfadname zum Versand- u. Plotverzeichnis ist falsch eingetragen.\r\n"
                                           "  Eintrag steht in der Tabelle 'Ini' der Datenbank.\r\n"
                                           "  Eintrag erfolgt in der Form:\r\n"
                                           "  Feld1 = !KV_Ini\r\n"
                                           "  Feld2 = Plot\r\n"
                                           "  Feld3 = Pfadname\r\n"
                                           "  Feld5 = z.B.: C:\\VersandPlotDateien\r\n"
                                           "- Adresstabelle ist fehlerhaft."),
                      ui::Icon::Warning);
}

}  // namespace mail_dispatch_order

QString WriteMailDispatchOrder(orders::OrderContext& context, db::Recordset& PlotList, const MailDispatchInput& input,
                               bool& anyFileMissing, bool& busy)
{
    using namespace mail_dispatch_order;
    anyFileMissing = false;
    QStringList names;
    const int pathField = PlotList.fieldIndex(QStringLiteral("filename"));
    for (int row = 0; row < PlotList.recordCount() && pathField >= 0 && !input.EmptyDispatchOrder; ++row)
        names << PlotList.textAt(row, pathField);
    if (!orders::NamesHeld(context, names))
        return {};
    const QString folder = orders::GetUserOrderDirectory(context);
    if (folder.isEmpty())
        return {};
    os::AnsiTextWriter file;
    const auto created = orders::CreateOrderProtocol(file, context.OrderDirectory, folder, QStringLiteral("VersandM"));
    if (!created) {
        reportFailure(context, errno);
        return {};
    }
    orders::ProtocolTable table(context, file);
    table.SetDispatchColumnWidths(input.landscape);
    Writer writer(context, table, input, created->OrderNo + QStringLiteral(".txt"));
    bool failed = false;
    try {
        bool withModels = input.sendType.left(21).toUpper() == QStringLiteral("SOLID EDGE MIT MODELL");
        if (withModels && !input.forDrawingList) {
            context.ui.focus(context.focusWindow);
            context.ui.inform(QStringLiteral("Solid Edge mit Modell bei Zeichnungen"),
                              QStringLiteral("Die Versandart 'Solid Edge mit Modell' ist nur bei Zeichnungen zulässig!"),
                              ui::Icon::Warning);
            withModels = false;
        }
        writer.head(created->TimeStampParts, withModels);
        if (input.EmptyDispatchOrder) {
            table.put(QString());
            table.put(QStringLiteral("Siehe Dateianlage."));
        } else if (PlotList.recordCount() > 0) {
            busy = true;
            for (PlotList.moveFirst(); !PlotList.eof(); PlotList.moveNext())
                writer.entry(PlotList, withModels, anyFileMissing);
            PlotList.moveFirst();
            busy = false;
        }
    } catch (const std::exception&) {
        busy = false;
        failed = true;
    }
    // A write the file system tells only at the close fails the protocol too.
    if (!file.close() || failed)
        reportFailure(context, file.error());
    if (table.unheldName()) {
        // A model or additional document of the database, say, that the file cannot hold.
        os::removeUnder(created->protocolPath, context.OrderDirectory);
        orders::ReportUnheldName(context, *table.unheldName());
        return {};
    }
    return created->protocolPath;
}

bool SetMailOrderDone(const QString& protocolPath, const QString& offlineOrderPath)
{
    return orders::RewriteOrderStatus(protocolPath, orders::kStatusDone,
                                      orders::MailReleasedStatusLines(offlineOrderPath, runtime::Clock::now()));
}

}  // namespace finderorders
