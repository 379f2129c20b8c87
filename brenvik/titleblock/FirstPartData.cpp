// The properties of an assembly's first component taken over into the workbench.

#include "brenvik/titleblock/ModelTakeOver.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/ModelSource.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/cad/PropertySchema.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>

#include <exception>
#include <tuple>

namespace titleblock {

// Finds the component through FindLinkedModel, reads its property sets through OpenModelSource and
// copies six standard properties into the workbench boxes. Box texts are replaced without a
// question, and an empty property empties its box.
bool GetFirstPartData(BrenvikState& state, FormDozezazAZ& workbench)
{
    const QString unreadableTitle = QStringLiteral("DA-Zada: Erstes Teil im Zusammenbau");
    const QString unreadable = QStringLiteral("Das erste Teil im Zusammenbau konnte nicht gelesen werden!");
    try {
        const LinkSearchTexts texts{
            unreadableTitle, unreadable, QStringLiteral("DA-Zada: Baugruppe ist leer"),
            QStringLiteral("Die Baugruppe ist leer!\r\n\r\nMögliche Ursache:\r\n"
                           "Zum Lesen der Verbindung ist nach dem Eintrag eines\r\n"
                           "Teils eine Zwischenspeicherung erfoderlich.\r\n"
                           "Die Speicherung wurde noch nicht durchgeführt.")};
        // With true for lastWhenNone, an assembly whose links contain no model file still gives
        // its last link, so nullopt here means that a warning has already been shown.
        const std::optional<QString> component = FindLinkedModel(state, &workbench, texts, true);
        if (!component)
            return false;
        ModelSource source;
        // A component that cannot be opened gets the plain warning and ends here; errors while
        // reading the properties go on to the outer handler with its general failure report.
        try {
            source = OpenModelSource(state, &workbench, *component);
        } catch (const std::exception&) {
            state.ui->focus(&workbench);
            state.ui->inform(unreadableTitle, unreadable, ui::Icon::Warning);
            return false;
        }
        // Box, set and position for the file object; the material box is left alone.
        const std::tuple<size_t, const char16_t*, int> fields[] = {
            {0, cad::sets::Project, 2},          {2, cad::sets::Summary, 0},
            {3, cad::sets::Summary, 1},          {4, cad::sets::DocumentSummary, 9},
            {5, cad::sets::DocumentSummary, 10}, {6, cad::sets::DocumentSummary, 0}};
        // For example, {4, DocumentSummary, 9} puts the item at position 9 of that set into
        // TxtEigenSE[4]. standardValue adds the first index of the source, so the positions also
        // fit a component that is open in the CAD system.
        for (const auto& [box, set, position] : fields)
            workbench.TxtEigenSE[box]->setText(standardValue(*source.sets, QString::fromUtf16(set), position));
        state.EntriesChanged = true;
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Lesen der Eigenschaften vom ersten Teil einer Baugruppe!"),
                               caught);
        return false;
    }
}

}  // namespace titleblock
