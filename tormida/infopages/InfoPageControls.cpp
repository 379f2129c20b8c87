// The pages' own controls in the browser's frames, at their design places, and their events.

#include "tormida/infopages/InfoPages.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "tormida/browser/FormDAZada.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace infopages {

namespace pagecontrols {

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsRect(left, top, width, height));
}

QLabel* headLabel(const QString& text, QWidget* page)
{
    auto* label = new QLabel(text, page);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    place(label, 120, 150, 6270, 285);
    return label;
}

// A read-only grid with its designed columns (field, caption, width in twips); the columns
// that widened picks widen to their values at each fill, by default those of dates.
void makeGrid(PageGrid& grid, QWidget* page, const QList<std::pair<db::RecordsetTableModel::Column, int>>& columns,
              int top, int height, ui::ColumnChoice widened = ui::dateColumns())
{
    grid.view = new QTableView(page);
    grid.view->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.view->setSelectionMode(QAbstractItemView::SingleSelection);
    grid.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.view->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(255));
    grid.model = new db::RecordsetTableModel(grid.view);
    QList<db::RecordsetTableModel::Column> designed;
    for (const auto& column : columns)
        designed.append(column.first);
    grid.model->setColumns(designed);
    grid.view->setModel(grid.model);
    QList<int> widths;
    for (const auto& column : columns)
        widths.append(column.second);
    // The designed widths hold for every fill of the grid, each column at least as wide as
    // its caption.
    ui::showColumnsAsDesigned(*grid.view, widths);
    ui::fitColumnsToValues(*grid.view, ui::ColumnWidths::Widen, std::move(widened));
    place(grid.view, 60, top, 6390, height);
}

}  // namespace pagecontrols

void InfoPages::createControls()
{
    using pagecontrols::headLabel;
    using pagecontrols::makeGrid;
    using pagecontrols::place;
    auto& frames = browser_.FrmInfoDoku;

    QGroupBox* dispatch = browser_.FrmSendTo0;
    dispatch->setTitle(QString());
    LblHeadSendTo = headLabel(QStringLiteral("Versendet an"), dispatch);
    makeGrid(DataGridSendTo, dispatch,
             {{{QStringLiteral("SendToDatum"), QStringLiteral("Datum/Uhrzeit")}, 1500},
              {{QStringLiteral("Kennung"), QStringLiteral("Versendet an")}, 1500},
              {{QStringLiteral("OrderDateiname"), QStringLiteral("Auftrag / Protokoll")}, 2400},
              {{QStringLiteral("Orderfilename"), QStringLiteral("Pfad- u. Dateiname Speicherort")}, 6000}},
             480, 3990);

    QGroupBox* additional = frames[4];
    LblZusDoku = headLabel(QStringLiteral("Zusätzliche Dokumente"), additional);
    makeGrid(DataGridZusDoku, additional,
             {{{QStringLiteral("ZusDokuDatum"), QStringLiteral("Datum/Uhrzeit")}, 1500},
              {{QStringLiteral("ZusDokuDateiname"), QStringLiteral("Objekt")}, 1800},
              {{QStringLiteral("ZusDokuSenden"), QStringLiteral("Senden")}, 700},
              {{QStringLiteral("ZusDokufilename"), QStringLiteral("Pfad- u. Dateiname")}, 5000}},
             480, 2000);
    ChViewGrafikZusDoku = new QCheckBox(QStringLiteral("Graphik anzeigen"), additional);
    ChViewGrafikZusDoku->setChecked(true);
    place(ChViewGrafikZusDoku, 60, 2520, std::max(1800, ui::pixelsToTwips(ChViewGrafikZusDoku->sizeHint().width())), 255);
    const std::array<const char*, 3> detailCaptions{"Erstellt", "Geändert", "Größe"};
    for (size_t i = 0; i < LblInfoZusDoku.size(); ++i) {
        place(new QLabel(QString::fromUtf8(detailCaptions[i]), additional), 60, 2820 + int(i) * 255, 900, 255);
        LblInfoZusDoku[i] = new QLabel(additional);
        place(LblInfoZusDoku[i], 960, 2820 + int(i) * 255, 1900, 255);
    }
    ImgZusDoku = new QLabel(additional);
    ImgZusDoku->setScaledContents(true);
    place(ImgZusDoku, 3000, 2520, 2100, 2000);

    QGroupBox* file = frames[10];
    LblKopfDateiEigen = headLabel(QStringLiteral("Dateieigenschaften"), file);
    place(new QLabel(QStringLiteral("(Werte aus Datei)"), file), 4200, 150, 2200, 285);
    const std::array<const char*, 6> fileCaptions{"Erstellt:", "Geändert:", "Geöffnet:", "Ablage:", "Größe:", "Attribute:"};
    for (size_t row = 0; row < fileCaptions.size(); ++row) {
        LblDat[2 * row] = new QLabel(QString::fromUtf8(fileCaptions[row]), file);
        place(LblDat[2 * row], 120, 480 + int(row) * 285, 1200, 285);
        if (row < 5) {
            // A long folder is shortened, whole as its tooltip.
            LblDat[2 * row + 1] = new ui::ElidedLabel(file);
            place(LblDat[2 * row + 1], 1380, 480 + int(row) * 285, 5010, 285);
        }
    }
    LblDat[11] = new QLabel(QStringLiteral("Achtung: Gilt nicht für Schreibschutz aus Status!"), file);
    place(LblDat[11], 120, 2430, 6270, 255);
    place(browser_.ChDatReadOnly, 1380, 480 + 5 * 285, 2000, 285);
    place(browser_.ChDatArchiv, 3480, 480 + 5 * 285, 1200, 285);
    browser_.ChDatArchiv->setEnabled(false);

    QGroupBox* revisions = frames[0];
    auto* options = new QGroupBox(QStringLiteral("Revisionsliste"), revisions);
    OpRevErstBearb[0] = new QRadioButton(QStringLiteral("Revision erstellt"), options);
    OpRevErstBearb[1] = new QRadioButton(QStringLiteral("Revision bearbeitet"), options);
    OpRevErstBearb[0]->setChecked(true);
    // The pair stands below the frame's caption, each option as wide as its text; what the
    // frame needs beyond its designed height moves the rows below it down.
    auto* pair = new QHBoxLayout(options);
    pair->setContentsMargins(4, 0, 4, 2);
    pair->addWidget(OpRevErstBearb[0]);
    pair->addWidget(OpRevErstBearb[1]);
    pair->addStretch();
    const QSize need = options->sizeHint();
    options->setGeometry(ui::twipsToPixels(60), ui::twipsToPixels(60), std::max(ui::twipsToPixels(3600), need.width()),
                         std::max(ui::twipsToPixels(400), need.height()));
    const int below = ui::pixelsToTwips(std::max(0, need.height() - ui::twipsToPixels(400)));
    LblRevision = new QLabel(QStringLiteral("Revisionen"), revisions);
    place(LblRevision, 120, 540 + below, 1200, 255);
    place(new QLabel(QStringLiteral("In der Datenbank eingetragene Revisionen."), revisions), 1380, 540 + below, 5000, 255);
    // The dates stand as texts: their column shows them whole all the same.
    makeGrid(DataGridRevision, revisions,
             {{{QStringLiteral("RevBez"), QStringLiteral("Revision")}, 705},
              {{QStringLiteral("Geaendert"), QStringLiteral("Datum")}, 750},
              {{QStringLiteral("Bearbeiter"), QStringLiteral("Name")}, 900},
              {{QStringLiteral("Aenderung"), QStringLiteral("Änderung")}, 10005}},
             840 + below, 3375 - below,
             [dates = ui::dateColumns()](const QTableView& view, int column) { return column == 1 || dates(view, column); });

    QGroupBox* properties = frames[2];
    LblBenutzDef = headLabel(QStringLiteral("Benutzerdefinierte Eigenschaften"), properties);
    makeGrid(DataGridBenutzDef, properties,
             {{{QStringLiteral("Name"), QStringLiteral("Name")}, 3030},
              {{QStringLiteral("Wert"), QStringLiteral("Wert")}, 3030}},
             480, 4200);

    QGroupBox* characteristics = frames[3];
    LblMerkWert = headLabel(QStringLiteral("Hauptmerkmale A, B, C bis G; Hauptwerte a bis g"), characteristics);
    // Long characteristics and their separator lines widen every column; the grid scrolls
    // to them.
    makeGrid(DataGridMerkWert, characteristics,
             {{{QStringLiteral("Bezeichn"), QStringLiteral("Bezeichn.")}, 795},
              {{QStringLiteral("Inhalt"), QStringLiteral("Inhalt")}, 3000},
              {{QStringLiteral("Benennung"), QStringLiteral("Benennung")}, 2595}},
             480, 4000, {});
    // The template's path is shortened where long, whole as its tooltip.
    LblPfadDateiVorlage = new ui::ElidedLabel(characteristics);
    place(LblPfadDateiVorlage, 60, 4560, 5220, 345);

    QGroupBox* keywords = frames[5];
    headLabel(QStringLiteral("Stichwörter / Kommentar"), keywords);
    place(new QLabel(QStringLiteral("Stichwörter"), keywords), 120, 480, 3000, 255);
    TextKeywords = new QPlainTextEdit(keywords);
    place(TextKeywords, 60, 735, 6390, 1300);
    place(new QLabel(QStringLiteral("Kommentar"), keywords), 120, 2100, 3000, 255);
    TextComments = new QPlainTextEdit(keywords);
    place(TextComments, 60, 2355, 6390, 2400);
    for (QPlainTextEdit* text : {TextKeywords, TextComments})
        text->setReadOnly(true);
}

void InfoPages::connectEvents()
{
    QTableView* sendTo = DataGridSendTo.view;
    connect(sendTo, &QTableView::clicked, this, &InfoPages::SelectSendToRow);
    connect(sendTo->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (db::standsOn(DataGridSendTo.rows.get(), current))
            SelectSendToRow();
    });
    connect(sendTo, &QTableView::doubleClicked, this, &InfoPages::CmSendToClick);
    connect(browser_.CmSendTo, &QPushButton::clicked, this, &InfoPages::CmSendToClick);

    QTableView* additional = DataGridZusDoku.view;
    connect(additional, &QTableView::clicked, this, &InfoPages::ShowZusDokuDetail);
    connect(additional->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (db::standsOn(DataGridZusDoku.rows.get(), current))
                    ShowZusDokuDetail();
            });
    connect(additional, &QTableView::doubleClicked, this, [this] {
        if (DataGridZusDoku.rows && DataGridZusDoku.rows->recordCount() > 0)
            CmStartZusDokuClick();
    });
    connect(browser_.CmStartZusDoku, &QPushButton::clicked, this, &InfoPages::CmStartZusDokuClick);
    connect(ChViewGrafikZusDoku, &QCheckBox::toggled, this, &InfoPages::ChViewGrafikZusDokuClick);

    connect(browser_.ChDatReadOnly, &QCheckBox::clicked, this, &InfoPages::ChDatReadOnlyClick);
    connect(browser_.CmViewVorlage, &QPushButton::clicked, this, &InfoPages::CmViewVorlageClick);
    for (QRadioButton* option : OpRevErstBearb)
        connect(option, &QRadioButton::clicked, this, &InfoPages::OpRevErstBearbClick);
    for (size_t entry = 0; entry < browser_.TreeView.size(); ++entry)
        connect(browser_.TreeView[entry], &QTreeWidget::itemExpanded, this,
                [this, entry](QTreeWidgetItem* item) { BuildExtendedNodes(int(entry) + 1, item); });
}

void InfoPages::bindGrid(PageGrid& grid, std::unique_ptr<db::Recordset> rows)
{
    grid.binder.reset();
    grid.model->setRecordset(rows.get());
    grid.rows = std::move(rows);
    grid.binder = std::make_unique<db::RecordsetBinder>(grid.view->selectionModel(), grid.rows.get());
}

}  // namespace infopages
