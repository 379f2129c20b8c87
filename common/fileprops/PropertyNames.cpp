/*
 * Makes the names of the suite's custom items, recognizes such names again, and turns property
 * values into text or numbers. The names of the three lettered families are tables built on first
 * use and handed out by reference; revision and additional-document names are put together on each
 * call. The value functions choose by the variant's type, and revisionSlot turns a designation
 * into a slot that its caller has to check for range.
 */
#include "common/fileprops/PropertyNames.h"

#include "common/fileprops/ValueErrors.h"
#include "common/records/DocumentRecord.h"
#include "platform/cad/PropertySet.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"

#include <QDateTime>

#include <array>

#include <exception>

namespace fileprops {

namespace {

using FamilyNames = std::array<QString, records::kMainValues>;

// The names of one family, made once: every reader compares each custom item with them.
FamilyNames familyNames(const char* family, char16_t first)
{
    FamilyNames names;
    for (int index = 0; index < records::kMainValues; ++index)
        names[size_t(index)] = QLatin1String(family) + QChar(char16_t(first + index));
    return names;
}

}  // namespace

const QString& characteristicName(int index)
{
    // The table lives until the program ends, so the returned reference stays valid. An index
    // outside it makes at() throw std::out_of_range.
    static const FamilyNames names = familyNames("Hauptmerkmal ", u'A');
    return names.at(size_t(index));
}

const QString& mainValueName(int index)
{
    static const FamilyNames names = familyNames("Hauptwert ", u'a');
    return names.at(size_t(index));
}

const QString& valueNameName(int index)
{
    static const FamilyNames names = familyNames("Benennung ", u'a');
    return names.at(size_t(index));
}

QString revisionItemName(const QString& designation, const QString& part)
{
    return kRevisionPrefix + designation + part;
}

QString zusDokuName(int number)
{
    // Two digits are a minimum width: 7 gives "07", while 123 stays "123".
    return kZusDokuPrefix + QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
}

QString withoutSendFlag(const QString& entry)
{
    return entry.endsWith(kSendFlag) ? entry.chopped(kSendFlag.size()) : entry;
}

bool isRevisionHistoryName(const QString& name)
{
    return name.size() > 14 && name.left(9).toLower() == QLatin1String("revision_");
}

bool isSuiteFamilyName(const QString& name)
{
    const QString lower = name.toLower();
    if (lower.startsWith(QLatin1String("revision_")) || lower.startsWith(QLatin1String("zusdoku_"))
        || lower.startsWith(QLatin1String("hauptmerkmal")) || lower.startsWith(QLatin1String("hauptwert")))
        return true;
    // Unlike the prefixes above, these names are compared whole and with their letter case, so
    // "benennung b" is not recognized.
    for (int i = 0; i < 7; ++i) {
        if (name == valueNameName(i))
            return true;
    }
    return false;
}

int revisionSlot(const QString& designation)
{
    // Numbers come first, so "03" gives 3. Halves go to the even neighbour: 2.5 gives 2.
    if (const std::optional<double> number = runtime::parseNumber(designation))
        return int(runtime::roundHalfEven(*number));
    // The whole text is compared, not just one letter: "B_" sorts between "A" and "I" and gives 66
    // - 64 = 2. "K" sorts after "I" and ends at the 9 below.
    if (designation >= QLatin1String("A") && designation <= QLatin1String("I"))
        return designation.at(0).unicode() - 64;
    if (designation >= QLatin1String("a") && designation <= QLatin1String("i"))
        return designation.at(0).unicode() - 96;
    return 9;
}

QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The check against end comes first, so a text of blanks alone stops there and gives an empty
    // result.
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString valueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::QDateTime:
        return runtime::generalDateText(value.toDateTime());
    case QMetaType::Double:
        return runtime::formatNumber(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    default:
        return value.toString();
    }
}

double valueNumber(const QVariant& value)
{
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QString) {
        if (const std::optional<double> number = runtime::parseNumber(value.toString()))
            return *number;
    } else if (value.typeId() != QMetaType::QDateTime) {
        // A text that is no number and every date miss both returns and end in the type mismatch
        // below.
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            return number;
    }
    failTypeMismatch();
}

QString TrimTrailingControlChar(QString& text)
{
    if (!text.isEmpty()) {
        // The caller's string itself is changed. Of two trailing control characters one remains.
        const char16_t last = text.back().unicode();
        if (last < 33 || last > 225)
            text.chop(1);
    }
    return text;
}

void DeleteCustomItem(cad::PropertySet& custom, const cad::PropertyItem& item)
{
    try {
        custom.remove(item);
    } catch (const std::exception&) {
        // An item that is already gone changes nothing.
    }
}

}  // namespace fileprops
