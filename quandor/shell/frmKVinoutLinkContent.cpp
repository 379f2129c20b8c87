// The page "Verweise / Inhalt" of frmKVinout: what a switch of sub-page prepares, the
// choice of the document table of the standard properties, and the seven value lists
// of the values the database holds.

#include "quandor/shell/frmKVinout.h"

#include "common/attributes/AuswahlListeEigen.h"
#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/Ui.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace link_content {

// Shared title of the error boxes raised by the property handlers below. The handler for switching
// sub-pages passes its error to ShowErrorBox without it.
const QString kModuleErrorTitle = QStringLiteral("DA-Zada: Fehler");
// The columns of the seven standard properties, in the order of the page's rows.
const char* const kStandardProperties[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};

}  // namespace link_content

using namespace link_content;

// Runs whenever another sub-page comes to the front; subPage is its position in the tab widget, so
// the cases must follow the order in which the pages are added. Failures end in a box here,
// because an exception must not leave a handler called by Qt.
void frmKVinout::SSTabLinkContent_Click(int subPage)
{
    try {
        const int rows = workListRows();
        switch (subPage) {
        case 0:
            PrgBarFolder->setMaximum(100);
            PrgBarFolder->setValue(0);
            PrgBarFolder->setMinimum(0);
            // The four counters are kept while the work list holds missing entries, as they still
            // describe what is listed.
            if (!state_.ZtHoldsMissingEntries)
                for (size_t i = 0; i < 4; ++i)
                    LabelAnz[i]->setText(QStringLiteral("0"));
            OpReplaceBase[0]->setChecked(true);
            break;
        case 1:
            PrgBarDelete->setMinimum(0);
            // A full bar stands for work that is waiting. With 12 rows it shows 100 of 100; with
            // none it keeps its maximum and shows 0.
            PrgBarDelete->setMaximum(rows > 0 ? 100 : PrgBarDelete->maximum());
            PrgBarDelete->setValue(rows > 0 ? 100 : 0);
            break;
        case 2:
            OpEigenTabelle[0]->setChecked(true);
            // Checking the button calls OpEigenTabelle_Click only if it was off before. The table
            // is therefore set and the lists are filled here as well, so that a button already on
            // gives the same state.
            PropertyTable = records::kPartTabelle;
            ComboListenEigenschaft();
            fillProgressOfRows(PrgBarWrite, CmWriteProperty, rows);
            showWorkListCounts();
            break;
        case 3:
            OpBenutzDefTabelle[0]->setChecked(true);
            UserPropertyTable = QStringLiteral("PartTabelleBenutzDef");
            ChReceiver->setChecked(false);
            // Clearing ChReceiver refills the names only if it was checked, so the call is needed
            // for the other case.
            FillUserPropNames();
            fillProgressOfRows(PrgBarWriteBenutzDef, CmEditBenutzDef, rows);
            showWorkListCounts();
            break;
        default:
            break;
        }
    } catch (const std::exception& caught) {
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    }
}

void frmKVinout::fillProgressOfRows(QProgressBar* bar, QPushButton* start, int rows)
{
    bar->setMinimum(0);
    // Leaving early keeps the maximum above zero: a Qt progress bar whose minimum and maximum are
    // both 0 turns into a moving busy display. The start button keeps its state.
    if (rows == 0) {
        bar->setValue(0);
        return;
    }
    // The maximum has to come before the value, because QProgressBar ignores a value outside its
    // range. With an old maximum of 100, a value of 250 would be dropped.
    bar->setMaximum(rows);
    bar->setValue(rows);
    start->setEnabled(true);
}

void frmKVinout::OpEigenTabelle_Click(int index)
{
    try {
        const QString labels[] = {QStringLiteral("Bauteile"), QStringLiteral("Blechteile"), QStringLiteral("Baugruppen"),
                                  QStringLiteral("Zeichnungen"), QStringLiteral("Schweißteile")};
        const QString tables[] = {records::kPartTabelle, records::kSheetMTabelle, records::kAssembTabelle,
                                  records::kDraftTabelle, records::kWeldTabelle};
        // Indexes 0 to 4 are the fixed document tables, and labels and tables must stay in the
        // order of the option buttons. From 5 on the special tables follow, counted from 0 again:
        // index 6 takes special table 1 and its name from the state.
        if (index < 5) {
            PropertyTable = tables[index];
            PropertyTableLabel = labels[index];
        } else {
            PropertyTable = records::specialTables().at(index - 5);
            PropertyTableLabel = state_.SpecialTableNames[size_t(index - 5)];
        }
        Label[113]->setText(QStringLiteral("0"));
        Label[29]->setText(QStringLiteral("Achtung: Vorgang gilt für die Dokumente der ") + PropertyTableLabel +
                           u'!');
        ComboListenEigenschaft();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kModuleErrorTitle,
                             QStringLiteral("Fehler beim Wechsel der Tabelle für Eigenschaften!"), caught);
    }
}

void frmKVinout::OpWorkOnFile_Click(int)
{
    // The buttons from index 5 on belong to the special tables; they can be chosen only while
    // documents of the database are edited.
    const auto enableSpecialTables = [this](bool enabled) {
        for (size_t i = 5; i < OpEigenTabelle.size(); ++i)
            OpEigenTabelle[i]->setEnabled(enabled);
    };
    // The state of button 0 decides, not the index passed in. Qt switches the old button of a
    // group off before it reports the new one, so the state is already current here.
    if (!OpWorkOnFile[0]->isChecked()) {
        enableSpecialTables(true);
        Label[29]->setText(QStringLiteral("Achtung: Vorgang gilt für die Dokumente der ") + PropertyTableLabel +
                           u'!');
        return;
    }
    // A file of the work list finds its row in the table of its type: no special table.
    if (OpEigenTabelle[5]->isChecked() || OpEigenTabelle[6]->isChecked() || OpEigenTabelle[7]->isChecked()) {
        state_.ui->inform(QStringLiteral("Keine Bearbeitung der Sondertabellen"),
                          QStringLiteral("Bei 'Dateien in der Zwischentabelle' können die Sondertabellen\r\n"
                                         "nicht bearbeitet werden! Es wird auf 'Bauteile' umgestellt."),
                          ui::Icon::Warning);
        // This runs OpEigenTabelle_Click(0), which refills the lists and writes its own warning
        // into Label 29. The text for all file types must therefore be set after it, as done
        // below.
        OpEigenTabelle[0]->setChecked(true);
    }
    enableSpecialTables(false);
    Label[29]->setText(QStringLiteral("Achtung: Vorgang gilt für alle Dateitypen gleich!"));
}

void frmKVinout::ComboListenEigenschaft()
{
    if (!state_.DatabaseOpen)
        return;
    state_.ui->setBusy(true);
    try {
        // A table name cannot be passed as a bound value, so it goes through knownDocumentTable
        // and is quoted before it enters the statement.
        const QString table = db::Connection::quoteIdentifier(records::knownDocumentTable(PropertyTable));
        for (size_t i = 0; i < DataComboEigen.size(); ++i) {
            const QString column = QString::fromLatin1(kStandardProperties[i]);
            // Materials come from their own table whatever document table is chosen. For index 0
            // the statement reads Projekt from the chosen table; the condition drops empty values
            // and, as SQL compares, NULL as well.
            const QString source = i == 1 ? QStringLiteral("Material") : table;
            auto values = std::make_unique<db::Recordset>();
            values->open(state_.DbConnection,
                         QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 <> ''").arg(column, source), {},
                         db::LockType::ReadOnly);
            attributes::AuswahlListeEigen(DataComboEigen[i], LblAnzEigen[i], std::move(values), column);
        }
        state_.ui->setBusy(false);
    } catch (const std::exception& caught) {
        // The busy state is lifted before the error box opens. Lists filled before the failure
        // keep their new values, the later ones their old.
        state_.ui->setBusy(false);
        state_.ui->focus(this);
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kModuleErrorTitle,
                             QStringLiteral("Fehler beim Erstellen der Auswahllisten für\r\nEigenschaften aus ") +
                                 PropertyTableLabel + u'!',
                             caught);
    }
}

void frmKVinout::DataComboEigen_Click(int index, int area)
{
    // A click on the arrow only opens the list and chooses nothing, so neither the counter nor the
    // text field may change.
    if (area == ui::ComboButton)
        return;
    try {
        Label.at(113)->setText(QStringLiteral("0"));
        const QString value = DataComboEigen.at(size_t(index))->currentText();
        // An empty choice leaves the text typed in the left column as it is.
        if (!value.isEmpty())
            TxtEigenSE.at(size_t(index))->setText(value);
    } catch (const std::exception&) {
        state_.ui->message({kModuleErrorTitle, QStringLiteral("Fehler beiAuswahl der Eigenschaft!"), ui::Icon::Warning,
                            ui::Buttons::Ok, 0});
    }
}
