// The detail panes of the six lists: the selected row taken over, its picture when the
// pane's box is ticked (after the rights check) and its row of its document table.

#include "tormida/whereused/WhereUsedViews.h"

#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/DocTypeOfFile.h"
#include "tormida/mainwindow/IsOpenInSolidEdge.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>

#include <stdexcept>

namespace whereused {

namespace panes {

// The failure text and title of each pane's selection, by PaneIndex.
struct PaneTexts {
    const char* text;
    const char* title;
};
// The order is that of PaneIndex: assemblies, drawings, components, models, weld assembly,
// weldments. The entries are plain char literals with umlauts, so they have to be read with
// QString::fromUtf8.
const std::array<PaneTexts, kPanes> kSelectionFailures{{
    {"Fehler bei Auswahl der Baugruppe!", "Auswahl der Baugruppe"},
    {"Fehler bei Auswahl der Zeichnung!", "Auswahl der Zeichnung"},
    {"Fehler bei Auswahl der Teile!", "Auswahl der Teile"},
    {"Fehler bei Auswahl der Modelle!", "Auswahl der Modelle"},
    {"Fehler bei Auswahl der Baugruppe!", "Auswahl der Baugruppe"},
    {"Fehler bei Auswahl 'Enthalten in Schweißteil'!", "Auswahl 'Enthalten in Schweißteil'"},
}};
const QString kSelectionCauses = QStringLiteral("\r\n\r\nMögliche Ursache:\r\n- falscher Pfad- und/oder Dateiname\r\n"
                                                "- die Datei ist geöffnet.");

QString viewerFailureText(const QString& path)
{
    return QStringLiteral("Die Datei:\r\n\r\n") + path
           + QStringLiteral("\r\n\r\nkonnte nicht geöffnet werden!\r\n\r\nMögliche Ursache:\r\n"
                            "- Falscher Pfad- und/oder Dateiname.\r\n- Kein Zugriffsrecht.");
}

}  // namespace panes

// Goes by the last four characters in lower case, so "/cad/Welle.PAR" gives ".par" and the part
// table. Other endings, .dft among them, give an empty string, which the callers that go by ending
// replace with the draft table.
QString tableOfComponent(const QString& path)
{
    const QString ending = path.right(4).toLower();
    if (ending == QStringLiteral(".par"))
        return records::kPartTabelle;
    if (ending == QStringLiteral(".psm"))
        return records::kSheetMTabelle;
    if (ending == QStringLiteral(".asm"))
        return records::kAssembTabelle;
    if (ending == QStringLiteral(".pwd"))
        return records::kWeldTabelle;
    return QString();
}

// Decides between picture and data frame in a fixed order: a document open in Solid Edge gets no
// picture, then an unticked box, then missing rights, and last a file the viewer can't load. Each
// of these exits leaves the viewer without a file name and the data frame showing, so a non-empty
// fileName() afterwards means that the picture is up.
void WhereUsedViews::showPanePicture(PaneIndex index, const QString& path)
{
    DetailPane& pane = panes[size_t(index)];
    const bool ticked = pane.ChViewGrafik->isChecked();
    if (mainwindow::IsOpenInSolidEdge(state_, path, ticked)) {
        // If the box was already unticked, setChecked changes nothing and no second fill runs. If
        // it was ticked, the nested fill is finished before the lines below run, and they set the
        // same state again.
        pane.ChViewGrafik->setChecked(false);  // its click fills the pane once more, without picture
        pane.viewer->setFileName(QString());
        showPaneViewer(pane, false);
        return;
    }
    if (!ticked) {
        if (!pane.viewer->fileName().isEmpty())
            pane.viewer->setFileName(QString());
        showPaneViewer(pane, false);
        return;
    }
    const QString table = toolbarTable(index, path);
    // Indexed by PaneIndex and used for the wording of the refusal: a weldment is refused as
    // "diese Zeichnung", the assembly in a weldment as "dieses Modell der Zeichnung".
    const std::array<int, kPanes> kinds{KindAssembly, KindDrawing, KindAssemblyPart, KindDrawingModel, KindDrawingModel,
                                        KindDrawing};
    // Asked before setFileName, so a refused document is not loaded into the viewer at all.
    if (!rightsAllow(table, path)) {
        showRefusal(path, kinds[size_t(index)]);
        pane.viewer->setFileName(QString());
        showPaneViewer(pane, false);
        return;
    }
    pane.viewer->setFileName(path);
    // The state is read once, directly after the file name is set. Anything below Complete counts
    // as a failed load; there is no waiting.
    if (pane.viewer->readyState() >= cad::DocumentViewer::Complete) {
        showPaneViewer(pane, true);
        return;
    }
    // The three "contained in" panes report with a plain box without title or icon, the other
    // three with a titled warning.
    const bool containingPane = index == PaneAssemblies || index == PaneDrawings || index == PaneWeldments;
    if (containingPane)
        state_.ui->message({QString(), panes::viewerFailureText(path), ui::Icon::None, ui::Buttons::Ok, 0});
    else
        state_.ui->inform(QStringLiteral("Anzeigen im Viewer"), panes::viewerFailureText(path), ui::Icon::Warning);
    // Without this the failed path would stay in the viewer and look like a shown picture.
    pane.viewer->setFileName(QString());
    showPaneViewer(pane, false);
}

// Drops the files alone. The tick boxes and the choice between viewer and data frame stay as they
// are.
void WhereUsedViews::EmptyPaneViewers()
{
    for (DetailPane& pane : panes)
        pane.viewer->setFileName(QString());
}

// Makes sure the list stands on a row. A position past the end goes back to the first row; if the
// recordset is still before the beginning after that, there is no row, and the stored selection
// and the pane are emptied. The recordset must exist, as it is dereferenced unchecked; callers
// test the pointer first.
bool WhereUsedViews::paneRowChosen(PaneIndex index)
{
    db::Recordset& rows = *lists[size_t(index)].rows;
    if (rows.eof())
        rows.moveFirst();
    if (!rows.bof())
        return true;
    // The stored selection goes too, because the toolbar and double click handlers work from it
    // and would otherwise act on a row that is gone.
    switch (index) {
    case PaneComponents:
        SelectedComponentFileName.clear();
        SelectedComponentPath.clear();
        break;
    case PaneModels:
    case PaneWeldAssembly:
        ContentsFileName.clear();
        ContentsPath.clear();
        break;
    case PaneAssemblies:
    case PaneDrawings:
    case PaneWeldments:
        keyOf(index) = ContainingKey{};
        break;
    case kPanes:
        break;
    }
    DetailPane& pane = panes[size_t(index)];
    clearPaneValues(pane);
    pane.notice->hide();
    pane.viewer->setFileName(QString());
    showPaneViewer(pane, false);
    return false;
}

// Shared by the three "contained in" panes: takes the row over into the pane's key, shows the
// picture, then looks the document up by DokuBez and RevBez rather than by file name. An empty
// list is passed over silently here, unlike in selectPaneRow.
void WhereUsedViews::fillContainingPane(PaneIndex index)
{
    DetailPane& pane = panes[size_t(index)];
    LinkList& list = lists[size_t(index)];
    pane.notice->hide();
    // The order matters: the pointer is tested before recordCount(), and paneRowChosen comes last
    // because it moves the position and may empty the pane. While the list is being bound, nothing
    // is touched but the notice.
    if (list.binding || !list.rows || list.rows->recordCount() == 0 || !paneRowChosen(index))
        return;
    ContainingKey& key = keyOf(index);
    // This number is shared by the whole browser. A value left by the components pane, such as 2
    // for the second special table, would otherwise be taken for this document's.
    browser_.LinkedDocSpecialTable = 0;
    state_.ui->setBusy(true);
    try {
        // The four fields are read before the key is assigned, so a failing read leaves the
        // previous key whole instead of half replaced.
        const std::array<QString, 4> columns{list.rows->field(0).text(), list.rows->field(1).text(),
                                             list.rows->field(2).text(), list.rows->field(3).text()};
        key = {columns[0], columns[1], columns[2], columns[3]};
        showPanePicture(index, key.filename);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        const panes::PaneTexts texts = panes::kSelectionFailures[size_t(index)];
        startup::reportFailure(*state_.ui, &browser_, QString::fromUtf8(texts.title),
                               QString::fromUtf8(texts.text) + panes::kSelectionCauses, caught);
        return;
    }
    // By PaneIndex. The three empty names belong to panes that don't come through this method.
    const std::array<const char*, kPanes> tables{"AssembTabelle", "DraftTabelle", "", "", "", "WeldTabelle"};
    fillPaneValues(pane, state_.DbConnection, QString::fromLatin1(tables[size_t(index)]),
                   {QStringLiteral("DokuBez"), QStringLiteral("RevBez")}, {key.DokuBez, key.RevBez});
    state_.ui->setBusy(false);
    list.view->setFocus();
}

void WhereUsedViews::FillContainingAssemblyPane()
{
    fillContainingPane(PaneAssemblies);
}

void WhereUsedViews::FillContainingDrawingPane()
{
    fillContainingPane(PaneDrawings);
}

void WhereUsedViews::FillContainingWeldPane()
{
    fillContainingPane(PaneWeldments);
}

// Looks the component up by its path, first in the table of its ending and then in the special
// tables, and leaves the place of the hit in LinkedDocSpecialTable. FillComponentPane reads that
// number straight afterwards.
void WhereUsedViews::ShowComponentDetail(const QString& path)
{
    DetailPane& pane = panes[PaneComponents];
    try {
        showPanePicture(PaneComponents, path);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Aufbereiten der Daten 'Besteht aus' einer Baugruppe"),
                               QStringLiteral("Fehler beim Aufbereiten der Daten 'Besteht aus' einer Baugruppe!"), caught);
        return;
    }
    browser_.LinkedDocSpecialTable = 0;
    const QString table = tableOfComponent(path);
    // The ordinary table sits at index 0, so the index of a hit is also the number of the special
    // table. "/cad/Norm.par", stored in STbl2Tabelle, misses at 0 and 1 and hits at 2.
    QStringList tables{table.isEmpty() ? records::kDraftTabelle : table};
    tables << records::specialTables();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // The first hit ends the search, so a document held in both kinds of table counts as an
        // ordinary one. With no hit the number stays 0.
        if (fillPaneValues(pane, state_.DbConnection, tables[i], {QStringLiteral("filename")}, {path})) {
            browser_.LinkedDocSpecialTable = int16_t(i);
            return;
        }
    }
}

void WhereUsedViews::showContentsDetails(PaneIndex index, const QString& path)
{
    const bool drawing = index == PaneModels;
    try {
        showPanePicture(index, path);
    } catch (const std::exception& caught) {
        startup::reportFailure(
            *state_.ui, nullptr,
            drawing ? QStringLiteral("Aufbereiten der Daten 'Enthält' einer Zeichnung")
                    : QStringLiteral("Aufbereiten der Daten 'Enthält Baugruppe' eines Schweißteils"),
            drawing ? QStringLiteral("Fehler beim Aufbereiten der Daten 'Enthält' einer Zeichnung!")
                    : QStringLiteral("Fehler beim Aufbereiten der Daten 'Enthält Baugruppe' eines Schweißteils!"),
            caught);
        return;
    }
    const QString byEnding = tableOfComponent(path);
    // A weldment's content is looked up as an assembly whatever its ending, so "/cad/Welle.par" is
    // sought in AssembTabelle. A drawing's model goes by its ending. Special tables are not
    // searched in either case.
    const QString table = !drawing ? records::kAssembTabelle : byEnding.isEmpty() ? records::kDraftTabelle : byEnding;
    fillPaneValues(panes[size_t(index)], state_.DbConnection, table, {QStringLiteral("filename")}, {path});
    lists[size_t(index)].view->setFocus();
}

void WhereUsedViews::ShowDrawingModelDetails(const QString& path)
{
    showContentsDetails(PaneModels, path);
}

void WhereUsedViews::ShowWeldAssemblyDetails(const QString& path)
{
    showContentsDetails(PaneWeldAssembly, path);
}

// Frame for the three contents panes: checks the row, then hands file name and path to the
// callback. The callback runs inside the try, so what it throws is reported under this pane's
// title as well.
void WhereUsedViews::selectPaneRow(PaneIndex index,
                                   const std::function<void(const QString& fileName, const QString& path)>& take)
{
    LinkList& list = lists[size_t(index)];
    if (list.binding)
        return;
    try {
        // Thrown to reach the catch below: a selection in an empty list is reported to the user,
        // not ignored.
        if (!list.rows || list.rows->recordCount() == 0)
            throw std::runtime_error("Die Liste hat keine Zeile.");
        if (!paneRowChosen(index))
            return;
        take(list.rows->field(0).text(), list.rows->field(1).text());
    } catch (const std::exception& caught) {
        const panes::PaneTexts texts = panes::kSelectionFailures[size_t(index)];
        startup::reportFailure(*state_.ui, nullptr, QString::fromUtf8(texts.title),
                               QString::fromUtf8(texts.text) + panes::kSelectionCauses, caught);
    }
}

void WhereUsedViews::FillComponentPane()
{
    selectPaneRow(PaneComponents, [this](const QString& fileName, const QString& path) {
        SelectedComponentFileName = fileName;
        SelectedComponentPath = path;
        ShowComponentDetail(path);
        // Has to follow ShowComponentDetail, which sets the number tested here. A hit in a special
        // table gets picture 10, whatever type the file has.
        setTypePicture(PaneComponents, browser_.LinkedDocSpecialTable != 0
                                           ? 10
                                           : mainwindow::DocTypeOfFile(path, *state_.ui, state_.MainWindow));
        lists[PaneComponents].view->setFocus();
    });
}

void WhereUsedViews::fillContentsPane(PaneIndex index)
{
    selectPaneRow(index, [this, index](const QString& fileName, const QString& path) {
        ContentsFileName = fileName;
        ContentsPath = path;
        browser_.LinkedDocSpecialTable = 0;
        setTypePicture(index, mainwindow::DocTypeOfFile(path, *state_.ui, state_.MainWindow));
        showContentsDetails(index, path);
    });
}

void WhereUsedViews::FillDrawingModelsPane()
{
    fillContentsPane(PaneModels);
}

void WhereUsedViews::FillWeldAssemblyPane()
{
    fillContentsPane(PaneWeldAssembly);
}

// A click on the box fills the pane again for the current row, and showPanePicture then reads the
// new tick. Models and weld assembly skip selectPaneRow, which would report an empty list as a
// failure.
void WhereUsedViews::ChViewGrafikClick(int index)
{
    switch (PaneIndex(index)) {
    case PaneAssemblies:
        return FillContainingAssemblyPane();
    case PaneDrawings:
        return FillContainingDrawingPane();
    case PaneComponents:
        return FillComponentPane();
    case PaneWeldments:
        return FillContainingWeldPane();
    case PaneModels:
    case PaneWeldAssembly: {
        // Without a current row there is no path to show: nothing happens.
        db::Recordset* rows = lists[size_t(index)].rows.get();
        if (!rows || rows->recordCount() == 0 || !paneRowChosen(PaneIndex(index)))
            return;
        const QString path = rows->field(1).textOrEmpty();
        if (index == PaneModels)
            ShowDrawingModelDetails(path);
        else
            ShowWeldAssemblyDetails(path);
        return;
    }
    case kPanes:
        break;
    }
}

}  // namespace whereused
