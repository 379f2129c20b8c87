/*
 * Builds the order panel over plain Qt widgets on one hidden parent window, so tests can drive it
 * without the real browser. The window half fills the state, makes the controls and hands both to
 * the panel; the test half adds the database and an order directory below the test's root. A test
 * normally picks a document with choose(), clicks a toolbar with press() and reads the resulting
 * order file with lines(). State, controls and flags stay reachable as members, so a test can
 * change them between steps.
 */
#pragma once
// The order panel over stand-in browser controls, for the panel's tests.

#include "tormida/plotlist/OrderPanel.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolBar.h"
#include "testing/database/DatabaseTest.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

// One browser window's order panel over stand-in controls, on a finder state of its own.
struct OrderPanelWindow {
    // Makes the controls and the panel for the user "mueller" on "PC1" with the order
    // directory given, its boxes shown through ui.
    void build(ui::Ui& ui, const db::Connection& connection, const QString& orderDirectory)
    {
        // The state is filled before the panel is made from it at the end of build(), so the
        // constructor already finds the user, the directory and the defaults.
        state.DbConnection = connection;
        state.ui = &ui;
        state.MainWindow = &window;
        // Computer and user name are also the two folder levels in workFile(), so a change here
        // has to be made there too.
        state.ComputerName = "PC1";
        state.UserName = "mueller";
        state.OrderDirectory = orderDirectory;
        state.CurrentOrderKind = "Plot";
        state.CurrentModelOrderKind = "Export";
        // The values go in by position, so their order must match the members. "Plotter 1" is also
        // the first entry of printers.
        state.PlotDefaults = {"Plotter 1", "DIN A3, 297 x 420 mm", "In Farbe", 1, "Querformat", 0.5};
        state.PdfDefaults.Printer = "PDF";
        state.PdfDefaults.NumCopies = 300;
        // Separators count as buttons. The five calls put separators at 1, 3 and 5 and the
        // captions at 2 and 4, which are the numbers press() takes. Looping by reference stores
        // each new bar in the array itself.
        for (ui::ToolBar*& bar : bars) {
            bar = new ui::ToolBar(&window);
            bar->addSeparatorButton();
            bar->addButton("Zu Auftragslst");
            bar->addSeparatorButton();
            bar->addButton("Auftragsliste", {}, ui::ButtonStyle::DropDown);
            bar->addSeparatorButton();
        }
        for (QWidget*& frame : frames)
            frame = new QWidget(&window);
        // Every slot gets a widget, because the panel's page code uses many of them as parents
        // without a null check, the highest being index 21. With slot 14 filled,
        // createPlotDataControls() uses this frame and makes none of its own.
        for (QWidget*& frame : plotFrames)
            frame = new QWidget(&window);
        for (QTableView*& grid : grids)
            grid = new QTableView(&window);
        entries = {new QToolButton(&window), new QToolButton(&window)};
        header = new QLabel(&window);
        defaultPrinter = new QLabel(&window);
        sendOrder = new QPushButton(&window);
        // The lambda reads printers at each call, so a test can change the list after build(). It
        // holds this object's address, so the object must stay where it is.
        state.installedPrinterNames = [this] { return printers; };
        // Blank icons are enough, as only the positions matter. The one list serves as both
        // picture lists of the panel.
        for (int i = 0; i < 16; ++i)
            pictures.add(QIcon());
        // The second bar starts explicitly hidden. As build() doesn't show the parent window,
        // isHidden() tells the two bars apart, while isVisible() is false for both.
        bars[1]->hide();
        // Radio buttons with the same parent exclude each other in Qt, so checking one of these
        // two unchecks the other.
        tableKinds = {new QRadioButton(&window), new QRadioButton(&window)};
        orderButton = new QPushButton("Auftrag Excel-Tabelle", &window);
        leave = new ui::ToolBar(&window);
        leave->addButton("Verlassen");
        listBar = new ui::ToolBar(&window);
        // A separator precedes each caption, so the four commands sit at 2, 4, 6 and 8, whereas
        // the leave bar's only button is number 1.
        for (const char* caption : {"Übernehmen", "Liste löschen", "Zeile löschen", "Verwalten....."}) {
            listBar->addSeparatorButton();
            listBar->addButton(QString::fromUtf8(caption));
        }
        // Tabs count from 0 and carry their index as text, unlike the numbered toolbars below,
        // whose captions start at 1.
        tables = new QTabWidget(&window);
        for (int tab = 0; tab < 8; ++tab)
            tables->addTab(new QWidget(tables), QString::number(tab));
        filterBar = new ui::ToolBar(&window);
        for (int button = 1; button <= 4; ++button)
            filterBar->addButton(QString::number(button));
        for (QCheckBox*& box : orderKinds)
            box = new QCheckBox(&window);
        overviewHeader = new QLabel(&window);
        orderPages = new QTabWidget(&window);
        for (const char* caption : {"Offline", "Plotversand", "Versandauftr.", "Plotdaten"})
            orderPages->addTab(new QWidget(orderPages), caption);
        for (QToolButton*& task : tasks)
            task = new QToolButton(&window);
        for (QToolButton*& task : modelTasks)
            task = new QToolButton(&window);
        pdfFolder = new QLineEdit(&window);
        offlinePrinterCaption = new QLabel(&window);
        offlineOrder = new QPushButton(&window);
        savePdf = {new QCheckBox(&window), new QCheckBox(&window)};
        pdfDrive = new ui::DriveListBox(&window);
        pdfFolders = new ui::DirListBox(&window);
        pdfFiles = new ui::FileListBox(&window);
        pdfUp = new ui::ToolBar(&window);
        pdfUp->addButton(QString());
        ordersBar = new ui::ToolBar(&window);
        for (int button = 1; button <= 8; ++button)
            ordersBar->addButton(QString::number(button));
        // Designated initialisers must follow the order in which OrderPanelControls declares its
        // members. Controls not named keep their defaults; connectOrderButtons() skips order
        // buttons that are null.
        panel = std::make_unique<plotlist::OrderPanel>(state, plotlist::OrderPanelControls{
                                                                  .ToolbarSEDok3 = bars[0],
                                                                  .ToolbarSEDok4 = bars[1],
                                                                  .DataGridPlot = grids,
                                                                  .FrmEinzelDoku = frames[0],
                                                                  .FrmPlotauftrag = frames[1],
                                                                  .FrmOrders = frames[2],
                                                                  .FrmPlotversand = plotFrames,
                                                                  .LblKopfListPlot = header,
                                                                  .LblInfo108 = defaultPrinter,
                                                                  .LblPlotTask7 = entries[0],
                                                                  .LblModellTask3 = entries[1],
                                                                  .ImgLstPlot1 = &pictures,
                                                                  .tlbPlotOrder = {leave, nullptr, nullptr, nullptr},
                                                                  .OpTabellenBOM = {tableKinds[0], tableKinds[1]},
                                                                  .CmPlotAuftrag2 = orderButton,
                                                                  .CmSendOrder = sendOrder,
                                                                  .ImgLstPlot0 = &pictures,
                                                                  .TlbPlotauftrag = listBar,
                                                                  .SSTabDGDoku = tables,
                                                                  .ToolbarSEDok2 = filterBar,
                                                                  .DraftDateClause = &dateClause,
                                                                  .TakeOverRunning = &takeOverRunning,
                                                                  .ChPlotVersand = orderKinds,
                                                                  .LblKopfOrders0 = overviewHeader,
                                                                  .TlbOrders = ordersBar,
                                                                  .SSTabPlotSendTo = orderPages,
                                                                  .LblPlotTask = tasks,
                                                                  .LblInfo107 = offlinePrinterCaption,
                                                                  .CmPlotAuftrag0 = offlineOrder,
                                                                  .LblModellTask = modelTasks,
                                                                  .TxtFolderPDF = pdfFolder,
                                                                  .ChSavePDF = savePdf,
                                                                  .DrvPDF = pdfDrive,
                                                                  .DirPDF = pdfFolders,
                                                                  .FilePDF = pdfFiles,
                                                                  .TbUpSpeichernInPDF = pdfUp});
        // The dispatch page's recipient lists belong to the send page's tests.
        panel->hooks.FillSendToNames = [] {};
    }
    // The browser's chosen document, a drawing of revision A.
    void choose(const QString& name, int status = 1)
    {
        // Starting from an empty record keeps fields of an earlier choice from leaking into the
        // next one.
        state.SelectedDocument = {};
        state.SelectedDocument.DokuBez = name;
        state.SelectedDocument.RevBez = "A";
        state.SelectedDocument.Dateiname = name + ".dft";
        // For the name "Welle" this gives "/cad/Welle.dft"; no such file is created here.
        state.SelectedDocument.filename = "/cad/" + name + ".dft";
        state.SelectedDocument.Status = int16_t(status);
    }
    // A button of the drawing toolbar: 2 "Zu Auftragslst", 4 "Auftragsliste".
    void press(int button) { bars[0]->click(button); }

    TormidaState state;
    QWidget window;
    std::array<ui::ToolBar*, 2> bars{};
    std::array<QWidget*, 3> frames{};  // document pages, list panel, order manager
    std::array<QWidget*, 24> plotFrames{};
    QLabel* defaultPrinter = nullptr;
    QPushButton* sendOrder = nullptr;
    QStringList printers{"Plotter 1", "PDF"};
    std::array<QTableView*, 2> grids{};
    std::array<QToolButton*, 2> entries{};
    QLabel* header = nullptr;
    ui::ToolBar* leave = nullptr;
    std::array<QRadioButton*, 2> tableKinds{};
    QPushButton* orderButton = nullptr;
    ui::ImageList pictures;
    ui::ToolBar* listBar = nullptr;
    QTabWidget* tables = nullptr;
    ui::ToolBar* filterBar = nullptr;
    // The panel gets the addresses of this text and of the flag below, so both sides work on the
    // same values.
    QString dateClause;
    bool takeOverRunning = false;
    std::array<QCheckBox*, 3> orderKinds{};
    QLabel* overviewHeader = nullptr;
    ui::ToolBar* ordersBar = nullptr;
    QTabWidget* orderPages = nullptr;
    std::array<QToolButton*, 9> tasks{};
    QLabel* offlinePrinterCaption = nullptr;
    QPushButton* offlineOrder = nullptr;
    std::array<QToolButton*, 6> modelTasks{};
    QLineEdit* pdfFolder = nullptr;
    std::array<QCheckBox*, 2> savePdf{};  // PDF storage beside the drawing, in the PDF folder
    ui::DriveListBox* pdfDrive = nullptr;
    ui::DirListBox* pdfFolders = nullptr;
    ui::FileListBox* pdfFiles = nullptr;
    ui::ToolBar* pdfUp = nullptr;
    // Declared last and so destroyed first, while the widgets, pictures and flags it points to
    // still exist.
    std::unique_ptr<plotlist::OrderPanel> panel;
};

// Bases are destroyed in reverse order, so the window half goes before the database half.
class OrderPanelTest : public DatabaseTest, protected OrderPanelWindow {
protected:
    void SetUp() override
    {
        // Must come first: build() takes its connection from the base fixture.
        DatabaseTest::SetUp();
        // The office's order directory: the programs make only the folders below it.
        QDir().mkpath(rootPath("auftraege"));
        build(ui, connection, rootPath("auftraege"));
    }
    void TearDown() override
    {
        // The panel goes before the base fixture is torn down, so it doesn't outlive the database
        // set up for the test.
        panel.reset();
        DatabaseTest::TearDown();
    }
    QString workFile() { return rootPath("auftraege/PC1/mueller/KVdrawingPart.txt"); }
    // Reads the file afresh on each call. Blank lines are dropped, so "a\r\n\r\nb\r\n" gives "a"
    // and "b" and indexes count only filled lines. A missing file gives an empty list, just like
    // an empty one.
    QStringList lines()
    {
        QFile file(workFile());
        file.open(QIODevice::ReadOnly);
        return QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
};
