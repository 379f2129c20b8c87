/*
 * Collects the lines of a bill of materials in the walk context and fills them from the property
 * sets of the files. findRepeat gives the index of an earlier line for the same file or -1, which
 * separates raising a quantity from adding a line. It relies on two hashes that addItem fills, one
 * by path and one by path and level, and the kind of list picks between them. A line is passed
 * between the methods by its index, which must be valid when its properties are read.
 */
#include "brenvik/bom/BomCollector.h"

#include "common/records/DocumentTables.h"
#include "platform/cad/CadError.h"
#include "platform/cad/PropertySets.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <limits>
#include <optional>
#include <utility>

namespace bom {

namespace bomcollector {

// The error number of a value that does not convert to the wanted type.
constexpr int kValueNotNumber = 13;

QString pathKey(const QString& path)
{
    // Windows paths differ in case without naming another file, so C:\A.par and c:\a.PAR must
    // share one key.
    return path.toCaseFolded();
}

QString levelKey(const QString& path, int level)
{
    // The bar cannot occur in a Windows path, so path and level stay apart: level 2 gives
    // c:\a.par|2.
    return pathKey(path) + QLatin1Char('|') + QString::number(level);
}

// A set's name with a trailing control or out-of-range character dropped.
QString trimmedSetName(QString name)
{
    // At most one character is dropped, and only outside the codes 33 to 225: a name ending in a
    // zero character loses just that one.
    if (!name.isEmpty() && (name.back().unicode() < 33 || name.back().unicode() > 225))
        name.chop(1);
    return name;
}

// Walks the sets instead of asking for one by name, because the names match only after trimming. A
// missing set throws, so the caller always gets a usable reference.
cad::PropertySet& setNamed(cad::PropertySets& sets, const QString& name)
{
    for (int i = 0; i < sets.count(); ++i) {
        cad::PropertySet& set = sets.item(sets.firstIndex() + i);
        if (trimmedSetName(set.name()) == name)
            return set;
    }
    throw runtime::Error(cad::errors::InvalidCall, cad::FilePropertiesSource,
                         QStringLiteral("Der Eigenschaftssatz %1 fehlt.").arg(name));
}

// Property number (from 1, as the application lists them) of a set, as text or value.
QVariant property(cad::PropertySet& set, int first, int number)
{
    // If the sets count from 0, property 1 is item 0; if they count from 1, it is item 1.
    return set.item(first + number - 1).value();
}

QString text(cad::PropertySet& set, int first, int number)
{
    return property(set, first, number).toString();
}

}  // namespace bomcollector

BomCollector::BomCollector(BomWalkContext context) : context_(std::move(context)) {}

bool BomCollector::stopRequested()
{
    // Once the flag is set the key is not asked again, so a stop stays in force for all later
    // calls.
    if (!context_.abortFlag && context_.ui.escapePressed())
        context_.abortFlag = true;
    return context_.abortFlag;
}

int BomCollector::findRepeat(const QString& path, int level) const
{
    switch (context_.kind) {
    case kBomList:
    case kBomFirstLevel:
        return firstByPathLevel_.value(bomcollector::levelKey(path, level), -1);
    case kBomQuantities:
        return firstByPath_.value(bomcollector::pathKey(path), -1);
    // The other kinds merge nothing, so each occurrence becomes a line of its own.
    default:
        return -1;
    }
}

void BomCollector::addQuantity(int index, int quantity)
{
    records::BomItem& line = item(index);
    // Added in 64 bits so that the sum itself cannot overflow. A result outside int is discarded:
    // 2147483647 plus 1 leaves the quantity at 2147483647.
    const qint64 sum = qint64(line.StckZahl) + quantity;
    if (sum <= std::numeric_limits<int>::max() && sum >= std::numeric_limits<int>::min())
        line.StckZahl = int(sum);
}

int BomCollector::addItem(const QString& path, const QString& name, int level)
{
    records::BomItem line;
    line.filename = path;
    line.Dateiname = name;
    line.Level = level;
    line.StckZahl = 1;
    context_.items.push_back(std::move(line));
    const int index = int(context_.items.size()) - 1;
    firstByPath_.insert(bomcollector::pathKey(path), index);
    firstByPathLevel_.insert(bomcollector::levelKey(path, level), index);
    if (context_.progress)
        context_.progress(index + 1);
    return index;
}

// Reads the standard sets into the line and then the custom properties. A missing set throws out
// of this method, and the fields read up to then stay filled.
void BomCollector::readProperties(cad::PropertySets& sets, int index, int type, bool withStatus)
{
    using namespace bomcollector;
    records::BomItem& line = item(index);
    const int first = sets.firstIndex();
    cad::PropertySet& summary = setNamed(sets, QStringLiteral("SummaryInformation"));
    for (auto [number, field] : {std::pair{1, &line.Titel}, {2, &line.Thema}, {3, &line.Autor},
                                 {4, &line.Stichwoerter}, {5, &line.Kommentar}, {6, &line.Vorlage},
                                 {7, &line.Bearbeiter}})
        *field = text(summary, first, number);
    line.Erstellt = property(summary, first, 11);
    line.Geaendert = property(summary, first, 12);
    // Without withStatus the set is not even looked for, so a file lacking it does not fail.
    if (withStatus)
        line.Status = property(setNamed(sets, QStringLiteral("ExtendedSummaryInformation")), first, 2).toInt();
    cad::PropertySet& documentSummary = setNamed(sets, QStringLiteral("DocumentSummaryInformation"));
    line.Kategorie = text(documentSummary, first, 1);
    line.Manager = text(documentSummary, first, 10);
    line.Firma = text(documentSummary, first, 11);
    // Only these types are asked for the set with the material; for others it stays empty.
    if (type == records::kDocTypePart || type == records::kDocTypeSheetM || type == records::kDocTypeWeld)
        line.Material = text(setNamed(sets, QStringLiteral("MechanicalModeling")), first, 1);
    cad::PropertySet& project = setNamed(sets, QStringLiteral("ProjectInformation"));
    line.DokuBez = text(project, first, 1);
    line.RevBez = text(project, first, 2);
    line.Projekt = text(project, first, 3);
    readCustom(sets, line);
}

// Sorts each custom property into a main field, a skipped group or a slot for a wanted name. Slots
// fill in the order of the file's properties, not of the wanted names.
void BomCollector::readCustom(cad::PropertySets& sets, records::BomItem& line)
{
    cad::PropertySet& custom = sets.item(QStringLiteral("Custom"));
    int taken = 0;
    for (int i = 0; i < custom.count(); ++i) {
        const cad::PropertyItem& property = custom.item(sets.firstIndex() + i);
        const QString name = property.name();
        bool mainField = false;
        for (int k = 0; k < records::kMainValues; ++k) {
            // The case of the letter matters: for k = 0 the names are "Hauptmerkmal A" and
            // "Hauptwert a".
            if (name == QStringLiteral("Hauptmerkmal ") + QChar(u'A' + k)) {
                line.Hauptmerkmal[size_t(k)] = property.value().toString();
                mainField = true;
            } else if (name == QStringLiteral("Hauptwert ") + QChar(u'a' + k)) {
                const QVariant value = property.value();
                std::optional<double> number;
                // Numbers are taken as they are and anything else is parsed from its text. Text
                // that is no number ends the reading with an error instead of counting as 0.
                if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
                    || value.typeId() == QMetaType::LongLong)
                    number = value.toDouble();
                else
                    number = runtime::parseNumber(value.toString());
                if (!number)
                    throw runtime::Error(bomcollector::kValueNotNumber, context_.ui.programName(),
                                         QStringLiteral("Typen unverträglich"));
                line.Hauptwert[size_t(k)] = *number;
                mainField = true;
            }
        }
        // The lengths 9 and 8 are those of the two prefixes and must change along with them.
        if (mainField || name.left(9) == QStringLiteral("Revision_") || name.left(8) == QStringLiteral("ZusDoku_"))
            continue;
        if (taken >= records::kBomUserDefSlots) {
            context_.ui.inform(QString(), QStringLiteral("Max Anzahl BenutzDef erreichte!"), ui::Icon::None);
            continue;
        }
        for (const QString& wanted : context_.userPropertyNames) {
            if (!wanted.isEmpty() && wanted.compare(name, Qt::CaseInsensitive) == 0) {
                line.BenutzDefName[size_t(taken)] = name;
                line.BenutzDefWert[size_t(taken)] = property.value().toString();
                ++taken;
                // Leaving the loop keeps a property from taking two slots when its name is wanted
                // twice.
                break;
            }
        }
    }
}

QString userDefinedValue(const records::BomItem& line, const QString& name)
{
    // Unused slots are passed over, so an empty name finds nothing. The first match wins, and an
    // unknown name gives an empty string.
    for (size_t i = 0; i < line.BenutzDefName.size(); ++i)
        if (!line.BenutzDefName[i].isEmpty() && line.BenutzDefName[i].compare(name, Qt::CaseInsensitive) == 0)
            return line.BenutzDefWert[i];
    return QString();
}

}  // namespace bom
