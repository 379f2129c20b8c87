// The grid and tree events of the browser's tables: a grid's click and double click, and
// the node clicks that choose the page beside the tree and keep it for the next document.

#include "tormida/structure/StructureView.h"

#include "common/startup/Failure.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

namespace structure {

namespace nodeclick {

// DocTableIndex counts from 1, whereas the browser's arrays count from 0: the drawings are table 4
// and entry 3.
constexpr int kPartTable = 1;
constexpr int kAssembTable = 3;
constexpr int kDraftTable = 4;
constexpr int kWeldTable = 5;
constexpr int kSTbl1Table = 6;

}  // namespace nodeclick

// Called once, from the constructor. A second call would connect the signals again, and a click
// would then run its handler twice.
void StructureView::connectEvents()
{
    for (size_t entry = 0; entry < browser_.TreeView.size(); ++entry) {
        const int tableIndex = int(entry) + 1;
        // tableIndex is captured by value because it ends with the loop pass. With this as the
        // context object, Qt drops the connection when the view is destroyed.
        connect(browser_.TreeView[entry], &QTreeWidget::itemClicked, this,
                [this, tableIndex](QTreeWidgetItem* node) { NodeClick(tableIndex, node); });
        connect(browser_.DataGrid[entry], &QTableView::clicked, this, [this, tableIndex] { ShowTypeRow(tableIndex); });
        // Qt reports the first click of a double click as clicked, so the row's tree is built
        // before this runs. The hook is looked up at the double click and may be set after
        // construction.
        connect(browser_.DataGrid[entry], &QTableView::doubleClicked, this, [this] { hooks.CmMDIStartSE(); });
    }
}

// Keeps at most one page for the next document by clearing the marks before setting one. With the
// option Knoten off, nothing is kept and the marks stay as they are.
void StructureView::keepPage(int slot, int16_t mark)
{
    if (!state_.TreeviewOptions[Knoten])
        return;
    browser_.InfoPageMarks.fill(0);
    browser_.InfoPageMarks[size_t(slot)] = mark;
}

// Goes back to the general page: no other page stays marked, and mode 1 makes the next document of
// this table open with it as well.
void StructureView::showProperties(int tableIndex)
{
    browser_.InfoPageMarks.fill(0);
    // Tables 1 to 5 have a design at tableIndex - 1; from 6 on an empty name is passed, as
    // revisionTableOf does for the tree builder.
    const QString table =
        tableIndex < nodeclick::kSTbl1Table ? browser::tableDesigns().at(size_t(tableIndex - 1)).table : QString();
    pages_.FillGeneralPage(tableIndex, table);
    browser_.InfoPageMode[size_t(tableIndex - 1)] = 1;
}

// Chooses the action by the node's visible text, not by its key, because nodes such as
// "Dateieigenschaften" have no key. The texts must therefore equal those the tree builders write.
// Some texts count for certain tables only, and a text without a match does nothing.
void StructureView::NodeClick(int tableIndex, QTreeWidgetItem* node)
{
    using namespace nodeclick;
    if (!node)
        return;
    const size_t entry = size_t(tableIndex - 1);
    const QString text = node->text(0);
    // The record filled when the tree was last built, so the click acts on the document the tree
    // shows.
    const browser::BrowserDocument& record = browser_.BrowserDocumentRecord[entry];
    auto& frames = browser_.FrmInfoDoku;
    const auto pane = [this](whereused::PaneIndex index) -> QCheckBox& {
        return *whereUsed_.panes[size_t(index)].ChViewGrafik;
    };
    const bool drawing = tableIndex == kDraftTable;
    try {
        if (text == QStringLiteral("Eigenschaften")) {
            showProperties(tableIndex);
        } else if (text == QStringLiteral("Revision")) {
            pages_.OpRevErstBearb[0]->setChecked(true);
            // The builder adds a revision node for tables 1 to 5 alone, so entry is 0 to 4 here
            // and has a table name.
            pages_.InfoRevision(browser::tableDesigns().at(entry).table, record.DokuBez);
            browser_.showInfoPage(frames[0]);
        } else if (text == QStringLiteral("SmartViewer")) {
            // Mode 2 is set once the viewer has accepted the file; showPages then tries the viewer
            // first for the next document of this table. Otherwise the general page appears and
            // the mode becomes 1.
            if (pages_.ShowInSmartView(record.filename))
                browser_.InfoPageMode[entry] = 2;
            else
                showProperties(tableIndex);
        } else if (text == QStringLiteral("Enthalten in Baugruppe") && !drawing) {
            // The check box is cleared before the pane is filled, so a choice made for the
            // previous document does not carry over.
            pane(whereused::PaneAssemblies).setChecked(false);
            browser_.showInfoPage(frames[7]);
            whereUsed_.FillContainingAssemblyPane();
        } else if (text == QStringLiteral("Enthalten in Schweißteil") && tableIndex == kAssembTable) {
            // Matches addUsageNodes, which adds this node for assemblies alone.
            pane(whereused::PaneWeldments).setChecked(false);
            browser_.showInfoPage(frames[12]);
            whereUsed_.FillContainingWeldPane();
        } else if (text == QStringLiteral("Enthalten in Zeichnung") && !drawing) {
            pane(whereused::PaneDrawings).setChecked(false);
            browser_.showInfoPage(frames[6]);
            whereUsed_.FillContainingDrawingPane();
        } else if (text == QStringLiteral("Besteht aus") && tableIndex == kAssembTable) {
            pane(whereused::PaneComponents).setChecked(false);
            // The list is built before the page is shown; if that throws, the page shown before
            // stays in view.
            whereUsed_.BuildMadeOfList(record.DokuBez, record.RevBez);
            browser_.showInfoPage(frames[9]);
        } else if (text == QStringLiteral("Enthält Baugruppe") && tableIndex == kWeldTable) {
            pane(whereused::PaneWeldAssembly).setChecked(false);
            browser_.showInfoPage(frames[11]);
            whereUsed_.FillWeldAssemblyPane();
        } else if (text == QStringLiteral("TIFF-Dokument") && drawing) {
            // A path already found for the TIFF document wins. Otherwise the file beside the
            // drawing is taken, so a path ending in "plan.dft" gives "plan.tif".
            hooks.StartAssociatedApplication(whereUsed_.TiffDocumentPath.isEmpty()
                                                 ? companionPath(record.filename, QStringLiteral("tif"))
                                                 : whereUsed_.TiffDocumentPath);
        } else if (text == QStringLiteral("PDF-Dokument") && drawing) {
            hooks.StartAssociatedApplication(companionPath(record.filename, QStringLiteral("pdf")));
        } else if (text == QStringLiteral("Enthält") && drawing) {
            pane(whereused::PaneModels).setChecked(false);
            whereUsed_.FillDrawingModelsPane();
            browser_.showInfoPage(frames[8]);
        } else if (text == QStringLiteral("Dateieigenschaften")) {
            // Just the part table goes back to mode 1 here. For the other tables a viewer mode of
            // 2 remains and applies to the next document.
            if (tableIndex == kPartTable)
                browser_.InfoPageMode[entry] = 1;
            pages_.ReadFileAttributes(record.filename);
            // The mark follows the reading, so a file that cannot be read leaves the earlier
            // marks. It is 2 because this click fills the page itself.
            keepPage(infopages::KeptFilePage, 2);
            pages_.FillFileInfoPage(pages_.FileInfo);
            browser_.showInfoPage(frames[10]);
        } else if (text == QStringLiteral("Hauptmerkmale / -werte")) {
            // Unlike the file properties above, this resets the mode for whichever table was
            // clicked.
            browser_.InfoPageMode[entry] = 1;
            browser_.showInfoPage(frames[3]);
            keepPage(infopages::KeptCharacteristics);
        } else if (text == QStringLiteral("Benutzerdef. Eigenschaften")) {
            browser_.showInfoPage(frames[2]);
            keepPage(infopages::KeptProperties);
        } else if (text == QStringLiteral("Stichwörter / Kommentar")) {
            browser_.showInfoPage(frames[5]);
            // The extended nodes fill the keywords page themselves: it is kept as filled at once.
            keepPage(infopages::KeptKeywords, 2);
        } else if (text == QStringLiteral("Zusätzl. Dokumente")) {
            if (tableIndex == kPartTable)
                pages_.ClearZusDokuDetail();
            browser_.showInfoPage(frames[4]);
            keepPage(infopages::KeptAdditional);
        } else if (text == QStringLiteral("Versendet an")) {
            // The dispatch page has a frame of its own outside the numbered frames.
            browser_.showInfoPage(browser_.FrmSendTo0);
            keepPage(infopages::KeptDispatch);
        }
    } catch (const std::exception& caught) {
        // The handler runs from a Qt signal, and an exception must not pass through Qt's event
        // handling. It is reported here, with one wording for drawings and one for the other
        // tables.
        startup::reportFailure(
            *state_.ui, &browser_,
            drawing ? QStringLiteral("Auswahl der Infoseite") : QStringLiteral("Auswahl der erweiterten Eigenschaften"),
            drawing ? QStringLiteral("Fehler bei Auswahl der Infoseite!")
                    : QStringLiteral("Fehler bei Auswahl der erweiterten Eigenschaften!"),
            caught);
    }
}

}  // namespace structure
