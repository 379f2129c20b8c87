#include "quandor/offline/PlotDocument.h"

#include "common/orders/OrderDocument.h"
#include "common/output/DriverNames.h"
#include "common/output/FitPrinterPaper.h"
#include "common/output/RegistryWriters.h"
#include "common/output/SuitePdfWriter.h"
#include "common/records/DocumentTypes.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/print/SuiteWriters.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/runtime/Text.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/offline/PlotPaper.h"
#include "quandor/offline/SheetSize.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace offline {

namespace plot_document {

    const QString kChoosePrinter = QStringLiteral("PLOTTER/DRUCKER ERMITTELN");
    const QString kAsSheet = QStringLiteral("Wie SE");
    const QString kNotMade = QStringLiteral("/ Die Datei '%1' wurde nicht erstellt.");
    const QString kA5Refused = QStringLiteral("/ Die Papiergrösse DIN A5 wird nicht unterstützt!");

    // A failure of the plot's own checks: its text for FailureText.
    struct Refusal {
        QString text;
    };
    // A fault that ends the plot at once, as an error of the CAD system does.
    struct Unexpected {};

    // The computer part of a network name "\\computer\share"; empty for a local name.
    QString computerOf(const QString& printer)
    {
        if (!printer.startsWith(QLatin1String("\\\\")))
            return {};
        return printer.mid(2).section(QLatin1Char('\\'), 0, 0);
    }

    // The row's printer; a network name of this computer by its share name alone.
    QString rowPrinter(const QString& printer, const QString& computerName)
    {
        const QString computer = computerOf(printer);
        if (computer.isEmpty() || runtime::upper(computer) != runtime::upper(computerName))
            return printer;
        return printer.mid(2 + computer.size() + 1);
    }

    // The translation's PDF: path with "pdf" for its last three characters, where path is
    // an existing CAD file (its PDF beside it) or names that PDF in an existing folder (the
    // copy run's target in its order folder); empty for any other path.
    QString translationTarget(const QString& path)
    {
        const QFileInfo file(path);
        if (file.isFile() && records::FileFormatFromExtension(path) != 0)
            return path.chopped(3) + QStringLiteral("pdf");
        if (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 && file.dir().exists())
            return path;
        return {};
    }

    // What the plot prints with, as the steps before the output choose it.
    struct Plan {
        QString printer;
        int orientation = 0;
        bool black = false;
        int paperCode = 0;
        PdfPageSizeValues page;
        int copies = 1;
        QString resolution = QStringLiteral("2");
        double scale = 1.0;
        bool suiteWriter = false;  // a plot on the suite's PDF writer: a PDF file of the page
    };

    class PlotRun {
    public:
        PlotRun(OutputRowContext& context, const PlotSettings& settings, const PlotRowFields& row, const QString& path,
                bool translation)
            : context_(context), settings_(settings), row_(row), path_(path), translation_(translation),
              pdf_(translation || !row.FormatName.isEmpty()),
              storagePlace_(translation ? 1 : PdfStoragePlace(row.PlotOrderNo))
        {
        }

        // The whole output; throws runtime::Error or Unexpected for an unexpected fault.
        bool run(QString& failureText)
        {
            try {
                output(plan());
            } catch (const Refusal& refusal) {
                failureText = refusal.text;
            }
            closeDrawing();
            // The entry does not decide the result: the PDF is made and stays, and so does the
            // one beside the drawing when its copy into the PDF folder failed.
            if (besideMade_) {
                QString note;
                EnterAdditionalDocument(context_.automation, context_.connection, *context_.document, outputPath_, note);
                // A failed row keeps its own text.
                if (result_)
                    failureText = note;
            }
            return result_;
        }

        bool result() const { return result_; }
        const QString& outputPath() const { return outputPath_; }
        // The file a plot on the suite's PDF writer made; empty for any other output.
        const QString& made() const { return made_; }

    private:
        Plan plan()
        {
            Plan plan;
            plan.printer = translation_ ? QString() : rowPrinter(row_.Printer, settings_.ComputerName);
            if (pdf_)
                choosePdfWriter(plan.printer);
            const QString orientationWord = translation_ ? QStringLiteral("Ermitteln") : row_.Orientation;
            SheetSize sheet;
            if (!ReadSheetSize(context_.CurrentDraftDocument.get(), sheet))
                throw Refusal{QStringLiteral("/ Das Papierformat konnte nicht ermittelt werden.")};
            plan.orientation = sheet.orientation;
            bool turned = false;
            bool free = false;
            if (orientationWord == QLatin1String("Hochformat") || orientationWord == QLatin1String("Querformat")) {
                const int wanted = orientationWord == QLatin1String("Hochformat") ? 1 : 2;
                turned = plan.orientation != wanted;
                plan.orientation = wanted;
            } else {
                free = true;
            }
            plan.black = !translation_ && runtime::upper(row_.ColorMode) == QLatin1String("SCHWARZ");
            const QString paper = translation_ ? kAsSheet : row_.PaperSize;
            const bool named = paper != kAsSheet;
            choosePaper(plan, paper, sheet.code, free, turned);
            copiesAndResolution(plan);
            plan.scale = translation_ ? 1.0 : row_.Plotscale;
            if (!pdf_ && !plan.suiteWriter)
                checkPaper(plan, named);
            if (settings_.SolidEdgeVersion <= 11)
                throw Refusal{QStringLiteral("/ Die Solid Edge Version %1 wird nicht unterstützt.")
                                  .arg(settings_.SolidEdgeVersion)};
            return plan;
        }

        void choosePdfWriter(QString& printer) const
        {
            if (translation_ || runtime::upper(printer) == kChoosePrinter) {
                printer = settings_.PdfWriterName;
                if (output::driverNotNamed(printer))
                    throw Refusal{QStringLiteral(
                        "/ Für 'Plotter/Drucker ermitteln' ist keine Angabe vorhanden (siehe Ini-Tabelle).")};
            }
            const QString computer = computerOf(printer);
            if (printer.startsWith(QLatin1String("\\\\")) &&
                runtime::upper(computer) != runtime::upper(settings_.ComputerName))
                throw Refusal{QStringLiteral("/'") + printer + QStringLiteral("' ist kein lokaler PDF-Writer")};
        }

        void choosePaper(Plan& plan, const QString& paper, int sheetCode, bool free, bool turned)
        {
            const bool named = paper != kAsSheet;
            const int format = named ? DinPaperOfName(paper) : DinPaperOfSheetCode(sheetCode);
            if (format == kDinA5)
                throw Refusal{kA5Refused};
            if (format == kNoDinPaper)
                throw Refusal{QStringLiteral("/ Die Papiergrösse '%1' ist kein gültiges DIN-Format").arg(paper)};
            if (pdf_) {
                const bool landscape = named ? plan.orientation != 1 : sheetCode % 2 == 1;
                plan.page = PdfPageOf(format, landscape);
                return;
            }
            if (runtime::upper(plan.printer) == kChoosePrinter)
                plan.printer =
                    settings_.PrinterAssignment.at(static_cast<size_t>(PrinterAssignmentIndex(format, plan.black)));
            // The suite's PDF writer takes every DIN page in either orientation.
            if (print::isPdfWriter(plan.printer)) {
                plan.suiteWriter = true;
                plan.page = PdfPageOf(format, plan.orientation != 1);
                return;
            }
            plan.paperCode = output::FitPrinterPaper(settings_.printers, settings_.ComputerName, plan.printer,
                                                     DinShortEdge(format), DinLongEdge(format), plan.orientation, free,
                                                     turned, named);
        }

        void copiesAndResolution(Plan& plan) const
        {
            if (translation_)
                return;
            const std::optional<double> number = runtime::parseNumber(row_.NumCopies);
            if (!number)
                return;
            const double n = runtime::roundHalfEven(*number);
            if (!pdf_)
                plan.copies = n > 10 ? 1 : static_cast<int>(std::max(n, 0.0));
            else
                plan.resolution = n == 150 ? QStringLiteral("1") : n == 600 ? QStringLiteral("3") : QStringLiteral("2");
        }

        void checkPaper(const Plan& plan, bool named) const
        {
            if (plan.paperCode >= 1)
                return;
            if (plan.paperCode == output::kNoSuchPrinter)
                throw Refusal{QStringLiteral("/ Der Drucker '%1' ist auf dem Server %2 nicht vorhanden!")
                                  .arg(plan.printer, settings_.ComputerName)};
            if (plan.paperCode == output::kPaperReadOnly)
                throw Refusal{
                    QStringLiteral("/ Die PaperSize-Eigenschaft von '%1' ist schreibgeschützt!").arg(plan.printer)};
            if (named)
                throw Refusal{QStringLiteral("/ Der Drucker '%1' unterstützt nicht die erforderliche Papiergrösse!")
                                  .arg(plan.printer)};
            throw Refusal{QStringLiteral("/ Es konnte mit dem Drucker '%1' keine Lösung für die Druckaufgabe "
                                         "gefunden werden!")
                              .arg(plan.printer)};
        }

        void output(const Plan& plan)
        {
            if (plan.suiteWriter) {
                plotOnSuiteWriter(plan);
                return;
            }
            if (!pdf_) {
                cad::PrintJob job{plan.printer, plan.copies, plan.orientation, plan.paperCode, plan.scale, QString()};
                job.black = plan.black;
                QString cause;
                if (!printed(job, cause))
                    throw Refusal{runtime::withCause(
                        QStringLiteral("/ Die Ausgabe auf den Drucker '%1' ergab einen Fehler.").arg(plan.printer), cause)};
                result_ = true;
                return;
            }
            if (!translation_ && context_.document == nullptr)
                throw Refusal{kNotMade.arg(notMadeName())};
            // The PDF folder an order names takes the PDF only where the order's author could
            // make it herself.
            orders::AuthorFolder pdfFolder;
            QString folderTarget;
            if (!translation_ && storagePlace_ != 1) {
                if (!os::isEntryName(row_.FormatName) || row_.FormatName.contains(QLatin1Char('\\')))
                    throw Refusal{kNotMade.arg(notMadeName())};
                pdfFolder = orders::writableFolderFor(row_.PdfFolder, os::AccountWalk(context_.document->author()));
                if (!pdfFolder.admitted())
                    throw Refusal{QStringLiteral("/ ") + pdfFolder.refusalText};
                folderTarget = pdfFolder.folder->folder().filePath(row_.FormatName);
            }
            outputPath_ = translation_         ? translationTarget(path_)
                          : storagePlace_ == 2 ? folderTarget
                                               : RowOutputPath(context_.document, row_.FormatName);
            if (outputPath_.isEmpty())
                throw Refusal{kNotMade.arg(notMadeName())};
            if (os::isReadOnly(outputPath_))
                throw Unexpected{};  // a write-protected file is never replaced
            // The folders the PDF goes into, opened before the writer runs: it is placed through them.
            std::optional<os::OutputFolder> opened;
            const os::OutputFolder& into = !translation_ && storagePlace_ == 2 ? *pdfFolder.folder
                                           : !translation_                     ? context_.document->ownFolder()
                                           : context_.translationFolder != nullptr
                                               ? *context_.translationFolder
                                               : opened.emplace(os::OutputFolder::atRoot(QFileInfo(outputPath_).path()));
            writePdfWriterValues(plan);
            const os::PrivateOutput made(outputPath_);
            cad::PrintJob job{plan.printer, 1, plan.orientation, 0, plan.scale, made.path()};
            job.pagePoints = plan.page.points;
            job.dotsPerInch = plan.resolution == QLatin1String("1")   ? 150
                              : plan.resolution == QLatin1String("3") ? 600
                                                                      : 300;
            QString cause;
            if (!printed(job, cause))
                throw Refusal{runtime::withCause(QStringLiteral("/ Die Ausgabe auf den PDFWriter ergab einen Fehler."), cause)};
            int error = 0;
            const QString name = QFileInfo(outputPath_).fileName();
            if (!place(made, into, name, outputPath_, error))
                throw Refusal{runtime::withCause(kNotMade.arg(name), error)};
            result_ = true;
            besideMade_ = !translation_ && storagePlace_ != 2;
            if (!translation_ && storagePlace_ == 3 && !place(made, *pdfFolder.folder, name, folderTarget, error)) {
                result_ = false;
                throw Refusal{runtime::withCause(kNotMade.arg(name), error)};
            }
        }

        // Puts the PDF under name in into (its path there target): a translation replaces its
        // own older file in the order folder, a row's PDF goes as PlaceRowOutput places it.
        bool place(const os::PrivateOutput& made, const os::OutputFolder& into, const QString& name,
                   const QString& target, int& error) const
        {
            if (translation_) {
                const os::PlaceOutcome placed = made.placeIn(into, name, os::Placement::Replace, context_.swept);
                error = os::placeError(placed);
                return placed == os::PlaceOutcome::Done;
            }
            return PlaceRowOutput(made, into, name, row_.NumberedName, {context_.connection, *context_.document, target},
                                  context_.swept, &error);
        }

        // A plot on the suite's PDF writer: its file is no output of the row, and is not entered.
        // It goes beside the drawing as the row's check walked to it, a plot for a dispatch into
        // the order's folder where the order's author could make it herself.
        void plotOnSuiteWriter(const Plan& plan)
        {
            if (context_.document == nullptr)
                throw Refusal{kNotMade.arg(output::PdfWriterPlotName(path_, 1))};
            orders::AuthorFolder orderFolder;
            const os::OutputFolder* into = &context_.document->ownFolder();
            if (row_.PlotOrderNo.startsWith(QLatin1String("PlSeKVP"))) {
                orderFolder = orders::writableFolderFor(row_.OrderFolder, os::AccountWalk(context_.document->author()));
                if (!orderFolder.admitted())
                    throw Refusal{QStringLiteral("/ ") + orderFolder.refusalText};
                into = orderFolder.folder.get();
            }
            cad::PrintJob job{plan.printer, plan.copies, plan.orientation, 0, plan.scale, QString()};
            job.black = plan.black;
            job.pagePoints = plan.page.points;
            const output::WriterPlot plot = output::PlotOnPdfWriter(*context_.CurrentDraftDocument, path_, *into, job);
            outputPath_ = plot.file;
            if (plot.outcome == output::WriterPlotOutcome::PrintFailed)
                throw Refusal{runtime::withCause(
                    QStringLiteral("/ Die Ausgabe auf den Drucker '%1' ergab einen Fehler.").arg(plan.printer), plot.cause)};
            if (plot.outcome == output::WriterPlotOutcome::NotPlaced)
                throw Refusal{runtime::withCause(kNotMade.arg(QFileInfo(plot.file).fileName()), plot.error)};
            made_ = plot.file;
            result_ = true;
        }

        // The name in the text of an output that has no safe place.
        QString notMadeName() const
        {
            if (translation_)
                return QFileInfo(path_.left(std::max<qsizetype>(0, path_.size() - 3)) + QStringLiteral("pdf")).fileName();
            return storagePlace_ == 2 ? QFileInfo(row_.PDFfilename).fileName() : row_.FormatName;
        }

        void writePdfWriterValues(const Plan& plan) const
        {
            const std::pair<QString, QString> values[] = {
                {QStringLiteral("custom"), QStringLiteral("1")},
                {QStringLiteral("orient"), QString::number(plan.orientation)},
                {QStringLiteral("res"), plan.resolution},
                {QStringLiteral("cpmarginpart"), QStringLiteral("0")},
                {QStringLiteral("cpmarginwhole"), QStringLiteral("0")},
                {QStringLiteral("cpheightpart"), plan.page.heightPart},
                {QStringLiteral("cpheightwhole"), plan.page.heightWhole},
                {QStringLiteral("cpwidepart"), plan.page.widthPart},
                {QStringLiteral("cpwidewhole"), plan.page.widthWhole},
                {QStringLiteral("PDFFileName"), outputPath_},
            };
            for (const auto& [name, value] : values) {
                int cause = 0;
                if (!output::SetPdfWriterValue(name, value, &cause))
                    throw Refusal{runtime::withCause(QStringLiteral("/ Der Eintrag in der Registry ergab einen Fehler."), cause)};
            }
        }

        // Prints the drawing; false when the print reported an error, with its cause where it gave one.
        bool printed(const cad::PrintJob& job, QString& cause) const
        {
            try {
                context_.CurrentDraftDocument->print(job);
                return true;
            } catch (const runtime::Error& error) {
                cause = error.cause();
                return false;
            }
        }

        void closeDrawing()
        {
            context_.SEApplication.setDisplayAlerts(context_.ChMessageSECopy);
            if (context_.CurrentDraftDocument)
                context_.CurrentDraftDocument->close(false);
            context_.CurrentDraftDocument.reset();
            context_.SEApplication.setDisplayAlerts(true);
        }

        OutputRowContext& context_;
        const PlotSettings& settings_;
        const PlotRowFields& row_;
        const QString path_;
        const bool translation_;
        const bool pdf_;
        const int storagePlace_;
        bool result_ = false;
        bool besideMade_ = false;  // a row's PDF stands beside its drawing
        QString outputPath_;
        QString made_;
    };

}  // namespace plot_document

PlotRowFields PlotRowFieldsOf(db::Recordset& queue, const QString& separator)
{
    PlotRowFields row;
    row.Printer = queue[kPrinter].textOrEmpty();
    const OutputName name = OutputFileNameNow(queue, separator);
    row.FormatName = name.name;
    row.NumberedName = name.numbered;
    row.PlotFilename = queue[kPlotFilename].textOrEmpty();
    row.PaperSize = queue[kPaperSize].textOrEmpty();
    row.ColorMode = queue[kColorMode].textOrEmpty();
    row.Orientation = queue[kOrientation].textOrEmpty();
    row.NumCopies = queue[kNumCopies].textOrEmpty();
    const QVariant scale = queue[kPlotscale].value();
    row.Plotscale = scale.isNull() ? 1.0 : scale.toDouble();
    row.PlotOrderNo = queue[kPlotOrderNo].textOrEmpty();
    row.PdfFolder = queue[kPdfFolder].textOrEmpty();
    row.PDFfilename = PdfFolderFile(row.PdfFolder, row.FormatName);
    return row;
}

int PdfStoragePlace(const QString& plotOrderNo)
{
    const QString prefix = plotOrderNo.left(7);
    return prefix == QLatin1String("PDF2KVP") ? 2 : prefix == QLatin1String("PDF3KVP") ? 3 : 1;
}

bool PlotDocument(OutputRowContext& context, const PlotSettings& settings, const PlotRowFields& row,
                  const QString& path, QString& failureText, bool& PdfTranslation, QString* made)
{
    const bool translation = PdfTranslation;
    plot_document::PlotRun run(context, settings, row, path, translation);
    failureText.clear();
    bool result = false;
    const auto unexpected = [&] {
        failureText = QStringLiteral("/ Es ist ein Ausnahmefehler aufgetreten. Die Datei '%1' wurde nicht erstellt.")
                          .arg(QFileInfo(run.outputPath()).fileName());
        return run.result();
    };
    try {
        result = run.run(failureText);
    } catch (const runtime::Error&) {
        result = unexpected();
    } catch (const plot_document::Unexpected&) {
        result = unexpected();
    }
    if (translation)
        PdfTranslation = result;
    if (made != nullptr)
        *made = run.made();
    return result;
}

}  // namespace offline
