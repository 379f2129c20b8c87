/*
 * Turns a field and a value into one condition in the database's filter notation. Each text
 * builder runs inside trapped: the helpers refuse bad input by throwing, and trapped reports this
 * to the user and hands back an empty text. The builders share the helpers for quoting, dates and
 * file names and differ in column, day order and the module that reports the failure.
 * MainValueRangeFilter goes further and sets the combined condition on a recordset, with an error
 * report of its own.
 */
#include "tormida/filterengine/CriterionBuilders.h"

#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/ModuleErrorBox.h"

#include <QDateTime>
#include <QSet>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace filterengine {

namespace {

// The number of an invalid argument ("type mismatch").
constexpr int kCriterionTypeMismatch = 13;
// The largest fixed-point bound of a main value.
constexpr double kLargestFixedPoint = 922337203685477.5807;

const QString kDateCreatedText = QStringLiteral("Fehler beim Filtern nach Datum, angelegt!");
const QString kDateChangedText = QStringLiteral("Fehler beim Filtern nach Datum, zuletzt!");

// Never returns, which lets dateOf end with this call instead of a return value.
[[noreturn]] void refuseCriterion(const QString& description)
{
    throw runtime::Error(kCriterionTypeMismatch, QStringLiteral("Tormida"), description);
}

// The failure of a builder: focus, its box, then its module's error box.
void reportBuilderFailure(const BuilderContext& context, BuilderOwner owner, const ui::Box& box,
                          const std::exception& caught)
{
    context.ui.focus(context.mainWindow);
    context.ui.message(box);
    const runtime::Error error = startup::errorOf(caught, context.ui.programName());
    // The owner only selects the second box; it has no influence on the condition built.
    if (owner == BuilderOwner::MainModule)
        startup::ShowErrorBox(context.ui, error);
    else
        ShowModuleErrorBox(context.ui, error);
}

ui::Box plainBox(const QString& text)
{
    return ui::Box{QString(), text, ui::Icon::None, ui::Buttons::Ok, 0};
}

ui::Box fileNameBox()
{
    return ui::Box{QStringLiteral("Erstellen Filterstring"), QStringLiteral("Fehler beim Erstellen Filterstring!"),
                   ui::Icon::Warning, ui::Buttons::Ok, 0};
}

// Runs build; on a failure reports it and gives the empty text.
template <typename Build>
QString trapped(const BuilderContext& context, BuilderOwner owner, const ui::Box& box, Build build)
{
    // An empty result does not always mean a failure: an unknown date kind or an empty file name
    // gives it as well, without a message.
    try {
        return build();
    } catch (const std::exception& caught) {
        reportBuilderFailure(context, owner, box, caught);
        return {};
    }
}

// A quote inside the value would end the text early, so it is doubled: O'Neil becomes 'O''Neil'.
QString quoted(const QString& value)
{
    QString doubled = value;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

// The column name goes into the condition without quotes, so only names from the fixed list may
// pass. Letter case counts: "projekt" is refused.
QString checkedField(const QString& field)
{
    if (!isFilterColumn(field))
        refuseCriterion(QStringLiteral("Unbekanntes Feld: %1").arg(field));
    return field;
}

// Null is refused, whereas an empty text passes and is left to the caller.
QString textOf(const QVariant& value)
{
    if (value.isNull())
        refuseCriterion(QStringLiteral("Ungültige Verwendung von Null"));
    return value.toString();
}

// Takes a date, a date with time or a text that can be read as one, and drops the time of day.
// Numbers and Null are refused.
QDate dateOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QString) {
        if (const std::optional<QDateTime> date = runtime::parseDateTime(value.toString()))
            return date->date();
    }
    refuseCriterion(QStringLiteral("Kein Datum: %1").arg(value.toString()));
}

// 5 March 2024 becomes 05/03/2024 with the day first and 03/05/2024 with the month first. The two
// can't be told apart afterwards, so the caller must choose the order its reader expects.
QString datePart(const QVariant& value, runtime::DayOrder order)
{
    const QDate date = dateOf(value);
    return date.toString(order == runtime::DayOrder::DayFirst ? QStringLiteral("dd/MM/yyyy")
                                                              : QStringLiteral("MM/dd/yyyy"));
}

// The criterion of a date kind: from (first), on (second) or up to (third) the day.
QString dateKindCriterion(const QString& column, const QVariant& date, int kind, int firstKind,
                          runtime::DayOrder order)
{
    // Checked before the date is read, so an unknown kind gives an empty text even when the date
    // is unusable.
    if (kind < firstKind || kind > firstKind + 2)
        return {};
    const QString day = datePart(date, order);
    // The bounds carry times because the columns may hold a time of day; an upper bound without
    // one would lose whatever happened later that day. Kind 21 with first kind 20 joins both:
    // Erstellt >= #03/05/2024 00:00:00# AND Erstellt <= #03/05/2024 23:59:59#.
    const QString from = column + QStringLiteral(" >= #") + day + QStringLiteral(" 00:00:00#");
    const QString upTo = column + QStringLiteral(" <= #") + day + QStringLiteral(" 23:59:59#");
    if (kind == firstKind)
        return from;
    if (kind == firstKind + 1)
        return from + QStringLiteral(" AND ") + upTo;
    return upTo;
}

// A field name other than the two file name columns is not refused but replaced by DokuBez, so no
// free text gets into the column position. A Null field or value is still refused.
QString fileNameCriterion(const QVariant& field, const QVariant& value)
{
    const QString name = textOf(field);
    const QString column = name == QStringLiteral("Dateiname") || name == QStringLiteral("filename")
                               ? name
                               : QStringLiteral("DokuBez");
    return column + QStringLiteral(" Like ") + quoted(runtime::likeStarPattern(textOf(value)));
}

// A bound with four decimals at most, a point, no trailing zeros.
QString boundText(double bound)
{
    // Not-a-number needs the finite test, since its comparison with the limit would be false and
    // let it through.
    if (!std::isfinite(bound) || std::fabs(bound) > kLargestFixedPoint)
        refuseCriterion(QStringLiteral("Überlauf"));
    QString text = QString::number(bound, 'f', 4);
    // Stops at the point, so only decimals are shortened: 2.5000 becomes 2.5, and 100.0000 becomes
    // "100." and then 100 with its own zeros intact.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative bound such as -0.00001 is rounded to -0.0000 and would otherwise be left as
    // "-0".
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

}  // namespace

// The set is built on the first call and kept. The letters are part of the exact name:
// Hauptmerkmal_ takes capitals, Hauptwert_ and Alias_ small letters, so "Hauptwert_A" is no
// member.
bool isFilterColumn(const QString& field)
{
    static const QSet<QString> columns = [] {
        QSet<QString> names{"DokuBez",    "RevBez",   "Dateiname", "filename",  "Status",       "Projekt",
                            "Material",   "Erstellt", "Autor",     "Geaendert", "Bearbeiter",   "Aenderung",
                            "Gespeichert", "Titel",   "Thema",     "Manager",   "Firma",        "Kategorie",
                            "Stichwoerter", "Kommentar", "Vorlage", "Gewicht"};
        for (const QChar letter : QStringLiteral("ABCDEFG"))
            names.insert(QStringLiteral("Hauptmerkmal_") + letter);
        for (const QChar letter : QStringLiteral("abcdefg")) {
            names.insert(QStringLiteral("Hauptwert_") + letter);
            names.insert(QStringLiteral("Alias_") + letter);
        }
        return names;
    }();
    return columns.contains(field);
}

// The value is always written as a quoted text, even if it is a number: Projekt and 12 give
// Projekt = '12'.
QString FilterExprEquals(const BuilderContext& context, const QString& field, const QVariant& value)
{
    return trapped(context, BuilderOwner::MainModule, plainBox(QStringLiteral("Fehler beim Filtern nach Standard")),
                   [&]() -> QString {
                       const QString column = checkedField(field);
                       return column + QStringLiteral(" = ") + quoted(textOf(value));
                   });
}

// The star pattern is made first and quoted afterwards, so quotes in the finished pattern are
// doubled too.
QString FilterExprLike(const BuilderContext& context, const QString& field, const QVariant& value)
{
    return trapped(context, BuilderOwner::FilterModule, plainBox(QStringLiteral("Fehler beim Filtern nach Standard")),
                   [&]() -> QString {
                       const QString column = checkedField(field);
                       return column + QStringLiteral(" Like ") + quoted(runtime::likeStarPattern(textOf(value)));
                   });
}

// Compares with the value in hundredths, as a whole number without quotes: Gewicht and 12.5 give
// Gewicht = 1250. A number whose hundredfold doesn't fit into 32 bits is refused.
QString FilterExprValue(const BuilderContext& context, const QString& field, const QVariant& value)
{
    return trapped(context, BuilderOwner::FilterModule, plainBox(QStringLiteral("Fehler beim Filtern nach Werte")), [&]() -> QString {
        const QString column = checkedField(field);
        bool isNumber = false;
        double number = value.toDouble(&isNumber);
        if (value.metaType().id() == QMetaType::QString) {
            const std::optional<double> parsed = runtime::parseNumber(value.toString());
            isNumber = parsed.has_value();
            number = parsed.value_or(0);
        }
        if (!isNumber)
            refuseCriterion(QStringLiteral("Keine Zahl: %1").arg(value.toString()));
        const std::optional<int32_t> hundredths = runtime::toInt32(number * 100);
        if (!hundredths)
            refuseCriterion(QStringLiteral("Überlauf"));
        return column + QStringLiteral(" = ") + QString::number(*hundredths);
    });
}

// The field isn't checked against the column list, because fileNameCriterion writes only its three
// known names.
QString FilterExprFileName(const BuilderContext& context, const QVariant& field, const QVariant& value)
{
    return trapped(context, BuilderOwner::MainModule, fileNameBox(), [&]() -> QString { return fileNameCriterion(field, value); });
}

// An empty value means no condition and raises no message, but Null still counts as a failure. The
// owner is a parameter here, so the caller decides which module's error box appears.
QString FilterExprFileNameIfSet(const BuilderContext& context, const QVariant& field, const QVariant& value,
                                BuilderOwner owner)
{
    return trapped(context, owner, fileNameBox(), [&]() -> QString {
        if (textOf(value).isEmpty())
            return QString();
        return fileNameCriterion(field, value);
    });
}

// Passing 20 both as the kind and as the first kind selects the lower bound alone, so later days
// match as well.
QString FilterExprCreatedFrom(const BuilderContext& context, const QVariant& date)
{
    return trapped(context, BuilderOwner::MainModule, plainBox(kDateCreatedText),
                   [&]() -> QString { return dateKindCriterion(QStringLiteral("Erstellt"), date, 20, 20, runtime::DayOrder::DayFirst); });
}

// The same condition with the month first: 5 March 2024 gives Erstellt >= #03/05/2024 00:00:00#.
QString FilterExprCreatedFromQuery(const BuilderContext& context, const QVariant& date)
{
    return trapped(context, BuilderOwner::MainModule, plainBox(kDateCreatedText), [&]() -> QString {
        return dateKindCriterion(QStringLiteral("Erstellt"), date, 20, 20, runtime::DayOrder::MonthFirst);
    });
}

// Works on Geaendert, whose kinds start at 30 instead of 20.
QString FilterExprChangedFrom(const BuilderContext& context, const QVariant& date)
{
    return trapped(context, BuilderOwner::MainModule, plainBox(kDateChangedText),
                   [&]() -> QString { return dateKindCriterion(QStringLiteral("Geaendert"), date, 30, 30, runtime::DayOrder::DayFirst); });
}

QString FilterExprChangedFromQuery(const BuilderContext& context, const QVariant& date)
{
    return trapped(context, BuilderOwner::MainModule, plainBox(kDateChangedText), [&]() -> QString {
        return dateKindCriterion(QStringLiteral("Geaendert"), date, 30, 30, runtime::DayOrder::MonthFirst);
    });
}

// Kind 20 means from the day, 21 on the day and 22 up to it; other kinds give an empty text. With
// 20 the text equals that of FilterExprCreatedFrom, but failures go to the filter module's error
// box.
QString FilterExprCreated(const BuilderContext& context, const QVariant& date, int kind)
{
    return trapped(context, BuilderOwner::FilterModule, plainBox(kDateCreatedText), [&]() -> QString {
        return dateKindCriterion(QStringLiteral("Erstellt"), date, kind, 20, runtime::DayOrder::DayFirst);
    });
}

QString FilterExprCreatedQuery(const BuilderContext& context, const QVariant& date, int kind)
{
    return trapped(context, BuilderOwner::FilterModule, plainBox(kDateCreatedText), [&]() -> QString {
        return dateKindCriterion(QStringLiteral("Erstellt"), date, kind, 20, runtime::DayOrder::MonthFirst);
    });
}

// The kinds are 30, 31 and 32 here; a kind meant for Erstellt, such as 21, gives an empty text.
QString FilterExprChanged(const BuilderContext& context, const QVariant& date, int kind)
{
    return trapped(context, BuilderOwner::FilterModule, plainBox(kDateChangedText), [&]() -> QString {
        return dateKindCriterion(QStringLiteral("Geaendert"), date, kind, 30, runtime::DayOrder::DayFirst);
    });
}

QString FilterExprChangedQuery(const BuilderContext& context, const QVariant& date, int kind)
{
    return trapped(context, BuilderOwner::FilterModule, plainBox(kDateChangedText), [&]() -> QString {
        return dateKindCriterion(QStringLiteral("Geaendert"), date, kind, 30, runtime::DayOrder::MonthFirst);
    });
}

// Adds a lower and an upper bound for each main value in use to the start condition and sets the
// result as the recordset's filter. With "Status = 1" and 2.5 to 10 for the first value it becomes
// Status = 1 AND Hauptwert_a >= 2.5 AND Hauptwert_a <= 10. The start text is joined without
// brackets, so an OR in it needs its own.
void MainValueRangeFilter(const BuilderContext& context, int tableIndex, db::Recordset& recordset,
                          const std::array<MainValueRanges, kDocTables>& bounds, const QString& start)
{
    try {
        // Tables count from 1. The exception is caught below, so a wrong index ends in a message
        // and not in the caller.
        if (tableIndex < 1 || tableIndex > kDocTables)
            throw std::out_of_range("Index außerhalb des gültigen Bereichs");
        const MainValueRanges& ranges = bounds[size_t(tableIndex - 1)];
        QString criterion = start;
        for (size_t i = 0; i < ranges.size(); ++i) {
            const auto& [lower, upper] = ranges[i];
            // Two zeros mark a range that isn't used. A single zero is a real bound: 0 to 5 gives
            // both comparisons.
            if (lower == 0 && upper == 0)
                continue;
            const QString column = QStringLiteral("Hauptwert_") + QChar(u'a' + int(i));
            const QString lowerText = boundText(lower);
            const QString upperText = boundText(upper);
            criterion += (criterion.isEmpty() ? QString() : QStringLiteral(" AND ")) + column + QStringLiteral(" >= ")
                         + lowerText + QStringLiteral(" AND ") + column + QStringLiteral(" <= ") + upperText;
        }
        // Reached only when all bounds could be written; if one is refused, the recordset's filter
        // isn't touched.
        recordset.setFilter(criterion);
    } catch (const std::exception& caught) {
        reportModuleFailure(context.ui, context.mainWindow, QStringLiteral("Filtern der Hauptwerte"),
                            QStringLiteral("Fehler beim Filtern der Hauptwerte!"), caught);
    }
}

}  // namespace filterengine
