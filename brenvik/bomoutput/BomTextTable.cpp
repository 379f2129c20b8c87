/*
 * Writes the rows of the report window as a text table with columns of fixed width and opens the
 * result. WriteBomTextTable asks for the path, lets TextTable build all lines in memory, hands
 * them to writeTable and then enters the finished file as an output. TextTable takes its columns
 * from the window's column sets, finds each field's position in the report once and reads the rows
 * by number, without moving the report's current row. While lines are built the row events are
 * suppressed through a flag in the state, which TextTable raises and WriteBomTextTable lowers on
 * success and on failure.
 */
#include "brenvik/bomoutput/BomTextTable.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomOutputNames.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/UnheldNames.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <cerrno>

namespace bomoutput {

namespace bomtexttable {

// The error numbers of a value that does not fit its place, a missing row and a file that
// cannot be written.
constexpr int kOverflow = 6;
constexpr int kNoCurrentRecord = 3021;
constexpr int kFileAccess = 75;
// The level cell has no entry in the column sets, so its width is fixed here.
constexpr int kLevelWidth = 12;

// How a cell is written: the model's quantity, dates and main values by their own formats,
// every other value as text.
enum class CellFormat { Text, Quantity, Date, MainValue };

// One column of the table: its report field, caption, width and whether the model's
// number and date formats apply.
struct TextColumn {
    QString field;
    QString caption;
    int width = 0;
    bool model = false;
    // It stays below 0 when the report has no such field; the cell is then written as blanks and
    // the column keeps its width.
    int index = -1;  // the field's place in the report, found once per table
    CellFormat format = CellFormat::Text;
};

// The special formats apply to model columns only; a drawing or last-revision column with the same
// field name is written as text.
CellFormat formatOf(const TextColumn& column)
{
    if (!column.model)
        return CellFormat::Text;
    if (column.field == QStringLiteral("StckZahl"))
        return CellFormat::Quantity;
    if (column.field == QStringLiteral("Erstellt") || column.field == QStringLiteral("Geaendert"))
        return CellFormat::Date;
    if (column.field.startsWith(QStringLiteral("Hauptwert_")))
        return CellFormat::MainValue;
    return CellFormat::Text;
}

// Feld6 as the number at the start of its text, rounded half to even.
int widthOf(const QVariant& value)
{
    // The comma is the decimal sign and anything after the number is ignored: "12 mm" gives 12,
    // "2,5" gives 2 and "3,5" gives 4. A text that does not begin with a number gives width 0.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\\s*[-+]?\\d+(,\\d+)?")).match(value.toString());
    const std::optional<double> number = match.hasMatch() ? runtime::parseNumber(match.captured()) : std::nullopt;
    return number ? int(runtime::roundHalfEven(*number)) : 0;
}

// Reads one column per row of a column set, in the set's order, and moves that set's current row
// while doing so. A missing set gives no columns. The limit counts down to 0, so 2 stops after two
// rows, while the default -1 starts below 0 and reads them all.
QList<TextColumn> columnsOf(db::Recordset* rows, bool model, int limit = -1)
{
    QList<TextColumn> columns;
    if (rows == nullptr)
        return columns;
    for (rows->moveFirst(); !rows->eof() && limit != 0; rows->moveNext(), --limit)
        columns.append({rows->field(QStringLiteral("Feld4")).textOrEmpty(), rows->field(QStringLiteral("Feld2")).textOrEmpty(),
                        widthOf(rows->field(QStringLiteral("Feld6")).value()), model});
    return columns;
}

QString leftCell(const QString& text, int width)
{
    // The last argument lets Qt cut a longer text: "Schraube" in a width of 5 becomes "Schra".
    // Without it one long text would push all following columns out of line.
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// A right-aligned value; one wider than its column is a failure.
QString rightCell(const QString& text, int width, const QString& program)
{
    // A cut number would still look like a valid one, so 1234 in a width of 3 stops the whole
    // table instead of being shortened.
    if (text.size() > width)
        throw runtime::Error(kOverflow, program, QStringLiteral("Überlauf"));
    return text.rightJustified(width);
}

// The table's lines for the report's rows as they stand.
class TextTable {
public:
    // Expects the window's report rows to exist, as they are bound by reference here. The level
    // column belongs to report kinds 0 and 1 only.
    TextTable(BrenvikState& state, frmReportBOM& window)
        : state_(state), window_(window), rows_(*window.BomReportRows),
          levels_(state.BomKind == 0 || state.BomKind == 1), drawings_(window.drawingMode()),
          newest_(state.Workbench != nullptr && state.Workbench->ChNewestRev->isChecked())
    {
        model_ = columnsOf(window.columnSets.rsReportBOM.get(), true);
        if (newest_) {
            // The last-revision group consists of the first two columns of its set. With fewer the
            // table is refused, before any line is made.
            last_ = columnsOf(window.columnSets.rsLastRev.get(), false, 2);
            if (last_.size() < 2)
                throw runtime::Error(kNoCurrentRecord, state.ui->programName(), QStringLiteral("Kein aktueller Datensatz."));
        }
        if (drawings_)
            drawing_ = columnsOf(window.columnSets.rsReportZchn.get(), false);
        // The groups are walked in the order in which line() writes them. Each column counts its
        // width and the two blanks between cells, so widths 10 and 20 add up to 34.
        for (QList<TextColumn>* group : {&model_, &last_, &drawing_})
            for (TextColumn& column : *group) {
                column.index = rows_.fieldIndex(column.field);
                column.format = formatOf(column);
                lineWidth_ += column.width + 2;
            }
        include_ = rows_.fieldIndex(QStringLiteral("Include"));
        level_ = rows_.fieldIndex(QStringLiteral("Level"));
        quantity_ = rows_.fieldIndex(QStringLiteral("StckZahl"));
    }

    // Builds the complete text: title block, captions, rule, rows and total. It returns with the
    // row events still suppressed, and the caller has to release them.
    QStringList lines()
    {
        QStringList out{BomOutputTitle(state_), QString(), state_.CurrentDocument.filename, QString()};
        if (state_.SEActiveDocType != 3)
            out << QStringLiteral("Achtung!") << QStringLiteral("- Stückzahl überprüfen.")
                << QStringLiteral("- In 'Stückliste anzeigen' wurde nicht ausgewertet.") << QString();
        // The clock is read once, so that date and time belong to the same moment even around
        // midnight.
        const QDateTime now = runtime::Clock::now();
        out << QStringLiteral("Erstellt von: ") + state_.UserName
            << QStringLiteral("Datum:        ") + now.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  Uhrzeit: ")
                   + now.toString(QStringLiteral("hh:mm:ss"))
            << QString() << QString() << QStringLiteral("Baugruppe: ") + state_.CurrentDocument.Dateiname << QString();
        // Captions and rule pass through the same line() as the rows, which gives all of them the
        // same gaps and keeps the columns aligned.
        out << line([](const TextColumn& c) { return leftCell(c.caption, c.width); }, QStringLiteral("Ebene"));
        out << line([](const TextColumn& c) { return QString(c.width, QLatin1Char('-')); },
                    QString(kLevelWidth, QLatin1Char('-')));
        state_.BomRowEventsSuppressed = true;
        // The rows are read where they stand, the report's current row (the grid's chosen
        // one) left alone until the end.
        row_ = 0;
        // In drawing mode the first two rows are special. Row 0 is replaced by a marker line
        // without reading its values, row 1 supplies the drawing fields of the assembly itself,
        // and the ordinary rows begin at 2.
        if (drawings_) {
            out << markerLine();
            row_ = 1;
            out << assemblyLine() << QString();
            row_ = 2;
        }
        qint64 total = 0;
        const QString program = state_.ui->programName();
        for (; row_ < rows_.recordCount(); ++row_) {
            // An excluded row is neither written nor counted in the total. If the report has no
            // "Include" field the text is empty, and every row is taken.
            if (text(include_) == QStringLiteral("Nein"))
                continue;
            out << line([this, &program](const TextColumn& c) { return cell(c, program); }, text(level_));
            if (window_.columnSets.HasQuantityColumn)
                total += quantityOf(quantity_ < 0 ? QVariant() : valueOf(quantity_));
        }
        // Reached only when all rows were written; after a failure the caller moves to the first
        // row itself.
        rows_.moveFirst();
        // A total of 0 gets no line, for instance when no quantity begins with a digit.
        if (window_.columnSets.HasQuantityColumn && total > 0)
            out << QString() << QString() << QStringLiteral("Gesamtstückzahl:        ") + QString::number(total);
        return out;
    }

private:
    QString text(const QString& field) const
    {
        return text(rows_.fieldIndex(field));
    }

    QString text(int index) const
    {
        // A field the report lacks reads as empty text, without looking at the current row.
        return index < 0 ? QString() : valueOf(index).toString();
    }

    // The value of a field in the row read; fails as a read past the report's last row does.
    QVariant valueOf(int index) const
    {
        if (row_ >= rows_.recordCount())
            throw db::Error(db::Error::Kind::NoCurrentRow, QStringLiteral("BomReportRows"));
        return rows_.valueAt(row_, index);
    }

    // The quantity of a line: the number itself, or the one its text begins with.
    static qint64 quantityOf(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
            return value.toLongLong();
        // Values that are not whole numbers count by the digits their text begins with: "3 Stk"
        // adds 3, "2,5" adds 2, and an empty or null value adds 0.
        default:
            return leadingNumber(value.toString());
        }
    }

    static qint64 leadingNumber(const QString& value)
    {
        static const QRegularExpression leading(QStringLiteral("^\\s*-?\\d+"));
        const QRegularExpressionMatch match = leading.match(value);
        return match.hasMatch() ? match.captured().trimmed().toLongLong() : 0;
    }

    // The line of the level cell and every group's cells made by make.
    template <typename Make>
    QString line(Make make, const QString& level) const
    {
        QString out;
        out.reserve(lineWidth_ + kLevelWidth);
        bool first = true;
        const auto append = [&out, &first](const QString& cell) {
            // The gap is written before every cell but the first, so a line has no added blanks at
            // its end. The first cell is the level or, without levels, the first column.
            if (!first)
                out += QLatin1String("  ");
            out += cell;
            first = false;
        };
        if (levels_)
            append(leftCell(level, kLevelWidth));
        for (const QList<TextColumn>* group : {&model_, &last_, &drawing_})
            for (const TextColumn& column : *group)
                append(make(column));
        return out;
    }

    // The level and model and last-revision cells of a head line, first with text.
    QStringList headCells(const QString& first) const
    {
        QStringList cells;
        if (levels_)
            cells << QString(kLevelWidth, QLatin1Char(' '));
        // The text stands in the first model column and the others are blank; it is cut if that
        // column is narrower.
        for (qsizetype i = 0; i < model_.size(); ++i)
            cells << leftCell(i == 0 ? first : QString(), model_[i].width);
        for (const TextColumn& column : last_)
            cells << QString(column.width, QLatin1Char(' '));
        return cells;
    }

    QString markerLine() const
    {
        // The blank cells before it have the widths of the real columns, so "Zeichnung" begins
        // exactly above the first drawing column.
        return (headCells(QStringLiteral("Modell")) << QStringLiteral("Zeichnung")).join(QStringLiteral("  "));
    }

    QString assemblyLine() const
    {
        static const QStringList drawingFields{"DokuBezDraft", "RevBezDraft", "StatusDraft", "DateinameDraft",
                                               "filenameDraft"};
        QStringList cells = headCells(QStringLiteral("Baugruppe"));
        for (const TextColumn& column : drawing_)
            if (drawingFields.contains(column.field))
                cells << leftCell(text(column.field), column.width);
        return cells.join(QStringLiteral("  "));
    }

    QString cell(const TextColumn& column, const QString& program) const
    {
        const QVariant value = column.index < 0 ? QVariant() : valueOf(column.index);
        switch (column.format) {
        case CellFormat::Quantity: {
            // A quantity of 0 is left blank, as is a null value, since that converts to 0.
            const qint64 number = value.toLongLong();
            return rightCell(number == 0 ? QString() : QString::number(number), column.width, program);
        }
        case CellFormat::Date:
            // A date takes 8 characters, such as 05.03.24, so a narrower column fails on the first
            // row that has one.
            return rightCell(value.isNull() ? QString() : value.toDateTime().toString(QStringLiteral("dd.MM.yy")),
                             column.width, program);
        case CellFormat::MainValue: {
            const double number = value.toDouble();
            return rightCell(value.isNull() || number == 0 ? QString() : runtime::formatNumber(number, 3), column.width,
                             program);
        }
        case CellFormat::Text:
            break;
        }
        // Text that is too long is cut without a message, unlike the numbers and dates above.
        return leftCell(value.toString(), column.width);
    }

    BrenvikState& state_;
    frmReportBOM& window_;
    db::Recordset& rows_;
    int row_ = 0;  // the row of rows_ read
    bool levels_;
    bool drawings_;
    bool newest_;
    QList<TextColumn> model_;
    QList<TextColumn> last_;
    QList<TextColumn> drawing_;
    int include_ = -1;
    int level_ = -1;
    int quantity_ = -1;
    // Used only to reserve memory for a line, so it affects speed and not the text.
    qsizetype lineWidth_ = 0;  // the characters of a line after the level cell
};

// Writes lines complete under a temporary name and renames it over path, never writing
// through a link there.
void writeTable(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = orders::listFileBytes(QStringLiteral("Brenvik"), lines);
    const os::PrivateOutput made(path);
    // A failed write throws before the rename, so a file already standing at the path keeps its
    // content.
    if (!made.write(bytes))
        throw runtime::systemError(kFileAccess, QStringLiteral("Brenvik"),
                                   QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + path, errno);
    PutBomOutputInPlace(made, path);
}

}  // namespace bomtexttable

void WriteBomTextTable(BrenvikState& state, frmReportBOM& window)
{
    using namespace bomtexttable;
    // No report, a closed one or one without rows ends here without a message. TextTable relies on
    // this check when it binds the rows.
    if (!window.BomReportRows || !window.BomReportRows->isOpen() || window.BomReportRows->recordCount() == 0)
        return;
    // Declared outside the try block because the start of the application after it needs the path
    // too.
    QString path;
    try {
        ShowBomOutputHeadline(window);
        bool overwrite = false;
        path = ChooseBomOutputPath(state, window, QStringLiteral("txt"), QStringLiteral("Die Text-Stückliste"), false, overwrite);
        // Without a path nothing has been built or written, and the row events were not yet
        // suppressed.
        if (path.isEmpty())
            return;
        // All lines exist before the file is begun, so a value too wide for its column leaves no
        // half-written table.
        writeTable(path, TextTable(state, window).lines());
        state.BomRowEventsSuppressed = false;
        EnterBomOutput(state, window, path, overwrite);
    } catch (const std::exception& caught) {
        // The failure may have come from the middle of lines(), with the flag still raised. Left
        // that way, it would keep the row events suppressed after the message.
        state.BomRowEventsSuppressed = false;
        window.BomReportRows->moveFirst();
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Stückliste"),
                               runtime::withCause(QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!"),
                                                  runtime::causeOf(caught)),
                               caught);
        return;
    }
    // Stands after the try block, so trouble in starting the application is not reported as a
    // failure to create the table.
    StartAssociatedApplication(state, &window, path);
}

}  // namespace bomoutput
