// The views' lists, panes and viewers in the browser's information frames, and their events.

#include "tormida/whereused/WhereUsedViews.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "tormida/browser/FormDAZada.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <algorithm>
#include <initializer_list>

namespace whereused {

namespace controls {

// Takes left and top relative to the parent widget, as setGeometry does. The layout numbers in
// this code are twips, while a width read back from a widget is in pixels and has to be converted.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsRect(left, top, width, height));
}

// The width in twips that shows each caption of a pane's frame whole, at least 700.
int captionTwips(const QWidget* frame, std::initializer_list<const char*> captions)
{
    // The 4 below are spare pixels added to the text before the conversion. An empty list of
    // captions gives the minimum of 700.
    int twips = 700;
    for (const char* caption : captions)
        twips = std::max(twips, ui::pixelsToTwips(frame->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)) + 4));
    return twips;
}

// A caption and its value on a row of a pane's frame; the value takes the rest of the frame
// and shows a longer text shortened, whole as its tooltip.
QLabel* valueLabel(QWidget* frame, const char* caption, int row, int captionWidth)
{
    const int left = 60;
    // Rows stand 255 apart from 480 on: row 0 at 480, row 5 at 1755, ending at 2010. createPane
    // uses the same two numbers to find the end of its rows.
    const int top = 480 + row * 255;
    place(new QLabel(QString::fromUtf8(caption), frame), left, top, captionWidth, 255);
    auto* value = new ui::ElidedLabel(frame);
    const int valueLeft = left + captionWidth + 20;
    // The width comes from the frame, so the frame must have its final geometry before its labels
    // are made. 60 twips stay free at the right edge.
    place(value, valueLeft, top, ui::pixelsToTwips(frame->width()) - valueLeft - 60, 255);
    return value;
}

}  // namespace controls

// Builds one pane below its list: the status frame at the left, the data frame beside it and the
// hidden viewer over the data frame. The caption sets the width of the status frame and thereby
// dataLeft, so a longer caption narrows the data frame and the viewer.
void WhereUsedViews::createPane(PaneIndex index, const QString& caption, bool withNames)
{
    using controls::place;
    using controls::valueLabel;
    // By PaneIndex, with the same numbers as the frame fields in createControls. The two must
    // agree, or a pane would stand on another page than its list.
    const std::array<int, kPanes> frames{7, 6, 9, 8, 11, 12};
    QWidget* page = browser_.FrmInfoDoku[size_t(frames[size_t(index)])];
    DetailPane& pane = panes[size_t(index)];
    pane.statusFrame = new QGroupBox(page);
    pane.ChViewGrafik = new QCheckBox(caption, pane.statusFrame);
    // The status frame is wide enough for the whole graphics caption; the data frame and
    // the viewer take the rest of the page.
    const int graphicsWidth = std::max(3000, ui::pixelsToTwips(pane.ChViewGrafik->sizeHint().width()));
    // With the minimum of 3000 the status frame is 3150 wide, dataLeft is 3270 and the data frame
    // gets 3180 of the 6450.
    const int statusWidth = graphicsWidth + 150;
    const int dataLeft = 60 + statusWidth + 60;
    place(pane.statusFrame, 60, 1920, statusWidth, 2985);
    pane.dataFrame = new QGroupBox(page);
    place(pane.dataFrame, dataLeft, 1920, 6450 - dataLeft, 2985);
    place(pane.ChViewGrafik, 60, 150, graphicsWidth, 255);
    auto& v = pane.values;
    const int statusCaption =
        controls::captionTwips(pane.statusFrame, {"Status", "Autor", "Erstellt", "Bearbeiter", "Geändert", "Manager"});
    v[ValueStatus] = valueLabel(pane.statusFrame, "Status", 0, statusCaption);
    // valueLabel gave this value the rest of the row; it is cut to 300 to make room for the status
    // word. The word starts 360 after the value's left, which leaves a gap of 60.
    v[ValueStatus]->resize(ui::twipsToPixels(300), v[ValueStatus]->height());
    v[ValueStatusWord] = new QLabel(pane.statusFrame);
    const int statusWordLeft = 60 + statusCaption + 20 + 360;
    place(v[ValueStatusWord], statusWordLeft, 480, statusWidth - statusWordLeft - 60, 255);
    const std::array<std::pair<PaneValue, const char*>, 5> statusRows{
        {{ValueAutor, "Autor"}, {ValueErstellt, "Erstellt"}, {ValueBearbeiter, "Bearbeiter"},
         {ValueGeaendert, "Geändert"}, {ValueManager, "Manager"}}};
    // Row 0 holds the status, so these rows start at 1.
    for (size_t row = 0; row < statusRows.size(); ++row)
        v[statusRows[row].first] = valueLabel(pane.statusFrame, statusRows[row].second, int(row) + 1, statusCaption);
    std::vector<std::pair<PaneValue, const char*>> dataRows{
        {ValueProjekt, "Projekt"}, {ValueMaterial, "Material"}, {ValueTitel, "Titel"},
        {ValueThema, "Thema"},     {ValueFirma, "Firma"},       {ValueKategorie, "Kategorie"}};
    // Lists that show only file name and path leave document name and revision to the pane. The
    // other lists have columns for both, and their panes get no labels for these two values.
    if (withNames) {
        dataRows.push_back({ValueDokuBez, "Dok-Name"});
        dataRows.push_back({ValueRevBez, "Revision"});
    }
    // All eight captions are measured even when the last two are not shown, so the values start at
    // the same distance from the frame in both kinds of pane.
    const int dataCaption = controls::captionTwips(
        pane.dataFrame, {"Projekt", "Material", "Titel", "Thema", "Firma", "Kategorie", "Dok-Name", "Revision"});
    for (size_t row = 0; row < dataRows.size(); ++row)
        v[dataRows[row].first] = valueLabel(pane.dataFrame, dataRows[row].second, int(row), dataCaption);
    pane.notice = new QLabel(QStringLiteral("Datei ist in der Datenbank nicht enthalten!"), pane.dataFrame);
    // The notice stands below the last row and takes the rest of the frame, so it wraps inside
    // it; where its lines need more than the rest, it moves up to the last row.
    pane.notice->setWordWrap(true);
    // Six rows end at 2010 and eight at 2520, while the notice may reach down to 2955. With eight
    // rows a notice 400 high starts at 2555; one 500 high would start at 2455, and the max holds
    // it at 2520, below the last row.
    const int rowsBottom = 480 + int(dataRows.size()) * 255;
    const int noticeBottom = 2985 - 30;
    const int noticeWidth = 6450 - dataLeft - 120;
    // Measured for the width the label will get, and only after word wrap is on; without it the
    // text would count as a single line.
    const int noticeHeight = ui::pixelsToTwips(pane.notice->heightForWidth(ui::twipsToPixels(noticeWidth)));
    const int noticeTop = std::max(rowsBottom, std::min(rowsBottom + 60, noticeBottom - noticeHeight));
    place(pane.notice, 60, noticeTop, noticeWidth, noticeBottom - noticeTop);
    pane.notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pane.notice->hide();
    // The viewer is a child of the page and not of the data frame. It lies over that frame, so
    // showing it covers the values.
    pane.viewer = new cad::DocumentViewer(page);
    place(pane.viewer, dataLeft, 1920, 6480 - dataLeft, 2985);
    pane.viewer->hide();
    clearPaneValues(pane);
}

void WhereUsedViews::createControls()
{
    using controls::place;
    struct ListDesign {
        PaneIndex index;
        QTableView* view;  // the browser's grid, or none for a new one
        int frame;
        // fields, captions and widths run in parallel, one entry for each column; the loop below
        // indexes captions by the positions of fields.
        QStringList fields;
        QStringList captions;
        QList<int> widths;
        const char* head;
        const char* line;
        const char* box;
        bool withNames;
    };
    const QStringList keyCaptions{QStringLiteral("Dokumentname"), QStringLiteral("Revision"), QStringLiteral("Dateiname"),
                                  QStringLiteral("Pfad- u. Dateiname")};
    const QStringList contentsCaptions{QStringLiteral("Dateiname"), QStringLiteral("Pfad- u. Dateiname")};
    // Each pane needs an entry, since connectEvents uses the grid of every list. Entries are
    // stored by their index field, so their order here does not matter.
    const std::array<ListDesign, kPanes> designs{{
        {PaneAssemblies, browser_.InfoAssembDG, 7,
         {"AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"}, keyCaptions, {2295, 705, 3000, 6000},
         "Baugruppen", "Teil ist in folgenden erfaßten Baugruppen enthalten.", "Graphik der Baugruppen anzeigen.", false},
        {PaneDrawings, browser_.InfoDraftDG, 6, {"DokuBezDraft", "RevBezDraft", "DateinameDraft", "filenameDraft"},
         keyCaptions, {2295, 705, 3000, 12000}, "Zeichnungen", "Teil ist in folgenden erfaßten Zeichnungen enthalten.",
         "Graphik der Zeichnungen anzeigen.", false},
        {PaneComponents, browser_.DGAssembBestehtAus, 9, {"DateinameAssembPart", "PfadAssembPart"}, contentsCaptions,
         {3000, 12000}, "Baugruppe", "Besteht aus  folgenden erfaßten Teilen.", "Graphik der Teile anzeigen.", true},
        {PaneModels, browser_.DGDraftEnthaelt, 8, {"DateinameAssembPart", "PfadAssembPart"}, contentsCaptions,
         {3000, 12000}, "Modelle", "Zeichnung enthält folgende Solid Edge-Modelle", "Graphik der Modelle anzeigen.",
         true},
        {PaneWeldAssembly, nullptr, 11, {"DateinameAssemb", "PfadAssemb"}, contentsCaptions, {3000, 12000},
         "Baugruppe", "Schweißteil enthält folgende Baugruppe", "Graphik der Baugruppe anzeigen.", true},
        {PaneWeldments, nullptr, 12, {"DokuBezWeld", "RevBezWeld", "DateinameWeld", "filenameWeld"}, keyCaptions,
         {2295, 705, 3000, 12000}, "Baugruppe", "Teil ist in folgendem erfaßten Schweißteil enthalten.",
         "Graphik des Schweißteils anzeigen.", false},
    }};
    for (const ListDesign& design : designs) {
        QWidget* page = browser_.FrmInfoDoku[size_t(design.frame)];
        auto* head = new QLabel(QString::fromUtf8(design.head), page);
        head->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // The head line stands between the page's toolbar (top 120, 330 high) and the list.
        place(head, 120, 465, 1500, 255);
        // The line keeps its designed left unless its whole text needs more of the page.
        auto* line = new QLabel(QString::fromUtf8(design.line), page);
        const int lineWidth = std::max(4700, ui::pixelsToTwips(line->sizeHint().width()));
        place(line, std::min(1680, 6450 - lineWidth), 465, lineWidth, 255);
        LinkList& list = lists[size_t(design.index)];
        list.view = design.view ? design.view : new QTableView(page);
        list.view->setSelectionBehavior(QAbstractItemView::SelectRows);
        list.view->setSelectionMode(QAbstractItemView::SingleSelection);
        list.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The grid is the model's parent and deletes it; LinkList holds plain pointers to both and
        // frees neither.
        list.model = new db::RecordsetTableModel(list.view);
        QList<db::RecordsetTableModel::Column> columns;
        for (qsizetype i = 0; i < design.fields.size(); ++i)
            columns.append({design.fields[i], design.captions[i]});
        list.model->setColumns(columns);
        // This call gives the grid the selection model that connectEvents and bindList attach to.
        // Later fills change the model's recordset and not the model, so those connections stay
        // valid.
        list.view->setModel(list.model);
        // The designed widths hold for every fill of the list, each column at least as
        // wide as its caption.
        ui::showColumnsAsDesigned(*list.view, design.widths);
        // Long names and paths widen their columns at each fill; the list scrolls to them.
        ui::fitColumnsToValues(*list.view);
        // The list ends at 1860, 60 above the frames that createPane puts at 1920.
        place(list.view, 60, 735, 6390, 1125);
        createPane(design.index, QString::fromUtf8(design.box), design.withNames);
    }
}

// Must run after createControls, whose grids, selection models and picture boxes it connects, and
// only once, since a second run would make each event call its handler twice.
void WhereUsedViews::connectEvents()
{
    // In the order of PaneIndex, because the loop pairs toolbar and pane by position; a swapped
    // entry would make a toolbar act on another list.
    const std::array<ui::ToolBar*, kPanes> toolbars{browser_.TlbPartInAssemb, browser_.TlbModellInDraft,
                                                     browser_.TlbAssembMadeOf, browser_.TlbDrawingMadeOf,
                                                     browser_.TlbWeldMadeOf,  browser_.TlbAssembInWeld};
    for (int index = 0; index < kPanes; ++index) {
        const auto pane = PaneIndex(index);
        QTableView* view = lists[size_t(index)].view;
        // Captures the pane by value, as the slot runs long after the loop variable is gone.
        // kPanes is the count and not a pane; its case only completes the switch.
        const auto fill = [this, pane] {
            switch (pane) {
            case PaneAssemblies:
                return FillContainingAssemblyPane();
            case PaneDrawings:
                return FillContainingDrawingPane();
            case PaneWeldments:
                return FillContainingWeldPane();
            case PaneComponents:
                return FillComponentPane();
            case PaneModels:
                return FillDrawingModelsPane();
            case PaneWeldAssembly:
                return FillWeldAssemblyPane();
            case kPanes:
                break;
            }
        };
        // A click on the row that is already current raises no currentRowChanged, so clicks need
        // their own connection. The slot takes no argument, and Qt drops the index that the signal
        // carries.
        connect(view, &QTableView::clicked, this, fill);
        // The list's binder moves it to the row the user chooses; a row only made current (the
        // focus coming by Tab) is nobody's choice and fills nothing.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, pane, fill](const QModelIndex& current) {
                    // Looked up at each event, because bindList replaces the recordset. While it
                    // does so, binding is true and changes of the current row do not fill the
                    // pane.
                    const LinkList& list = lists[size_t(pane)];
                    if (!list.binding && db::standsOn(list.rows.get(), current))
                        fill();
                });
        const bool containingList = pane == PaneAssemblies || pane == PaneDrawings || pane == PaneWeldments;
        connect(view, &QTableView::doubleClicked, this, [this, pane, containingList] {
            if (containingList)
                ContainingDoubleClick(pane);
            else
                ComponentDoubleClick(pane);
        });
        // toggled also fires when code changes the state of the box, so a setChecked that alters
        // it calls the handler just as a click does.
        connect(panes[size_t(index)].ChViewGrafik, &QCheckBox::toggled, this, [this, index] { ChViewGrafikClick(index); });
        connect(toolbars[size_t(index)], &ui::ToolBar::buttonClicked, this,
                [this, pane](int button) { LinkToolbarClick(pane, button); });
    }
}

// Takes ownership of rows and swaps them in so that neither binder nor model is left on a deleted
// recordset. The old binder goes first, as it was built on the old rows; the model then moves to
// the new ones, and only after that does the assignment delete the old recordset. The function
// itself fills no pane.
void WhereUsedViews::bindList(PaneIndex index, std::unique_ptr<db::Recordset> rows)
{
    LinkList& list = lists[size_t(index)];
    list.binding = true;
    list.binder.reset();
    list.model->setRecordset(rows.get());
    list.rows = std::move(rows);
    // rows is empty after the move, so the pointer has to come from list.rows.
    list.binder = std::make_unique<db::RecordsetBinder>(list.view->selectionModel(), list.rows.get());
    list.binding = false;
}

}  // namespace whereused
