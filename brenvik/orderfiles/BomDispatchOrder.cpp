/*
 * Writes a dispatch or copy order as a text protocol from the rows of a parts-list report.
 * WriteDispatchOrderFromBom checks the names, creates the file, lets writeHead put the head and
 * then drives a Writer, which loads the additional documents, writes the assembly's section and
 * lists the components. These steps share the row position row_, so their order matters. Missing
 * files and failed lines only set flags in the result, whereas an exception handled there, a name
 * that cannot be held or a failed close removes the file and returns an empty result.
 */
#include "brenvik/orderfiles/BomDispatchOrder.h"

#include "common/orders/Address.h"
#include "common/orders/AddressTable.h"
#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <cerrno>
#include <array>
#include <optional>

namespace orderfiles {

namespace bom_dispatch_order {

    const QString kDocumentMissing = QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!");
    const QString kModelMissing = QStringLiteral("Achtung: Modell ist im Verzeichnis nicht vorhanden!");
    const QString kFailureText = QStringLiteral("Fehler beim Erstellen Versand- oder Kopierauftrag!");
    // The report rows listed under one shared lock of the database file.
    constexpr int kRowsPerSnapshot = 1000;
    // The report rows whose protocol lines reach the file in one write.
    constexpr int kRowsPerWrite = 50;

    // The assembly has no drawing although the report carries drawings.
    struct NoAssemblyDrawing {};

    // Held by value, so that the last model seen can be repeated under later rows that name none.
    struct Model {
        QString DokuBez, RevBez, filename;
    };

    // Completes the head's sentence "auf Grundlage der ". Numbers outside 0 to 3 fall back to the
    // plain word.
    QString kindWord(int bomKind)
    {
        switch (bomKind) {
        case 0:
            return QStringLiteral("Stückliste.");
        case 1:
            return QStringLiteral("Struktur-Stückliste");
        case 2:
            return QStringLiteral("Mengenübersichts-Stückliste");
        case 3:
            return QStringLiteral("Stückliste (erste Ebene)");
        default:
            return QStringLiteral("Stückliste");
        }
    }

    // The report's fields the protocol reads.
    enum class Field { Include, DokuBez, RevBez, filename, DokuBezDraft, RevBezDraft, filenameDraft, Count };
    // Must keep the order of Field, because size_t(field) indexes this array and fieldIndexes_
    // alike. A new field needs its name at the matching place; one left out would leave a null
    // pointer at the end.
    constexpr std::array<const char*, size_t(Field::Count)> kFieldNames{
        "Include", "DokuBez", "RevBez", "filename", "DokuBezDraft", "RevBezDraft", "filenameDraft"};

    // Walks the report and writes the protocol's lines.
    class Writer {
    public:
        // Keeps references to its arguments except word and withModels, so those objects must
        // outlive the Writer. source.rows is dereferenced here and must not be null.
        Writer(orders::OrderContext& context, orders::ProtocolTable& table, const BomDispatchSource& source,
               const QString& word, bool withModels, BomDispatchResult& result)
            : context_(context), table_(table), source_(source), rows_(*source.rows), word_(word),
              withModels_(withModels), result_(result)
        {
            // The names are looked up once rather than for each row. A negative index makes text()
            // answer an empty string, so a field without a column is treated like an empty one.
            for (size_t i = 0; i < kFieldNames.size(); ++i)
                fieldIndexes_[i] = rows_.fieldIndex(QString::fromLatin1(kFieldNames[i]));
        }

        // Writes the lines under "für Baugruppe:". Without drawings they come from the assembly
        // record, with drawings from the report itself. In the second case it also leaves row_ at
        // the first row that components() has to list, so it must run before components().
        void assemblySection()
        {
            const records::DocumentRecord& assembly = source_.assembly;
            bool drawingFound = false;
            if (!source_.drawings) {
                docuLine(assembly.DokuBez, assembly.RevBez, assembly.Dateiname);
                table_.PrintPathLine(assembly.filename, word_);
            } else {
                // The assembly is looked for in row 1, the second row. With an empty report row_
                // stays 0, with a single row it becomes 1; both are at the end, so the "Fehlt!"
                // lines are written.
                row_ = 0;
                if (!atEnd())
                    ++row_;
                if (!atEnd() && text(Field::Include) == QStringLiteral("Baugruppe")) {
                    const QString drawing = text(Field::filenameDraft);
                    // An assembly row without a drawing ends the whole order: the exception leaves
                    // the Writer and WriteDispatchOrderFromBom removes the file begun.
                    if (drawing.isEmpty())
                        throw NoAssemblyDrawing{};
                    drawingFound = true;
                    docuLine(text(Field::DokuBezDraft), text(Field::RevBezDraft), records::FileNameOfPath(drawing));
                    table_.PrintPathLine(drawing, word_);
                } else {
                    // The order goes on without the assembly's drawing. drawingFound stays false,
                    // which also keeps the model block below from being written.
                    docuLine(QStringLiteral("Fehlt!"), QStringLiteral("Fehlt!"), QStringLiteral("Fehlt!"));
                    table_.PutDocumentLine(QString());
                }
            }
            // Takes the busy flag's place when the source supplies none. If the grid's lines fail,
            // the user is told, but the order continues and result_ stays as it is.
            bool ignoredBusy = false;
            if (source_.withZusDoku
                && !table_.PrintZusDokuLinesFromGrid(source_.ZusDokuRecordset,
                                                    source_.ZusDokuListBusy ? *source_.ZusDokuListBusy : ignoredBusy)) {
                context_.ui.focus(source_.window);
                context_.ui.inform(QStringLiteral("Versandauftrag"),
                                   QStringLiteral("Beim Hinzufügen der zusätzlichen Dokumente ist ein Fehler "
                                                  "aufgetreten!\r\n\r\nÜberprüfen Sie die Einträge bei 'Zusätzliche "
                                                  "Dokumente' im Versandauftrag."),
                                   ui::Icon::Warning);
            }
            // With models, each drawing of the assembly is followed by the assembly's model, so
            // the model appears again for every further drawing.
            if (source_.drawings && withModels_ && drawingFound) {
                table_.PrintModelHeadingLine();
                docuLine(assembly.DokuBez, assembly.RevBez, assembly.Dateiname);
                table_.PrintPathLine(assembly.filename, word_);
                zusDokuFromDb(assembly.filename);
                // Rows directly after the assembly that carry a drawing but no DokuBez are taken
                // as further drawings of the assembly. If rows 2 and 3 are like that and row 4 has
                // a DokuBez, both are written here and row_ stops at 4, where components() goes
                // on.
                for (++row_; !atEnd() && text(Field::DokuBez).isEmpty() && !text(Field::filenameDraft).isEmpty(); ++row_) {
                    const QString drawing = text(Field::filenameDraft);
                    // The warning comes before the entry, and the drawing's lines still follow it;
                    // drawingEntry() instead stops after its warning.
                    if (!QFileInfo::exists(drawing)) {
                        table_.put(kDocumentMissing);
                        result_.filesMissing = true;
                    }
                    docuLine(text(Field::DokuBezDraft), text(Field::RevBezDraft), records::FileNameOfPath(drawing));
                    table_.PutDocumentLine(drawing);
                    zusDokuFromDb(drawing);
                    table_.PrintModelHeadingLine();
                    docuLine(assembly.DokuBez, assembly.RevBez, assembly.Dateiname);
                    table_.PutDocumentLine(assembly.filename);
                    zusDokuFromDb(assembly.filename);
                }
            } else if (source_.drawings) {
                // Moves on from row 1, so that components() starts at row 2.
                ++row_;
            }
            // A path width of 10 gives a space, 11 underscores and a closing space.
            table_.put(QStringLiteral(" _") + QString(table_.dispatchWidths().path, QLatin1Char('_')) + QLatin1Char(' '));
            table_.put(QString());
            table_.put(QStringLiteral("bestehend aus:"));
            table_.PrintDispatchTableHeader();
        }

        // Lists the rows from row_ to the end. Without drawings it starts at row 0, since
        // assemblySection() then read nothing from the report. snapshot may be null, in which case
        // there is nothing to renew.
        void components(db::ReadSnapshot* snapshot)
        {
            if (!source_.drawings)
                row_ = 0;
            // The assembly is the starting model, so a drawing row that comes before the first row
            // with a model still has one to be listed with.
            lastModel_ = {source_.assembly.DokuBez, source_.assembly.RevBez, source_.assembly.filename};
            // The lines of a few rows at a time reach the file together.
            table_.beginEntry();
            for (int listed = 1; !atEnd(); ++row_, ++listed) {
                // listed counts from 1 whatever row the walk began at, so the renewal comes before
                // the 1000th, 2000th and so on of the rows listed here.
                if (snapshot != nullptr && listed % kRowsPerSnapshot == 0)
                    snapshot->renew();
                componentEntry();
                // With 120 rows, entries end after the 50th and the 100th, and the last 20 are
                // written by the endEntry() after the loop. A failed write is only flagged and the
                // walk continues.
                if (listed % kRowsPerWrite == 0) {
                    if (!table_.endEntry())
                        result_.linesFailed = true;
                    table_.beginEntry();
                }
            }
            if (!table_.endEntry())
                result_.linesFailed = true;
        }

        // Reads the additional documents of every listed document ahead, in a few queries.
        void loadZusDoku()
        {
            if (!source_.withZusDoku)
                return;
            // Parts used several times repeat their paths, so duplicates are removed before the
            // query. row_ ends past the last row; assemblySection() or components() sets it back
            // to 0 before reading on.
            QStringList paths{source_.assembly.filename};
            for (row_ = 0; !atEnd(); ++row_)
                for (const Field field : {Field::filename, Field::filenameDraft})
                    if (const QString path = text(field); !path.isEmpty())
                        paths << path;
            paths.removeDuplicates();
            table_.LoadZusDokuFromDb(paths);
        }

    private:
        // The lines of the current report row.
        void componentEntry()
        {
            // The source and withModels_ decide the form: models alone, drawings alone, or each
            // drawing followed by its model.
            const QString drawing = text(Field::filenameDraft);
            const QString model = text(Field::filename);
            if (!source_.drawings) {
                modelEntry({text(Field::DokuBez), text(Field::RevBez), model}, false);
            } else if (!withModels_) {
                // Returns before the closing empty line, so a row without a drawing leaves no gap
                // in a list of drawings.
                if (drawing.isEmpty())
                    return;
                drawingEntry(drawing, false);
            } else if (!drawing.isEmpty()) {
                drawingEntry(drawing, true);
                table_.PrintModelHeadingLine();
                // A drawing row without a model belongs to the model before it. Rows with drawing
                // A and model M, then drawing B and no model, give A, M, B, M.
                if (!model.isEmpty())
                    lastModel_ = {text(Field::DokuBez), text(Field::RevBez), model};
                modelEntry(lastModel_, true);
            } else if (!model.isEmpty()) {
                // The model is listed even though it has no drawing, and it becomes the one that
                // following drawing rows refer to.
                docuLine(QStringLiteral("Keine Zeichnung vorhanden"), QStringLiteral("leer"), QStringLiteral("leer"));
                lastModel_ = {text(Field::DokuBez), text(Field::RevBez), model};
                modelEntry(lastModel_, true);
            }
            // With models wanted, a row with neither path also gets here and adds just this line.
            table_.PrintEmptyDocuLine();
        }

        QString text(Field field) const
        {
            const int index = fieldIndexes_[size_t(field)];
            // The fields read are text fields, whose display text is their value.
            return index < 0 ? QString() : rows_.textAt(row_, index);
        }

        // Whether the walk has read past the report's last row.
        bool atEnd() const { return row_ >= rows_.recordCount(); }

        // A failed line is remembered in the result instead of ending the order, so the remaining
        // lines are still tried.
        void docuLine(const QString& name, const QString& revision, const QString& fileName)
        {
            if (!table_.PrintDocuLine(name, revision, fileName))
                result_.linesFailed = true;
        }

        // The paths passed here are among those loadZusDoku() collected, which is why that call
        // has to come before the sections.
        void zusDokuFromDb(const QString& path)
        {
            if (source_.withZusDoku)
                table_.PrintZusDokuLinesFromDb(path, result_.filesMissing);
        }

        // Names and revision come from the current row. If the file does not exist, the warning
        // takes the place of the path line and the additional documents are left out. modelPath
        // chooses the path line used when models are listed too.
        void drawingEntry(const QString& drawing, bool modelPath)
        {
            docuLine(text(Field::DokuBezDraft), text(Field::RevBezDraft), records::FileNameOfPath(drawing));
            if (!QFileInfo::exists(drawing)) {
                table_.put(kDocumentMissing);
                result_.filesMissing = true;
                return;
            }
            // Additional documents follow only a path line that was written.
            if (!(modelPath ? table_.PrintModelPathLine(drawing) : table_.PrintPathLine(drawing, word_)))
                result_.linesFailed = true;
            else
                zusDokuFromDb(drawing);
        }

        // Follows the course of drawingEntry(), but takes the names from its argument, because
        // lastModel_ may come from an earlier row.
        void modelEntry(const Model& model, bool modelPath)
        {
            docuLine(model.DokuBez, model.RevBez, records::FileNameOfPath(model.filename));
            if (!QFileInfo::exists(model.filename)) {
                table_.put(kModelMissing);
                result_.filesMissing = true;
                return;
            }
            if (!(modelPath ? table_.PrintModelPathLine(model.filename) : table_.PrintPathLine(model.filename, word_)))
                result_.linesFailed = true;
            else
                zusDokuFromDb(model.filename);
        }

        orders::OrderContext& context_;
        orders::ProtocolTable& table_;
        const BomDispatchSource& source_;
        // The report's rows, read by index: the walk leaves their current row (the grid's
        // chosen one) alone.
        const db::Recordset& rows_;
        int row_ = 0;  // the row of rows_ the walk reads
        QString word_;
        bool withModels_;
        BomDispatchResult& result_;
        Model lastModel_;
        std::array<int, size_t(Field::Count)> fieldIndexes_{};  // the report's fields, found once
    };

    // The documents the order names on lines of their own: the assembly, the report's models
    // and drawings, and the additional documents chosen in the grid.
    QStringList namesOf(const BomDispatchSource& source)
    {
        // Empty texts and duplicates stay in the list. The index test keeps the loop from running
        // for a column that was not found.
        QStringList names{source.assembly.filename};
        const db::Recordset& rows = *source.rows;
        for (const Field field : {Field::filename, Field::filenameDraft}) {
            const int index = rows.fieldIndex(QString::fromLatin1(kFieldNames[size_t(field)]));
            for (int row = 0; row < rows.recordCount() && index >= 0; ++row)
                names << rows.textAt(row, index);
        }
        if (source.withZusDoku)
            names << orders::ZusDokuPathsOfGrid(source.ZusDokuRecordset);
        return names;
    }

    void writeHead(orders::OrderContext& context, orders::ProtocolTable& table, const BomDispatchSource& source,
                   bool isDispatchOrder, const QString& recipient, const QString& orderKind, bool withModels,
                   const orders::NewOrder& order)
    {
        // The first line joins computer, user, recipient, order kind and a 0 with slashes.
        // orderKind goes in whole, including slashes of its own.
        table.put(context.ComputerName + QLatin1Char('/') + context.UserName + QLatin1Char('/') + recipient
                  + QLatin1Char('/') + orderKind + QStringLiteral("/0"));
        table.put(QString());
        const QString name = order.OrderNo + QStringLiteral(".txt");
        if (isDispatchOrder) {
            table.PrintPasswordGrid();
            table.PrintBlankLines(2);
            orders::Address address;
            // Without address data the order is still written, with a notice in place of the
            // address.
            if (orders::GetAdressdaten(context, recipient, address))
                table.PrintAddressBlock(address);
            else
                table.put(QStringLiteral("Keine Angaben zur Versandanschrift"));
            table.PrintBlankLines(2);
            table.put(QStringLiteral("V E R S A N D A U F T R A G  ") + name);
        } else {
            table.PrintBlankLines(4);
            table.put(QStringLiteral("K O P I E R A U F T R A G  ") + name);
        }
        const records::TimeStampParts& p = order.TimeStampParts;
        table.put(QString());
        table.put(QStringLiteral("Datum: ") + p[0] + QLatin1Char('.') + p[1] + QLatin1Char('.') + p[2]
                  + QStringLiteral("  Uhrzeit: ") + p[3] + QLatin1Char(':') + p[4] + QLatin1Char(':') + p[5]);
        table.put(QString());
        table.put(QStringLiteral("Die Zusammenstellung erfolgt auf Grundlage der ") + kindWord(source.bomKind));
        table.put(QString());
        if (isDispatchOrder)
            table.put(QStringLiteral("Versandart: ") + orderKind);
        if (withModels) {
            table.put(QStringLiteral("(Bei 'Solid Edge mit Modell' wird das einer Zeichnung zugehörige"));
            table.put(QStringLiteral(" Modell mit Dateiname und Pfadname aufgelistet. Gibt es zu einem"));
            table.put(QStringLiteral(" Modell mehrer Zeichnungen, so kommt es zu Mehrfachnennungen des Modells.)"));
        }
        table.put(QString());
        table.put(QStringLiteral("für Baugruppe:"));
        table.PrintDispatchTableHeader();
    }

}  // namespace bom_dispatch_order

// orderPath is set just before the successful return, so an empty one means that no order was
// completed. source.rows and source.rowEventsSuppressed are used without a test and must point to
// something.
BomDispatchResult WriteDispatchOrderFromBom(orders::OrderContext& context, const BomDispatchSource& source,
                                            bool isDispatchOrder, const QString& recipient, const QString& orderKind)
{
    using namespace bom_dispatch_order;
    BomDispatchResult result;
    // Only the text before the first slash names the kind: "Solid Edge mit Modell/x" gives "Solid
    // Edge mit Modell", which is then compared without regard to case.
    const QString word = orderKind.section(QLatin1Char('/'), 0, 0);
    const bool modelWord = word.toUpper() == QStringLiteral("SOLID EDGE MIT MODELL");
    // This only warns. The order is still written, but withModels stays false and the models'
    // lines are left out.
    if (modelWord && !source.drawings) {
        context.ui.focus(source.window);
        context.ui.inform(QStringLiteral("Solid Edge mit Modell bei Zeichnungen"),
                          QStringLiteral("Die Versandart 'Solid Edge mit Modell' ist nur bei Zeichnungen zulässig!"),
                          ui::Icon::Warning);
    }
    const bool withModels = modelWord && source.drawings;
    // A copy order ignores the recipient argument and names the current user as in-house
    // recipient.
    const QString orderRecipient = isDispatchOrder ? recipient : QStringLiteral("Inhaus, ") + context.UserName;
    // The boxes of the writer come over the report's window.
    orders::OrderContext boxes = context;
    boxes.focusWindow = source.window;
    // Done before the folder is fetched and the file created, so a refused name leaves nothing to
    // remove.
    if (!orders::NamesHeld(boxes, namesOf(source)))
        return result;
    const QString folder = orders::GetUserOrderDirectory(context);
    if (folder.isEmpty())
        return result;
    os::AnsiTextWriter file;
    const std::optional<orders::NewOrder> order =
        orders::CreateOrderProtocol(file, context.OrderDirectory, folder, isDispatchOrder ? QStringLiteral("VersandS") : QStringLiteral("KopieS"));
    if (!order) {
        // errno is saved at once, because the calls that build the message may change it.
        const int cause = errno;
        startup::reportFailure(context.ui, source.window, QStringLiteral("Versand- oder Kopierauftrag"),
                               runtime::withCause(kFailureText, cause),
                               runtime::systemError(75, context.ui.programName(),
                                                    QStringLiteral("Pfad-/Dateizugriffsfehler: ") + folder, cause));
        return result;
    }
    orders::ProtocolTable table(context, file);
    table.SetDispatchColumnWidths(source.landscape);
    // Takes back a begun order: row events are allowed again, and the file is closed before it is
    // removed. The callers then return a fresh BomDispatchResult, so flags set during the walk do
    // not survive for an order that no longer exists.
    const auto abandon = [&] {
        *source.rowEventsSuppressed = false;
        file.close();
        os::removeFileUnder(order->protocolPath, context.OrderDirectory);
    };
    *source.rowEventsSuppressed = true;
    try {
        // The reads of the listed documents share one lock of the database file.
        std::optional<db::ReadSnapshot> snapshot;
        // snapshot lives inside the try block, so it is destroyed before a handler runs and the
        // handlers' message boxes do not wait with it still held. Without a connection it stays
        // empty and components() gets a null pointer.
        if (context.connection != nullptr)
            snapshot.emplace(*context.connection);
        writeHead(context, table, source, isDispatchOrder, orderRecipient, orderKind, withModels, *order);
        Writer writer(context, table, source, word, withModels, result);
        writer.loadZusDoku();
        writer.assemblySection();
        writer.components(snapshot ? &*snapshot : nullptr);
    } catch (const NoAssemblyDrawing&) {
        abandon();
        context.ui.focus(source.window);
        context.ui.inform(QStringLiteral("Versandauftrag: ") + order->OrderNo + QStringLiteral(".txt"),
                          QStringLiteral("Es gibt keine Zeichnung zur Baugruppe!\r\n\r\n"
                                         "Bei der Versandart 'Solid Edge mit Modell' oder bei einem\r\n"
                                         "Plotauftrag mit Versandauftrag muss zu der Baugruppe\r\n"
                                         "(nicht zu den Unterbaugruppen) eine Zeichnung vorhanden sein.\r\n\r\n"
                                         "Der Versandauftrag kann nicht erstellt werden."),
                          ui::Icon::Warning);
        return BomDispatchResult{};
    } catch (const std::exception& caught) {
        abandon();
        context.ui.setBusy(false);
        startup::reportFailure(context.ui, source.window, QStringLiteral("Versand- oder Kopierauftrag"),
                               runtime::withCause(kFailureText, runtime::causeOf(caught)), caught);
        return BomDispatchResult{};
    }
    // Checked after the walk, since the database's additional documents were not part of
    // namesOf().
    if (table.unheldName()) {
        // An additional document of the database, say, that the file cannot hold.
        abandon();
        orders::ReportUnheldName(boxes, *table.unheldName());
        return BomDispatchResult{};
    }
    *source.rowEventsSuppressed = false;
    if (!file.close()) {
        // Read before abandon(), which closes the file a second time.
        const int error = file.error();
        abandon();
        startup::reportFailure(context.ui, source.window, QStringLiteral("Versand- oder Kopierauftrag"),
                               runtime::withCause(kFailureText, error),
                               runtime::systemError(57, context.ui.programName(),
                                                    QStringLiteral("Fehler beim Schreiben in die Datei ") + order->protocolPath,
                                                    error));
        return BomDispatchResult{};
    }
    // The flags in result may be set even now: the order stands, but files were missing or lines
    // failed.
    result.orderPath = order->protocolPath;
    return result;
}

}  // namespace orderfiles
