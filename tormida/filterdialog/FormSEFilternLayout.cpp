// The filter window's controls and their places (twips within their containers).

#include "tormida/filterdialog/FormSEFiltern.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/startup/TormidaState.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace filterdialog {

namespace layout {

// The place is relative to the widget's parent, so the numbers of a control inside a group box say
// nothing about its place in the window. No Qt layout manager is at work: a control that grows or
// moves does not push its neighbours, whose numbers must be changed by hand.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsRect(left, top, width, height));
}

// The parent given here owns the widget and deletes it, so the class's raw pointers must not be
// deleted on their own. Widget needs a constructor that takes just a parent. Siblings made later
// lie above earlier ones, which makes the order of these calls matter wherever places overlap.
template <typename Widget>
Widget* placed(QWidget* parent, int left, int top, int width, int height)
{
    auto* widget = new Widget(parent);
    place(widget, left, top, width, height);
    return widget;
}

// Callers that drop the returned pointer make a fixed caption that nothing changes later; it still
// lives as long as its parent. The default height of 255 suits one line of text.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height = 255)
{
    auto* caption = placed<QLabel>(parent, left, top, width, height);
    caption->setText(text);
    return caption;
}

// Children count from the box's own top edge, title line included. Their first row therefore has
// to start lower, at 210 to 540 twips in this window, or it would cover the title.
QGroupBox* frame(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* box = placed<QGroupBox>(parent, left, top, width, height);
    box->setTitle(caption);
    return box;
}

// The view does not own a model through setModel, so the model is made the view's child and goes
// with it. The view gets no place here; the caller has to call place on the result.
QTableView* grid(QWidget* parent, db::RecordsetTableModel* model, const QList<db::RecordsetTableModel::Column>& columns)
{
    auto* view = new QTableView(parent);
    model->setParent(view);
    model->setColumns(columns);
    view->setModel(model);
    view->verticalHeader()->hide();
    // The last column takes the width the others leave, so the grid shows no empty strip on its
    // right.
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    return view;
}

// The property combos: column, label caption, place (left column rows 1 to 6, right 7 to 12).
struct PropertyRow {
    const char* caption;
};
// The order is the numbering of the property combos: entry n - 1 belongs to CbEigen[n]. Moving an
// entry would put a caption beside another property's box. The texts hold umlauts and are
// therefore read with fromUtf8.
constexpr std::array<PropertyRow, 12> kPropertyRows{{{"Projekt:"},
                                                     {"Titel:"},
                                                     {"Thema:"},
                                                     {"Firma:"},
                                                     {"Kategorie:"},
                                                     {"Material:"},
                                                     {"Autor:"},
                                                     {"Manager:"},
                                                     {"Bearbeiter:"},
                                                     {"Hauptmerkmal A:"},
                                                     {"Hauptmerkmal B:"},
                                                     {"Stichwörter:"}}};

// The position is the state number and also the last digit of the box's index in ChFilterStat. The
// list, kStatusTops and the pictures in ImageListStatus have to keep the same order and the same
// six entries.
constexpr std::array<const char*, 6> kStatusCaptions{"Status 0 = Verfügbar",    "Status 1 = In Arbeit",
                                                     "Status 2 = Wird geprüft", "Status 3 = Freigegeben",
                                                     "Status 4 = Festgeschrieben", "Status 5 = Ungültig"};
// The property rows' boxes: their place after the caption and their width, both in twips;
// a longer caption takes from the box, down to its narrowest width.
constexpr int kPropertyBoxLeft = 1500;
// Caption and box together always take 1500 + 2220 = 3720 twips. What one gains the other loses,
// so the count label behind them at 3780 can stay where it is.
constexpr int kPropertyBoxWidth = 2220;
constexpr int kPropertyBoxNarrowest = 1500;

// The boxes' tops below the frame's caption line.
constexpr std::array<int, 6> kStatusTops{300, 630, 960, 1290, 1620, 1950};

}  // namespace layout

// Pictures are told apart by their position in a list, which is the order of the add calls. A new
// picture goes to the end, since one put in between would shift those after it.
void FormSEFiltern::fillImageLists()
{
    using S = QStyle;
    // These five stand in the same order as the toolbar's commands in buildWindow: Filtern,
    // Zurück, Verlassen, Werte, Vorlage.
    for (const auto& [name, fallback] : std::initializer_list<std::pair<const char*, S::StandardPixmap>>{
             {"view-filter", S::SP_FileDialogListView},
             {"edit-undo", S::SP_ArrowBack},
             {"application-exit", S::SP_DialogCloseButton},
             {"edit-clear", S::SP_DialogResetButton},
             {"document-print-preview", S::SP_FileDialogContentsView}})
        ImgListFilter.add(ui::themeIcon(QString::fromLatin1(name), fallback));
    // The order matches the buttons made in buildSavedFilterFrames: Verwenden, Löschen, Speichern.
    for (const auto& [name, fallback] : std::initializer_list<std::pair<const char*, S::StandardPixmap>>{
             {"dialog-ok-apply", S::SP_DialogApplyButton},
             {"edit-delete", S::SP_TrashIcon},
             {"document-save", S::SP_DialogSaveButton}})
        ImageListCm.add(ui::themeIcon(QString::fromLatin1(name), fallback));
    // The states 0 to 5: available, in work, in review, released, frozen, invalid.
    for (const auto& [name, fallback] : std::initializer_list<std::pair<const char*, S::StandardPixmap>>{
             {"document-new", S::SP_FileIcon},
             {"document-edit", S::SP_FileDialogDetailedView},
             {"document-preview", S::SP_FileDialogContentsView},
             {"emblem-default", S::SP_DialogApplyButton},
             {"emblem-readonly", S::SP_DialogNoButton},
             {"emblem-unreadable", S::SP_MessageBoxCritical}})
        ImageListStatus.add(ui::themeIcon(QString::fromLatin1(name), fallback));
}

// Containers come before their contents, because each control needs its parent's pointer at
// creation. FrmFilterSmart is a child of the window, not of FrmGesamtFilter, and is made later, so
// it lies above that frame and covers the template viewer's area; the viewer can be seen only
// while FrmFilterSmart is hidden. It fits between the bars: the toolbar ends at 15 + 360 = 375,
// and 375 + 8400 = 8775 is where the status bar starts (15 + 8760).
void FormSEFiltern::buildWindow()
{
    using namespace layout;
    fillImageLists();
    // Qt hides a visible widget when its flags change, so this belongs to the building, before the
    // window is first shown.
    setWindowFlags(Qt::FramelessWindowHint);
    FrmGesamtFilter = placed<QFrame>(this, 15, 15, 12735, 9000);
    ToolbarSEFilter = new ui::ToolBar(FrmGesamtFilter);
    place(ToolbarSEFilter, 0, 0, 6210, 360);
    // Separators alternate with the commands, which thus stand at places 2, 4, 6, 8 and 10 of the
    // sequence. A button inserted between them moves the places of those after it.
    ToolbarSEFilter->addSeparatorButton();
    ToolbarSEFilter->addButton(QStringLiteral("Filtern"), QStringLiteral("Filtern laut Benennung/Wert"));
    ToolbarSEFilter->addSeparatorButton();
    ToolbarSEFilter->addButton(QStringLiteral("Zurück"), QStringLiteral("Filterung zurücksetzen"));
    ToolbarSEFilter->addSeparatorButton();
    ToolbarSEFilter->addButton(QStringLiteral("Verlassen"), QStringLiteral("Filtervorgang vorzeitig verlassen"));
    ToolbarSEFilter->addSeparatorButton();
    ToolbarSEFilter->addButton(QStringLiteral("Werte"), QStringLiteral("Zurücksetzen der Filter Hauptwerte"));
    ToolbarSEFilter->addSeparatorButton();
    ToolbarSEFilter->addButton(QStringLiteral("Vorlage"), QStringLiteral("Anschauen der Vorlage"));
    ToolbarSEFilter->addSeparatorButton();
    ToolbarSEFilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolbarSEFilter->setIconSize(QSize(12, 12));

    TxtPfadDateiVorlage = placed<QLineEdit>(FrmGesamtFilter, 6210, 30, 6510, 285);
    // As high as its line and frame need, so that the lower pixels (underscores) show.
    TxtPfadDateiVorlage->resize(TxtPfadDateiVorlage->width(),
                                std::max(TxtPfadDateiVorlage->height(), TxtPfadDateiVorlage->minimumSizeHint().height()));
    TxtPfadDateiVorlage->setReadOnly(true);
    TxtPfadDateiVorlage->hide();
    FrmVorlageSmartViewDraft = placed<QFrame>(FrmGesamtFilter, 15, 375, 12735, 8400);
    FrmVorlageSmartViewDraft->hide();
    SEDraftVorlage = placed<cad::DocumentViewer>(FrmVorlageSmartViewDraft, 0, 0, 12735, 8400);
    StatusBarDatei = placed<ui::PanelStatusBar>(FrmGesamtFilter, 0, 8760, 12735, 240);
    // The bar and its label share the status bar's strip at 8760. Made after it, they lie on top
    // when shown, the label up to 2775 and the bar from 2790; hidden, they leave the status bar
    // free.
    PrgBarBenutzDef = placed<QProgressBar>(FrmGesamtFilter, 2790, 8760, 9900, 240);
    PrgBarBenutzDef->setRange(0, 100);
    PrgBarBenutzDef->hide();
    LblProgBar = label(FrmGesamtFilter, QStringLiteral("Filterung benutzerdefin. Eigenschaften:"), 0, 8790, 2775, 240);
    LblProgBar->hide();
    // The place is below the frame's height of 9000, so the button would be clipped even if it
    // were shown. QAbstractButton::click works on a hidden button but does nothing on a disabled
    // one, so it has to stay enabled to be run that way.
    CmChangeStar = placed<QPushButton>(FrmGesamtFilter, 0, 9300, 1200, 300);
    CmChangeStar->setText(QStringLiteral("Ersetzen"));
    CmChangeStar->hide();  // run by the main window's filter run, never by the user

    FrmFilterSmart = placed<QFrame>(this, 15, 375, 12735, 8400);
    // The grey band has to be made before the heading, although its index is higher: both overlap,
    // and the later one lies on top. The heading from 90 to 360 leaves 45 twips of the band, 45 to
    // 405, visible above and below.
    LabelSEFilter[1] = label(FrmFilterSmart, QString(), 0, 45, 12735, 360);
    LabelSEFilter[1]->setAutoFillBackground(true);
    LabelSEFilter[1]->setStyleSheet(QStringLiteral("background: #c0c0c0"));
    LabelSEFilter[0] = label(FrmFilterSmart, QStringLiteral("    Solid Edge - Filterwerte für "), 45, 90, 12720, 270);
    LabelSEFilter[0]->setStyleSheet(QStringLiteral("background: #800080; color: white; font-weight: bold"));
    SSTabDGFilter = placed<QTabWidget>(FrmFilterSmart, 0, 420, 12675, 5455);
    // The order of these three calls gives the tabs their numbers 0, 1 and 2, since each one
    // appends its page with addTab.
    buildPropertyTab();
    buildStructureTab();
    buildUserDefTab();
    buildInfoFrame();
    buildSavedFilterFrames();
}

void FormSEFiltern::buildPropertyTab()
{
    using namespace layout;
    // The page is made without a parent because addTab puts it into the tab widget, which owns it
    // from then on.
    FrmTabEigen = new QFrame;
    SSTabDGFilter->addTab(FrmTabEigen, QStringLiteral("Eigenschaften, Hauptmerkmale A u. B"));
    // Counting starts at 1, so entry 0 of the three arrays stays null and loops over them must
    // skip it.
    for (int n = 1; n <= 12; ++n) {
        const int column = n <= 6 ? 0 : 1;
        const int left = column == 0 ? 120 : 7890;
        // The remainder restarts the rows in the right column. For n = 9, (9 - 1) % 6 = 2 gives
        // top 240 + 840 = 1080 at left 7890, with the box at 9390 and the count label at 11670.
        const int top = 240 + ((n - 1) % 6) * 420;
        LblEigen[size_t(n)] = label(FrmTabEigen, QString::fromUtf8(kPropertyRows[size_t(n - 1)].caption), left, top + 30,
                                    kPropertyBoxLeft);
        CbEigen[size_t(n)] = placed<ui::DataCombo>(FrmTabEigen, left + kPropertyBoxLeft, top, kPropertyBoxWidth, 315);
        LblAnzEigen[size_t(n)] = label(FrmTabEigen, QString(), left + kPropertyBoxLeft + kPropertyBoxWidth + 60,
                                       top + 30, 600);
    }
    // The calendar starts just below the property rows and shows its six weeks whole, in
    // German, with a slightly smaller font.
    MonthViewEigen = placed<QCalendarWidget>(FrmTabEigen, 120, 2700, 4000, 2280);
    MonthViewEigen->setLocale(QLocale(QLocale::German, QLocale::Germany));
    QFont compact = MonthViewEigen->font();
    compact.setPointSizeF(compact.pointSizeF() * 0.9);
    MonthViewEigen->setFont(compact);
    auto* dates = frame(FrmTabEigen, QStringLiteral("Datum"), 4230, 2700, 1700, 1100);
    // Qt makes radio buttons with the same parent exclude one another. The two group boxes thus
    // give two independent choices, one for the date and one for its limit, and each starts with
    // one button checked. The texts of the date buttons are not set here.
    OpDat[0] = placed<QRadioButton>(dates, 120, 300, 1500, 285);
    OpDat[1] = placed<QRadioButton>(dates, 120, 660, 1500, 285);
    OpDat[1]->setChecked(true);
    auto* limits = frame(FrmTabEigen, QStringLiteral("Datum-Begr."), 6050, 2700, 1700, 1400);
    // The index of the button stands for the comparison: 0 is from the date on, 1 the date itself,
    // 2 up to the date.
    const std::array<const char*, 3> captions{">=", "=", "<="};
    for (size_t op = 0; op < OpDatBegr.size(); ++op) {
        OpDatBegr[op] = placed<QRadioButton>(limits, 120, 300 + int(op) * 330, 1400, 285);
        OpDatBegr[op]->setText(QString::fromLatin1(captions[op]));
    }
    OpDatBegr[0]->setChecked(true);
    label(FrmTabEigen, QStringLiteral("Mehrere Stichwörter gelten als ein Suchbegriff."), 7890, 2800, 4400);
    // The eight frames lie exactly on top of one another, one per browser table, and none is
    // hidden here. Until ShowStatusFrame picks one, the last one made covers the others.
    for (int group = 0; group < 8; ++group) {
        FrmStatLeg[size_t(group)] = frame(FrmTabEigen, QStringLiteral("Nur markierten Status anzeigen"), 4230, 240, 3525,
                                          2415);
        for (int status = 0; status < 6; ++status) {
            auto* box = placed<QCheckBox>(FrmStatLeg[size_t(group)], 120, kStatusTops[size_t(status)], 3360, 285);
            box->setText(QString::fromUtf8(kStatusCaptions[size_t(status)]));
            // Ten places per table: table 3 with state 4 is box 34. Places 6 to 9 of each ten stay
            // null, so a loop over the whole array has to test the pointer.
            ChFilterStat[size_t(10 * group + status)] = box;
        }
    }
}

// Measures the captions as they stand, so it has to run after their texts and font are set, and
// again when they change. Running it twice does no harm: widths are worked out from the constants,
// not from the current sizes, and the captions' left edges stay put.
void FormSEFiltern::fitPropertyRows()
{
    using namespace layout;
    // Each column is measured by itself, so a long caption on one side does not narrow the boxes
    // on the other.
    for (const int first : {1, 7}) {
        int captionTwips = kPropertyBoxLeft;
        for (int n = first; n < first + 6; ++n) {
            const QLabel* caption = LblEigen[size_t(n)];
            // The 6 extra pixels keep the text from touching the box.
            const int pixels = caption->fontMetrics().horizontalAdvance(caption->text()) + 6;
            captionTwips = std::max(captionTwips, ui::pixelsToTwips(pixels));
        }
        // The cap is 1500 + 2220 - 1500 = 2220 twips. A caption of 1800 leaves a box of 1920; one
        // of 2400 is held at 2220, leaves the narrowest box of 1500 and is cut off.
        captionTwips = std::min(captionTwips, kPropertyBoxLeft + kPropertyBoxWidth - kPropertyBoxNarrowest);
        for (int n = first; n < first + 6; ++n) {
            QLabel* caption = LblEigen[size_t(n)];
            caption->resize(ui::twipsToPixels(captionTwips), caption->height());
            const int left = caption->x();
            CbEigen[size_t(n)]->setGeometry(left + ui::twipsToPixels(captionTwips), CbEigen[size_t(n)]->y(),
                                            ui::twipsToPixels(kPropertyBoxLeft + kPropertyBoxWidth - captionTwips),
                                            CbEigen[size_t(n)]->height());
        }
    }
}

// Index i means the same main value, a to g, in CbHW, TextBB, CmHwOK, LblAnzWert, LstHW and
// LblAnzAlias, so one loop fills them together although the alias lists sit in another group box.
void FormSEFiltern::buildStructureTab()
{
    using namespace layout;
    auto* page = new QFrame;
    SSTabDGFilter->addTab(page, QStringLiteral("Haupmerkmale C bis G / Hauptwerte a bis g"));
    auto* tree = frame(page, QStringLiteral("Strukturmerkmale C bis G aus Datenbank"), 60, 60, 4000, 4950);
    TreeViewStrukMerk = placed<QTreeWidget>(tree, 90, 270, 3820, 4590);
    TreeViewStrukMerk->setHeaderHidden(true);
    auto* values = frame(page, QStringLiteral("Hauptwerte a bis g aus Datenbank"), 4140, 60, 4800, 3960);
    auto* aliases = frame(page, QStringLiteral("Andere Bezeichnung (Alias)"), 9000, 60, 3600, 4650);
    label(values, QStringLiteral("Bandbreite    + / -"), 2700, 240, 1950);
    for (int i = 0; i < 7; ++i) {
        // Value rows are 420 apart, alias rows 600, as a list shows more than one line. For g, i =
        // 6: the value row starts at 540 + 2520 = 3060, the alias list at 270 + 3600 = 3870 and
        // ends at 4440, inside its box of 4650.
        const int top = 540 + i * 420;
        const QString letter = QString(QChar(u'a' + i));
        label(values, letter, 120, top + 30, 200);
        CbHW[size_t(i)] = placed<ui::DataCombo>(values, 360, top, 1700, 315);
        LblAnzWert[size_t(i)] = label(values, QString(), 2100, top + 30, 500);
        TextBB[size_t(i)] = placed<QLineEdit>(values, 2700, top, 1000, 315);
        CmHwOK[size_t(i)] = placed<QPushButton>(values, 3780, top, 600, 315);
        CmHwOK[size_t(i)]->setText(QStringLiteral("OK"));
        label(aliases, letter, 90, 270 + i * 600 + 60, 200);
        LstHW[size_t(i)] = placed<QListView>(aliases, 330, 270 + i * 600, 2600, 570);
        LblAnzAlias[size_t(i)] = label(aliases, QString(), 3000, 270 + i * 600 + 60, 500);
    }
    ChShowAnzWerte = placed<QCheckBox>(values, 120, 3540, 4000, 285);
    ChShowAnzWerte->setText(QStringLiteral("Hauptwerte filtern u. anzeigen."));
    ChShowAnzWerte->setChecked(true);
    // A child of the page, not of the alias box, so hiding or disabling that box leaves it usable.
    // Unlike ChShowAnzWerte it starts unticked.
    ChShowAnzAlias = placed<QCheckBox>(page, 9000, 4740, 3600, 285);
    ChShowAnzAlias->setText(QStringLiteral("Bezeichnung filtern u. anzeigen."));
    auto* materialFirm = frame(page, QString(), 4140, 4050, 4800, 1020);
    LblMaterialMW = label(materialFirm, QStringLiteral("Material"), 120, 240, 1100);
    CbMaterialMW = placed<ui::DataCombo>(materialFirm, 1260, 210, 2700, 315);
    LblAnzMaterialMW = label(materialFirm, QString(), 4020, 240, 600);
    LblFirmaMW = label(materialFirm, QStringLiteral("Firma"), 120, 630, 1100);
    CbFirmaMW = placed<ui::DataCombo>(materialFirm, 1260, 600, 2700, 315);
    LblAnzFirmaMW = label(materialFirm, QString(), 4020, 630, 600);
}

void FormSEFiltern::buildUserDefTab()
{
    using namespace layout;
    auto* page = new QFrame;
    SSTabDGFilter->addTab(page, QStringLiteral("Benutzerdefinierte Eigenschaften"));
    auto* names = frame(page, QStringLiteral("Benutzerdefinierte Eigenschaften aus Datenbank"), 60, 60, 7200, 4500);
    label(names, QStringLiteral("Namen:"), 120, 270, 1500);
    DLstBenutzDefName = placed<QListView>(names, 120, 540, 3300, 3840);
    label(names, QStringLiteral("Werte:"), 3600, 270, 1500);
    DLstBenutzDefWert = placed<QListView>(names, 3600, 540, 3480, 3840);
    // Without this a double click could open an editor on an entry if its model allows editing;
    // the lists are for choosing only.
    for (QListView* list : {DLstBenutzDefName, DLstBenutzDefWert})
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ChReceiver = placed<QCheckBox>(page, 60, 4650, 7200, 285);
    ChReceiver->setText(QStringLiteral("Nur die Empfänger von Dokumenten zur Auswahl anzeigen (Versendet an)"));
    auto* extras = frame(page, QStringLiteral("Zusatzfilterung der benutzerdefinierten Eigenschaften"), 7380, 60, 5220,
                         2400);
    // The order fixes the index of CbEigenBenutzDef and its two labels, 0 to 3. These captions are
    // plain ASCII, so fromLatin1 is enough; one with an umlaut would need fromUtf8.
    const std::array<const char*, 4> captions{"Autor:", "Bearbeiter:", "Material:", "Projekt:"};
    for (size_t i = 0; i < 4; ++i) {
        const int top = 330 + int(i) * 480;
        LblEigenBenutzDef[i] = label(extras, QString::fromLatin1(captions[i]), 120, top + 30, 1300);
        CbEigenBenutzDef[i] = placed<ui::DataCombo>(extras, 1440, top, 3000, 315);
        LblAnzEigenBenutzDef[i] = label(extras, QString(), 4500, top + 30, 600);
    }
}

// The three models are made without a parent; grid hands each to its view, so the member pointers
// are valid only as long as the views live.
void FormSEFiltern::buildInfoFrame()
{
    using namespace layout;
    FrmFilterInfoFilter = placed<QFrame>(FrmFilterSmart, 0, 5850, 6195, 2595);
    FrmFilterInfoFilter->setAutoFillBackground(true);
    // The frame takes the tooltip's background colour. The palette alone would show nothing
    // without setAutoFillBackground, as a child widget otherwise lets its parent's background
    // through.
    QPalette tip = FrmFilterInfoFilter->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    FrmFilterInfoFilter->setPalette(tip);
    LblKopfFilterWerte = label(FrmFilterInfoFilter, QStringLiteral("     Filterwerte ( * am Anfang und/oder Ende bei Text)"),
                               0, 120, 6210, 270);
    LblKopfFilterWerte->setStyleSheet(QStringLiteral("background: #404040; color: white; font-weight: bold"));
    LblKopfFilterWerte->setFrameShape(QFrame::Box);
    filterInfoModel_ = new db::RecordsetTableModel;
    DataGridFilterEigenMerk = grid(FrmFilterInfoFilter, filterInfoModel_,
                                   {{QStringLiteral("Benennung"), QStringLiteral("Benennung")},
                                    {QStringLiteral("Wert"), QStringLiteral("Wert"), true}});
    place(DataGridFilterEigenMerk, 15, 360, 4035, 1440);
    mainValueModel_ = new db::RecordsetTableModel;
    // Each column pairs the recordset's field name with the header shown, so the header text may
    // change freely but the first name may not.
    DGFilternWerte = grid(FrmFilterInfoFilter, mainValueModel_,
                          {{QStringLiteral("HW"), QStringLiteral("HW")},
                           {QStringLiteral("MinWert"), QStringLiteral("min. Wert")},
                           {QStringLiteral("MaxWert"), QStringLiteral("max. Wert")}});
    place(DGFilternWerte, 4080, 360, 2100, 1920);
    statusModel_ = new db::RecordsetTableModel;
    DataGridStatus = grid(FrmFilterInfoFilter, statusModel_,
                          {{QStringLiteral("Benennung"), QStringLiteral("Benennung")},
                           {QStringLiteral("Wert"), QStringLiteral("Wert")}});
    // One row high, it starts 30 twips below the filter information grid, which ends at 360 + 1440
    // = 1800. A change to that grid's height has to take this place into account.
    place(DataGridStatus, 0, 1830, 4035, 270);
    DataGridStatus->horizontalHeader()->hide();
    DataGridStatus->hide();
    FrmChStatus = placed<QFrame>(FrmFilterInfoFilter, 30, 2160, 6150, 400);
    // Disabling the frame also disables the label made in it next, which is therefore drawn in the
    // greyed text colour.
    FrmChStatus->setEnabled(false);
    LblZugriffSEFiltern = label(FrmChStatus, QString(), 60, 60, 6030, 285);
}

// Both boxes stand to the right of the filter information. The first ends at 5880 + 1455 = 7335,
// the second runs from 7380 to 8355, just inside FrmFilterSmart's height of 8400, so neither can
// grow without moving the other.
void FormSEFiltern::buildSavedFilterFrames()
{
    using namespace layout;
    Frame4 = frame(FrmFilterSmart, QStringLiteral("Diesen Filterfavoriten verwenden / löschen"), 6420, 5880, 6135, 1455);
    CbFilterSave = placed<ui::DataCombo>(Frame4, 120, 330, 3900, 315);
    LblAnzFilterwerte = label(Frame4, QString(), 4140, 360, 600);
    CmFilterUse = placed<QPushButton>(Frame4, 120, 840, 1800, 435);
    CmFilterUse->setText(QStringLiteral("Verwenden"));
    CmFilterDelete = placed<QPushButton>(Frame4, 2100, 840, 1800, 435);
    CmFilterDelete->setText(QStringLiteral("Löschen"));
    FrmFilterSave = frame(FrmFilterSmart, QStringLiteral("Diese Filterwerte als einen Flterfavoriten speichern unter..."),
                          6420, 7380, 6135, 975);
    TxtFilterSave = placed<QLineEdit>(FrmFilterSave, 120, 420, 3900, 315);
    CmFilterSave = placed<QPushButton>(FrmFilterSave, 4140, 360, 1800, 435);
    CmFilterSave->setText(QStringLiteral("Speichern"));
}

}  // namespace filterdialog
