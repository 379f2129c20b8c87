// The choices of the properties tab: a property value or a date becomes a filter slot
// and an information row; a status box rebuilds the status condition. And the template
// drawing shown in the dialog's viewer.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/startup/TormidaState.h"

#include <QCalendarWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace filterdialog {

namespace propertychoices {

// The field of each property combo 1 to 12 and the entry of its display name.
struct PropertyField {
    const char* field;
    int displayName;
};
// Entry 0 is only a filler, so a combo's number indexes the table directly; the order of the
// entries must follow the combo numbers.
constexpr std::array<PropertyField, 13> kPropertyFields{{{"", 0},
                                                         {"Projekt", FinderNameProjekt},
                                                         {"Titel", FinderNameTitel},
                                                         {"Thema", FinderNameThema},
                                                         {"Firma", FinderNameFirma},
                                                         {"Kategorie", FinderNameKategorie},
                                                         {"Material", FinderNameMaterial},
                                                         {"Autor", FinderNameAutor},
                                                         {"Manager", FinderNameManager},
                                                         {"Bearbeiter", FinderNameBearbeiter},
                                                         {"Hauptmerkmal_A", FinderNameHauptmerkmalA},
                                                         {"Hauptmerkmal_B", FinderNameHauptmerkmalB},
                                                         {"Stichwoerter", FinderNameStichwoerter}}};

}  // namespace propertychoices

// AssignFilterSlot's effect is read from the slot count before and after the call. Going from 3 to
// 4 is a taken slot, while an unchanged count gives false. CurrentTableIndex counts from 1, so it
// must be at least 1 here.
bool FormSEFiltern::takeSlot(const QVariant& value, const QString& field, int16_t op)
{
    filterengine::FilterModel& filter = state_.Filter;
    const int table = filter.CurrentTableIndex;
    const int16_t before = filter.FilterCount[size_t(table - 1)];
    filterengine::AssignFilterSlot(filter, table, value, field, op);
    const int16_t after = filter.FilterCount[size_t(table - 1)];
    // The upper bound also refuses a count that has grown past the slot array, so callers add no
    // information row for it.
    return after == before + 1 && after <= filterengine::kFilterSlots;
}

// n must be 1 to 12, as it indexes kPropertyFields unchecked. Clicks on the combo's button area
// and events during suppression are ignored, so only a picked value reaches the filter.
void FormSEFiltern::CbEigen_Click(int n, int area)
{
    using namespace propertychoices;
    if (state_.Filter.FilterEventsSuppressed || area == ui::ComboButton)
        return;
    const QString value = CbEigen[size_t(n)]->text();
    if (value.isEmpty())
        return;
    const QString field = QString::fromLatin1(kPropertyFields[size_t(n)].field);
    // The row is added only after the slot was taken, which keeps the information rows in step
    // with the slots.
    if (takeSlot(value, field, 0))
        addInfoRow(field, displayName(kPropertyFields[size_t(n)].displayName), value);
}

// The slot gets the bare day and the operator as a number, while the row carries the operator as
// text in front of the date.
void FormSEFiltern::MonthViewEigen_DateClick(const QDate& date)
{
    // With neither of the first two buttons checked, op falls through to 2, which is "<=".
    const int16_t op = OpDatBegr[0]->isChecked() ? 0 : OpDatBegr[1]->isChecked() ? 1 : 2;
    const QString prefix = op == 0 ? QStringLiteral(">= ") : op == 1 ? QStringLiteral("= ") : QStringLiteral("<= ");
    const QString column = OpDat[1]->isChecked() ? QStringLiteral("Geaendert") : QStringLiteral("Erstellt");
    const QDateTime day(date, QTime(0, 0));
    if (!takeSlot(day, column, op))
        return;
    addInfoRow(QStringLiteral("Kalender"), column, prefix + runtime::generalDateText(day));
    SSTabDGFilter->setFocus();
}

void FormSEFiltern::ShowTemplateDrawing(const QString& fileName)
{
    state_.ui->setBusy(true);
    int ready = 0;
    // Only the last three characters are compared, in lower case, so "Teil.DFT" is loaded too. For
    // other names ready keeps its 0 and goes through the same test below.
    if (fileName.right(3).toLower() == QLatin1String("dft")) {
        SEDraftVorlage->setFileName(fileName);
        SEDraftVorlage->raise();
        ready = SEDraftVorlage->readyState();
    }
    // Busy ends before the message, so the user does not answer it under a busy display.
    state_.ui->setBusy(false);
    if (ready >= cad::DocumentViewer::Complete)
        return;
    state_.ui->focus(this);
    state_.ui->inform(QStringLiteral("Anzeigen im Viewer"),
                      QStringLiteral("Die Datei:\n\n") + fileName
                          + QStringLiteral("\n\nkonnte nicht geöffnet werden!\n\nMögliche Ursache:\n"
                                           "- Falscher Pfad- und/oder Dateiname.\n- Kein Zugriffsrecht."),
                      ui::Icon::Warning);
}

}  // namespace filterdialog
