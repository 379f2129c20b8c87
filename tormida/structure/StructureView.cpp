// The structure trees of the browser's eight tables: the builders and the row display.

#include "tormida/structure/StructureView.h"

#include "common/records/HighestRevision.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <stdexcept>

namespace structure {

namespace structureview {

// DocTableIndex values, counted from 1. Tables from kSTbl1Table on are the special tables.
constexpr int kAssembTable = 3;
constexpr int kDraftTable = 4;
constexpr int kWeldTable = 5;
constexpr int kSTbl1Table = 6;

// What a table's builder writes and how it names its failures, by DocTableIndex − 1.
struct TreeMember {
    int16_t docType;  // the record's DocType
    int16_t fileType;  // SelectedDocument's FileType
    int16_t usageType;  // the type code the containing assemblies are asked with
    const char* word;  // "Strukturansicht '…'"
};

// The three codes can differ: a row of table 5 is read as type 6 but is selected and looked up in
// assemblies as type 1. The special tables use 1 throughout, like parts.
constexpr TreeMember kMembers[8] = {
    {1, 1, 1, "Bauteil"},        {4, 4, 4, "Blechteil"},      {3, 3, 3, "Baugruppe"},
    {2, 2, 2, "Zeichnung"},      {6, 1, 1, "Schweißteil"},    {1, 1, 1, "Sondertabelle1"},
    {1, 1, 1, "Sondertabelle2"}, {1, 1, 1, "Sondertabelle3"},
};

// tableIndex must be 1 to 8; the array access does not check it.
const TreeMember& memberOf(int tableIndex)
{
    return kMembers[tableIndex - 1];
}

// The table name the revision test and the general page's later-revision warning use;
// empty for the special tables, which have neither.
QString revisionTableOf(int tableIndex)
{
    return tableIndex < kSTbl1Table ? browser::tableDesigns().at(size_t(tableIndex - 1)).table : QString();
}

}  // namespace structureview

// Replaces the last three characters and keeps the dot, so "plan.dft" with "pdf" gives "plan.pdf".
// This relies on an extension of three letters.
QString companionPath(const QString& drawingPath, const QString& extension)
{
    // QString::chopped requires at least as many characters as it removes, so an empty or very
    // short path must stop here.
    if (drawingPath.size() < 3)
        throw std::runtime_error("Der Pfad ist zu kurz für ein Begleitdokument.");
    return drawingPath.chopped(3) + extension;
}

// The browser is the Qt parent and deletes this object with itself. The other arguments are held
// by reference and must outlive the view.
StructureView::StructureView(TormidaState& state, browser::FormDAZada& browser, infopages::InfoPages& pages,
                             whereused::WhereUsedViews& whereUsed)
    : QObject(&browser)
    , state_(state)
    , browser_(browser)
    , pages_(pages)
    , whereUsed_(whereUsed)
{
    // Connects to the browser's trees and grids, which must therefore exist before this object is
    // created.
    connectEvents();
}

StructureView::~StructureView() = default;

// The tree owns the new node. The key is optional, and CurrentTreeNode moves on to the node just
// added.
QTreeWidgetItem* StructureView::addTopNode(QTreeWidget* tree, const QString& key, const QString& text)
{
    auto* node = new QTreeWidgetItem(tree);
    node->setText(0, text);
    if (!key.isEmpty())
        node->setData(0, Qt::UserRole, key);
    pages_.CurrentTreeNode = node;
    return node;
}

void StructureView::ShowTypeRow(int tableIndex, db::Recordset& rows)
{
    pages_.forgetShownRow(tableIndex);
    BuildDocumentTree(tableIndex, rows);
}

// Finds the recordset the grid is showing. In mode 11 this is the filter result, provided there is
// one; in the other cases it is the table's own recordset.
void StructureView::ShowTypeRow(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const std::shared_ptr<db::Recordset>& result = state_.Filter.FilterResultRecordset[entry];
    // The pointer is borrowed from the shared pointers in the state, so that entry must not be
    // replaced while the tree is being built.
    db::Recordset* rows = state_.TypeMode[entry] == kModeUserDefResult && result ? result.get()
                                                                                : state_.TypeRecordset[entry].get();
    if (rows) {
        ShowTypeRow(tableIndex, *rows);
        return;
    }
    // Reached when the table has no recordset yet: no row can be shown, so the tree is just
    // emptied.
    pages_.forgetShownRow(tableIndex);
    browser_.TreeView[entry]->clear();
}

// Shows the row of the current tab's filter result whatever the table's mode is; without a result
// nothing changes.
void StructureView::CmFilternMDIGridClick()
{
    const int tab = browser_.SSTabDGDoku->currentIndex();
    // currentIndex is -1 when there is no tab, and the result array has entries 0 to 7. The table
    // index is one higher, so tab 3 is table 4.
    if (tab < 0 || tab > 7)
        return;
    const std::shared_ptr<db::Recordset>& result = state_.Filter.FilterResultRecordset[size_t(tab)];
    if (result)
        ShowTypeRow(tab + 1, *result);
}

// Builds the tree for the row the recordset stands on. The record is read first because the
// selected document, the nodes, the status bar and the pages all draw on it. An exception ends the
// build with a message, and nodes added before it stay in the tree.
void StructureView::BuildDocumentTree(int tableIndex, db::Recordset& rows)
{
    using namespace structureview;
    const size_t entry = size_t(tableIndex - 1);
    const TreeMember& member = memberOf(tableIndex);
    QTreeWidget* tree = browser_.TreeView[entry];
    hooks.CloseOverlayPanels();
    try {
        tree->clear();
        // clear() deletes the items, so the pointer to the current node would otherwise refer to a
        // deleted one. The extended nodes went with them, hence the flag below.
        pages_.CurrentTreeNode = nullptr;
        pages_.ExtendedNodesBuilt[entry] = false;
        // Mode 0 means not loaded: the tree stays empty and the document shown before is not
        // cleared.
        if (state_.TypeMode[entry] < 1)
            return;
        // An empty table, or no row chosen in it: no document is shown.
        if (!rows.isOpen() || rows.bof() || rows.eof()) {
            clearShownDocument(tableIndex);
            return;
        }
        QTreeWidgetItem* root = addTopNode(tree, QStringLiteral("KeyEigen"), QStringLiteral("Eigenschaften"));
        browser::BrowserDocument& record = browser_.BrowserDocumentRecord[entry];
        browser::readDocumentRow(rows, member.docType, record);
        // For a drawing UsageText1 carries the format instead of "Ja" or "Nein"; addDrawingNodes
        // later puts it into the label.
        if (tableIndex == kDraftTable)
            record.UsageText1 = browser::readFormat(rows);
        const auto& options = state_.TreeviewOptions;
        // The drawing's selection and file nodes never stop its build.
        const auto drawingStep = [tableIndex](const std::function<void()>& step) {
            // For the other tables an exception passes on to the handler at the end of the build,
            // which reports it.
            if (tableIndex != kDraftTable) {
                step();
                return;
            }
            try {
                step();
            } catch (const std::exception&) {
                // For a drawing the failed step is dropped without a message. If its file
                // attributes cannot be read, the file node stays, the extended nodes are missing,
                // and the revision and viewer nodes still follow.
                return;
            }
        };
        drawingStep([&] { state_.SelectedDocument = browser::selectedDocumentOf(record, member.fileType); });
        drawingStep([&] {
            auto* fileNode = new QTreeWidgetItem(root);
            // The node gets no key; NodeClick recognises it by this text.
            fileNode->setText(0, QStringLiteral("Dateieigenschaften"));
            pages_.CurrentTreeNode = fileNode;
            // With Knoten off the root is not expanded and the file is not read at this point; a
            // click on the node reads it.
            if (!options[Knoten])
                return;
            root->setExpanded(true);
            pages_.ReadFileAttributes(record.filename);
            pages_.FillFileInfoPage(pages_.FileInfo);
            pages_.BuildExtendedNodes(tableIndex, root);
        });
        browser_.StatusBarDatei->setPanelText(2, record.Dateiname);
        browser_.StatusBarDatei->setPanelText(4, records::PathOfFile(record.filename));
        const QString table = revisionTableOf(tableIndex);
        // A revision other than "0" is enough for the node, so the database is asked for further
        // revisions just when RevBez is "0". An empty table name rules the node out for tables 6
        // to 8.
        if (!table.isEmpty() && options[Revision]
            && (record.RevBez != QStringLiteral("0") || pages_.HasRevisions(table, record.DokuBez))) {
            QTreeWidgetItem* revision = addTopNode(tree, QStringLiteral("Revision"), QStringLiteral("Revision"));
            // The answer affects the colour alone: true turns the node dark red, and it can be
            // clicked either way.
            if (records::HighestRevision(state_.DbConnection, *state_.ui, state_.MainWindow,
                                         QStringLiteral("Modul: Suchen der höchsten Revision"), record.DokuBez,
                                         record.RevBez, table))
                revision->setForeground(0, QColor(128, 0, 0));
        }
        addTopNode(tree, QStringLiteral("KeySmartView"), QStringLiteral("SmartViewer"));
        if (tableIndex == kDraftTable)
            addDrawingNodes(tree);
        else
            addUsageNodes(tableIndex, tree);
        browser_.SetStatusColour(record.Status, record.Bearbeiter);
        tree->raise();
        // Comes last so that the record, including the usage texts set while adding nodes, is
        // complete when the page is filled.
        showPages(tableIndex);
    } catch (const std::exception& caught) {
        // Activates the browser window before the message appears.
        browser_.activateWindow();
        const QString word = QString::fromUtf8(member.word);
        startup::reportFailure(*state_.ui, &browser_, QStringLiteral("Strukturansicht '%1'").arg(word),
                               QStringLiteral("Fehler beim Erstellen der Strukturansicht '%1'!").arg(word), caught);
    }
}

void StructureView::clearShownDocument(int tableIndex)
{
    browser_.clearShownDocument(tableIndex);
}

// With Verwendung off it returns before any lookup, so neither the usage texts nor their labels
// are set here. Otherwise the answers go to the record and to the labels, and a node is added for
// a yes.
void StructureView::addUsageNodes(int tableIndex, QTreeWidget* tree)
{
    using namespace structureview;
    if (!state_.TreeviewOptions[Verwendung])
        return;
    browser::BrowserDocument& record = browser_.BrowserDocumentRecord[size_t(tableIndex - 1)];
    const auto answer = [](bool yes) { return yes ? QStringLiteral("Ja") : QStringLiteral("Nein"); };
    // The type code comes from the member table, so a weldment of table 5 is asked for as type 1.
    const bool inAssembly = whereUsed_.EnthaltenInAssemb(memberOf(tableIndex).usageType, record.filename);
    if (inAssembly)
        addTopNode(tree, QStringLiteral("EnthaltenInAssemb"), QStringLiteral("Enthalten in Baugruppe"));
    record.UsageText1 = answer(inAssembly);
    browser_.LblInfo[9]->setText(record.UsageText1);
    const bool onDrawing = whereUsed_.EnthaltenInDraft(record.filename);
    if (onDrawing)
        addTopNode(tree, QStringLiteral("EnthaltenInDraft"), QStringLiteral("Enthalten in Zeichnung"));
    record.UsageText2 = answer(onDrawing);
    browser_.LblInfo[40]->setText(record.UsageText2);
    if (tableIndex == kAssembTable) {
        if (whereUsed_.EnthaltenInWeld(record.filename))
            addTopNode(tree, QStringLiteral("EnthaltenInWeld"), QStringLiteral("Enthalten in Schweißteil"));
        // Added for each assembly without a test, whereas the node above needs a hit in the
        // weldments.
        addTopNode(tree, QStringLiteral("Besteht aus"), QStringLiteral("Besteht aus"));
    } else if (tableIndex == kWeldTable && whereUsed_.WeldHasAssembly(record.DokuBez, record.RevBez)) {
        addTopNode(tree, QStringLiteral("EnthaeltAssemb"), QStringLiteral("Enthält Baugruppe"));
    }
}

// Runs outside the tolerant drawing steps: an exception here, for instance from a path too short
// for a companion, ends the build with a message.
void StructureView::addDrawingNodes(QTreeWidget* tree)
{
    using namespace structureview;
    browser::BrowserDocument& record = browser_.BrowserDocumentRecord[size_t(kDraftTable - 1)];
    const auto& options = state_.TreeviewOptions;
    // The TIFF table is asked first, and the disk is searched just when it has no entry for the
    // file name.
    if (options[TIFFDoku]
        && (whereUsed_.EnthaltenInTIFFTabelle(record.Dateiname)
            || QFileInfo::exists(companionPath(record.filename, QStringLiteral("tif")))))
        addTopNode(tree, QStringLiteral("TIFF-Dokument"), QStringLiteral("TIFF-Dokument"));
    if (options[PDFDoku] && QFileInfo::exists(companionPath(record.filename, QStringLiteral("pdf"))))
        addTopNode(tree, QStringLiteral("PDF-Dokument"), QStringLiteral("PDF-Dokument"));
    if (!options[Verwendung])
        return;
    // This label holds the drawing's format, where the other tables show whether the document is
    // in an assembly.
    browser_.LblInfo[9]->setText(record.UsageText1);
    const bool models = whereUsed_.DrawingHasModels(record.DokuBez, record.RevBez);
    if (models)
        addTopNode(tree, QStringLiteral("Enthält"), QStringLiteral("Enthält"));
    record.UsageText2 = models ? QStringLiteral("Ja") : QStringLiteral("Nein");
    browser_.LblInfo[40]->setText(record.UsageText2);
}

// Keeps the viewer in use from one document to the next as long as it can show them. When it
// cannot, the mode falls back to 1, so the following document also starts on the general page
// until the viewer node is clicked again.
void StructureView::showPages(int tableIndex)
{
    using namespace structureview;
    const size_t entry = size_t(tableIndex - 1);
    const browser::BrowserDocument& record = browser_.BrowserDocumentRecord[entry];
    // The viewer is asked just in mode 2; in the other modes the test ends before the call.
    if (browser_.InfoPageMode[entry] == 2 && pages_.ShowInSmartView(record.filename))
        return;
    browser_.InfoPageMode[entry] = 1;
    pages_.FillGeneralPage(tableIndex, revisionTableOf(tableIndex));
}

}  // namespace structure
