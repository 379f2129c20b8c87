/*
 * Turns the plot list into "|"-parted text lines and back, and merges the result into a file that
 * several windows write. On the way in, bytes are split into lines and addRow makes a Recordset
 * row of each; on the way out, plotListLine makes a line of the current row. A write compares
 * three sets of lines: those the file held when the list was read, the list's own and those the
 * file holds now. They are compared as bytes, so the file's lines first pass through workFileLines
 * to take the written form. Both functions that change the file hold the folder's lock from their
 * read to their write.
 */
#include "tormida/plotlist/PlotListFile.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/FileLock.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Numbers.h"

#include <QHash>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

namespace plotlist {

namespace plotlistfile {

// Least counts, not exact ones: a line with more fields still loads, and the fields beyond those
// addRow reads are ignored.
constexpr int kDrawingFields = 11;
constexpr int kModelFields = 5;
constexpr qsizetype kShortestLine = 12;

// Whether a field of the list's lines holds text as it is: one line of the file's code page
// (the rule of every order and list file), and no "|", which parts the fields.
bool carriable(const QString& text)
{
    return !text.contains(u'|') && os::fitsOneLine(text);
}

// "1.25" becomes "1,25" before it is parsed. A text with a comma, or with two or more points, goes
// to parseNumber unchanged.
std::optional<double> scaleOf(QString text)
{
    // Files of workstations with a decimal point read too.
    if (!text.contains(u',') && text.count(u'.') == 1)
        text.replace(u'.', u',');
    return runtime::parseNumber(text);
}

// Fills a new row from a line's fields; false, with the row dropped, when a number is unreadable.
bool addRow(const QStringList& fields, db::Recordset& list, bool drawings)
{
    // All numbers are read before addNew, so a refused line never leaves a half-filled row in
    // list.
    const std::optional<double> status = runtime::parseNumber(fields[2]);
    if (!status || !runtime::toInt32(*status))
        return false;
    // Both stay empty for a model line and are dereferenced only under drawings.
    std::optional<int16_t> copies;
    std::optional<double> scale;
    if (drawings) {
        copies = runtime::textToInt16(fields[8]);
        scale = scaleOf(fields[10]);
        if (!copies || !scale)
            return false;
    }
    list.addNew();
    // Each column with its position in the line. Position 2 is left out because Status is stored
    // below as an integer, not as the field's text.
    const std::array<std::pair<const char*, int>, 4> texts{{{"DokuBez", 0}, {"RevBez", 1}, {"Dateiname", 3}, {"filename", 4}}};
    for (const auto& [field, position] : texts)
        list[QString::fromLatin1(field)].setValue(fields[position]);
    list[QStringLiteral("Status")].setValue(*runtime::toInt32(*status));
    if (drawings) {
        // Positions 8 and 10 are left out: NumCopies and Plotscale go in as the numbers parsed
        // above.
        const std::array<std::pair<const char*, int>, 4> plot{
            {{"Printer", 5}, {"PaperSize", 6}, {"ColorMode", 7}, {"Orientation", 9}}};
        for (const auto& [field, position] : plot)
            list[QString::fromLatin1(field)].setValue(fields[position]);
        list[QStringLiteral("NumCopies")].setValue(int(*copies));
        list[QStringLiteral("Plotscale")].setValue(*scale);
    }
    list.update();
    return true;
}

}  // namespace plotlistfile

std::shared_ptr<db::Recordset> newPlotList()
{
    // addRow does not fill BasisDate and ExportDate and plotListLine does not write them, so they
    // do not survive a trip through the file.
    static const std::array<std::pair<const char*, db::FieldType>, 13> fields{{
        {"BasisDate", db::FieldType::Text},
        {"ExportDate", db::FieldType::Text},
        {"DokuBez", db::FieldType::Text},
        {"RevBez", db::FieldType::Text},
        {"Dateiname", db::FieldType::Text},
        {"filename", db::FieldType::Text},
        {"Status", db::FieldType::Integer},
        {"Printer", db::FieldType::Text},
        {"PaperSize", db::FieldType::Text},
        {"ColorMode", db::FieldType::Text},
        {"NumCopies", db::FieldType::Integer},
        {"Orientation", db::FieldType::Text},
        {"Plotscale", db::FieldType::Double},
    }};
    auto list = std::make_shared<db::Recordset>();
    for (const auto& [name, type] : fields)
        list->appendField(QString::fromLatin1(name), type);
    list->open();
    return list;
}

// The order of the fields must match the positions addRow reads. A number never set is written as
// 0, so a drawing row without plot data ends in "||||0||0".
QString plotListLine(db::Recordset& list, bool drawings)
{
    auto text = [&list](const char* field) { return list[QString::fromLatin1(field)].value().toString(); };
    QStringList fields{text("DokuBez"), text("RevBez"),
                       QString::number(list[QStringLiteral("Status")].value().toInt()), text("Dateiname"),
                       text("filename")};
    if (drawings)
        fields << text("Printer") << text("PaperSize") << text("ColorMode")
               << QString::number(list[QStringLiteral("NumCopies")].value().toInt()) << text("Orientation")
               << runtime::formatNumber(list[QStringLiteral("Plotscale")].value().toDouble());
    // One such field refuses the whole row, since a "|" inside a text would shift every field
    // after it. The empty result cannot be mistaken for a line: a real one has at least four "|".
    for (const QString& field : fields)
        if (!plotlistfile::carriable(field))
            return QString();
    return fields.join(u'|');
}

ReadOutcome readPlotListLines(const QByteArray& bytes, db::Recordset& list, bool drawings)
{
    using namespace plotlistfile;
    ReadOutcome outcome;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty())
            continue;
        const QString line = os::fromWindows1252(raw);
        const QStringList fields = line.split(u'|');
        // The count of fields has to be tested before addRow, which indexes up to fields[10]
        // without a check of its own.
        if (line.size() < kShortestLine || fields.size() < (drawings ? kDrawingFields : kModelFields)
            || !addRow(fields, list, drawings))
            outcome.badLines.append(int(i + 1));
    }
    return outcome;
}

QList<QByteArray> workFileLines(const QByteArray& bytes, bool drawings)
{
    QList<QByteArray> lines;
    for (QByteArray raw : bytes.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty())
            continue;
        const std::shared_ptr<db::Recordset> row = newPlotList();
        // The row count matters for a line ending in two "\r": one is cut above, the read cuts the
        // other and passes the line as empty, so there is no bad line but no row either.
        const bool readable = readPlotListLines(raw, *row, drawings).badLines.isEmpty() && row->recordCount() == 1;
        if (readable)
            row->moveFirst();
        // A line written again is one whose every field the file holds: only then has it bytes.
        const std::optional<QByteArray> written = readable ? os::toWindows1252(plotListLine(*row, drawings)) : std::nullopt;
        // A line that gives no row, or whose row cannot be written, keeps its own bytes, so it can
        // still be matched in a merge.
        lines.append(written && !written->isEmpty() ? *written : raw);
    }
    return lines;
}

QList<QByteArray> mergedLines(const QList<QByteArray>& base, const QList<QByteArray>& mine,
                              const QList<QByteArray>& current)
{
    // Counts, not a set, because a line may stand in the file several times. With base "a a a",
    // mine "a a" and current "a a", one "a" is left over here, so one of mine goes and "a"
    // remains.
    QHash<QByteArray, int> unmatchedBase;
    for (const QByteArray& line : base)
        ++unmatchedBase[line];
    QList<QByteArray> added;
    for (const QByteArray& line : current) {
        // An unseen line gets a count of 0 here and so falls to the added ones.
        int& inBase = unmatchedBase[line];
        if (inBase > 0)
            --inBase;
        else
            added.append(line);
    }
    // What is left of base are the lines others removed.
    QList<QByteArray> merged;
    for (const QByteArray& line : mine) {
        const auto removed = unmatchedBase.find(line);
        if (removed != unmatchedBase.end() && *removed > 0)
            --*removed;
        else
            merged.append(line);
    }
    return merged + added;
}

WriteOutcome writePlotListFile(const os::OpenFolder& folder, const QString& name, db::Recordset& list, bool drawings,
                               const QList<QByteArray>& base, WhenEmpty whenEmpty)
{
    WriteOutcome outcome;
    QList<QByteArray> mine;
    if (list.recordCount() > 0) {
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            const std::optional<QByteArray> line = os::toWindows1252(plotListLine(list, drawings));
            if (!line || line->isEmpty())
                outcome.refusedRows.append(list[QStringLiteral("DokuBez")].value().toString() + u' '
                                           + list[QStringLiteral("RevBez")].value().toString());
            else
                mine.append(*line);
        }
        list.moveFirst();
    }
    // Held until return, so no line appended under the same lock can slip in between the read and
    // the replace and be lost.
    const os::FileLock lock(folder);
    if (!lock.isLocked()) {
        outcome.error = errno;
        return outcome;
    }
    const os::FileBytes now = folder.read(name, kWorkFileBound);
    // A link or fifo in the file's place holds no lines of the list's.
    if (!now.ok() && now.outcome != os::ReadOutcome::Missing && now.outcome != os::ReadOutcome::NotRegular) {
        outcome.error = os::readError(now.outcome);
        return outcome;
    }
    // A missing file counts as one whose lines others removed: with base "a" and mine "a m", only
    // "m" is written.
    const QList<QByteArray> lines = mergedLines(base, mine, workFileLines(now.bytes, drawings));
    if (lines.isEmpty() && whenEmpty == WhenEmpty::RemoveFile) {
        outcome.written = folder.removeFile(name);
    } else {
        QByteArray bytes;
        // The last line ends in CR LF too, so a line appended later starts on a line of its own.
        for (const QByteArray& line : lines)
            bytes += line + "\r\n";
        outcome.written = folder.replace(name, bytes) == os::WriteOutcome::Done;
    }
    if (outcome.written)
        outcome.listLines = mine;
    else
        outcome.error = errno;
    return outcome;
}

bool listHoldsFile(const db::Recordset& list, const QString& path)
{
    const int field = list.fieldIndex(QStringLiteral("filename"));
    // Reads by row number, so the list's current row does not move.
    for (int row = 0; row < list.recordCount(); ++row)
        if (list.valueAt(row, field).toString() == path)
            return true;
    return false;
}

os::WriteOutcome appendPlotListLine(const os::OpenFolder& folder, const QString& name, const QString& line,
                                    const QString& path, bool drawings)
{
    const os::FileLock lock(folder);
    if (!lock.isLocked())
        return os::WriteOutcome::Failed;
    const std::optional<QByteArray> bytes = os::toWindows1252(line);
    if (!bytes) {
        errno = 0;
        return os::WriteOutcome::Failed;
    }
    // What the file holds now, under the lock: another window may have added the file.
    const os::FileBytes now = folder.read(name, kWorkFileBound);
    if (now.ok()) {
        const std::shared_ptr<db::Recordset> listed = newPlotList();
        readPlotListLines(now.bytes, *listed, drawings);
        // The path alone decides, even where the line's other fields differ. Lines that do not
        // load as rows are not compared.
        if (listHoldsFile(*listed, path))
            return os::WriteOutcome::Taken;
    } else if (now.outcome != os::ReadOutcome::Missing) {
        // A link or fifo fails here, unlike in writePlotListFile, which replaces what stands under
        // the name instead of adding to it.
        errno = os::readError(now.outcome);
        return os::WriteOutcome::Failed;
    }
    return folder.append(name, *bytes + "\r\n");
}

}  // namespace plotlist
