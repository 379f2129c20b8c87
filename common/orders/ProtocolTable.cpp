/*
 * Lays out the boxes of order protocols as fixed-width text and sends them line by line to one
 * writer. Most lines go through put, which turns a failed write into an exception that the table
 * routines catch and report or turn into a result; some document rows use writeOut directly.
 * writeOut decides whether a line is noted as unwritable, gathered for the open entry or written
 * at once. The column widths are shared state and have to be set before a table's header and rows,
 * or the two will not line up. Additional documents can be read ahead into a cache that later
 * look-ups ask first.
 */
#include "common/orders/ProtocolTable.h"

#include "common/orders/AddressTable.h"
#include "common/orders/DocumentLine.h"
#include "common/orders/OrderContext.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace orders {

namespace protocol_table {

    const QString kPathHeading = QStringLiteral("Pfad- u. Dateiname (Doppel'||' für spätere Auswertung nicht editieren)");
    const QString kDocumentMissing = QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!");

    QString blanks(int width)
    {
        return QString(width, QLatin1Char(' '));
    }

    QString ruler(int width)
    {
        return QString(width, QLatin1Char('_'));
    }

    // A plain cut would turn "Wie in Solid Edge" into "Wie in", so it gets a short form of exactly
    // six characters. The cut at six also applies in landscape, where the column is ten wide.
    QString paperText(const QString& paper)
    {
        return paper == QStringLiteral("Wie in Solid Edge") ? QStringLiteral("Wie SE") : paper.left(6);
    }

    // Appends text fitted to width: cut after width, padded with blanks to it.
    void appendFitted(QString& line, QStringView text, int width)
    {
        const QStringView kept = text.left(width);
        line += kept;
        line.resize(line.size() + (width - kept.size()), QLatin1Char(' '));
    }

    // True when path ends with ".asm" in any case. Only the ASCII letters become these
    // letters in lower case, so no other character needs a look.
    bool hasAsmSuffix(QStringView path)
    {
        const QStringView suffix = path.right(4);
        const auto is = [](QChar c, char16_t lower) { return c.unicode() == lower || c.unicode() == lower - 32; };
        // The size test has to come first: right(4) gives a shorter view for a path of fewer than
        // four characters, and the indexing after it would run past the end.
        return suffix.size() == 4 && suffix[0] == u'.' && is(suffix[1], u'a') && is(suffix[2], u's')
               && is(suffix[3], u'm');
    }

}  // namespace protocol_table

using protocol_table::blanks;
using protocol_table::ruler;

QString fitText(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// Plot and TIFF rows use this so that a value wider than its column stays whole; the bars after it
// then move right, whereas headings are cut by fitText.
QString padText(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

QString scaleText(double scale)
{
    // QString::number writes a point in every locale, so replacing it is enough: 0.5 becomes
    // "0.500" and then "0,500", which just fills the default width of five.
    return QString::number(scale, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FindAssemblyCfg(const QString& path, const QString& sendType, bool anySendType)
{
    // The cheap tests on suffix and send type come first, so the file system is asked only for
    // assemblies that qualify.
    if (!protocol_table::hasAsmSuffix(path))
        return {};
    const QString type = sendType.toUpper();
    if (!anySendType && type != QStringLiteral("SOLID EDGE") && type != QStringLiteral("SOLID EDGE MIT MODELL"))
        return {};
    // Dropping three characters keeps the dot: "Rahmen.asm" becomes "Rahmen.cfg".
    const QString cfg = path.left(path.size() - 3) + QStringLiteral("cfg");
    return QFileInfo::exists(cfg) ? cfg : QString();
}

QString FinderTiffHeading(const QString& CurrentOrderKind, const QString& CurrentModelOrderKind, bool modelList)
{
    // Each list looks only at its own order kind: a model list ignores CurrentOrderKind, so "TIFF"
    // there still leads to "Export-Format" unless the model kind is "BOM".
    if (!modelList && CurrentOrderKind == QStringLiteral("TIFF"))
        return QStringLiteral("Auflösung");
    if (modelList && CurrentModelOrderKind == QStringLiteral("BOM"))
        return QStringLiteral("Auszugsart");
    return QStringLiteral("Export-Format");
}

QStringList ZusDokuPathsOfGrid(const db::Recordset* documents)
{
    QStringList paths;
    if (documents == nullptr)
        return paths;
    const int send = documents->fieldIndex(QStringLiteral("SendWithOrder"));
    const int path = documents->fieldIndex(QStringLiteral("filename"));
    // An index below 0 for either column keeps the loop from running at all, and the result is an
    // empty list.
    for (int row = 0; row < documents->recordCount() && send >= 0 && path >= 0; ++row)
        if (documents->textAt(row, send) == QStringLiteral("Ja"))
            paths << documents->textAt(row, path);
    return paths;
}

// Context and file are held by reference, so both must outlive the table.
ProtocolTable::ProtocolTable(OrderContext& context, os::AnsiTextWriter& file) : context_(context), file_(file)
{
    buildDispatchLines();
}

// These two lines depend on nothing but the widths, so they are built once per setting and reused
// for each document. Whoever changes dispatch_ must call this afterwards, or the stored lines keep
// the old widths.
void ProtocolTable::buildDispatchLines()
{
    const auto& w = dispatch_;
    modelHeadingLine_ = QStringLiteral("| ") + fitText(QStringLiteral("Modell:"), w.Dokumentname) + QStringLiteral("| ")
                        + blanks(w.Revision) + QStringLiteral("| ") + blanks(w.Dateiname) + QStringLiteral("| ");
    emptyDocuLine_ = QStringLiteral("| ") + blanks(w.Dokumentname) + QStringLiteral("| ") + blanks(w.Revision)
                     + QStringLiteral("| ") + blanks(w.Dateiname) + QLatin1Char('|');
}

bool ProtocolTable::writeOut(const QString& line)
{
    // A line the file cannot hold is held back; the writer refuses the whole order for it.
    if (!os::holdsWindows1252(line)) {
        // The result is true although nothing was written: callers carry on as after a success,
        // and only unheldName shows the loss.
        noteUnheld(line);
        return true;
    }
    if (!gathering_)
        return file_.writeLine(line);
    // The count decides about the line break, not the text, because the first gathered line may be
    // empty: "" and then "x" must give a break followed by "x".
    if (gatheredLines_++ > 0)
        gathered_ += QLatin1String("\r\n");
    gathered_ += line;
    return true;
}

// While an entry is open the line is only gathered, so no write failure can appear here; it shows
// in the result of endEntry.
void ProtocolTable::put(const QString& line)
{
    if (!writeOut(line))
        throw runtime::systemError(57, context_.ui.programName(),
                                   QStringLiteral("Fehler beim Schreiben in die Datei ") + file_.path(), file_.error());
}

void ProtocolTable::noteUnheld(const QString& name)
{
    if (!unheld_)
        unheld_ = name;
}

void ProtocolTable::PutDocumentLine(const QString& path, const QString& translation)
{
    // A name can be noted in two ways: without a document line the bare path is noted here, while
    // a line that the code page cannot hold is noted whole by writeOut.
    const std::optional<QString> line = documentLineOf(path, translation);
    if (line)
        put(*line);
    else
        noteUnheld(path);
}

// Entries do not nest: a second call before endEntry discards the lines gathered so far.
void ProtocolTable::beginEntry()
{
    gathering_ = true;
    gathered_.resize(0);
    gatheredLines_ = 0;
}

bool ProtocolTable::endEntry()
{
    gathering_ = false;
    // An entry without lines writes nothing and counts as a success, while one holding a single
    // empty line is still written. The exchange also sets the count back to 0 for the next entry.
    const bool written = std::exchange(gatheredLines_, 0) == 0 || file_.writeLine(gathered_);
    // The gathered text keeps its room for the next entry.
    gathered_.resize(0);
    return written;
}

int ProtocolTable::writeError() const
{
    return file_.error();
}

// The exception ends here. The void routines that call this return normally, so their callers get
// no sign of the failure beyond the message, and lines already written stay.
void ProtocolTable::reportWriteFailure(const QString& title, const QString& text, const std::exception& caught)
{
    startup::reportFailure(context_.ui, context_.focusWindow, title, runtime::withCause(text, runtime::causeOf(caught)),
                           caught);
}

void ProtocolTable::SetDispatchColumnWidths(bool landscape)
{
    // The path width has to equal the three columns plus the two separators of two characters
    // between them: 29 + 9 + 32 + 4 = 74, and in landscape 47 + 9 + 50 + 4 = 110. Otherwise the
    // right-hand bars of the document and path lines no longer meet.
    dispatch_ = landscape ? DispatchColumnWidths{47, 9, 50, 110} : DispatchColumnWidths{};
    buildDispatchLines();
}

void ProtocolTable::PrintDispatchTableHeader()
{
    const auto& w = dispatch_;
    try {
        // The blanks at both ends stand above the outer bars of the lines below, so the
        // underscores form the top edge: 1 + 1 + 74 + 1 = 77 characters, as long as a full row.
        put(QStringLiteral(" _") + ruler(w.path) + QLatin1Char(' '));
        put(QStringLiteral("| ") + fitText(QStringLiteral("Dokumentname"), w.Dokumentname) + QStringLiteral("| ")
            + fitText(QStringLiteral("Revision"), w.Revision) + QStringLiteral("| ")
            + fitText(QStringLiteral("Dateiname"), w.Dateiname) + QLatin1Char('|'));
        put(QStringLiteral("| ") + fitText(protocol_table::kPathHeading, w.path) + QLatin1Char('|'));
        put(QStringLiteral("|_") + ruler(w.path) + QLatin1Char('|'));
        PrintEmptyDocuLine();
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("Versandauftrag"), QStringLiteral("Fehler beim Eintragen der Kopfzeile!"), caught);
    }
}

bool ProtocolTable::PrintDocuLine(const QString& name, const QString& revision, const QString& fileName)
{
    const auto& w = dispatch_;
    QString line;
    // The 7 stands for three separators of two characters and the closing bar.
    line.reserve(7 + w.Dokumentname + w.Revision + std::max<qsizetype>(fileName.size(), w.Dateiname));
    line += QLatin1String("| ");
    protocol_table::appendFitted(line, name, w.Dokumentname);
    line += QLatin1String("| ");
    protocol_table::appendFitted(line, revision, w.Revision);
    line += QLatin1String("| ");
    line += fileName;
    // A longer file name is kept whole and its row then goes without the closing bar. A name of
    // exactly the column width gets its bar with no padding.
    if (fileName.size() <= w.Dateiname) {
        line.resize(line.size() + (w.Dateiname - fileName.size()), QLatin1Char(' '));
        line += QLatin1Char('|');
    }
    return writeOut(line);
}

void ProtocolTable::PrintModelLine(const QString& fileName)
{
    PrintDocuLine(QStringLiteral("Modell"), QString(), fileName);
}

void ProtocolTable::PrintModelHeadingLine()
{
    writeOut(modelHeadingLine_);
}

void ProtocolTable::PrintEmptyDocuLine()
{
    writeOut(emptyDocuLine_);
}

bool ProtocolTable::PrintPathLine(const QString& path, const QString& sendType)
{
    try {
        PutDocumentLine(path);
        // For Tormida the send type is not looked at; the suffix and the existing file decide
        // alone.
        const QString cfg = FindAssemblyCfg(path, sendType, context_.program == Program::Tormida);
        if (!cfg.isEmpty())
            PutDocumentLine(cfg);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ProtocolTable::PrintModelPathLine(const QString& path)
{
    // The fixed send type is one that FindAssemblyCfg accepts, so a model that is an assembly gets
    // its ".cfg" line in either program.
    return PrintPathLine(path, QStringLiteral("Solid Edge mit Modell"));
}

void ProtocolTable::zusDokuPath(const QString& path, bool& headerWritten, bool& missing)
{
    // A missing document is still listed: the warning is written above its path line, and above
    // the heading if it is the first one. missing is only ever set, so one call can collect it
    // over several documents.
    if (!QFileInfo::exists(path)) {
        put(protocol_table::kDocumentMissing);
        missing = true;
    }
    // The caller keeps the flag for the whole list, so the heading appears once, and not at all
    // when no document qualifies.
    if (!headerWritten) {
        const auto& w = dispatch_;
        put(QStringLiteral("| ") + fitText(QStringLiteral("Zusätzliche Dokumente:"), w.Dokumentname)
            + QStringLiteral("| ") + blanks(w.Revision) + QStringLiteral("| ") + blanks(w.Dateiname)
            + QStringLiteral("| "));
        headerWritten = true;
    }
    PutDocumentLine(path);
}

bool ProtocolTable::PrintZusDokuLinesFromGrid(db::Recordset* documents, bool& busy)
{
    if (documents == nullptr || documents->recordCount() == 0)
        return true;
    bool headerWritten = false;
    bool missing = false;
    busy = true;
    try {
        // The walk uses the recordset's own cursor and leaves it at the end when it runs through.
        for (documents->moveFirst(); !documents->eof(); documents->moveNext())
            if (documents->field(QStringLiteral("SendWithOrder")).textOrEmpty() == QStringLiteral("Ja"))
                zusDokuPath(documents->field(QStringLiteral("filename")).textOrEmpty(), headerWritten, missing);
    } catch (const std::exception&) {
        missing = true;
    }
    // Also reached after a caught exception, so busy does not stay set when the walk breaks off.
    busy = false;
    return !missing;
}

void ProtocolTable::LoadZusDokuFromDb(const QStringList& paths)
{
    // Bound parameters per query, well below the database's limit.
    constexpr qsizetype kPathsPerQuery = 500;
    if (context_.connection == nullptr)
        return;
    // Paths compare by their bytes, in the database as here.
    QHash<QString, QStringList> read;
    try {
        // 1200 paths, for example, are read as 500, 500 and 200.
        for (qsizetype first = 0; first < paths.size(); first += kPathsPerQuery) {
            const QStringList chunk = paths.mid(first, kPathsPerQuery);
            // Each path starts with an empty list, so one without additional documents also counts
            // as read and is not asked again. A path that recurs in a later chunk is emptied here
            // and filled anew, not doubled.
            for (const QString& path : chunk)
                read.insert(path, {});
            const QList<QVariantList> rows = context_.connection->allRows(
                QStringLiteral("SELECT Dokufilename, ZusDokufilename FROM VerbindungPartZusDoku WHERE ")
                    + db::samePathIn(QStringLiteral("Dokufilename"), int(chunk.size())),
                QVariantList(chunk.begin(), chunk.end()));
            for (const QVariantList& row : rows) {
                QStringList& values = read[row.value(0).toString()];
                const QString value = row.value(1).toString();
                // Repeated values are dropped here, as DISTINCT does in the query for a single
                // path.
                if (!values.contains(value))
                    values << value;
            }
        }
    } catch (const std::exception&) {
        // What was read sits in a local hash until all chunks are through, so a failure in any of
        // them leaves the cache as it was.
        return;
    }
    // Paths already in the cache get their newly read lists in place of the old ones.
    zusDoku_.insert(read);
}

// Null and an empty list differ: null means the database must be asked, an empty list that the
// path was read and has no entries. The pointer leads into the hash and must not be kept across
// the next LoadZusDokuFromDb.
const QStringList* ProtocolTable::zusDokuReadAhead(const QString& path) const
{
    const auto found = zusDoku_.constFind(path);
    return found != zusDoku_.constEnd() ? &*found : nullptr;
}

void ProtocolTable::PrintZusDokuLinesFromDb(const QString& path, bool& missing)
{
    try {
        QStringList values;
        if (const QStringList* known = zusDokuReadAhead(path)) {
            values = *known;
        } else {
            for (const QVariantList& row : context_.connection->allRows(
                     QStringLiteral("SELECT DISTINCT %1 FROM VerbindungPartZusDoku WHERE %2")
                         .arg(db::pathBytes(QStringLiteral("ZusDokufilename")),
                              db::samePath(QStringLiteral("Dokufilename"))),
                     {path}))
                values << row.value(0).toString();
        }
        bool headerWritten = false;
        // Only values with this ending are listed, and the two characters are cut off before the
        // file is looked for: "D:/plan.pdf/J" becomes "D:/plan.pdf". Other values are skipped.
        for (const QString& value : values)
            if (value.endsWith(QStringLiteral("/J")))
                zusDokuPath(value.chopped(2), headerWritten, missing);
    } catch (const std::exception&) {
        // A failure ends the list silently; the lines written stay.
    }
}

// The grid has sixteen places, and its head shows last digits only, so 0 and the following 1 to 6
// stand for 10 to 16.
void ProtocolTable::PrintPasswordGrid()
{
    const QString numbers = QStringLiteral("            1  2  3  4  5  6  7  8  9  0  1  2  3  4  5  6  ");
    const QString dashes = QStringLiteral("           -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --  ");
    if (context_.program == Program::Tormida)
        put(QString());
    put(numbers);
    put(dashes);
    put(QStringLiteral("Passwort: |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  | "));
    put(dashes);
}

void ProtocolTable::PrintBlankLines(int count)
{
    for (int i = 0; i < count; ++i)
        put(QString());
}

void ProtocolTable::PrintAddressBlock(const Address& a)
{
    try {
        // The blanks between the parts are set even when a part is empty, so an address without a
        // first name shows two blanks before the surname.
        QString name = a.AnredeAdresse + QLatin1Char(' ') + a.Vorname + QLatin1Char(' ') + a.Nachname;
        if (!a.Abteilung.isEmpty())
            name += QStringLiteral(" Abt. ") + a.Abteilung;
        const QString mailLabel =
            context_.program == Program::Tormida ? QStringLiteral("e-Mail ") : QStringLiteral("E-Mail ");
        // The left column takes 40 characters and the right one 36. Each label is padded to seven
        // characters so that the values start below one another, which leaves 29 characters before
        // a value is cut.
        put(fitText(a.Firma, 40) + fitText(QStringLiteral("Tel.   ") + a.Telefon, 36));
        put(fitText(a.Firma2, 40) + fitText(QStringLiteral("Direkt ") + a.Direkt, 36));
        put(fitText(name, 40) + fitText(QStringLiteral("Fax    ") + a.Fax, 36));
        put(fitText(a.Strasse, 40) + fitText(mailLabel + a.EMail, 36));
        put(QString());
        put(a.StrPlz + QLatin1Char(' ') + a.Ort);
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("Eintrag der Adresse"), QStringLiteral("Fehler beim Eintrag der Adresse!"),
                           caught);
    }
}

void ProtocolTable::SetPlotColumnWidths(bool landscape, bool withStoragePlace)
{
    // Here too the path width equals the columns and their inner bars: the first eight columns add
    // up to 67, and seven bars make 74; in landscape 103 + 7 = 110. Starting from fresh widths on
    // each call keeps the additions below from piling up.
    plot_ = landscape ? PlotColumnWidths{10, 46, 10, 8, 8, 10, 7, 4, 4, 110} : PlotColumnWidths{};
    if (!landscape && context_.program == Program::Tormida) {
        // The printer column grows by four, from 22 to 26, so the path width grows by four as
        // well.
        plot_.Printer = 26;
        plot_.path = 78;
    }
    // The extra column brings its own bar, so the default path width becomes 74 + 4 + 1 = 79.
    if (withStoragePlace)
        plot_.path += plot_.Ort + 1;
    // PrintPlotOrderLine reads this for Tormida, so the widths must be set before the first row.
    pdfTable_ = withStoragePlace;
}

QString ProtocolTable::plotEmptyRow(bool withOrt) const
{
    const auto& w = plot_;
    QString row = QStringLiteral("| ") + blanks(w.Format) + QLatin1Char('|');
    // The order has to match the headings and the data rows, or the bars will not line up.
    for (const int width : {w.Printer, w.Papier, w.Farbe, w.Copies, w.Orientation, w.Scale, w.Rang})
        row += blanks(width) + QLatin1Char('|');
    if (withOrt)
        row += blanks(w.Ort) + QLatin1Char('|');
    return row;
}

void ProtocolTable::PrintPlotOrderHeader(bool output)
{
    const auto& w = plot_;
    try {
        // A format width of 6 is the portrait table; "Formatname" needs ten characters and fits
        // only the landscape column.
        const QString formatHeading = w.Format == 6 ? QStringLiteral("Format") : QStringLiteral("Formatname");
        QString heading = QStringLiteral("| ") + fitText(formatHeading, w.Format) + QLatin1Char('|')
                          + fitText(QStringLiteral("Plotter/Drucker"), w.Printer) + QLatin1Char('|')
                          + fitText(QStringLiteral("Papier"), w.Papier) + QLatin1Char('|')
                          + fitText(QStringLiteral("Farbe"), w.Farbe) + QLatin1Char('|')
                          + fitText(output ? QStringLiteral("Resol.") : QStringLiteral("Exmpl."), w.Copies)
                          + QLatin1Char('|') + fitText(QStringLiteral("Orientrng."), w.Orientation) + QLatin1Char('|')
                          + fitText(QStringLiteral("Skal."), w.Scale) + QLatin1Char('|')
                          + fitText(QStringLiteral("Rang"), w.Rang) + QLatin1Char('|');
        // The path lines are wide enough for this column only if SetPlotColumnWidths was called
        // with withStoragePlace.
        if (output)
            heading += fitText(QStringLiteral("Ort"), w.Ort) + QLatin1Char('|');
        put(QStringLiteral(" _") + ruler(w.path) + QLatin1Char(' '));
        put(heading);
        put(QStringLiteral("| ") + fitText(protocol_table::kPathHeading, w.path) + QLatin1Char('|'));
        put(QStringLiteral("|_") + ruler(w.path) + QLatin1Char('|'));
        put(plotEmptyRow(output));
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("Versandauftrag"), QStringLiteral("Fehler beim Eintragen der Kopfzeile!"), caught);
    }
}

void ProtocolTable::PrintPlotOrderLine(const QString& format, const QString& printer, const QString& paper,
                                       const QString& colour, int copies, const QString& orientation, double scale,
                                       int rank, const QString& path, int storagePlace, const QString& outputFolder)
{
    const auto& w = plot_;
    try {
        // The row opens with "||" where headings and empty rows have "| ", so the columns stay
        // aligned while data rows remain distinguishable.
        QString data = QStringLiteral("||") + padText(format, w.Format) + QLatin1Char('|') + padText(printer, w.Printer)
                       + QLatin1Char('|') + padText(protocol_table::paperText(paper), w.Papier) + QLatin1Char('|')
                       + padText(colour, w.Farbe) + QLatin1Char('|') + padText(QString::number(copies), w.Copies)
                       + QLatin1Char('|') + padText(orientation, w.Orientation) + QLatin1Char('|')
                       + padText(scaleText(scale), w.Scale) + QLatin1Char('|')
                       + padText(QString::number(rank), w.Rang) + QLatin1Char('|');
        const bool withOrt = context_.program == Program::Tormida ? pdfTable_ : storagePlace > 0;
        if (withOrt)
            data += padText(QString::number(storagePlace), w.Ort) + QLatin1Char('|');
        put(data);
        PutDocumentLine(path);
        // Storage place 1 appears in the column but gets no folder line.
        if (withOrt && storagePlace > 1)
            PutDocumentLine(outputFolder);
        put(plotEmptyRow(withOrt));
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("Plotauftrag"), QStringLiteral("Fehler beim Eintragen der Plotzeile!"), caught);
    }
}

// The table borrows the plot widths but uses three columns, so by default its rows are 37
// characters long and end well before the path line with its 77.
void ProtocolTable::PrintTiffOrderHeader(const QString& middleHeading)
{
    const auto& w = plot_;
    try {
        const QString formatHeading = w.Format == 6 ? QStringLiteral("Format") : QStringLiteral("Formatname");
        put(QStringLiteral(" _") + ruler(w.path) + QLatin1Char(' '));
        put(QStringLiteral("| ") + fitText(formatHeading, w.Format) + QLatin1Char('|') + fitText(middleHeading, w.Printer)
            + QLatin1Char('|') + fitText(QStringLiteral("Rang"), w.Rang) + QLatin1Char('|'));
        put(QStringLiteral("| ") + fitText(protocol_table::kPathHeading, w.path) + QLatin1Char('|'));
        put(QStringLiteral("|_") + ruler(w.path) + QLatin1Char('|'));
        put(QStringLiteral("| ") + blanks(w.Format) + QLatin1Char('|') + blanks(w.Printer) + QLatin1Char('|')
            + blanks(w.Rang) + QLatin1Char('|'));
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("TIFF-Auftrag"), QStringLiteral("Fehler beim Eintragen der Kopfzeile!"), caught);
    }
}

void ProtocolTable::PrintTiffOrderLine(const QString& format, const QString& job, int rank, const QString& path)
{
    const auto& w = plot_;
    try {
        // The job text stands in the printer column, below the middle heading given to
        // PrintTiffOrderHeader.
        put(QStringLiteral("||") + padText(format, w.Format) + QLatin1Char('|') + padText(job, w.Printer)
            + QLatin1Char('|') + padText(QString::number(rank), w.Rang) + QLatin1Char('|'));
        PutDocumentLine(path);
        put(QStringLiteral("| ") + blanks(w.Format) + QLatin1Char('|') + blanks(w.Printer) + QLatin1Char('|')
            + blanks(w.Rang) + QLatin1Char('|'));
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("TIFF-Auftrag"), QStringLiteral("Fehler beim Eintragen der TIFF-Zeile!"), caught);
    }
}

void ProtocolTable::PrintPlotDispatchAddress(const QString& kennung, Address& address, int leadingBlankLines)
{
    try {
        PrintBlankLines(leadingBlankLines);
        // PrintAddressBlock reports its own write failure and returns normally, so the two closing
        // blank lines are tried even then. The catch below deals with the blank lines, the look-up
        // and the substitute text.
        if (GetAdressdaten(context_, kennung, address))
            PrintAddressBlock(address);
        else
            put(QStringLiteral("Keine Angaben zur Versandanschrift"));
        PrintBlankLines(2);
    } catch (const std::exception& caught) {
        reportWriteFailure(QStringLiteral("Versandanschrift für Plot-Versandauftrag"),
                           QStringLiteral("Fehler beim Erstellen der Versandanschrift für Plot-Versandauftrag!"), caught);
    }
}

}  // namespace orders
