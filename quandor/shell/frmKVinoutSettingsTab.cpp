// The controls of frmKVinout's settings tab "Einstellungen/Optionen" and of its sub-tabs,
// laid out by Qt's layouts to fit the window's fixed size.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "platform/ui/WrappingCheckBox.h"
#include "quandor/shell/ScrolledPage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace kvinout_settings_tab {

// Close rows: the tab shares the window's height with the file browser above it.
void closeRows(QLayout* layout)
{
    // Little room above and below, a bit more at the sides; the group boxes, setting frames and
    // sub-pages of this tab share these values.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
}

// A group of option buttons with these captions, one below the other (or side by side);
// the buttons go into options from first.
template <size_t N>
QGroupBox* optionGroup(QWidget* parent, const QString& title, std::array<QRadioButton*, N>& options,
                       const QStringList& captions, size_t first = 0,
                       QBoxLayout::Direction direction = QBoxLayout::TopToBottom)
{
    // The buttons become children of the group box. Radio buttons exclude one another among
    // siblings, so each group keeps its own choice.
    auto* group = new QGroupBox(title, parent);
    auto* column = new QBoxLayout(direction, group);
    closeRows(column);
    // With first = 1 the first caption goes to options[1] and slot 0 stays untouched. If there are
    // fewer captions than buttons, value() gives an empty caption instead of failing.
    for (size_t i = first; i < N; ++i) {
        options[i] = new QRadioButton(captions.value(int(i - first)), group);
        column->addWidget(options[i]);
    }
    return group;
}

// A row of a setting: its caption, wrapped where the column ends, and a narrow box for the
// value; returns the caption.
QLabel* settingRow(QGridLayout* rows, const QString& caption, QLineEdit* edit)
{
    // The caption takes the field's parent, so the field must have been created with one.
    auto* label = new QLabel(caption, edit->parentWidget());
    label->setWordWrap(true);
    label->setBuddy(edit);
    // The width is that of eight characters in the form of a time, measured in the field's own
    // font, plus 16 pixels, so it grows with a larger font.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    // The row is read once, because adding the caption already raises rowCount(). A new grid
    // counts one row, so the first setting goes to row 1 and row 0 stays empty.
    const int row = rows->rowCount();
    rows->addWidget(label, row, 0);
    rows->addWidget(edit, row, 1, Qt::AlignTop);
    // The caption column takes the spare width, which keeps the fields in line at the right edge.
    rows->setColumnStretch(0, 1);
    return label;
}

// A frame of setting rows with this title.
QGridLayout* settingFrame(QWidget* parent, const QString& title, QBoxLayout* column)
{
    // The grid belongs to the new frame, so fields added to it later become the frame's children
    // even if they were created on the page around it.
    auto* frame = new QGroupBox(title, parent);
    auto* rows = new QGridLayout(frame);
    closeRows(rows);
    column->addWidget(frame);
    return rows;
}

}  // namespace kvinout_settings_tab

using namespace kvinout_settings_tab;

// Builds the whole tab on FrameBasis[5]: the choices on top, the sub-tabs below, then the content
// of each sub-page. The frame and tableViewModel_ have to exist before the call. The controls are
// created with a parent, so Qt deletes them together with the window.
void frmKVinout::buildSettingsTab()
{
    // The choices above the sub-tabs stand close: the table choice takes the width its long
    // captions need, the type filter stands beside it, the event choice beside the file names.
    auto* frame = new QGridLayout(FrameBasis[5]);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->setSpacing(4);
    // Three captions start empty: these buttons stand for the special tables, whose names are kept
    // in the state and not fixed here.
    QGroupBox* tables = optionGroup(FrameBasis[5], QStringLiteral("In Tabelle einlesen."), OpSaveTable,
                                    {QStringLiteral("Standardtabellen"), QString(), QString(), QString()});
    frame->addWidget(tables, 0, 0);
    // The five type boxes sit in a frame of their own so that they can be enabled or disabled
    // together, as OpDateiTyp_Click does.
    FrameSE0 = new QGroupBox(QStringLiteral("Filter Solid Edge Datei :"), FrameBasis[5]);
    auto* types = new QVBoxLayout(FrameSE0);
    closeRows(types);
    CheckPar0 = new QCheckBox(QStringLiteral("Bauteil (*.par)"), FrameSE0);
    CheckDft0 = new QCheckBox(QStringLiteral("Zeichnung (*.dft)"), FrameSE0);
    CheckAsm0 = new QCheckBox(QStringLiteral("Baugruppe (*.asm)"), FrameSE0);
    CheckPsm0 = new QCheckBox(QStringLiteral("Blechteil (*.psm)"), FrameSE0);
    CheckPwd0 = new QCheckBox(QStringLiteral("Schweißteil (*.pwd)"), FrameSE0);
    for (QCheckBox* box : {CheckPar0, CheckDft0, CheckAsm0, CheckPsm0, CheckPwd0})
        types->addWidget(box);
    frame->addWidget(FrameSE0, 0, 1);
    // The files' places with this platform's folder separator.
    LblEreigProtokoll[0] = new QLabel(QStringLiteral("Ereignisprotokoll: Dokumente_Prio/Quandor_Protokoll.txt"),
                                      FrameBasis[5]);
    LblEreigProtokoll[1] = new QLabel(QStringLiteral("Liste der Zwischentabelle: Dokumente_Prio/Prio_Zw-Tabelle.xlsx"),
                                      FrameBasis[5]);
    auto* files = new QVBoxLayout;
    files->setSpacing(0);
    // The stretch above pushes the two lines down to the lower edge of the taller event group
    // beside them.
    files->addStretch();
    files->addWidget(LblEreigProtokoll[0]);
    files->addWidget(LblEreigProtokoll[1]);
    auto* events = new QHBoxLayout;
    events->addLayout(files);
    events->addStretch();
    // Filled from index 1, so that OpEreignisB[1] shows and logs and OpEreignisB[2] only logs.
    // Slot 0 gets no button here and must not be used as one.
    events->addWidget(optionGroup(FrameBasis[5], QStringLiteral("Ereignisse"), OpEreignisB,
                                  {QStringLiteral("Anzeigen und protokollieren."),
                                   QStringLiteral("Protokollieren (keine Anzeige).")},
                                  1, QBoxLayout::LeftToRight));
    frame->addLayout(events, 1, 0, 1, 2);

    SSTab2 = new QTabWidget(FrameBasis[5]);
    auto* naming = new QWidget(SSTab2);
    auto* orders = new QWidget(SSTab2);
    auto* viewer = new QWidget(SSTab2);
    auto* version = new QWidget(SSTab2);
    // The naming rules need more height than the window leaves below the choices: that page
    // scrolls, upright only, as its captions wrap to its width.
    SSTab2->addTab(shell::scrolledPage(naming), QStringLiteral("Dokumente erfassen"));
    SSTab2->addTab(orders, QStringLiteral("Offline / Versenden"));
    // The viewer has to remain the third page: SSTab2_Click recognises it by index 2
    // (kViewerSubTab). A page inserted before it would need that constant changed.
    SSTab2->addTab(viewer, QStringLiteral("Viewer Datenbank"));
    SSTab2->addTab(version, QStringLiteral("Solid Edge Version"));
    frame->addWidget(SSTab2, 2, 0, 1, 2);
    // The sub-tabs take the height that the two rows of choices leave over.
    frame->setRowStretch(2, 1);
    buildNamingPage(naming);

    auto* orderRows = new QGridLayout(orders);
    closeRows(orderRows);
    ChLocalOrder = new ui::WrappingCheckBox(QStringLiteral("Aufträge lokal speichern"), orders);
    ChMessageSECopy = new ui::WrappingCheckBox(
        QStringLiteral("Beim Kopieren und Übersetzen der Dokumente die Meldungen von Solid Edge anzeigen."), orders);
    ChRechnerAnwender =
        new ui::WrappingCheckBox(QStringLiteral("Nur Aufträge vom Login 'Rechner' /  'Anwender' anzeigen."), orders);
    // The boxes land in rows 1 to 3, as a new grid already counts one row. They span three columns
    // so that their long captions do not widen the caption column of the password setting below.
    for (QCheckBox* box : {ChLocalOrder, ChMessageSECopy, ChRechnerAnwender})
        orderRows->addWidget(box, orderRows->rowCount(), 0, 1, 3);
    TxtNumberPassword = new QLineEdit(QStringLiteral("8"), orders);
    // The box stands right after its one-line caption on this wide page.
    settingRow(orderRows, QStringLiteral("Anzahl der Stellen für das Passwort."), TxtNumberPassword)->setWordWrap(false);
    // settingRow gave the stretch to the caption column. It is taken back here and given to the
    // empty column 2, which keeps the field next to its caption.
    orderRows->setColumnStretch(0, 0);
    orderRows->setColumnStretch(2, 1);
    // The setting stands in row 4, so this is the empty row 5; it takes the spare height and keeps
    // the rows above together at the top.
    orderRows->setRowStretch(orderRows->rowCount(), 1);

    auto* viewerRows = new QGridLayout(viewer);
    closeRows(viewerRows);
    // SSTab2_Click replaces this caption with one that includes the number of tables.
    Label[82] = new QLabel(QStringLiteral("Liste der Tabellen"), viewer);
    listTables = new QListWidget(viewer);
    CmTableView = new QPushButton(QStringLiteral("Anschauen Tabelle"), viewer);
    Grid = new QTableView(viewer);
    ui::showColumnCaptionsWhole(*Grid);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model is attached once and stays; choosing a table exchanges the recordset behind it.
    Grid->setModel(tableViewModel_);
    // Editing is switched off in the view as well, though CmTableView_Click already opens its
    // recordset read-only.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label[103] = new QLabel(QStringLiteral("Datensätze"), viewer);
    viewerRows->addWidget(Label[82], 0, 0);
    viewerRows->addWidget(listTables, 1, 0);
    viewerRows->addWidget(CmTableView, 2, 0);
    // The grid spans the three rows of caption, list and button on the left, and the line with the
    // number of records follows below it.
    viewerRows->addWidget(Grid, 0, 1, 3, 1);
    viewerRows->addWidget(Label[103], 3, 1);
    viewerRows->setColumnStretch(1, 1);

    auto* versionRows = new QVBoxLayout(version);
    // Both lines start empty; this function just gives them their place.
    Label[104] = new QLabel(version);
    Label[105] = new QLabel(version);
    versionRows->addWidget(Label[104]);
    versionRows->addWidget(Label[105]);
    versionRows->addStretch();
}

// Fills the page for names, revisions and import checks. It creates the fields first and places
// them afterwards, because settingRow takes a finished field and adds its caption.
void frmKVinout::buildNamingPage(QWidget* naming)
{
    // Two columns: how names and revisions are made on the left, what the import checks and
    // the database's values on the right.
    auto* columns = new QHBoxLayout(naming);
    columns->setContentsMargins(4, 2, 4, 2);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(2);
    right->setSpacing(2);
    // Equal stretch factors give both columns the same share of the width, and the long captions
    // wrap within it.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    left->addWidget(optionGroup(naming, QString(), OpDokuName,
                                {QStringLiteral("Option1: Immer aus dem Dateinamen (Empfehlung)"),
                                 QStringLiteral("Option2: Aus der vorhandenen Dokumentnummer, sonst wie Option1")}));
    // One of the two options has to be on from the start, as the summary reads anything other than
    // a ticked first button as Option2.
    OpDokuName[0]->setChecked(true);
    // "#" and "0" are the same values showOptionSummary puts back when these fields are empty. The
    // fields after them start without a value.
    TxtDoppelt = new QLineEdit(QStringLiteral("#"), naming);
    TxtRevision = new QLineEdit(QStringLiteral("0"), naming);
    TxtRevTrenn = new QLineEdit(naming);
    TxtRevZchn = new QLineEdit(naming);
    TxtDocTrenn0 = new QLineEdit(naming);
    TxtBearbStatus = new QLineEdit(naming);
    TxtIntUhr = new QLineEdit(naming);
    auto* rules = new QGridLayout;
    closeRows(rules);
    settingRow(rules,
               QStringLiteral("Trennzeichen zwischen Dokumentname und lfdr. Nr. bei doppelten Dateinamen oder "
                              "doppelten Dokumentnamen. "),
               TxtDoppelt);
    settingRow(rules, QStringLiteral("Eintrag bei fehlender Revision"), TxtRevision);
    // Until this call the grid belongs to no layout or widget; the column takes it over here.
    left->addLayout(rules);
    // The revision fields move into this frame when their rows are added, although they were
    // created on the page.
    QGridLayout* iniValue = settingFrame(naming, QStringLiteral("Wert der Tabelle 'Ini'"), left);
    settingRow(iniValue, QStringLiteral("Revisionstrennzeichen."), TxtRevTrenn);
    settingRow(iniValue, QStringLiteral("Revisionsnummer  (1=Zahl, a= Kleinbuchstabe, A=Großbuchstabe)"), TxtRevZchn);
    ChDokuBezRevBez =
        new ui::WrappingCheckBox(QStringLiteral("Die letzten zwei (2) Stellen bzw. drei (3) Stellen des Dateinames "
                                                "auf Dokumentname und Revision auswerten"),
                                 naming);
    left->addWidget(ChDokuBezRevBez);
    auto* example = new QLabel(
        QStringLiteral("Beispiel: Dateiname 4711-B, Trennzeichen \"-\": Dokumentname 4711, Revision B"), naming);
    example->setWordWrap(true);
    left->addWidget(example);
    // The stretch at the end keeps the rows at the top when the column is shorter than the page;
    // the right column ends in the same way.
    left->addStretch();

    ChDatumSE = new ui::WrappingCheckBox(
        QStringLiteral("Nur Dokumente bearbeiten, bei denen das Datum/Uhrzeit 'abgespeichert' in der Datenbank "
                       "kleiner ist als das Datum/Uhrzeit 'zuletzt gespeichert' der Solid Edge-Datei."),
        naming);
    ChSolidEdgeDraft = new ui::WrappingCheckBox(
        QStringLiteral("Bei einer Zeichnung erfolgt eine Fehlermeldung, wenn kein Modell vorhanden ist."), naming);
    ChLinkedDocu = new ui::WrappingCheckBox(QStringLiteral("Baugruppe auf mehrfachen Eintrag von 'LinkedDocuments' "
                                                           "überprüfen. Doppelte Einträge nicht bearbeiten."),
                                            naming);
    for (QCheckBox* box : {ChDatumSE, ChSolidEdgeDraft, ChLinkedDocu})
        right->addWidget(box);
    QGridLayout* databaseValues = settingFrame(naming, QStringLiteral("Werte der Tabelle 'Ini' der Datenbank"), right);
    settingRow(databaseValues, QStringLiteral("Trennzeichen für zusätzliche Dokumente."), TxtDocTrenn0);
    settingRow(databaseValues, QStringLiteral("Eintragen ab Status."), TxtBearbStatus);
    settingRow(databaseValues, QStringLiteral("Differenz zur internen Uhr von Solid Edge."), TxtIntUhr);
    right->addStretch();
}
