/*
 * Shows the rows of one database table in a fixed-size dialog. All the work is done once in the
 * constructor: it places the widgets, opens a read-only recordset, feeds it through a model to the
 * grid, and takes the row count for the header line. The recordset, the model and the widgets have
 * the dialog as parent, so Qt deletes them with it.
 */
#include "brenvik/mainwindow/frmDBViewer.h"

#include "brenvik/mainwindow/StartPageTexts.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

frmDBViewer::frmDBViewer(const db::Connection& connection, const QString& table, const QIcon& exitPicture,
                         int16_t xpLayoutOffset, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblRecords(new QLabel(this)),
      Grid(new QTableView(this)),
      CmExitDBView(new QPushButton(exitPicture, QStringLiteral("Auswahl"), this)),
      getData_(new db::Recordset(this)),
      model_(new db::RecordsetTableModel(this))
{
    setObjectName(QStringLiteral("frmDBViewer"));
    setWindowTitle(kViewerTitle);
    // The offset, in twips, adds to the height only; no widget moves with it.
    setFixedSize(ui::twipsToPixels(8640), ui::twipsToPixels(7095 + xpLayoutOffset));
    QFont bold = lblRecords->font();
    bold.setBold(true);
    lblRecords->setFont(bold);
    lblRecords->setGeometry(0, 0, width(), ui::twipsToPixels(240));
    Grid->setGeometry(ui::twipsRect(15, 240, 8490, 6000));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CmExitDBView->setGeometry(ui::twipsRect(6930, 6240, 1575, 450));
    connect(CmExitDBView, &QPushButton::clicked, this, &QDialog::accept);

    // The recordset must be open before the column widths and the row count are taken from it.
    getData_->openTable(connection, table, db::LockType::ReadOnly);
    model_->setRecordset(getData_);
    Grid->setModel(model_);
    // Each column as wide as its caption and values; the grid scrolls sideways for more.
    ui::fitColumnsToValues(*Grid, ui::ColumnWidths::Fit);
    // Table Ini with two rows gives "  Datensätze von: Ini - Anzahl: 2"; the tests compare this
    // text exactly, leading spaces included.
    lblRecords->setText(QStringLiteral("  Datensätze von: ") + table + QStringLiteral(" - Anzahl: ") +
                        QString::number(getData_->recordCount()));
}

frmDBViewer::~frmDBViewer() = default;
