// The controls of frmKVinout's page "Verweise / Inhalt" and its four sub-pages, laid out
// by Qt's layouts, and the connection of their handlers.

#include "quandor/shell/frmKVinout.h"

#include "platform/ui/ComboChoice.h"
#include "platform/ui/WrappingCheckBox.h"
#include "platform/ui/WrappingRadioButton.h"
#include "quandor/shell/ProgressBars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace link_content_tab {

// A group of option buttons with these captions, in columns of rows buttons each (one
// column when rows is 0); wrapped captions break where the column ends.
template <size_t N>
QGroupBox* linkOptionGroup(QWidget* parent, const QString& title, std::array<QRadioButton*, N>& options,
                           const QStringList& captions, int rows = 0, bool wrapped = false)
{
    // The buttons become children of the group box, and Qt makes option buttons exclusive among
    // those with the same parent. That is what keeps several groups on one page independent of
    // each other.
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    const int perColumn = rows > 0 ? rows : int(N);
    for (size_t i = 0; i < N; ++i) {
        // value() gives an empty text where the list has fewer captions than there are buttons, so
        // a short list leaves buttons blank instead of failing.
        options[i] = wrapped ? new ui::WrappingRadioButton(captions.value(int(i)), group)
                             : new QRadioButton(captions.value(int(i)), group);
        // Columns are filled from top to bottom. With 5 rows, button 6 lands in row 1 of column 1.
        grid->addWidget(options[i], int(i) % perColumn, int(i) / perColumn);
    }
    return group;
}

// Close rows: the pages share the window's height with the file browser above them.
void closeLinkRows(QLayout* layout)
{
    // Replaces the margins and spacing of the style. On a grid, setSpacing covers both directions.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
}

// The first grid columns of the two frames of the property rows, each a margin column,
// three columns (entries, marks and names; lists, counts and the Material note) and a
// margin column.
constexpr int kEditNewFrameFirst = 0;
// Must stay equal to the first column of the new frame plus kEditFrameColumns: the new frame takes
// columns 0 to 4, the old one 5 to 9. A column added to a frame means changing both constants.
constexpr int kEditOldFrameFirst = 5;
constexpr int kEditFrameColumns = 5;

// The position of a caption is the index its button hands to the click handler, so the order has
// to match the table lists in OpEigenTabelle_Click: five fixed tables, then the three special
// ones. Both editing pages use this list.
const QStringList kTableCaptions{QStringLiteral("Bauteile"),    QStringLiteral("Blechteile"),
                                 QStringLiteral("Baugruppen"),  QStringLiteral("Zeichnungen"),
                                 QStringLiteral("Schweißteile"), QStringLiteral("Sondertabelle1"),
                                 QStringLiteral("Sondertabelle2"), QStringLiteral("Sondertabelle3")};

}  // namespace link_content_tab

using namespace link_content_tab;

// Creates the four sub-pages and then connects their handlers. The order of the pages is fixed by
// SSTabLinkContent_Click, which tells them apart by their position alone.
void frmKVinout::buildLinkContentTab()
{
    auto* frame = new QVBoxLayout(FrameBasis[2]);
    SSTabLinkContent = new QTabWidget(FrameBasis[2]);
    frame->addWidget(SSTabLinkContent);
    const QStringList subTabs{QStringLiteral("Verweise prüfen/ersetzen"), QStringLiteral("Eigenschaften/Merkmale löschen "),
                              QStringLiteral("Eigenschaften editieren"),
                              QStringLiteral("Benutzerdef. Eigenschaften editieren")};
    std::array<QWidget*, 4> pages{};
    for (size_t i = 0; i < pages.size(); ++i) {
        // The page has no parent yet; addTab hands it over to the tab widget, which then owns it.
        pages[i] = new QWidget;
        SSTabLinkContent->addTab(pages[i], subTabs[int(i)]);
    }
    buildLinkCheckPage(pages[0]);

    // Column 0 takes the eight marks and column 1 the seven property boxes, both from row 1 down.
    // Column 2 holds the three buttons in rows 1 to 3 with the note below them in row 4.
    auto* deletion = new QGridLayout(pages[1]);
    PrgBarDelete = shell::newProgressBar(pages[1]);
    deletion->addWidget(PrgBarDelete, 0, 0, 1, 3);
    // The boxes are separate members, so the loop works on their addresses and stores each new box
    // through them. They get no caption here.
    QCheckBox** boxes[] = {&ChProjekt, &ChMaterial, &ChTitel, &ChThema, &ChManager, &ChFirma, &ChKategorie};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        *boxes[i] = new QCheckBox(pages[1]);
        deletion->addWidget(*boxes[i], int(i) + 1, 1);
    }
    // Pairs each member with its caption; the position in this table is the row on the page. The
    // captions are UTF-8 literals, hence fromUtf8 below.
    const std::pair<QCheckBox**, const char*> marks[] = {
        {&ChDelete[0], "Dokumentname"},
        {&ChDelete[1], "Revision"},
        {&Chkeyword, "Stichwörter"},
        {&ChDokuRev, "Information zur 'Revision'."},
        {&ChZusDoku, "Zusätzliche Dokumente"},
        {&ChHauptWert, "Hauptwerte hwa bis hwe"},
        {&ChHauptMerk, "Hauptmerkmale A bis E"},
        {&ChSonstige, "Alle sonstigen benutzerdef. Einträge in der Datenbank und Solid Edge löschen"},
    };
    for (size_t i = 0; i < std::size(marks); ++i) {
        *marks[i].first = new QCheckBox(QString::fromUtf8(marks[i].second), pages[1]);
        deletion->addWidget(*marks[i].first, int(i) + 1, 0);
    }
    deletion->addWidget(new QLabel(QStringLiteral("Achtung: Zuerst aus Datenbank löschen!"), pages[1]), 4, 2);
    // Index 0 is the database button of this page; index 1 is made on the link check page and runs
    // the same handler.
    CmDeleteDB[0] = new QPushButton(QStringLiteral("Löschen aus Datenbank"), pages[1]);
    // The & marks the letter for the Alt key. L is taken here, so the next button uses the S of
    // its caption.
    CmDeleteDokuRev = new QPushButton(QStringLiteral("&Löschen aus      Solid Edge-Datei"), pages[1]);
    CmDeleteEigen = new QPushButton(QStringLiteral("Lö&schen aus DB u.Solid Edge-Datei"), pages[1]);
    QPushButton* deleteButtons[] = {CmDeleteDB[0], CmDeleteDokuRev, CmDeleteEigen};
    for (int i = 0; i < 3; ++i)
        deletion->addWidget(deleteButtons[i], i + 1, 2);
    // The eight marks end in row 8, so the empty row 9 takes the spare height and keeps the rows
    // above close together.
    deletion->setRowStretch(int(std::size(marks)) + 1, 1);

    buildPropertyEditPage(pages[2]);

    buildUserPropertyPage(pages[3]);
    // Connected last, when the controls of all sub-pages exist. Adding the first tab already makes
    // a tab widget report a change, and setting the defaults toggles buttons; connected earlier,
    // the handlers would reach for controls not yet created.
    connectLinkContentHandlers();
}

// Lays out the three steps for finding and replacing missing files. The buttons and counters are
// made in loops and then spread over the group boxes, so their index, not their place on the page,
// says which is which.
void frmKVinout::buildLinkCheckPage(QWidget* page)
{
    // The progress across the page; below it the steps 1 and 2 and the clearing on the left,
    // step 3 on the right.
    auto* column = new QVBoxLayout(page);
    closeLinkRows(column);
    PrgBarFolder = shell::newProgressBar(page);
    column->addWidget(PrgBarFolder);
    auto* sides = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    column->addLayout(sides);
    column->addStretch();
    sides->addLayout(left);

    auto* first = new QGroupBox(QStringLiteral("1. Arbeitsschritt: Datei im Verzeichnis vorhanden?"), page);
    auto* firstRows = new QVBoxLayout(first);
    closeLinkRows(firstRows);
    // Five rows put the document types in column 0. Buttons 5 to 7 follow without a caption in
    // column 1, and button 8, for all tables, stands in row 3 below them.
    firstRows->addWidget(linkOptionGroup(first, QString(), OpFolder,
                                         {QStringLiteral("Bauteile prüfen"), QStringLiteral("Blechteile prüfen"),
                                          QStringLiteral("Baugruppen prüfen"), QStringLiteral("Zeichnungen prüfen"),
                                          QStringLiteral("Schweißteile prüfen"), QString(), QString(), QString(),
                                          QStringLiteral("Alle Tabellen prüfen")},
                                         5));
    // The three buttons share FindMissingFiles, which receives the index: 0 checks the files of
    // step 1, 1 the links of step 3, and 2 clears the work list. They start as children of the
    // page and move to the group box whose layout takes them.
    for (size_t i = 0; i < CmMissingFolder.size(); ++i)
        CmMissingFolder[i] = new QPushButton(page);
    CmMissingFolder[0]->setText(QStringLiteral("Prüfen"));
    const char* countCaptions[] = {"Anzahl fehlender Dateien:", "Anzahl der Verweise mit fehlenden Dateien:",
                                   "Anzahl gefundener Dateien:", "Anzahl ersetzter Dateien:"};
    // Counter 0 belongs to step 1, counters 1 to 3 to step 3. SSTabLinkContent_Click sets all four
    // back to 0 when the page comes up without missing entries in the list.
    for (size_t i = 0; i < 4; ++i)
        LabelAnz[i] = new QLabel(QStringLiteral("0"), page);
    auto* firstCheck = new QHBoxLayout;
    firstCheck->addWidget(CmMissingFolder[0]);
    firstCheck->addSpacing(12);
    firstCheck->addWidget(new QLabel(QString::fromUtf8(countCaptions[0]), first));
    firstCheck->addWidget(LabelAnz[0]);
    firstCheck->addStretch();
    firstRows->addLayout(firstCheck);
    left->addWidget(first);

    auto* second = new QGroupBox(QStringLiteral("2. Arbeitsschritt: Eintrag in Datenbank löschen"), page);
    auto* secondRow = new QHBoxLayout(second);
    closeLinkRows(secondRow);
    CmDeleteDB[1] = new QPushButton(QStringLiteral("Löschen aus Datenbank"), second);
    secondRow->addWidget(CmDeleteDB[1]);
    secondRow->addStretch();
    left->addWidget(second);
    auto* clear = new QGroupBox(QStringLiteral("Zwischentabelle löschen"), page);
    auto* clearRow = new QHBoxLayout(clear);
    closeLinkRows(clearRow);
    // The clearing button is number 2 although it stands above number 1 on narrow reading; the
    // index has to stay, since the handler goes by it.
    CmMissingFolder[2]->setText(QStringLiteral("Löschen"));
    clearRow->addWidget(CmMissingFolder[2]);
    clearRow->addStretch();
    left->addWidget(clear);
    left->addStretch();

    auto* third = new QGroupBox(QStringLiteral("3. Arbeitsschritt: Verweise im Verzeichnis vorhanden?"), page);
    auto* thirdGrid = new QGridLayout(third);
    closeLinkRows(thirdGrid);
    ChSearchFile = new ui::WrappingCheckBox(
        QStringLiteral("Nach fehlenden Teilen/Modellen über den Dateinamen in der Datenbank suchen."), third);
    // Spans both columns of the grid. Below it, the choice of links takes row 1 on the left, and
    // the display choice takes rows 1 and 2 on the right.
    thirdGrid->addWidget(ChSearchFile, 0, 0, 1, 2);
    thirdGrid->addWidget(linkOptionGroup(third, QString(), OpFolderLink,
                                         {QStringLiteral("Teile der Baugruppen prüfen"),
                                          QStringLiteral("Modelle der Zeichnungen prüfen")}),
                         1, 0);
    thirdGrid->addWidget(linkOptionGroup(third, QStringLiteral("Pfad- u. Dateiname anzeigen"), OpViewColumn,
                                         {QStringLiteral("Alle anzeigen"), QStringLiteral("Die beiden letzten Spalten"),
                                          QStringLiteral("Nur die letzte Spalte")}),
                         1, 1, 2, 1);
    // The group box is kept in a member along with its buttons, so that the whole choice can be
    // reached as one.
    Frame34 = linkOptionGroup(third, QStringLiteral("'Ersetzen' über"), OpReplaceBase,
                              {QStringLiteral("Empfehlung:       Pfad- u. Dateiname"),
                               QStringLiteral("Sondervorgang: Nur über Dateiname")});
    thirdGrid->addWidget(Frame34, 3, 0, 1, 2);
    CmMissingFolder[1]->setText(QStringLiteral("Prüfen"));
    CmReplaceFolder = new QPushButton(QStringLiteral("Ersetzen"), third);
    Label[39] = new QLabel(QStringLiteral("Für die in der Zwischentabelle stehenden Baugruppen/Zeichnungen werden die "
                                          "fehlenden Verweise durch die gefundenen Verweise ersetzt. Gleichzeitig "
                                          "werden die Einträge in der DB korrigiert."),
                           third);
    // Wrapping lets this long note take its height from the width it gets; on one line it would
    // force the page wider than the window.
    Label[39]->setWordWrap(true);
    Label[56] = new QLabel(QStringLiteral("Ersetzen:"), third);
    // This caption is a label of its own in a member, while the two counters above it get theirs
    // from addRow, which makes the label itself.
    Label[62] = new QLabel(QString::fromUtf8(countCaptions[3]), third);
    auto* thirdCounts = new QFormLayout;
    thirdCounts->setVerticalSpacing(0);
    thirdCounts->addRow(QString::fromUtf8(countCaptions[1]), LabelAnz[1]);
    thirdCounts->addRow(QString::fromUtf8(countCaptions[2]), LabelAnz[2]);
    thirdCounts->addRow(Label[62], LabelAnz[3]);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(CmMissingFolder[1]);
    checkRow->addLayout(thirdCounts, 1);
    thirdGrid->addLayout(checkRow, 4, 0, 1, 2);
    auto* replaceRow = new QHBoxLayout;
    replaceRow->addWidget(Label[56]);
    replaceRow->addWidget(CmReplaceFolder);
    replaceRow->addStretch();
    thirdGrid->addLayout(replaceRow, 5, 0, 1, 2);
    thirdGrid->addWidget(Label[39], 6, 0, 1, 2);
    // Step 3 takes the width left over by the steps beside it, but aligned to the top it keeps its
    // own height.
    sides->addWidget(third, 1, Qt::AlignTop);
    // The defaults are set while nothing is connected, so no handler runs. OpFolder and
    // OpFolderLink would stay quiet later too, as they are connected to clicked, which setChecked
    // does not raise.
    OpFolder[8]->setChecked(true);
    OpFolderLink[0]->setChecked(true);
    OpViewColumn[0]->setChecked(true);
    OpReplaceBase[0]->setChecked(true);
}

// Builds the page on which the standard properties are edited: new values on the left, those found
// in the database on the right. One grid carries both sides, with two group boxes spanning the
// rows behind it.
void frmKVinout::buildPropertyEditPage(QWidget* page)
{
    // The progress across the page; below it the choices on the left and the property rows
    // with their counters on the right.
    auto* column = new QVBoxLayout(page);
    closeLinkRows(column);
    // Both frames of the property rows need the width of their titles.
    column->setContentsMargins(2, 2, 2, 2);
    // Stays empty here; OpEigenTabelle_Click and OpWorkOnFile_Click write which documents the
    // editing applies to.
    Label[29] = new QLabel(page);
    PrgBarWrite = shell::newProgressBar(page);
    column->addWidget(Label[29]);
    column->addWidget(PrgBarWrite);
    auto* sides = new QHBoxLayout;
    sides->setSpacing(2);
    column->addLayout(sides);
    column->addStretch();
    auto* options = new QVBoxLayout;
    // With 4 rows the eight captions fill two columns: parts, sheet metal, assemblies and drawings
    // on the left, weldments and the special tables on the right.
    options->addWidget(
        linkOptionGroup(page, QStringLiteral("Eigenschaften der Datenbank"), OpEigenTabelle, kTableCaptions, 4));
    options->addWidget(linkOptionGroup(page, QStringLiteral("Bearbeiten von"), OpWorkOnFile,
                                       {QStringLiteral("Dateien in der Zwischentabelle"),
                                        QStringLiteral("Dokumente in der Datenbank")}));
    // The long captions are wrapped, since on one line they would take width from the property
    // rows beside them.
    options->addWidget(linkOptionGroup(page, QStringLiteral("Ersetzen von"), OpReplaceRow,
                                       {QStringLiteral("Wert in der rechten Spalte durch Wert in der linkenSpalte."),
                                        QStringLiteral("Alle Werte durch den Wert in der linken Spalte.")},
                                       0, true));
    options->addStretch();
    sides->addLayout(options);
    auto* writing = new QVBoxLayout;
    sides->addLayout(writing, 1);
    auto* properties =
        new QGroupBox(QStringLiteral("Geänderte oder neue Eigenschaften in Solid Edge-Datei und Datenbank schreiben"), page);
    auto* rows = new QVBoxLayout(properties);
    closeLinkRows(rows);
    rows->setContentsMargins(2, 2, 2, 2);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    rows->addLayout(grid);
    // The two frames lie behind the rows, so that each row keeps one line across both; the
    // window's fixed width gives the names no column of their own between the frames.
    auto* newValues = new QGroupBox(QStringLiteral("Neue Eigenschaften / löschen markierte Eigenschaften"), properties);
    auto* oldValues = new QGroupBox(QStringLiteral("In der Datenbank vorhandene Eigenschaften:"), properties);
    // Row 0 is for the frame titles, row 1 for the column headings, and the properties start at
    // row 2. With seven properties they end in row 8, and row 9 is the lower edge; the frames span
    // all ten.
    const int lastRow = 2 + int(TxtEigenSE.size());
    grid->addWidget(newValues, 0, kEditNewFrameFirst, lastRow + 1, kEditFrameColumns);
    grid->addWidget(oldValues, 0, kEditOldFrameFirst, lastRow + 1, kEditFrameColumns);
    // Each frame is exactly as wide as its title needs; the style's own minimum adds more
    // than the fixed window leaves.
    int titleHeight = 0;
    for (QGroupBox* box : {newValues, oldValues}) {
        QStyleOptionGroupBox titled;
        titled.initFrom(box);
        // The box has no real size yet. A width of 16384 gives the style ample room, so the title
        // rectangle comes back uncut.
        titled.rect.setWidth(1 << 14);
        titled.text = box->title();
        titled.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &titled, QStyle::SC_GroupBoxLabel, box);
        // Adds the space left of the title once more on its right. A title 200 wide starting at 9
        // ends at 208, which gives 208 + 1 + 9 = 218.
        box->setMinimumWidth(title.right() + 1 + std::max(0, title.left()));
        titleHeight = std::max(titleHeight, title.bottom() + 1);
    }
    // The frames lie behind the grid, so nothing else keeps their titles free. Row 0 reserves the
    // height of the taller title, and the headings start below it.
    grid->setRowMinimumHeight(0, titleHeight);
    grid->setRowMinimumHeight(lastRow, 2);
    // The first and last column of each frame, 0 and 4, then 5 and 9, stay 2 wide so that the
    // fields do not touch the frame lines.
    for (int first : {kEditNewFrameFirst, kEditOldFrameFirst}) {
        grid->setColumnMinimumWidth(first, 2);
        grid->setColumnMinimumWidth(first + kEditFrameColumns - 1, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("Linke Spalte*"), properties), 1, kEditNewFrameFirst + 1);
    grid->addWidget(new QLabel(QStringLiteral("Rechte Spalte"), properties), 1, kEditOldFrameFirst + 1);
    // One pass builds the whole line of a property. The index i ties these controls to the column
    // names in kStandardProperties, and DataComboEigen_Click copies a chosen value into the field
    // of the same index.
    for (size_t i = 0; i < TxtEigenSE.size(); ++i) {
        const int row = int(i) + 2;
        TxtEigenSE[i] = new QLineEdit(properties);
        ChEigenDelete[i] = new QCheckBox(properties);
        ChEigenDelete[i]->setToolTip(QStringLiteral("Eigenschaft löschen"));
        LblEigenMitte[i] = new QLabel(properties);
        DataComboEigen[i] = new QComboBox(properties);
        // Editable, so that a value can also be typed and not only picked from the list.
        DataComboEigen[i]->setEditable(true);
        // A long value of the database scrolls in its list instead of widening the frames.
        DataComboEigen[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        DataComboEigen[i]->setMinimumContentsLength(8);
        LblAnzEigen[i] = new QLabel(properties);
        grid->addWidget(TxtEigenSE[i], row, kEditNewFrameFirst + 1);
        grid->addWidget(ChEigenDelete[i], row, kEditNewFrameFirst + 2);
        grid->addWidget(LblEigenMitte[i], row, kEditNewFrameFirst + 3);
        grid->addWidget(DataComboEigen[i], row, kEditOldFrameFirst + 1);
        grid->addWidget(LblAnzEigen[i], row, kEditOldFrameFirst + 2);
    }
    // Spare width goes to the text fields and the value lists alone; marks, names and counts keep
    // the width they need.
    grid->setColumnStretch(kEditNewFrameFirst + 1, 1);
    grid->setColumnStretch(kEditOldFrameFirst + 1, 1);
    Label[72] = new QLabel(QStringLiteral("(aus Tabelle 'Material')"), properties);
    // Row 3 is the line of property 1, Material, since the lines start at row 2. The note belongs
    // there because ComboListenEigenschaft reads that one list from its own table.
    grid->addWidget(Label[72], 3, kEditOldFrameFirst + 3);
    Label[28] = new QLabel(QStringLiteral("Für die in der Zwischentabelle stehenden Solid Edge-Dateien werden die "
                                          "vorhandenen Eigenschaften mit den in den Textfeldern eingetragenen Werten "
                                          "überschrieben. Gleichzeitig werden die Einträge in der DB korrigiert."),
                           properties);
    Label[28]->setWordWrap(true);
    rows->addWidget(Label[28]);
    writing->addWidget(properties);
    auto* counts = new QFormLayout;
    counts->setVerticalSpacing(0);
    Label[112] = new QLabel(QStringLiteral("0"), page);
    // Counts the values written. It is set back to 0 whenever another table or another value is
    // chosen, so an old result does not stand beside a new choice.
    Label[113] = new QLabel(QStringLiteral("0"), page);
    counts->addRow(QStringLiteral("Zwischenspeicher:"), Label[112]);
    counts->addRow(QStringLiteral("eingetragen/überarbeit./gelöscht:"), Label[113]);
    auto* end = new QHBoxLayout;
    end->addLayout(counts);
    end->addStretch();
    CmWriteProperty = new QPushButton(QStringLiteral("Editieren"), page);
    // Aligned to the bottom, the button keeps its height beside the two lines of counters.
    end->addWidget(CmWriteProperty, 0, Qt::AlignBottom);
    writing->addLayout(end);
    writing->addStretch();
}

// Builds the page for user-defined properties. It mirrors the page of the standard properties,
// with the new name and value on the left and those found in the database on the right, but edits
// one property at a time.
void frmKVinout::buildUserPropertyPage(QWidget* page)
{
    // The writing frame across the page; below it the choices, and the counters with the
    // progress and the warning in one row.
    auto* column = new QVBoxLayout(page);
    closeLinkRows(column);
    auto* writing = new QGroupBox(
        QStringLiteral("Geänderte oder neue benutzerdefinierte Eigenschaften in Solid Edge-Datei und Datenbank schreiben"),
        page);
    auto* grid = new QGridLayout(writing);
    closeLinkRows(grid);
    Label[78] = new QLabel(QStringLiteral("Linke Spalte"), writing);
    Label[77] = new QLabel(QStringLiteral("Rechte Spalte"), writing);
    grid->addWidget(Label[78], 0, 0);
    grid->addWidget(Label[77], 0, 1);
    // Makes a titled box that already has a vertical layout. Callers add their controls through
    // layout(), so the order of those calls is the order from top to bottom.
    const auto innerGroup = [](const QString& title, QWidget* parent) {
        auto* group = new QGroupBox(title, parent);
        auto* rows = new QVBoxLayout(group);
        rows->setContentsMargins(4, 2, 4, 2);
        rows->setSpacing(2);
        return group;
    };

    QGroupBox* left = innerGroup(QStringLiteral("Neue benutz. Eigenschaft / löschen benutz. Eigenschaft"), writing);
    QGroupBox* newName = innerGroup(QStringLiteral("Neuer Name"), left);
    // Deleting has two boxes: index 0 goes by the name alone, index 1 by the name together with
    // the value. The index is what ChDeletBenutzDef_Click receives.
    ChDeletBenutzDef[0] =
        new ui::WrappingCheckBox(QStringLiteral("Benutzerdef. Eigenschaft      in allen Dokumenten löschen"), newName);
    TxtBenutzDefName = new QLineEdit(newName);
    newName->layout()->addWidget(ChDeletBenutzDef[0]);
    newName->layout()->addWidget(TxtBenutzDefName);
    QGroupBox* newValue = innerGroup(QStringLiteral("Neuer Wert"), left);
    ChDeletBenutzDef[1] = new ui::WrappingCheckBox(
        QStringLiteral("Benutzerdef. Eigenschaft mit diesem Wert in allen Dokumenten löschen"), newValue);
    TxtBenutzDefWert = new QLineEdit(newValue);
    newValue->layout()->addWidget(ChDeletBenutzDef[1]);
    newValue->layout()->addWidget(TxtBenutzDefWert);
    left->layout()->addWidget(newName);
    left->layout()->addWidget(newValue);
    grid->addWidget(left, 1, 0);

    QGroupBox* right = innerGroup(QStringLiteral("In der Datenbank vorhandene benutzdef. Eigenschaften:"), writing);
    QGroupBox* names = innerGroup(QStringLiteral("Vorhandene Namen:"), right);
    // Switching this box refills the list of names through FillUserPropNames, in either direction.
    ChReceiver = new ui::WrappingCheckBox(
        QStringLiteral("Nur die Empfänger von Dokumenten zur Auswahl anzeigen (Versendet an)"), names);
    DCBenutzDefName = new QComboBox(names);
    DCBenutzDefName->setEditable(true);
    // Starts without text, like Label 111 under the list of values.
    Label[110] = new QLabel(names);
    names->layout()->addWidget(ChReceiver);
    names->layout()->addWidget(DCBenutzDefName);
    names->layout()->addWidget(Label[110]);
    QGroupBox* values = innerGroup(QStringLiteral("Vorhandene Werte:"), right);
    DCBenutzDefWert = new QComboBox(values);
    DCBenutzDefWert->setEditable(true);
    Label[111] = new QLabel(values);
    values->layout()->addWidget(DCBenutzDefWert);
    values->layout()->addWidget(Label[111]);
    right->layout()->addWidget(names);
    right->layout()->addWidget(values);
    grid->addWidget(right, 1, 1);

    Label[79] = new QLabel(QStringLiteral("Für die in der Zwischentabelle stehenden Solid Edge-Dateien werden die "
                                          "vorhandenen Eigenschaften mit den in den Textfeldern eingetragenen Werten "
                                          "überschrieben. Gleichzeitig werden die Einträge in der DB korrigiert."),
                           writing);
    // As a wrapped text it shares the row with the button: the note gets the stretch, the button
    // only its own size.
    Label[79]->setWordWrap(true);
    CmEditBenutzDef = new QPushButton(QStringLiteral("Editieren Name"), writing);
    auto* edit = new QHBoxLayout;
    edit->addWidget(Label[79], 1);
    edit->addWidget(CmEditBenutzDef, 0, Qt::AlignBottom);
    grid->addLayout(edit, 2, 0, 1, 2);
    column->addWidget(writing);

    auto* choices = new QHBoxLayout;
    // Two rows lay the eight tables out in four columns to save height. Index 5, the first special
    // table, lands in row 1 of column 2.
    choices->addWidget(linkOptionGroup(page, QStringLiteral("Eigenschaften der Datenbank"), OpBenutzDefTabelle,
                                       kTableCaptions, 2));
    choices->addWidget(linkOptionGroup(page, QStringLiteral("Bearbeiten von"), OpWorkOnFileBenutzDef,
                                       {QStringLiteral("Dateien in der Zwischentabelle"),
                                        QStringLiteral("Dokumente in der Datenbank")}));
    choices->addStretch();
    column->addLayout(choices);
    auto* progress = new QHBoxLayout;
    Label[76] = new QLabel(QStringLiteral("Zwischenspeicher:"), page);
    Label[114] = new QLabel(QStringLiteral("0"), page);
    Label[75] = new QLabel(QStringLiteral("eingetragen/überarbeit./gelöscht:"), page);
    Label[115] = new QLabel(QStringLiteral("0"), page);
    // Captions and counters alternate in one row. The extra gap follows the first counter, so that
    // its number is not read as part of the next caption.
    for (QLabel* label : {Label[76], Label[114], Label[75], Label[115]}) {
        progress->addWidget(label);
        if (label == Label[114])
            progress->addSpacing(12);
    }
    PrgBarWriteBenutzDef = shell::newProgressBar(page);
    Label[80] = new QLabel(QStringLiteral("Achtung: Vorgang gilt für alle Dateitypen gleich!"), page);
    // The bar takes the width left between the counters and the warning.
    progress->addWidget(PrgBarWriteBenutzDef, 1);
    progress->addWidget(Label[80]);
    column->addLayout(progress);
    column->addStretch();
    // Set before the handlers are connected, so the table choice does not yet start a query.
    OpBenutzDefTabelle[0]->setChecked(true);
    OpWorkOnFileBenutzDef[0]->setChecked(true);
    // The default is to edit the files of the work list, and for those the special tables cannot
    // be chosen, the same rule that OpWorkOnFile_Click applies on the other page.
    for (size_t i = 5; i < OpBenutzDefTabelle.size(); ++i)
        OpBenutzDefTabelle[i]->setEnabled(false);
}

// Connects the controls of all four sub-pages and must be called once, after they have been built.
// Whether a button is connected to toggled or to clicked matters: toggled also answers setChecked
// in the code, clicked only answers the user.
void frmKVinout::connectLinkContentHandlers()
{
    // The signal hands over the new position, which SSTabLinkContent_Click takes as the sub-page.
    connect(SSTabLinkContent, &QTabWidget::currentChanged, this, &frmKVinout::SSTabLinkContent_Click);
    for (size_t i = 0; i < OpEigenTabelle.size(); ++i)
        connect(OpEigenTabelle[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change within a group toggles two buttons, the old one off and the new one on.
            // Only the latter calls the handler, so it runs once per change.
            // SSTabLinkContent_Click and OpWorkOnFile_Click rely on it running when they check a
            // button themselves.
            if (on)
                OpEigenTabelle_Click(int(i));
        });
    for (size_t i = 0; i < OpWorkOnFile.size(); ++i)
        connect(OpWorkOnFile[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpWorkOnFile_Click(int(i));
        });
    // The area tells a click on the arrow from a choice in the list; DataComboEigen_Click returns
    // at once for the former.
    for (size_t i = 0; i < DataComboEigen.size(); ++i)
        ui::onComboClick(DataComboEigen[i], this, [this, i](int area) { DataComboEigen_Click(int(i), area); });
    // Unlike the option buttons, the delete marks report both directions, as removing a mark
    // matters as much as setting it.
    for (size_t i = 0; i < ChEigenDelete.size(); ++i)
        connect(ChEigenDelete[i], &QCheckBox::toggled, this, [this, i] { ChEigenDelete_Click(int(i)); });
    for (size_t i = 0; i < CmMissingFolder.size(); ++i)
        connect(CmMissingFolder[i], &QPushButton::clicked, this, [this, i] { FindMissingFiles(int(i)); });
    // clicked also fires when the user presses the option that is already chosen, whereas toggled
    // would stay silent.
    for (QRadioButton* option : OpFolder)
        connect(option, &QRadioButton::clicked, this, &frmKVinout::OpFolder_Click);
    for (QRadioButton* option : OpFolderLink)
        connect(option, &QRadioButton::clicked, this, &frmKVinout::OpFolderLink_Click);
    connect(ChSearchFile, &QCheckBox::toggled, this, &frmKVinout::ChSearchFile_Click);
    connect(CmReplaceFolder, &QPushButton::clicked, this, &frmKVinout::ReplaceMissingLinks);
    connect(CmWriteProperty, &QPushButton::clicked, this, &frmKVinout::CmWriteProperty_Click);
    connect(CmDeleteDokuRev, &QPushButton::clicked, this, &frmKVinout::CmDeleteDokuRev_Click);
    connect(CmDeleteEigen, &QPushButton::clicked, this, &frmKVinout::CmDeleteEigen_Click);
    // Both database buttons, on the deletion page and in step 2 of the link check, run the same
    // handler, which is not told which one was pressed.
    for (QPushButton* button : CmDeleteDB)
        connect(button, &QPushButton::clicked, this, &frmKVinout::CmDeleteDB_Click);
    for (size_t i = 0; i < OpBenutzDefTabelle.size(); ++i)
        connect(OpBenutzDefTabelle[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpBenutzDefTabelle_Click(int(i));
        });
    // Connected to clicked, so checking one of these buttons from code does not run the handler,
    // unlike OpWorkOnFile on the other page.
    for (size_t i = 0; i < OpWorkOnFileBenutzDef.size(); ++i)
        connect(OpWorkOnFileBenutzDef[i], &QRadioButton::clicked, this, [this, i] { OpWorkOnFileBenutzDef_Click(int(i)); });
    for (size_t i = 0; i < ChDeletBenutzDef.size(); ++i)
        connect(ChDeletBenutzDef[i], &QCheckBox::toggled, this, [this, i] { ChDeletBenutzDef_Click(int(i)); });
    connect(CmEditBenutzDef, &QPushButton::clicked, this, &frmKVinout::CmEditBenutzDef_Click);
    // The handler takes no argument, so Qt drops the new state; FillUserPropNames has to read it
    // from the box itself. Clearing the box on a switch of sub-page also comes through here.
    connect(ChReceiver, &QCheckBox::toggled, this, &frmKVinout::FillUserPropNames);
    ui::onComboClick(DCBenutzDefName, this, [this](int area) { DCBenutzDefName_Click(area); });
    ui::onComboClick(DCBenutzDefWert, this, [this](int area) { DCBenutzDefWert_Click(area); });
    // The box has not been toggled since it was created, so its handler is called once by hand to
    // bring the page in line with the starting state.
    ChSearchFile_Click();
}
