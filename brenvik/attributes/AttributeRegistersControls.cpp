// The controls of the attribute registers that the workbench does not hold itself, laid
// out on its tabs 1, 2, 3 and 5, and their connections to the handlers.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/ItemKeys.h"
#include "platform/ui/TabOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace attributes {

namespace {

// The order is a contract: the position of a caption is the index i that the type option handlers
// receive. typeOptions reads as many entries as its array has buttons, five. The texts are UTF-8,
// so they go through fromUtf8 for the "ß".
const char* const kTypeCaptions[] = {"Bauteile", "Blechteile", "Baugruppen", "Zeichnungen", "Schweißteile"};

// Forwards the key releases and focus losses of the main-value boxes to the registers.
class MainValueFilter : public QObject {
public:
    // There is one filter for each box, and the index tells the registers which box sent the
    // event. registers is held by reference and has to outlive the filter; createMainValueRegister
    // ensures this by passing the registers as parent too.
    MainValueFilter(AttributeRegisters& registers, int index, QObject* parent)
        : QObject(parent), registers_(registers), index_(index)
    {
    }

protected:
    // An event filter runs before the box handles the event itself. On a key release the text
    // already holds the typed character, since that came with the key press. The event is passed
    // on through the base class, so the box still reacts to it in its own way.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            registers_.TxtHW_KeyUp(index_, key->key(), key->modifiers());
        } else if (event->type() == QEvent::FocusOut) {
            registers_.TxtHW_LostFocus(index_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AttributeRegisters& registers_;
    int index_;
};

// Makes the button without placing or connecting it. The caller puts it into a layout, and
// createTakeOverButtons connects it once the registers are built.
QPushButton* takeOverButton(const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("Übernehmen"), parent);
    button->setToolTip(toolTip);
    return button;
}

// The page's vertical layout, made when the page has none yet.
QVBoxLayout* pageLayout(QWidget* page)
{
    // A widget can have one layout, so an existing one must be reused: the take-over controls are
    // appended to pages whose register was laid out before.
    if (auto* layout = qobject_cast<QVBoxLayout*>(page->layout()))
        return layout;
    return new QVBoxLayout(page);
}

// Fills the caller's array as well as returning the frame, so a caller can connect the buttons
// after this call and not earlier. The frame is the parent of its five buttons, which makes them
// exclude one another but not the radio buttons elsewhere on the page. Placing the frame is left
// to the caller.
QGroupBox* typeOptions(const QString& title, std::array<QRadioButton*, 5>& options, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(frame);
    for (size_t i = 0; i < options.size(); ++i) {
        options[i] = new QRadioButton(QString::fromUtf8(kTypeCaptions[i]), frame);
        layout->addWidget(options[i]);
    }
    return frame;
}

}  // namespace

// The form is the QObject parent: it destroys the registers with itself, and of() finds them among
// its direct children. The steps below depend on their order, because the take-over buttons and
// the spacing loop use what the earlier ones have created.
AttributeRegisters::AttributeRegisters(BrenvikState& state, FormDozezazAZ& form)
    : QObject(&form), state_(state), form_(form)
{
    createPropertyRegister();
    createCharacteristicRegister();
    createMainValueRegister();
    createKeywordRegister();
    createUserPropertyRegister();
    createAdditionalDocumentRegister();
    // Has to follow the other six: it connects buttons they created and appends to the layouts of
    // pages 4 and 6.
    createTakeOverButtons();
    // Close rows, so that each register fits the workbench's fixed tab without scrolling.
    for (int tab = 2; tab < form_.SSTabDataGrid->count(); ++tab) {
        // The layout is used without a test, so each tab from 2 on must have one by now. Tab 1 is
        // left out because its widget is a scroll area, with the layout on the page inside.
        QLayout* layout = form_.SSTabDataGrid->widget(tab)->layout();
        layout->setSpacing(3);
        layout->setContentsMargins(6, 4, 6, 4);
    }
    // Connected last, so that a tab change is not handled while some of the controls are still
    // null.
    connect(form_.SSTabDataGrid, &QTabWidget::currentChanged, this, [this] { SSTabDataGrid_Click(); });
}

void AttributeRegisters::createPropertyRegister()
{
    // The tab scrolls; the workbench has put the property lists and the workflow frame on it already.
    QWidget* page = static_cast<QScrollArea*>(form_.SSTabDataGrid->widget(1))->widget();
    // Neither cast is checked: tab 1 must be a scroll area whose page already has a vertical
    // layout. What is added here goes below the controls the workbench put there.
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* lists = new QGroupBox(QStringLiteral("In der Datenbank vorhandene Eigenschaften:"), page);
    auto* grid = new QGridLayout(lists);
    // The lists, marks and value boxes belong to the workbench and are merely connected here; the
    // labels beside them are new. The index is captured by value, so the handler of the third row
    // receives 2 long after the loop has ended.
    for (int i = 0; i < 7; ++i) {
        LblAnzEigen[i] = new QLabel(lists);
        grid->addWidget(LblAnzEigen[i], i, 0);
        ui::onComboClick(form_.DataComboEigen[i], this, [this, i](int area) { DataComboEigen_Click(i, area); });
        connect(form_.ChEigen[i], &QCheckBox::clicked, this, [this, i] { ChEigen_Click(i); });
        // textEdited comes from the user's typing and not from setText. Filling the box from a
        // document therefore does not mark the entries changed, and a handler that copies a value
        // into it has to set the mark itself.
        connect(form_.TxtEigenSE[i], &QLineEdit::textEdited, this, [this] { state_.EntriesChanged = true; });
    }
    layout->addWidget(lists);
    layout->addWidget(typeOptions(QStringLiteral("Eigenschaften der Datenbank (zur Übernahme von Eigenschaften) :"),
                                  OpEigenTabelle, page));
    // The buttons exist only since typeOptions was called above. clicked is used, not toggled, so
    // that checking an option from code does not rebuild the lists.
    for (int i = 0; i < 5; ++i)
        connect(OpEigenTabelle[i], &QRadioButton::clicked, this, [this, i] { OpEigenTabelle_Click(i); });
    FrmStatus = new QGroupBox(QStringLiteral("Status ändern in:"), page);
    ChVorlage = new QCheckBox(QStringLiteral("Vorlage"), page);
    LabelEigenVomTeil = new QLabel(QStringLiteral("Eigenschaften vom   1. Teil übernehmen."), page);
    CmEigenVomTeil = takeOverButton(QStringLiteral("Eigenschaften werden vom 1. Modell auf der Zeichn. übernommen"), page);
    connect(ChVorlage, &QCheckBox::clicked, this, [this] { ChVorlage_Click(); });
    // The casts give the list one element type; with the different widget classes side by side the
    // loop's type could not be deduced.
    for (QWidget* widget : {static_cast<QWidget*>(FrmStatus), static_cast<QWidget*>(ChVorlage),
                            static_cast<QWidget*>(LabelEigenVomTeil), static_cast<QWidget*>(CmEigenVomTeil)})
        layout->addWidget(widget);
    // Tab goes row by row: each property's value, its list and its mark, then what follows.
    ui::orderTabsAlongLayout(*page);
}

void AttributeRegisters::createCharacteristicRegister()
{
    // TxtMerkA_G5 holds the values of A to G in order: 0 and 1 are shown beside the lists of A and
    // B, 2 to 6 beside the tree. FrmHauptMerk supplies the three frames for lists, values and
    // path.
    QWidget* page = form_.SSTabDataGrid->widget(2);
    auto* layout = new QVBoxLayout(page);
    // The lists of A and B, and beside them the document's own values, which only a choice
    // from a list, the take-over or the delete button change.
    QGroupBox* listFrame = form_.FrmHauptMerk[0];
    QGroupBox* valueFrame = form_.FrmHauptMerk[1];
    auto* lists = new QGridLayout(listFrame);
    auto* values = new QGridLayout(valueFrame);
    for (int i = 0; i < 2; ++i) {
        const QString letter = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        DataComboMerkAB[i] = new QComboBox(listFrame);
        DataComboMerkAB[i]->setEditable(true);
        LblAnzMerkAB[i] = new QLabel(listFrame);
        lists->addWidget(new QLabel(letter, listFrame), i, 0);
        lists->addWidget(DataComboMerkAB[i], i, 1);
        lists->addWidget(LblAnzMerkAB[i], i, 2);
        lists->setColumnStretch(1, 1);
        values->addWidget(new QLabel(letter, valueFrame), i, 0);
        // The value box is the workbench's own. Adding it to this grid also moves it into
        // valueFrame, as Qt makes a laid-out widget the child of the layout's widget.
        values->addWidget(form_.TxtMerkA_G5[size_t(i)], i, 1);
        // The handler receives the clicked area along with the index, because opening the list by
        // its drop-down button must not copy a value.
        ui::onComboClick(DataComboMerkAB[i], this, [this, i](int area) { DataComboMerkAB_Click(i, area); });
    }
    CmDeleteMerkAB = new QPushButton(QStringLiteral("Löschen"), valueFrame);
    CmDeleteMerkAB->setToolTip(QStringLiteral("Kategorisierung A und B löschen"));
    CmMerkABVomTeil = takeOverButton(QStringLiteral("Kategorisierung A und B wird vom Modell übernommen"), valueFrame);
    // Delete and take-over share the rows of A and B in a third column, though each of them acts
    // on both values.
    values->addWidget(CmDeleteMerkAB, 0, 2);
    values->addWidget(CmMerkABVomTeil, 1, 2);
    connect(CmDeleteMerkAB, &QPushButton::clicked, this, [this] { CmDeleteMerkAB_Click(); });
    auto* ab = new QHBoxLayout;
    ab->addWidget(listFrame, 1);
    ab->addWidget(valueFrame, 1);
    layout->addLayout(ab);

    auto* tree = new QGroupBox(QStringLiteral("Kategorie C bis G aus Tabelle"), page);
    auto* treeLayout = new QVBoxLayout(tree);
    TreeViewStrukMerk = new QTreeView(tree);
    TreeViewStrukMerk->setHeaderHidden(true);
    // Without this a double click would let the user rename a node, and the names come from the
    // tables.
    TreeViewStrukMerk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not take ownership of its model, so the registers are made its parent. The
    // member is kept as well, since the node handler gets its item from the index through it.
    treeModel = new QStandardItemModel(this);
    TreeViewStrukMerk->setModel(treeModel);
    treeLayout->addWidget(TreeViewStrukMerk);
    // A node is clicked by the mouse, or by Enter or Space on the node the arrows walked to.
    const auto nodeClick = [this](const QModelIndex& index) {
        TreeViewStrukMerk_NodeClick(treeModel->itemFromIndex(index));
    };
    connect(TreeViewStrukMerk, &QTreeView::clicked, this, nodeClick);
    // The same function object serves mouse and keyboard, so both ways of choosing a node build
    // its next level alike.
    ui::onItemKeyClick(*TreeViewStrukMerk, this, nodeClick);
    CmDeleteMerkCG = new QPushButton(QStringLiteral("Löschen"), page);
    CmDeleteMerkCG->setToolTip(QStringLiteral("Katergoriesierung C bis G löschen."));
    treeLayout->addWidget(CmDeleteMerkCG);
    CmMerkCGVomTeil = takeOverButton(QStringLiteral("Kategorisierung C bis G wird vom Modell übernommen"), tree);
    treeLayout->addWidget(CmMerkCGVomTeil);
    connect(CmDeleteMerkCG, &QPushButton::clicked, this, [this] { CmDeleteMerkCG_Click(); });
    // The path walked so far, C to G, beside the tree.
    auto* path = new QFormLayout(form_.FrmHauptMerk[2]);
    // The letter follows from the index: level 2 gives 'A' + 2 = 'C' and level 6 gives 'G',
    // matching the position in TxtMerkA_G5.
    for (size_t level = 2; level < 7; ++level)
        path->addRow(QString(QChar(char16_t(u'A' + level))), form_.TxtMerkA_G5[level]);
    auto* walk = new QHBoxLayout;
    walk->addWidget(tree, 2);
    walk->addWidget(form_.FrmHauptMerk[2], 1, Qt::AlignTop);
    layout->addLayout(walk);
    layout->addWidget(typeOptions(
        QStringLiteral("Kategorien der Tabelle (zur Übernahme von Kategorien aus anderen Tabellen) :"),
        OpHauptMerkTabelle, page));
    // These options have their own frame and handler, so another type's categories can be chosen
    // here without changing the options of the property register.
    for (int i = 0; i < 5; ++i)
        connect(OpHauptMerkTabelle[i], &QRadioButton::clicked, this, [this, i] { OpHauptMerkTabelle_Click(i); });
}

void AttributeRegisters::createMainValueRegister()
{
    QWidget* page = form_.SSTabDataGrid->widget(3);
    auto* layout = new QGridLayout(page);
    for (int i = 0; i < 7; ++i) {
        // Each box gets its own filter with its index. The registers are the parent, so the
        // filters need no delete and go together with the object they refer to.
        form_.TxtHW[i]->installEventFilter(new MainValueFilter(*this, i, this));
        // Typing a name marks the entries changed here. The value boxes have no such connection;
        // their keys reach TxtHW_KeyUp through the filter.
        connect(form_.TxtDimName[i], &QLineEdit::textEdited, this, [this] { state_.EntriesChanged = true; });
        DcDimNameMerk[i] = new QComboBox(page);
        DcDimNameIni[i] = new QComboBox(page);
        LblAnzDimMerk[i] = new QLabel(page);
        LblAnzDimIni[i] = new QLabel(page);
        for (QComboBox* list : {DcDimNameMerk[i], DcDimNameIni[i]})
            list->setEditable(true);
        // i runs from 0 to 6, which gives the aliases a to g, the last letters of the variables
        // hwa to hwg.
        layout->addWidget(new QLabel(QStringLiteral("Alias %1:").arg(QChar(char16_t(u'a' + i))), page), i, 0);
        // Both name lists of a row lie in the same grid cell, and so do their two labels. This
        // works because showNameSet shows one set at a time; without the call below they would
        // cover each other.
        layout->addWidget(DcDimNameMerk[i], i, 1);
        layout->addWidget(DcDimNameIni[i], i, 1);
        layout->addWidget(LblAnzDimMerk[i], i, 2);
        layout->addWidget(LblAnzDimIni[i], i, 2);
        layout->addWidget(form_.TxtDimName[i], i, 3);
        layout->addWidget(form_.TxtHW[i], i, 4);
        // The flag tells the handler which of the two lists in the cell was used: false for the
        // characteristic names, true for the general ones.
        ui::onComboClick(DcDimNameMerk[i], this, [this, i](int area) { DcDimName_Click(i, false, area); });
        ui::onComboClick(DcDimNameIni[i], this, [this, i](int area) { DcDimName_Click(i, true, area); });
    }
    OpDimMerk = new QRadioButton(QStringLiteral("Dim-Benennung Merkmale"), page);
    OpDimIni = new QRadioButton(QStringLiteral("Dim-Benennung Allgemein"), page);
    connect(OpDimMerk, &QRadioButton::clicked, this, [this] { showNameSet(true); });
    connect(OpDimIni, &QRadioButton::clicked, this, [this] { showNameSet(false); });
    OpDimMerk->setChecked(true);
    // setChecked does not send clicked, so the button's handler does not run and the set has to be
    // shown by this call. It must come after the loop that creates the lists.
    showNameSet(true);
    CmVarWerte = new QPushButton(QStringLiteral("Einlesen"), page);
    CmVarWerte->setToolTip(QStringLiteral("Es werden die mit hwa bis hwg bezeichneten Variablenwerte eingelesen"));
    LabelVarWerte = new QLabel(QStringLiteral("Mit hwa bis hwg bezeichnete Werte aus Variablentabelle."), page);
    CmDeleteVarWerte = new QPushButton(QStringLiteral("Löschen"), page);
    CmDeleteVarWerte->setToolTip(QStringLiteral("Es werden die Variablenwerte in der SE-Datei u. der DB gelöscht"));
    TxtPfadDateiVorlage = new QLineEdit(page);
    // The path is there to be read; it is not an entry of the user.
    TxtPfadDateiVorlage->setReadOnly(true);
    LabelPfadVorlage = new QLabel(QStringLiteral("Pfad- und Dateiname Vorlage:"), page);
    LabelVorlageEbene = new QLabel(page);
    // The button is a member of the workbench. It is moved to this page, and its text tip,
    // connection and place are given here.
    form_.CmViewVorlage->setParent(page);
    form_.CmViewVorlage->setToolTip(QStringLiteral("Es wird die Vorlage angezeigt"));
    connect(form_.CmViewVorlage, &QPushButton::clicked, this, [this] { CmViewVorlage_Click(); });
    LabelMerkWertVomTeil = new QLabel(QStringLiteral("Variablenwerte vom 1. Teil übernehmen."), page);
    CmMerkWertVomTeil =
        takeOverButton(QStringLiteral("Es werden die Variablenwerte hwa bis hwg vom Modell übernommen"), page);
    connect(CmVarWerte, &QPushButton::clicked, this, [this] { CmVarWerte_Click(); });
    connect(CmDeleteVarWerte, &QPushButton::clicked, this, [this] { CmDeleteVarWerte_Click(); });
    // The long captions span the alias and list columns, so that the names and values fit beside.
    layout->addWidget(OpDimMerk, 7, 0, 1, 2);
    layout->addWidget(OpDimIni, 7, 2, 1, 3);
    // Rows 0 to 6 hold the seven aliases, so the remaining controls begin at row 7. The grid has
    // five columns: a label spanning 0 to 2 leaves column 3 and column 4 for the buttons.
    layout->addWidget(LabelVarWerte, 8, 0, 1, 3);
    layout->addWidget(CmVarWerte, 8, 3);
    layout->addWidget(CmDeleteVarWerte, 8, 4);
    layout->addWidget(LabelMerkWertVomTeil, 9, 0, 1, 3);
    layout->addWidget(CmMerkWertVomTeil, 9, 3);
    layout->addWidget(LabelPfadVorlage, 10, 0, 1, 2);
    layout->addWidget(LabelVorlageEbene, 10, 2);
    layout->addWidget(form_.CmViewVorlage, 10, 3, 1, 2);
    // The path can be long and gets a row of its own across the five columns.
    layout->addWidget(TxtPfadDateiVorlage, 11, 0, 1, 5);
}

void AttributeRegisters::createKeywordRegister()
{
    QWidget* page = form_.SSTabDataGrid->widget(5);
    auto* layout = new QVBoxLayout(page);
    // The frame gives the two source options their own parent. They exclude each other there,
    // independently of the five type options in the frame at the bottom of the page.
    FrmStichwort = new QGroupBox(page);
    auto* entry = new QHBoxLayout(FrmStichwort);
    OpKeywordTable[0] = new QRadioButton(QStringLiteral("Vorgegeben"), FrmStichwort);
    OpKeywordTable[1] = new QRadioButton(QStringLiteral("Verwendet"), FrmStichwort);
    DataComboStichw = new QComboBox(FrmStichwort);
    // Being editable, the box can hold a text that is not in its list.
    DataComboStichw->setEditable(true);
    LblAnzStichw = new QLabel(FrmStichwort);
    CmStichwAdd = new QPushButton(QStringLiteral("Hinzufügen"), FrmStichwort);
    CmStichwAdd->setToolTip(QStringLiteral("Hinzufügen eines weiteren Stichworts an Zeichnenfolge."));
    CmStichwDelete = new QPushButton(QStringLiteral("Löschen"), FrmStichwort);
    CmStichwDelete->setToolTip(QStringLiteral("Löschen aller Stichwörter aus Eingabefeld."));
    for (QWidget* widget : {static_cast<QWidget*>(OpKeywordTable[0]), static_cast<QWidget*>(OpKeywordTable[1]),
                            static_cast<QWidget*>(DataComboStichw), static_cast<QWidget*>(LblAnzStichw),
                            static_cast<QWidget*>(CmStichwAdd), static_cast<QWidget*>(CmStichwDelete)})
        entry->addWidget(widget);
    layout->addWidget(FrmStichwort);
    auto* texts = new QFormLayout;
    // The three text boxes belong to the workbench; adding them to the form layout moves them to
    // this page, where the layout is installed below.
    texts->addRow(QStringLiteral("Stichwörter"), form_.TxtStich);
    texts->addRow(QStringLiteral("Kommentar"), form_.TxtKomm);
    texts->addRow(QStringLiteral("Trennzeichen Stichwörter"), form_.TxtStichTrennInfo);
    layout->addLayout(texts);
    LabelStichVomTeil = new QLabel(QStringLiteral("Stichwörter vom      1. Teil übernehmen."), page);
    CmStichVomTeil = takeOverButton(QStringLiteral("Übernehmen der Stichwörter vom 1. Modell der Zeichnung"), page);
    LabelKommVomTeil = new QLabel(QStringLiteral("Kommentar vom      1. Teil übernehmen."), page);
    CmKommVomTeil = takeOverButton(QStringLiteral("Übernehmen Kommentar vom 1. Modell der Zeichnung"), page);
    for (QWidget* widget : {static_cast<QWidget*>(LabelStichVomTeil), static_cast<QWidget*>(CmStichVomTeil),
                            static_cast<QWidget*>(LabelKommVomTeil), static_cast<QWidget*>(CmKommVomTeil)})
        layout->addWidget(widget);
    layout->addWidget(typeOptions(
        QStringLiteral("Stichwörter der Stichworttabelle (zur Übernahme von Stichwörtern aus anderen Tabellen):"),
        OpStichTabelle, page));
    // The index is the source: 0 for the predefined keywords, 1 for those used in documents, in
    // the order the two buttons were created above.
    for (int i = 0; i < 2; ++i)
        connect(OpKeywordTable[i], &QRadioButton::clicked, this, [this, i] { OpKeywordTable_Click(i); });
    for (int i = 0; i < 5; ++i)
        connect(OpStichTabelle[i], &QRadioButton::clicked, this, [this, i] { OpStichTabelle_Click(i); });
    ui::onComboClick(DataComboStichw, this, [this](int area) { DataComboStichw_Click(area); });
    connect(CmStichwAdd, &QPushButton::clicked, this, [this] { CmStichwAdd_Click(); });
    connect(CmStichwDelete, &QPushButton::clicked, this, [this] { CmStichwDelete_Click(); });
    // A change made by setText does not arrive here, so code that alters the keywords or the
    // comment is responsible for the mark itself.
    connect(form_.TxtStich, &QLineEdit::textEdited, this, [this] { state_.EntriesChanged = true; });
    connect(form_.TxtKomm, &QLineEdit::textEdited, this, [this] { state_.EntriesChanged = true; });
}

void AttributeRegisters::createUserPropertyRegister()
{
    // The page index is 4 although this step runs after the keyword register on page 5. The pages
    // are independent, so the order of these two calls does not matter.
    QWidget* page = form_.SSTabDataGrid->widget(4);
    auto* layout = new QVBoxLayout(page);
    auto* lists = new QGroupBox(
        QStringLiteral("In der Tabelle vorhandene benutzerdefinierte Eigenschaften und Werte:"), page);
    auto* grid = new QGridLayout(lists);
    OpBenutzDefTable[0] = new QRadioButton(QStringLiteral("Vorgegeben"), lists);
    OpBenutzDefTable[1] = new QRadioButton(QStringLiteral("Verwendet"), lists);
    ComboBenutzDefName = new QComboBox(lists);
    ComboBenutzDefWert = new QComboBox(lists);
    // Needed before the connection to lineEdit() further down: a combo box that is not editable
    // has no line edit and returns null there.
    for (QComboBox* list : {ComboBenutzDefName, ComboBenutzDefWert})
        list->setEditable(true);
    LblAnzBenutzDefName = new QLabel(lists);
    LblAnzBenutzDefWert = new QLabel(lists);
    grid->addWidget(OpBenutzDefTable[0], 0, 0);
    grid->addWidget(OpBenutzDefTable[1], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Name:"), lists), 1, 0);
    grid->addWidget(ComboBenutzDefName, 1, 1);
    grid->addWidget(LblAnzBenutzDefName, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Wert:"), lists), 2, 0);
    grid->addWidget(ComboBenutzDefWert, 2, 1);
    grid->addWidget(LblAnzBenutzDefWert, 2, 2);
    layout->addWidget(lists);
    // The grid is the workbench's own and is moved to this page between the lists and the buttons
    // that act on its current row.
    layout->addWidget(form_.DataGridBenutzDef);
    CmAddBenutzDef = new QPushButton(QStringLiteral("Hinzufügen"), page);
    CmAddBenutzDef->setToolTip(QStringLiteral("Hinzufügen / Ändern einer benutzerdef. Eigenschaft"));
    CmDeleteBenutzDef = new QPushButton(QStringLiteral("Löschen"), page);
    CmDeleteBenutzDef->setToolTip(QStringLiteral("Löschen einer benutzerdef. Eigenschaft"));
    CmViewOrder = new QPushButton(QStringLiteral("Anschauen"), page);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {CmAddBenutzDef, CmDeleteBenutzDef, CmViewOrder})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->addWidget(typeOptions(
        QStringLiteral("Eigenschaften derTabelle (zur Übernahme von Namen u. Werten aus anderen Tabellen)"),
        OpBenutzDefTabelle, page));

    // Two separate choices feed the same name and value lists: this one selects predefined or used
    // entries, the next selects the table of another document type.
    for (int i = 0; i < 2; ++i)
        connect(OpBenutzDefTable[i], &QRadioButton::clicked, this, [this, i] { OpBenutzDefTable_Click(i); });
    for (int i = 0; i < 5; ++i)
        connect(OpBenutzDefTabelle[i], &QRadioButton::clicked, this, [this, i] { OpBenutzDefTabelle_Click(i); });
    // Covers typing in the name box. Setting the text from code does not send textEdited, so
    // showing a chosen row does not come back through this connection.
    connect(ComboBenutzDefName->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBenutzDefName_Change(); });
    // A name chosen from the list changes the box's text as typing does, then is its click.
    ui::onComboClick(ComboBenutzDefName, this, [this](int area) {
        // The change has to run first, so that the row of the chosen name and the caption of the
        // add button are settled before the values are listed. For another area, such as the
        // drop-down button, the name is unchanged and the step is left out.
        if (area == ui::ComboList)
            ComboBenutzDefName_Change();
        ComboBenutzDefName_Click(area);
    });
    connect(CmAddBenutzDef, &QPushButton::clicked, this, [this] { CmAddBenutzDef_Click(); });
    connect(CmDeleteBenutzDef, &QPushButton::clicked, this, [this] { CmDeleteBenutzDef_Click(); });
    connect(CmViewOrder, &QPushButton::clicked, this, [this] { CmViewOrder_Click(); });
    QTableView* rows = form_.DataGridBenutzDef;
    // The binder keeps the shown properties on the row the user chooses.
    auto* properties = new db::RecordsetBinder(rows->selectionModel(), rows);
    // The binder was given the grid's selection model above, so the grid must have its model by
    // now; setting another model later would replace that selection model and leave the binder on
    // the old one.
    connect(properties, &db::RecordsetBinder::chosenInView, this, [this] { SelectBenutzDefRow(); });
    // A click also counts on the row that is current already, for example to bring its name and
    // value back into the boxes.
    connect(rows, &QTableView::clicked, this, [this] { SelectBenutzDefRow(); });
    connect(rows, &QTableView::doubleClicked, this, [this] { DataGridBenutzDef_DblClick(); });
}

void AttributeRegisters::createAdditionalDocumentRegister()
{
    // The controls made here work on one row: SelectZusDokuRow remembers its path and shows its
    // send mark, and the buttons for opening and deleting use that path.
    QWidget* page = form_.SSTabDataGrid->widget(6);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(form_.DataGridZusDoku);
    auto* send = new QGroupBox(QStringLiteral("Senden"), page);
    ChZusDokuSendTo = new QCheckBox(QStringLiteral("Mit Versand- auftrag versenden"), send);
    (new QVBoxLayout(send))->addWidget(ChZusDokuSendTo);
    CmInsertZusDoku = new QPushButton(QStringLiteral("Hinzufügen..."), page);
    CmInsertZusDoku->setToolTip(QStringLiteral("Auswahl zum Hinzufügen eines zusätzl. Dokuments wird geöffnet..."));
    CmDeleteZusDoku = new QPushButton(QStringLiteral("Löschen"), page);
    CmDeleteZusDoku->setToolTip(QStringLiteral("Löschen des markierten zusätzlichen Dokuments aus der Tabelle"));
    // Not connected to a handler. CmDeleteZusDoku_Click reads the box when an entry is deleted, so
    // checking it does nothing by itself.
    ChDeleteZusDokuFile = new QCheckBox(QStringLiteral("Löschen Datei im Verzeichnis und Eintrag in DB."), page);
    CmStartZusDoku = new QPushButton(QStringLiteral("Bearbeiten"), page);
    CmStartZusDoku->setToolTip(QStringLiteral("Das zusätzliche Dokument wird mit der zugeordeten Anwendung geöffnet."));
    CmGetLinksAsZusDoku = new QPushButton(QStringLiteral("Einlesen*"), page);
    auto* linksLabel = new QLabel(QStringLiteral("Zusätzl. Links als zusätzl. Dokumente eintragen."), page);
    // The note matters because the links are read from the file on disk: a link added in the open
    // document is not found before it has been saved.
    auto* saveFirst = new QLabel(QStringLiteral("* Bei einem neuen Eintrag zuerst in SE \"Speichern\"."), page);
    auto* buttons = new QGridLayout;
    buttons->addWidget(send, 0, 0);
    // The filter box is held by the workbench and placed here among the buttons; its connection
    // follows below.
    buttons->addWidget(form_.CboFilterZusDoku, 0, 1);
    buttons->addWidget(CmInsertZusDoku, 0, 2);
    buttons->addWidget(ChDeleteZusDokuFile, 1, 0);
    buttons->addWidget(CmDeleteZusDoku, 1, 2);
    buttons->addWidget(CmStartZusDoku, 2, 2);
    buttons->addWidget(linksLabel, 3, 0);
    buttons->addWidget(CmGetLinksAsZusDoku, 3, 2);
    buttons->addWidget(saveFirst, 4, 0, 1, 3);
    auto* separator = new QHBoxLayout;
    separator->addWidget(new QLabel(QStringLiteral("Trennzeichen Zusätzl. Doku.:"), page));
    separator->addWidget(form_.TxtDocTrenn);
    separator->addStretch();
    buttons->addLayout(separator, 5, 0, 1, 3);
    layout->addLayout(buttons);

    QTableView* rows = form_.DataGridZusDoku;
    // The binder keeps the shown additional documents on the row the user chooses.
    auto* documents = new db::RecordsetBinder(rows->selectionModel(), rows);
    // As with the user-defined properties, the grid needs its model before this point.
    // showAdditionalDocuments exchanges the recordset inside the model, which leaves the selection
    // model, and so the binder, in place.
    connect(documents, &db::RecordsetBinder::chosenInView, this, [this] { SelectZusDokuRow(); });
    connect(rows, &QTableView::clicked, this, [this] { SelectZusDokuRow(); });
    // The first click of a double click sends clicked before doubleClicked arrives, so
    // SelectZusDokuRow has stored the path that is opened here.
    connect(rows, &QTableView::doubleClicked, this, [this] { CmStartZusDoku_Click(); });
    // The choice is only stored in the state here; the shown list is not read again by this
    // connection.
    ui::onComboChoice(form_.CboFilterZusDoku, this,
                      [this] { state_.ZusDokuFilter = form_.CboFilterZusDoku->currentText(); });
    // With toggled, the setChecked in SelectZusDokuRow would also reach the handler. clicked comes
    // from the user's own action.
    connect(ChZusDokuSendTo, &QCheckBox::clicked, this, [this] { ChZusDokuSendTo_Click(); });
    connect(CmInsertZusDoku, &QPushButton::clicked, this, [this] { CmInsertZusDoku_Click(); });
    connect(CmDeleteZusDoku, &QPushButton::clicked, this, [this] { CmDeleteZusDoku_Click(); });
    connect(CmStartZusDoku, &QPushButton::clicked, this, [this] { CmStartZusDoku_Click(); });
    connect(CmGetLinksAsZusDoku, &QPushButton::clicked, this, [this] { CmGetLinksAsZusDoku_Click(); });
}

void AttributeRegisters::createTakeOverButtons()
{
    // These controls come below what the registers of pages 4 and 6 have laid out, because they
    // are appended last. The buttons of the other registers already have their place and are just
    // connected here.
    QWidget* userPage = form_.SSTabDataGrid->widget(4);
    LabelBenutzDefVomTeil =
        new QLabel(QStringLiteral("Benutzerdefinierte Eigenschaften vom   1. Teil übernehmen."), userPage);
    CmBenutzDefVomTeil = takeOverButton(
        QStringLiteral("Übernehmen der benutzdef. Eigenschaften vom 1. Modell der Zeichnung"), userPage);
    ChBenutzDefWert = new QCheckBox(QStringLiteral("Nur Eigenschaften mit vorh. 'Wert' übernehmen."), userPage);
    QWidget* documentsPage = form_.SSTabDataGrid->widget(6);
    LabelZusDokuVomTeil = new QLabel(QStringLiteral("Zusätzliche Dokumente vom   1. Teil übernehmen."), documentsPage);
    CmZusDokuVomTeil = takeOverButton(
        QStringLiteral("Übernehmen der zusätzlichen Dokumente vom 1. Modell der Zeichnung"), documentsPage);
    for (QWidget* widget : {static_cast<QWidget*>(LabelBenutzDefVomTeil), static_cast<QWidget*>(CmBenutzDefVomTeil),
                            static_cast<QWidget*>(ChBenutzDefWert)})
        pageLayout(userPage)->addWidget(widget);
    pageLayout(documentsPage)->addWidget(LabelZusDokuVomTeil);
    pageLayout(documentsPage)->addWidget(CmZusDokuVomTeil);

    // Each button takes one group of data over from the model of the shown drawing.
    const std::pair<QPushButton*, int> modes[] = {{CmMerkABVomTeil, 3}, {CmMerkCGVomTeil, 4},
                                                  {CmMerkWertVomTeil, 5}, {CmBenutzDefVomTeil, 6},
                                                  {CmStichVomTeil, 7},   {CmKommVomTeil, 8},
                                                  {CmZusDokuVomTeil, 9}};
    // The mode is copied into each function object, as the table is a local that ends with this
    // method. A button for a further group needs a row in the table and a mode that takeOverGroup
    // knows.
    for (const auto& [button, mode] : modes)
        connect(button, &QPushButton::clicked, this, [this, mode] { takeOverGroup(mode); });
    // Kept out of the table because its handler decides itself what is taken over: an assembly's
    // first component, a drawing's material alone, or the seven properties.
    connect(CmEigenVomTeil, &QPushButton::clicked, this, [this] { CmEigenVomTeil_Click(); });
}

AttributeRegisters* AttributeRegisters::of(FormDozezazAZ& workbench)
{
    // Relies on the constructor passing the workbench as parent. The search stops at direct
    // children, so it does not walk through the many controls of the window, and it gives nullptr
    // when there are no registers.
    return workbench.findChild<AttributeRegisters*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace attributes
