/*
 * Copies a document's property sets into one bill line. ReadBomProperties finds each standard set
 * by name and takes its values by position through property(), which gives an empty value for an
 * absent set, so optional sets need no branches of their own. readCustom runs last and sorts the
 * "Custom" set by property name into main characteristics, main values and user-defined slots.
 */
#include "common/bom/ReadBomProperties.h"

#include "common/fileprops/PropertyNames.h"
#include "common/records/DocumentTables.h"
#include "platform/cad/CadError.h"
#include "platform/cad/PropertySets.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <utility>

namespace bom {

namespace read_bom_properties {

    // The standard set of that name, or null when the file lacks it and the rules allow that.
    cad::PropertySet* setNamed(cad::PropertySets& sets, const QString& name, bool required)
    {
        for (int i = 0; i < sets.count(); ++i) {
            cad::PropertySet& set = sets.item(sets.firstIndex() + i);
            QString setName = set.name();
            if (fileprops::TrimTrailingControlChar(setName) == name)
                return &set;
        }
        if (!required)
            return nullptr;
        throw runtime::Error(cad::errors::InvalidCall, cad::FilePropertiesSource,
                             QStringLiteral("Der Eigenschaftssatz %1 fehlt.").arg(name));
    }

    // Property number (from 1, as the application lists them) of a set; nothing for a set
    // the file lacks.
    QVariant property(cad::PropertySets& sets, cad::PropertySet* set, int number)
    {
        // The number is shifted to the collection's own base: number 11 is item 10 when the first
        // index is 0 and item 11 when it is 1.
        return set ? set->item(sets.firstIndex() + number - 1).value() : QVariant();
    }

    // "Hauptmerkmal A" to "G" and "Hauptwert a" to "g", compared with case; false for any other name.
    bool readMainValue(const QString& name, const QVariant& value, records::BomItem& line)
    {
        // Each k stands for one pair stored at the same index: k = 2 matches "Hauptmerkmal C" and
        // "Hauptwert c".
        for (int k = 0; k < records::kMainValues; ++k) {
            if (name == QStringLiteral("Hauptmerkmal ") + QChar(u'A' + k)) {
                line.Hauptmerkmal[size_t(k)] = value.toString();
                return true;
            }
            if (name == QStringLiteral("Hauptwert ") + QChar(u'a' + k)) {
                line.Hauptwert[size_t(k)] = fileprops::valueNumber(value);
                return true;
            }
        }
        return false;
    }

    // Fills the user-defined slots in the order of the file's properties, not of the wanted names;
    // taken is both the count and the next free slot.
    void readCustom(cad::PropertySets& sets, records::BomItem& line, const PropertyRules& rules)
    {
        // Fetched directly rather than through setNamed, so setsRequired does not excuse a missing
        // "Custom" set.
        cad::PropertySet& custom = sets.item(QStringLiteral("Custom"));
        int taken = 0;
        for (int i = 0; i < custom.count(); ++i) {
            const cad::PropertyItem& item = custom.item(sets.firstIndex() + i);
            const QString name = item.name();
            // readMainValue stores the value as it tests the name, so it has to come first. Names
            // taken here or starting with either prefix use up no slot.
            if (readMainValue(name, item.value(), line) || name.startsWith(QLatin1String("Revision_"))
                || name.startsWith(QLatin1String("ZusDoku_")))
                continue;
            if (taken >= records::kBomUserDefSlots) {
                rules.ui.inform(rules.ui.programName(), QStringLiteral("Max Anzahl BenutzDef erreichte!"), ui::Icon::None);
                // The loop goes on with full slots, so main values later in the set are still
                // read.
                continue;
            }
            // Empty wanted names are passed over. The slot keeps the file's own spelling of the
            // name, and the break gives a property one slot even if it is wanted twice.
            for (const QString& wanted : rules.wanted) {
                if (!wanted.isEmpty() && runtime::equalsNoCase(wanted, name)) {
                    line.BenutzDefName[size_t(taken)] = name;
                    line.BenutzDefWert[size_t(taken)] = item.value().toString();
                    ++taken;
                    break;
                }
            }
        }
    }

}  // namespace read_bom_properties

void ReadBomProperties(cad::PropertySets& sets, records::BomItem& line, int type, const PropertyRules& rules)
{
    using namespace read_bom_properties;
    const bool required = rules.setsRequired;
    cad::PropertySet* summary = setNamed(sets, QStringLiteral("SummaryInformation"), required);
    for (auto [number, field] : {std::pair{1, &line.Titel}, {2, &line.Thema}, {3, &line.Autor},
                                 {4, &line.Stichwoerter}, {5, &line.Kommentar}, {6, &line.Vorlage},
                                 {7, &line.Bearbeiter}})
        *field = property(sets, summary, number).toString();
    line.Erstellt = property(sets, summary, 11);
    line.Geaendert = property(sets, summary, 12);
    // Without the status the set is not even looked up, so its absence cannot fail the reading.
    if (rules.withStatus)
        line.Status = property(sets, setNamed(sets, QStringLiteral("ExtendedSummaryInformation"), required), 2).toInt();
    cad::PropertySet* documentSummary = setNamed(sets, QStringLiteral("DocumentSummaryInformation"), required);
    line.Kategorie = property(sets, documentSummary, 1).toString();
    line.Manager = property(sets, documentSummary, 10).toString();
    line.Firma = property(sets, documentSummary, 11).toString();
    // Other types never ask for this set, so an assembly without it can be read even when the
    // standard sets are required.
    if (type == records::kDocTypePart || type == records::kDocTypeSheetM || type == records::kDocTypeWeld)
        line.Material = property(sets, setNamed(sets, QStringLiteral("MechanicalModeling"), required), 1).toString();
    cad::PropertySet* project = setNamed(sets, QStringLiteral("ProjectInformation"), required);
    line.DokuBez = property(sets, project, 1).toString();
    line.RevBez = property(sets, project, 2).toString();
    line.Projekt = property(sets, project, 3).toString();
    // Comes last, so a failure in "Custom" finds the standard fields already filled.
    readCustom(sets, line, rules);
}

}  // namespace bom
