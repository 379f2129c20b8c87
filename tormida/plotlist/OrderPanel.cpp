/*
 * Runs the order panel on one plot list in memory, shown by a model grid (0) and a drawing grid
 * (1), of which one is visible at a time. Opening the panel loads the user's work file, cleans the
 * rows and binds the grids; closing writes the list back. Some steps replace the list object
 * itself, and the grids must then be bound again. While rows are walked or changed, PlotListBusy
 * keeps row changes from filling the plot-data boxes.
 */
#include "tormida/plotlist/OrderPanel.h"

#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "tormida/plotlist/CleaningRules.h"
#include "tormida/plotlist/OrderKindSwitch.h"
#include "tormida/plotlist/PlotChoices.h"
#include "tormida/plotlist/PlotListFile.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cerrno>

namespace plotlist {

namespace orderpanel {

constexpr int kAddButton = 2;
// Index of the "Auftragsliste" button in both toolbars. Its value is also the record of whether
// that list is open, see orderPanelOpen.
constexpr int kListButton = 4;
const QString kLoadTitle = QStringLiteral("Versand-/Plot-/TIFF-Auftrag");

// Column positions are used elsewhere: bindGrids hides 0 and 1, the dates, and a click on the
// drawing grid scrolls to 2, the document name. A new column in front would shift them. Models get
// 6 columns, drawings 12.
QList<db::RecordsetTableModel::Column> gridColumns(bool drawings, const QString& copiesCaption = QStringLiteral("Exemplare"))
{
    QList<db::RecordsetTableModel::Column> columns{{QStringLiteral("BasisDate"), QStringLiteral("Basis-Daten")},
                                                   {QStringLiteral("ExportDate"), QStringLiteral("Export-Daten")},
                                                   {QStringLiteral("DokuBez"), QStringLiteral("Dokumentname")},
                                                   {QStringLiteral("RevBez"), QStringLiteral("Revision")},
                                                   {QStringLiteral("Dateiname"), QStringLiteral("Dateiname")}};
    if (drawings)
        columns << db::RecordsetTableModel::Column{QStringLiteral("Printer"), QStringLiteral("Plotter/Drucker")}
                << db::RecordsetTableModel::Column{QStringLiteral("PaperSize"), QStringLiteral("Papierformat")}
                << db::RecordsetTableModel::Column{QStringLiteral("ColorMode"), QStringLiteral("Farbe")}
                << db::RecordsetTableModel::Column{QStringLiteral("NumCopies"), copiesCaption}
                << db::RecordsetTableModel::Column{QStringLiteral("Orientation"), QStringLiteral("Orientierung")}
                << db::RecordsetTableModel::Column{QStringLiteral("Plotscale"), QStringLiteral("Skalierung")};
    columns << db::RecordsetTableModel::Column{QStringLiteral("filename"), QStringLiteral("Pfad- u. Dateiname")};
    return columns;
}

// The current-order entry of a kind: caption and picture of ImgLstPlot(1). It edits the
// list in its kind, so its caption says so: the kind's own entry above it makes a new order,
// and the menu lists each kind once.
struct OrderEntry {
    // Compared with the stored order kind letter for letter.
    const char* kind;
    const char* caption;
    int picture;
};

const std::array<OrderEntry, 7> kDrawingEntries{{{"Plot", "Plotauftrag bearbeiten", 6},
                                                 {"PDF", "PDF-Auftrag bearbeiten", 7},
                                                 {"TIFF", "TIFF-Auftrag bearbeiten", 10},
                                                 {"Export", "Übersetzung bearbeiten", 11},
                                                 {"PlotSendTo", "Plot-Versand bearbeiten", 4},
                                                 {"DirectMail", "E-Mail bearbeiten", 12},
                                                 {"SendTo", "Versandauftrag bearbeiten", 5}}};
// Models have no plot, PDF or TIFF entry, so such a kind finds nothing here and the menu entry
// stays disabled.
const std::array<OrderEntry, 4> kModelEntries{{{"Export", "Übersetzung bearbeiten", 11},
                                               {"DirectMail", "E-Mail bearbeiten", 12},
                                               {"SendTo", "Versandauftrag bearbeiten", 5},
                                               {"BOM", "Auszüge bearbeiten", 16}}};

// Writes into the row being edited and leaves update() to the caller, so the values can be
// combined with setDocument in one edit.
void setDefaults(db::Recordset& list, const settings::OutputDefaults& defaults)
{
    list[QStringLiteral("Printer")].setValue(defaults.Printer);
    list[QStringLiteral("PaperSize")].setValue(defaults.PaperSize);
    list[QStringLiteral("ColorMode")].setValue(defaults.ColorMode);
    list[QStringLiteral("NumCopies")].setValue(int(defaults.NumCopies));
    list[QStringLiteral("Orientation")].setValue(defaults.Orientation);
    list[QStringLiteral("Plotscale")].setValue(defaults.PlotScale);
}

// The document's fields; the plot data empty until defaults are set.
void setDocument(db::Recordset& list, const SelectedDocumentRecord& document)
{
    setDefaults(list, settings::OutputDefaults{});
    list[QStringLiteral("BasisDate")].setValue(QString());
    list[QStringLiteral("ExportDate")].setValue(QString());
    list[QStringLiteral("DokuBez")].setValue(document.DokuBez);
    list[QStringLiteral("RevBez")].setValue(document.RevBez);
    list[QStringLiteral("Dateiname")].setValue(document.Dateiname);
    list[QStringLiteral("filename")].setValue(document.filename);
    list[QStringLiteral("Status")].setValue(int(document.Status));
}

}  // namespace orderpanel

// Creates the option boxes and the count, then the grid models, and only then binds the list,
// because bindGrids needs both models and a list. The handlers hold this and are connected with
// FrmPlotauftrag as context, so they end with that frame.
OrderPanel::OrderPanel(TormidaState& state, OrderPanelControls controls)
    : state_(state)
    , controls_(controls)
{
    using namespace orderpanel;
    // The position in this table is the box number used by ChPlotSendToClick and
    // applyCleaningRules: 0 to 3 are the cleaning rules, 4 is the colour and 5 the TIFF option. A
    // change of order would attach the wrong action to a caption.
    const std::array<std::pair<const char*, const char*>, 6> options{{
        {"Nur Status 2", "Nur Status 2. Restliche Stati werden gelöscht."},
        {"Nur Status 3", "Nur Status 3 u. 4. Restliche Stati werden gelöscht."},
        {"Nur höchste Revision.", "Nur höchste Revision. Niederere Revisionen werden glöscht."},
        {"Kein doppelter Dateiname.", "Nachfolgende Dokumente mit gleichem Dateinamen werden gelöscht."},
        {"Alle Farben schwarz drucken", "Farbe oder Schwarz/Weiß für aktuelle Zeile wählen."},
        {"TIFF-Datei verwenden", "Statt der Solid Edge-Datei wird die TIFF-Datei ausgegeben."},
    }};
    for (size_t i = 0; i < options.size(); ++i) {
        // The colour and TIFF boxes sit on the plot-data page, the list options beside the list.
        const bool plotData = i >= 4;
        ChPlotSendTo[i] = new QCheckBox(QString::fromUtf8(options[i].first),
                                        controls_.FrmPlotversand[plotData ? 3 : 0]);
        ChPlotSendTo[i]->setToolTip(QString::fromUtf8(options[i].second));
        // The four list options stand in two columns of two rows: the status boxes, each
        // followed by its pictures, on the left, the revision and file-name boxes on the right.
        ChPlotSendTo[i]->setGeometry(plotData ? ui::twipsRect(120, 1980 + int(i - 4) * 300, 3120, 285)
                                              : ui::twipsRect(i < 2 ? 120 : 3120, 45 + int(i % 2) * 285,
                                                              i < 2 ? 1440 : 2880, 285));
        // A status box is as wide as its caption; its pictures follow it at 1710 twips.
        if (i < 2)
            ChPlotSendTo[i]->resize(std::max(ChPlotSendTo[i]->width(), ChPlotSendTo[i]->sizeHint().width()),
                                    ChPlotSendTo[i]->height());
        // clicked comes only from the user. A setChecked in the code, as for the colour box below,
        // runs no handler.
        QObject::connect(ChPlotSendTo[i], &QCheckBox::clicked, controls_.FrmPlotauftrag,
                         [this, i] { ChPlotSendToClick(int(i)); });
    }
    // Black is the setting at the start; no row is written by this.
    ChPlotSendTo[4]->setChecked(true);
    // The row count stands at the right end of the list's header bar.
    LblCount = new QLabel(QStringLiteral("0"), controls_.FrmPlotauftrag);
    LblCount->setGeometry(ui::twipsRect(5580, 15, 720, 240));
    LblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    createPages();
    for (size_t i = 0; i < controls_.OpTabellenBOM.size(); ++i)
        if (controls_.OpTabellenBOM[i])
            QObject::connect(controls_.OpTabellenBOM[i], &QRadioButton::clicked, controls_.FrmPlotauftrag,
                             [this, i] { OpTabellenBOMClick(int(i)); });
    // Whichever button of these bars is pressed, the open list is written and the panel closes.
    for (ui::ToolBar* bar : controls_.tlbPlotOrder)
        if (bar)
            QObject::connect(bar, &ui::ToolBar::buttonClicked, controls_.FrmPlotauftrag, [this] { ClosePlotList(); });
    for (size_t i = 0; i < models_.size(); ++i) {
        QTableView* grid = controls_.DataGridPlot[i];
        // The grid is the model's parent and deletes it.
        models_[i] = new db::RecordsetTableModel(grid);
        models_[i]->setColumns(gridColumns(i == 1));
        ui::showColumnCaptionsWhole(*grid);
        grid->setModel(models_[i]);
        // Long names, printers and paths widen their columns at each fill; the list scrolls
        // to them.
        ui::fitColumnsToValues(*grid);
    }
    // Only the drawing grid shows its row in the plot-data boxes.
    QObject::connect(controls_.DataGridPlot[1], &QTableView::clicked, controls_.FrmPlotauftrag, [this] {
        // A click need not change the current row, so the boxes are filled here as well as in the
        // handler for row changes.
        ShowPlotRowData();
        scrollToColumn(2);
    });
    // A list prepared earlier is kept; a new one is made only if there is none.
    if (!state_.PlotList)
        state_.PlotList = newPlotList();
    bindGrids();
    if (controls_.TlbPlotauftrag)
        QObject::connect(controls_.TlbPlotauftrag, &ui::ToolBar::buttonClicked, controls_.FrmPlotauftrag,
                         [this](int index) { PlotListToolbar(index); });
    for (size_t i = 0; i < controls_.LblPlotTask.size(); ++i)
        if (controls_.LblPlotTask[i])
            QObject::connect(controls_.LblPlotTask[i], &QToolButton::clicked, controls_.FrmPlotauftrag,
                             [this, i] { LblPlotTaskClick(int(i)); });
    for (size_t i = 0; i < controls_.LblModellTask.size(); ++i)
        if (controls_.LblModellTask[i])
            QObject::connect(controls_.LblModellTask[i], &QToolButton::clicked, controls_.FrmPlotauftrag,
                             [this, i] { LblModellTaskClick(int(i)); });
    connectPdfStoragePage();
    if (controls_.SSTabPlotSendTo)
        QObject::connect(controls_.SSTabPlotSendTo, &QTabWidget::currentChanged, controls_.FrmPlotauftrag,
                         [this] { SSTabPlotSendToClick(); });
    QObject::connect(controls_.ToolbarSEDok3, &ui::ToolBar::buttonClicked, controls_.FrmPlotauftrag,
                     [this](int index) { ToolbarSEDok3ButtonClick(index); });
    // The arrow and the button differ: the button opens or closes the list, while the arrow brings
    // up the task menu and leaves an open list open.
    QObject::connect(controls_.ToolbarSEDok3, &ui::ToolBar::buttonDropDown, controls_.FrmPlotauftrag,
                     [this](int index) { ListArrowClick(true, index); });
    QObject::connect(controls_.ToolbarSEDok4, &ui::ToolBar::buttonClicked, controls_.FrmPlotauftrag,
                     [this](int index) { ToolbarSEDok4ButtonClick(index); });
    QObject::connect(controls_.ToolbarSEDok4, &ui::ToolBar::buttonDropDown, controls_.FrmPlotauftrag,
                     [this](int index) { ListArrowClick(false, index); });
}

// Defined here because deleting the binders needs the complete RecordsetBinder type.
OrderPanel::~OrderPanel() = default;

// Attaches both grids to the current state_.PlotList. Models and binders get a plain pointer, not
// a share in the list, so this has to run again whenever the list object is replaced. It may also
// be called again for the same list.
void OrderPanel::bindGrids()
{
    PlotListBusy = true;
    for (size_t i = 0; i < models_.size(); ++i) {
        // The old binder goes before its model gets another list. For the drawing grid this also
        // ends the earlier row-change connection, which has the binder as its context; without
        // that, ShowPlotRowData would run once more per row change after each binding.
        binders_[i].reset();
        models_[i]->setRecordset(state_.PlotList.get());
        binders_[i] = std::make_unique<db::RecordsetBinder>(controls_.DataGridPlot[i]->selectionModel(),
                                                            state_.PlotList.get());
        for (const int column : {0, 1})
            controls_.DataGridPlot[i]->setColumnHidden(column, true);
    }
    // The drawing grid's row change: binding, adding and walking the list come here too,
    // and PlotListBusy keeps them from loading a row into the boxes.
    QObject::connect(state_.PlotList.get(), &db::Recordset::currentChanged, binders_[1].get(),
                     [this] { ShowPlotRowData(); });
    // The flag is a plain bool and not a counter. It is down after this call even if the caller
    // had raised it, so callers do their walking and editing first and bind at the end.
    PlotListBusy = false;
}

// New columns are followed by a fresh binding, which also hides the two date columns again.
void OrderPanel::setCopiesColumnCaption(const QString& caption)
{
    models_[1]->setColumns(orderpanel::gridColumns(true, caption));
    bindGrids();
}

// Takes the list away from both grids, so that a bulk change does not reach them row by row. Each
// use must be followed by bindGrids, also when the change fails.
void OrderPanel::unbindGrids()
{
    for (size_t i = 0; i < models_.size(); ++i) {
        binders_[i].reset();
        models_[i]->setRecordset(nullptr);
    }
}

// Brings a column of the drawing grid into view without changing the current row. If no row is
// current, row 0 is used; in an empty list that index is invalid and scrollTo ignores it.
void OrderPanel::scrollToColumn(int column)
{
    QTableView* grid = controls_.DataGridPlot[1];
    if (grid->isColumnHidden(column) || !grid->model())
        return;
    const QModelIndex current = grid->currentIndex();
    grid->scrollTo(grid->model()->index(current.isValid() ? current.row() : 0, column));
}

void OrderPanel::showCount()
{
    LblCount->setText(QString::number(state_.PlotList->recordCount()));
}

// Replaces the list by a new empty one instead of deleting row by row, and binds the grids to it.
// The work file is not touched; callers that want it changed write it themselves. If no new list
// can be made, the old one stays.
void OrderPanel::DeletePlotData()
{
    try {
        state_.PlotList = newPlotList();
        bindGrids();
        LblCount->setText(QStringLiteral("0"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Löschen der Plotdaten"),
                               QStringLiteral("Fehler beim Löschen der Plotdaten!"), caught, startup::ErrorAdvice::None);
    }
}

// Empties the list and brings the work file into line with it. Unlike the closing of the panel
// this throws when the write fails, so the caller has to report the error.
void OrderPanel::DeletePlotListFiles()
{
    DeletePlotData();
    // The visible grid tells which list is meant: a hidden model grid means the drawings.
    const bool drawings = controls_.DataGridPlot[0]->isHidden();
    // The user is not asked for a folder here. Without one there is no work file to remove, and
    // the path is needed only for the error text.
    const QString path = workFilePath(drawings, false);
    if (path.isEmpty())
        return;
    const WriteOutcome outcome = writeWorkFile(drawings, WhenEmpty::RemoveFile);
    if (!outcome.written)
        throw runtime::systemError(75, state_.ui->programName(), QStringLiteral("Pfad-/Dateizugriffsfehler: ") + path,
                                   outcome.error);
}

// The list button's value is the only record of the open panel, so whoever opens or closes it must
// set that value.
bool OrderPanel::orderPanelOpen(bool drawings) const
{
    return (drawings ? controls_.ToolbarSEDok3 : controls_.ToolbarSEDok4)->value(orderpanel::kListButton);
}

// Put together for each call, so it starts from the current directory and user settings.
orders::OrderContext OrderPanel::orderContext()
{
    return orders::OrderContext{*state_.ui,          state_.MainWindow,     &state_.DbConnection,
                                orders::Program::Tormida, state_.ComputerName, state_.UserName,
                                state_.OrderDirectory, state_.OfflineDispatchFolder};
}

// Finds the folder of this computer and user below the order directory. For computer PC1 and user
// mueller that is PC1/mueller. With askForFolder the shared order code determines it instead. The
// result may be a folder that is not open, so callers test isOpen() before use.
os::OpenFolder OrderPanel::workFolder(bool askForFolder)
{
    QString folder;
    if (askForFolder) {
        orders::OrderContext context = orderContext();
        folder = orders::GetUserOrderDirectory(context);
    } else if (!state_.OrderDirectory.isEmpty()) {
        folder = QDir(state_.OrderDirectory).filePath(state_.ComputerName + u'/' + state_.UserName);
    }
    if (folder.isEmpty())
        return {};
    return os::openFolderFrom(state_.OrderDirectory, folder);
}

// The full name of a work file, or an empty text when the folder cannot be opened. Reading and
// writing go through the open folder; the path serves the messages.
QString OrderPanel::workFilePath(bool drawings, bool askForFolder)
{
    const os::OpenFolder folder = workFolder(askForFolder);
    return folder.isOpen() ? folder.filePath(drawings ? kDrawingListFile : kModelListFile) : QString();
}

// Writes the current list to its work file and returns the outcome without showing a message, so
// each caller can decide how to report a failure.
WriteOutcome OrderPanel::writeWorkFile(bool drawings, WhenEmpty whenEmpty)
{
    const os::OpenFolder folder = workFolder(false);
    // The folder's own error travels with the refusal and appears as the cause in the caller's
    // message.
    if (!folder.isOpen()) {
        WriteOutcome refused;
        refused.error = folder.error();
        return refused;
    }
    // The lines last read or written by this panel let the writer tell its own rows from those
    // others have added since. If the file was not read, it gets an empty list and has no line to
    // regard as its own.
    std::optional<QList<QByteArray>>& read = workFileLines_[drawings ? 1 : 0];
    // The writer walks the list, and each step would otherwise load a row into the plot-data
    // boxes.
    PlotListBusy = true;
    WriteOutcome outcome = writePlotListFile(folder, drawings ? kDrawingListFile : kModelListFile, *state_.PlotList,
                                             drawings, read.value_or(QList<QByteArray>()), whenEmpty);
    PlotListBusy = false;
    // Only a successful write changes the remembered lines. After a failure they still describe
    // the last known content, and the next attempt compares with that.
    if (outcome.written)
        read = outcome.listLines;
    return outcome;
}

// Replaces the list by the content of the work file, runs the checked cleaning rules and binds the
// grids. If the folder is missing or the load fails, the user is left with an empty or partly
// processed list and a message, never with the rows of the list shown before.
void OrderPanel::LoadPlotListFromWorkFiles(bool drawings)
{
    using namespace orderpanel;
    std::optional<QList<QByteArray>>& read = workFileLines_[drawings ? 1 : 0];
    // Stays unset until the load gets through. WritePlotListFile relies on this: an empty list
    // left by a stopped load must not overwrite a file that was never taken in.
    read.reset();
    DeletePlotData();
    try {
        const os::OpenFolder folder = workFolder(true);
        if (!folder.isOpen())
            return;
        const QString name = drawings ? kDrawingListFile : kModelListFile;
        const QString path = folder.filePath(name);
        // Read only as a regular file within the bound, never a link or a fifo. What cannot
        // be opened so gives the empty list; a file beyond the bound is reported and left
        // as it is (closing does not empty it).
        const os::FileBytes file = folder.read(name, kWorkFileBound);
        if (file.outcome == os::ReadOutcome::Missing) {
            // A missing file is created empty and the load goes on, so the remembered lines are
            // set and a later write is allowed.
            folder.create(name, {});
        } else if (file.outcome == os::ReadOutcome::TooLong) {
            // The throw skips the assignment of the remembered lines further down, which is what
            // keeps the long file from being emptied on closing.
            throw runtime::Error(75, state_.ui->programName(), QStringLiteral("Die Datei ist zu groß: ") + path);
        } else if (file.ok()) {
            // Rows are read into a list no grid shows yet, then cleaned and bound once.
            std::shared_ptr<db::Recordset> loaded = newPlotList();
            const ReadOutcome outcome = readPlotListLines(file.bytes, *loaded, drawings);
            state_.PlotList = loaded;
            // Unreadable lines do not stop the load. The rows that could be read stay in the list,
            // and the message names the file and the numbers of the others.
            if (!outcome.badLines.isEmpty()) {
                QStringList numbers;
                for (const int line : outcome.badLines)
                    numbers.append(QString::number(line));
                const QString lines = QStringLiteral("Nicht lesbare Zeilen in ") + path + QStringLiteral(": ")
                                      + numbers.join(QStringLiteral(", "));
                state_.ui->focus(state_.MainWindow);
                state_.ui->inform(kLoadTitle,
                                  QStringLiteral("Fehler beim Erstellen der Tabelle für Versand-/Plot-/TIFF-Auftrag!")
                                      + QStringLiteral("\r\n\r\n") + lines,
                                  ui::Icon::Warning);
                startup::ShowErrorBox(*state_.ui, runtime::Error(13, state_.ui->programName(), lines));
            }
        }
        // Taken from the file's bytes before the rules run. A row that a rule deletes still counts
        // as read, so the next write drops it instead of keeping it as an addition by someone
        // else.
        read = workFileLines(file.bytes, drawings);
        applyCleaningRules();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, kLoadTitle,
                               QStringLiteral("Fehler beim Erstellen der Tabelle für Versand-/Plot-/TIFF-Auftrag!"),
                               caught);
    }
    // Needed after a failure too, since the list object may have been replaced before the
    // exception.
    bindGrids();
    showCount();
}

// Saves the list when its panel closes and reports each problem in a box; the closing itself goes
// on.
void OrderPanel::WritePlotListFile(bool drawings)
{
    controls_.FrmOrders->hide();
    if (state_.OrderDirectory.isEmpty())
        return;
    // An empty list writes only when this opening read the file: a stopped load leaves it.
    if (state_.PlotList->recordCount() == 0 && !workFileLines_[drawings ? 1 : 0])
        return;
    const WriteOutcome outcome = writeWorkFile(drawings, WhenEmpty::KeepFile);
    const QString title = QStringLiteral("Versand-/Plotauftrag");
    // Refused rows and a failed write are separate results. Rows can be refused while the others
    // are stored, so both are checked and both messages can appear.
    if (!outcome.refusedRows.isEmpty()) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(title,
                          QStringLiteral("Diese Zeilen enthalten Zeichen, die die Auftragsliste nicht speichern kann "
                                         "(\"|\", Zeilenumbruch oder nicht darstellbar), und wurden nicht gespeichert:"
                                         "\r\n\r\n")
                              + outcome.refusedRows.join(QStringLiteral("\r\n")),
                          ui::Icon::Warning);
    }
    if (!outcome.written) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(title,
                          runtime::withCause(QStringLiteral("Fehler beim Schließen der Plotliste / Versandliste!"),
                                             outcome.error),
                          ui::Icon::Warning);
        // Without a folder there is no path, and the message falls back to the bare file name.
        const QString path = workFilePath(drawings, false);
        startup::ShowErrorBox(*state_.ui,
                              runtime::systemError(75, state_.ui->programName(),
                                                   QStringLiteral("Die Datei kann nicht geschrieben werden: ")
                                                       + (path.isEmpty() ? (drawings ? kDrawingListFile : kModelListFile)
                                                                         : path),
                                                   outcome.error));
    }
}

// Closes whichever list is open and returns to the single-document view. With no list open it only
// sets the frames.
void OrderPanel::ClosePlotList()
{
    for (const bool drawings : {true, false}) {
        ui::ToolBar* bar = drawings ? controls_.ToolbarSEDok3 : controls_.ToolbarSEDok4;
        if (!bar->value(orderpanel::kListButton))
            continue;
        // The button goes back to closed before the write, so a message about the write appears
        // with the panel already marked as closed.
        bar->setStyle(orderpanel::kListButton, ui::ButtonStyle::DropDown);
        bar->setValue(orderpanel::kListButton, false);
        WritePlotListFile(drawings);
        // Both panels share one list in memory. Going on to the second toolbar could write these
        // rows into the work file of the other kind.
        break;
    }
    controls_.FrmEinzelDoku->show();
    controls_.FrmPlotauftrag->hide();
    controls_.FrmPlotversand[9]->hide();
    controls_.FrmPlotversand[18]->hide();
}

// Adds the selected document straight to the work file while the list is closed. The list in
// memory does not change and no cleaning rule runs; the rules follow when the list is next opened.
void OrderPanel::AppendToPlotListFile()
{
    using namespace orderpanel;
    const QString title = QStringLiteral("Versand-/Plot-/TIFF-Auftrag hinzufügen");
    // The visible toolbar decides between drawings and models, as no grid needs to be open here.
    const bool drawings = !controls_.ToolbarSEDok3->isHidden();
    try {
        const os::OpenFolder folder = workFolder(true);
        if (!folder.isOpen())
            return;
        // A list of one row serves to build the line, so field names and format are the same as
        // for a saved list.
        const std::shared_ptr<db::Recordset> row = newPlotList();
        row->addNew();
        setDocument(*row, state_.SelectedDocument);
        // Each kind that is not a plot kind takes the PDF defaults here, "TIFF" included. Model
        // rows keep the empty plot data from setDocument.
        if (drawings)
            setDefaults(*row, isPlotKind(state_.CurrentOrderKind) ? state_.PlotDefaults : state_.PdfDefaults);
        row->update();
        const QString line = plotListLine(*row, drawings);
        const QString& path = state_.SelectedDocument.filename;
        const QString notStored = QStringLiteral("Die Zeile kann nicht gespeichert werden: ") + path;
        // An empty line means that the row cannot be expressed in the file's format.
        if (line.isEmpty())
            throw runtime::Error(75, state_.ui->programName(), notStored);
        // Appended only to a regular file: never through a link, never waiting on a fifo.
        const os::WriteOutcome appended =
            appendPlotListLine(folder, drawings ? kDrawingListFile : kModelListFile, line, path, drawings);
        // The document's path is already in the file. That is told as information, not as an
        // error, and nothing is written.
        if (appended == os::WriteOutcome::Taken) {
            tellAlreadyListed(title);
            return;
        }
        // errno must still be the one left by the append, so no call that may change it belongs
        // between the two.
        if (appended != os::WriteOutcome::Done)
            throw runtime::systemError(75, state_.ui->programName(), notStored, errno);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, title,
                               runtime::withCause(QStringLiteral("Fehler beim Versand-/Plot-/TIFF-Auftrag hinzufügen!"),
                                                  runtime::causeOf(caught)),
                               caught);
    }
}

void OrderPanel::tellAlreadyListed(const QString& title)
{
    state_.ui->focus(state_.MainWindow);
    state_.ui->inform(title,
                      QStringLiteral("Das Dokument\r\n") + state_.SelectedDocument.filename
                          + QStringLiteral("\r\nsteht bereits in der Auftragsliste. Es wird nicht noch einmal "
                                           "hinzugefügt."),
                      ui::Icon::Information);
}

// Adds the selected document to the open list in memory. The work file gets it only when the panel
// closes.
void OrderPanel::AddDocumentToPlotList()
{
    using namespace orderpanel;
    // Checked before a row is begun, so a document that is already listed leaves the list and the
    // current row alone.
    if (listHoldsFile(*state_.PlotList, state_.SelectedDocument.filename)) {
        tellAlreadyListed(kLoadTitle);
        return;
    }
    PlotListBusy = true;
    try {
        db::Recordset& list = *state_.PlotList;
        list.addNew();
        setDocument(list, state_.SelectedDocument);
        // Kinds other than plot and PDF set nothing here and keep the empty values that
        // setDocument has written.
        if (isPlotKind(state_.CurrentOrderKind))
            setDefaults(list, state_.PlotDefaults);
        else if (state_.CurrentOrderKind == QStringLiteral("PDF"))
            setDefaults(list, state_.PdfDefaults);
        list.update();
        // The rules look at the whole list, so the new row can disappear at once. With box 0
        // checked, for example, a document of status 3 does not stay.
        applyCleaningRules();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, kLoadTitle,
                               QStringLiteral("Fehler beim Versand-/Plot-/TIFF-Auftrag hinzufügen!"), caught);
    }
    // A rule may have put another list object in place, so the grids are bound even though only
    // one row was added.
    bindGrids();
    showCount();
    PlotListBusy = false;
}

// Runs the rule of one box on the list. box must be 0 to 3, since it also indexes the message
// texts. The caller has to bind the grids afterwards, because the revision and file-name rules
// assign a new pointer to state_.PlotList.
void OrderPanel::runCleaningRule(int box)
{
    struct Rule {
        const char* title;
        const char* text;
    };
    static const std::array<Rule, 4> rules{{
        {"Nicht Satus 2, 3 oder 4 ", "Fehler beim Löschen aller Dokumente, die nicht Satus 2, 3 oder 4 sind!"},
        {"Nicht Satus 2, 3 oder 4 ", "Fehler beim Löschen aller Dokumente, die nicht Satus 2, 3 oder 4 sind!"},
        {"Löschen niedrigerer Revisionen", "Fehler beim Löschen niedrigerer Revisionen!"},
        {"Löschen doppelte Einträge", "Fehler beim Löschen doppelter Einträge!"},
    }};
    PlotListBusy = true;
    try {
        // Box 0 passes 2 and box 1 passes 3, which by its tooltip covers status 3 and 4. This rule
        // works on the list in place. The other two return a list, so if they throw, the
        // assignment does not happen and the pointer stays.
        if (box == 0 || box == 1)
            DeleteNoStatus2or3or4(*state_.PlotList, box == 0 ? 2 : 3);
        else
            state_.PlotList = box == 2 ? DeleteLowRev(state_.PlotList) : DeleteDouble(state_.PlotList);
    } catch (const std::exception& caught) {
        const Rule& rule = rules[size_t(box)];
        startup::reportFailure(*state_.ui, state_.MainWindow, QString::fromUtf8(rule.title),
                               QString::fromUtf8(rule.text), caught);
    }
    // The rule may have deleted the current row, so the list starts again at its first one, if
    // there is any.
    if (state_.PlotList->recordCount() > 0)
        state_.PlotList->moveFirst();
    PlotListBusy = false;
}

// The order matters. Take W1/A with status 2 and W1/B with status 3, boxes 0 and 2 checked: the
// status rule removes B, and A remains as the highest revision. The other way round B would
// displace A and then fall to the status rule, leaving nothing.
void OrderPanel::applyCleaningRules()
{
    for (int box = 0; box <= 3; ++box)
        if (ChPlotSendTo[size_t(box)]->isChecked())
            runCleaningRule(box);
}

// Handles the user's click on an option box. Checking one of the boxes 0 to 3 cleans the list at
// once; unchecking brings no row back and only switches the rule off for later.
void OrderPanel::ChPlotSendToClick(int index)
{
    if (index >= 0 && index <= 3) {
        if (!ChPlotSendTo[size_t(index)]->isChecked() || state_.PlotList->recordCount() == 0)
            return;
        runCleaningRule(index);
        bindGrids();
        showCount();
        return;
    }
    if (index == 5) {
        if (!ChPlotSendTo[5]->isChecked())
            return;
        state_.ui->inform(QStringLiteral("TIFF-Datei plotten"), QStringLiteral("Wird noch nicht unterstützt!"),
                          ui::Icon::Warning);
        // The box takes its check back, as the option has no effect. setChecked emits no clicked,
        // so the handler does not call itself.
        ChPlotSendTo[5]->setChecked(false);
        return;
    }
    // 7 is the position of ColorMode in the drawing grid: five document columns (0 to 4), then
    // Printer, PaperSize and ColorMode.
    if (index == 4)
        writeRowField(QStringLiteral("ColorMode"), ChPlotSendTo[4]->isChecked() ? settings::kBlack : settings::kInColor, 7);
}

// Gives the rows the data of the new kind and adjusts the copies box. The busy flag covers the
// walk through the rows, which moves the current row each time.
void OrderPanel::SwitchListOrderKind(const QString& kind)
{
    PlotListBusy = true;
    try {
        // The namespace has to be written out, because the member of the same name would hide the
        // free function.
        const std::optional<CopiesChoice> copies =
            plotlist::SwitchListOrderKind(*state_.PlotList, kind, state_.PlotDefaults, state_.PdfDefaults);
        // No value means that the box keeps its entries: the kind has no copies, the list is empty
        // or the kind is unknown.
        if (copies) {
            // The rows hold the kind's data already; the box only offers the kind's values.
            const QSignalBlocker quiet(CbPlotDaten[3]);
            CbPlotDaten[3]->clear();
            CbPlotDaten[3]->addItems(copies->entries);
            CbPlotDaten[3]->setCurrentText(copies->shown);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Wechsel zwischen den Auftragsarten"),
                               QStringLiteral("Fehler beim Wechsel zwischen den Auftragsarten!"), caught);
    }
    PlotListBusy = false;
}

// Updates the menu entry that continues the current order. A drawing list with rows and kind "PDF"
// gives "PDF-Auftrag bearbeiten" with picture 7. An empty list or a kind without an entry gives
// "Keine Auftragsdaten", picture 13, and cannot be clicked.
void OrderPanel::showCurrentOrderEntry(bool drawings)
{
    using namespace orderpanel;
    QToolButton* entry = drawings ? controls_.LblPlotTask7 : controls_.LblModellTask3;
    const QString kind = drawings ? state_.CurrentOrderKind : state_.CurrentModelOrderKind;
    const OrderEntry* found = nullptr;
    if (state_.PlotList->recordCount() > 0) {
        if (drawings) {
            for (const OrderEntry& candidate : kDrawingEntries)
                if (kind == QLatin1String(candidate.kind))
                    found = &candidate;
        } else {
            for (const OrderEntry& candidate : kModelEntries)
                if (kind == QLatin1String(candidate.kind))
                    found = &candidate;
        }
    }
    entry->setText(found ? QString::fromUtf8(found->caption) : QStringLiteral("Keine Auftragsdaten"));
    if (controls_.ImgLstPlot1)
        entry->setIcon(controls_.ImgLstPlot1->icon(found ? found->picture : 13));
    entry->setEnabled(found != nullptr);
}

// Opens the list panel of drawings or models, or closes it if it is open. Opening resets the
// address and format fields, loads the work file and shows the matching grid and task menu.
// Exceptions go to the toolbar handlers that call it.
void OrderPanel::SwitchOrderPanel(bool drawings)
{
    using namespace orderpanel;
    ui::ToolBar* bar = drawings ? controls_.ToolbarSEDok3 : controls_.ToolbarSEDok4;
    QWidget* tasks = drawings ? controls_.FrmPlotversand[9] : controls_.FrmPlotversand[18];
    controls_.LblKopfListPlot->setText(drawings ? QStringLiteral("    Liste Plot-/PDF-/TIFF-/Übersetzungs- / Versandauftrag")
                                                : QStringLiteral("    Liste der Aufträge"));
    if (drawings) {
        LblInfo104->hide();
        LblInfo154->hide();
    }
    // The panel is open, so this press closes it. The button is set back before the list is
    // written, as in ClosePlotList.
    if (bar->value(kListButton)) {
        controls_.FrmEinzelDoku->show();
        controls_.FrmPlotauftrag->hide();
        tasks->hide();
        controls_.FrmOrders->hide();
        bar->setStyle(kListButton, ui::ButtonStyle::DropDown);
        bar->setValue(kListButton, false);
        WritePlotListFile(drawings);
        return;
    }
    // The recipient lists start with no recipient and no send type.
    hooks.FillSendToNames();
    CBSendType->clear();
    const QString inHouse = state_.ComputerName + QStringLiteral(" / ") + state_.UserName;
    if (drawings) {
        for (const size_t label : {3, 4})
            LblKopfOrders[label]->clear();
        for (const size_t line : {11, 12, 13, 14, 16, 17, 18, 19})
            LblAdress[line]->clear();
        LblKopfOrders[5]->setText(inHouse);
        // "(1)" checks the first name format, any other stored value the second.
        OpFormatName[state_.OutputNameOption == QStringLiteral("(1)") ? 0 : 1]->setChecked(true);
        SwitchPlotPdfData();
        CbPlotDaten[5]->setCurrentText(QStringLiteral("300"));
    }
    // The export formats of the kind.
    QComboBox* formats = CbPlotDaten[2];
    // Both kinds share this box, so the formats of the other kind must go first. Drawings get
    // theirs filled in but hidden; models see the box at once.
    formats->clear();
    formats->move(ui::twipsToPixels(120), ui::twipsToPixels(450));
    if (drawings) {
        formats->addItems({QStringLiteral("IGES"), QStringLiteral("Microstation"), QStringLiteral("DWG"),
                           QStringLiteral("DXF")});
        formats->hide();
        formats->setCurrentText(QStringLiteral("IGES"));
    } else {
        formats->addItems({QStringLiteral("Parasolid"), QStringLiteral("STEP"), QStringLiteral("IGES"),
                           QStringLiteral("ACIS"), QStringLiteral("XGL"), QStringLiteral("ProductVision"),
                           QStringLiteral("STL-Dateien")});
        formats->show();
        formats->setEnabled(true);
        formats->setCurrentText(QStringLiteral("Parasolid"));
        LblKopfOrders[4]->clear();
        for (const size_t line : {11, 12, 13, 14})
            LblAdress[line]->clear();
    }
    LoadPlotListFromWorkFiles(drawings);
    // Checked after the load, because only then is it known whether there are rows that belong to
    // a current order.
    if (!drawings && state_.PlotList->recordCount() > 0) {
        if (state_.CurrentModelOrderKind == QStringLiteral("Export"))
            LblKopfOrders[5]->setText(inHouse);
        else if (state_.CurrentModelOrderKind == QStringLiteral("BOM"))
            LblKopfOrders[10]->setText(inHouse);
    }
    // More than display: deleteRows and DeletePlotListFiles look at the model grid's visibility to
    // decide which work file is theirs.
    controls_.DataGridPlot[1]->setVisible(drawings);
    controls_.DataGridPlot[0]->setVisible(!drawings);
    resetSendOrderButton(false);
    // Needs the loaded list, since the entry is enabled only when there are rows.
    showCurrentOrderEntry(drawings);
    bar->setStyle(kListButton, ui::ButtonStyle::DropDown);
    // Set near the end, so if an earlier step throws, the list does not count as open and closing
    // will not write it.
    bar->setValue(kListButton, true);
    tasks->show();
    tasks->raise();
}

// Brings up the task menu without closing anything. A closed panel is opened first, which already
// shows the menu; in an open one only the current-order entry is refreshed, so the list and its
// edits stay.
void OrderPanel::showOrderKinds(bool drawings)
{
    if (!orderPanelOpen(drawings)) {
        SwitchOrderPanel(drawings);
        return;
    }
    QWidget* tasks = drawings ? controls_.FrmPlotversand[9] : controls_.FrmPlotversand[18];
    showCurrentOrderEntry(drawings);
    tasks->show();
    tasks->raise();
}

// Sets the mail button to its first step, the attachment check, or to the second, creating the
// mail. Flag, caption and picture change together.
void OrderPanel::resetSendOrderButton(bool attachmentsReady)
{
    // Set before the test for the button, so the state is right even where the button does not
    // exist.
    MailAttachmentsChecked = attachmentsReady;
    if (!controls_.CmSendOrder)
        return;
    controls_.CmSendOrder->setText(attachmentsReady ? QStringLiteral("E-Mail erstellen")
                                                    : QStringLiteral("Dateianlage prüfen"));
    if (controls_.ImgLstPlot0)
        controls_.CmSendOrder->setIcon(controls_.ImgLstPlot0->icon(attachmentsReady ? 7 : 8));
    controls_.CmSendOrder->setEnabled(true);
}

// Adds the selected document to the open list in memory or, with the list closed, directly to the
// work file. Without a selected document it only tells the user so.
void OrderPanel::addClicked(bool drawings)
{
    if (state_.SelectedDocument.filename.isEmpty()) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(orderPanelOpen(drawings) ? orderpanel::kLoadTitle
                                                   : QStringLiteral("Versand-/Plot-/TIFF-Auftrag hinzufügen"),
                          QStringLiteral("Es ist kein Dokument ausgewählt!"), ui::Icon::Warning);
        return;
    }
    if (orderPanelOpen(drawings))
        AddDocumentToPlotList();
    else
        AppendToPlotListFile();
    // Under direct mail the mail button starts over for the new content: files sent as
    // they are need no check of their exports.
    if ((drawings ? state_.CurrentOrderKind : state_.CurrentModelOrderKind) == QStringLiteral("DirectMail")) {
        // The part before the first slash names the format; a text without a slash is taken whole.
        // Only the two formats compared below skip the check, and an empty choice never does.
        const QString format = CBSendType->currentText().section(u'/', 0, 0);
        resetSendOrderButton(!CBSendType->currentText().isEmpty()
                             && (format == QStringLiteral("Solid Edge mit Modell")
                                 || format == QStringLiteral("Solid Edge")));
    }
    // A new row comes with empty dates, so the two date columns are hidden again until dates are
    // there to show.
    for (QTableView* grid : controls_.DataGridPlot)
        for (const int column : {0, 1})
            grid->setColumnHidden(column, true);
}

// The drawing toolbar is read by caption, like the list toolbar. Failures from opening, loading or
// adding end here in a message.
void OrderPanel::ToolbarSEDok3ButtonClick(int index)
{
    try {
        const QString caption = controls_.ToolbarSEDok3->caption(index);
        if (caption == QStringLiteral("Zu Auftragslst"))
            addClicked(true);
        else if (caption == QStringLiteral("Auftragsliste"))
            SwitchOrderPanel(true);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Plotauftrag erstellen"),
                               QStringLiteral("Fehler bei Auswahl Toolbar für Plotten!"), caught);
    }
}

// Serves the arrows of both toolbars, with drawings choosing the bar and the error texts. An arrow
// on another button does nothing.
void OrderPanel::ListArrowClick(bool drawings, int index)
{
    try {
        if ((drawings ? controls_.ToolbarSEDok3 : controls_.ToolbarSEDok4)->caption(index) == QStringLiteral("Auftragsliste"))
            showOrderKinds(drawings);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow,
                               drawings ? QStringLiteral("Plotauftrag erstellen") : QStringLiteral("Aufträge/Drucker"),
                               drawings ? QStringLiteral("Fehler bei Auswahl Toolbar für Plotten!")
                                        : QStringLiteral("Fehler bei Auswahl Toolbar für Aufträge/Drucken!"),
                               caught);
    }
}

// The model toolbar's counterpart to ToolbarSEDok3ButtonClick: the same captions lead to the same
// actions, with false choosing the model list and its work file.
void OrderPanel::ToolbarSEDok4ButtonClick(int index)
{
    try {
        const QString caption = controls_.ToolbarSEDok4->caption(index);
        if (caption == QStringLiteral("Zu Auftragslst"))
            addClicked(false);
        else if (caption == QStringLiteral("Auftragsliste"))
            SwitchOrderPanel(false);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Drucker"),
                               QStringLiteral("Fehler bei Auswahl Toolbar für Drucken!"), caught);
    }
}

}  // namespace plotlist
