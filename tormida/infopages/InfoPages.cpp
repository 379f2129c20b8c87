// The pages' object and the extended nodes of the structure trees.

#include "tormida/infopages/InfoPages.h"

#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/startup/TormidaState.h"

#include <QPlainTextEdit>
#include <QLabel>
#include <QTreeWidget>

namespace infopages {

InfoPages::InfoPages(TormidaState& state, browser::FormDAZada& browser)
    : QObject(&browser)
    , state_(state)
    , browser_(browser)
{
    hooks.DetachViewers = [] {};
    createControls();
    connectEvents();
}

InfoPages::~InfoPages() = default;

void InfoPages::markFilled(KeptPage page)
{
    int16_t& slot = browser_.InfoPageMarks[size_t(page)];
    if (slot == 1)
        slot = 2;
}

void InfoPages::forgetShownRow(int tableIndex)
{
    CurrentTreeNode = nullptr;
    ExtendedNodesBuilt[size_t(tableIndex - 1)] = false;
    ClearZusDokuDetail();
}

void InfoPages::addExtendedNode(QTreeWidgetItem* parent, const QString& text)
{
    CurrentTreeNode = new QTreeWidgetItem(parent);
    CurrentTreeNode->setText(0, text);
}

void InfoPages::BuildExtendedNodes(int tableIndex, QTreeWidgetItem* parent)
{
    const size_t entry = size_t(tableIndex - 1);
    if (ExtendedNodesBuilt[entry])
        return;
    ExtendedNodesBuilt[entry] = true;
    const auto& options = state_.TreeviewOptions;
    const browser::BrowserDocument& record = browser_.BrowserDocumentRecord[entry];
    const QString propertyTable = records::userPropertyTableOf(browser::tableDesigns().at(entry).table);
    const bool fileTable = tableIndex <= 5;
    try {
        if (options[HauptMerk]) {
            double sum = 0.0;
            for (double value : record.Hauptwert)
                sum += value;
            if (sum != 0.0 || !record.Hauptmerkmal[0].isEmpty() || !record.Hauptmerkmal[1].isEmpty()
                || !record.Hauptmerkmal[2].isEmpty()) {
                addExtendedNode(parent, QStringLiteral("Hauptmerkmale / -werte"));
                InfoMerkWert(record);
            } else {
                ClearInfoMerkWert();
                LblPfadDateiVorlage->clear();
            }
        }
        if (options[BenutzDef] && InfoBenutzDef(propertyTable, record.DokuBez, record.RevBez))
            addExtendedNode(parent, QStringLiteral("Benutzerdef. Eigenschaften"));
        if (fileTable && options[Versendet] && InfoSendTo(propertyTable, record.DokuBez, record.RevBez))
            addExtendedNode(parent, QStringLiteral("Versendet an"));
        if (options[StichKomm]) {
            if (!record.Kommentar.isEmpty() || !record.Stichwoerter.isEmpty()) {
                addExtendedNode(parent, QStringLiteral("Stichwörter / Kommentar"));
                TextKeywords->setPlainText(record.Stichwoerter);
                TextComments->setPlainText(record.Kommentar);
            } else {
                TextKeywords->clear();
                TextComments->clear();
            }
        }
        if (fileTable && options[ZusDoku] && InfoZusDoku(record.filename))
            addExtendedNode(parent, QStringLiteral("Zusätzl. Dokumente"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &browser_, QStringLiteral("Erstellen der erweiterten Eigenschaften"),
                               QStringLiteral("Fehler beim Erstellen der erweiterten Eigenschaften!"), caught);
    }
}

}  // namespace infopages
