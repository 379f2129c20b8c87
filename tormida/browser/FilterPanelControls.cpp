// The controls of the browser's filter panels as designed: the search panel with the text
// filter, the date filter panel and the list of saved filters, with their events wired to
// their handlers.

#include "tormida/browser/FormDAZada.h"

#include "platform/ui/ComboChoice.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace browser {

namespace filterpanelcontrols {

// The panels lie between the filter toolbar and the tab control moved down to 2790.
constexpr int kPanelTop = 675;
// 675 + 2115 = 2790, so a panel ends exactly where the lowered tab control begins. A change to one
// of the three numbers needs the others changed too, including kTabsTopUnderPanel in the filter
// toolbar.
constexpr int kPanelHeight = 2115;
constexpr int kPanelWidth = 6195;

// Both filter panels come from here and so share one rectangle. They start hidden, and
// switchFilterPanel shows one and hides the other. The parent owns the frame.
QFrame* panelFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    // Without its own background a child widget lets whatever lies behind it show through, and
    // these panels are laid over the form's other controls.
    frame->setAutoFillBackground(true);
    frame->setGeometry(ui::twipsRect(0, kPanelTop, kPanelWidth, kPanelHeight));
    frame->hide();
    return frame;
}

// A head frame with its bold caption label.
QFrame* headFrame(QWidget* parent, QLabel*& label, const QString& caption)
{
    auto* head = new QFrame(parent);
    head->setFrameShape(QFrame::StyledPanel);
    // The label is handed back through the reference parameter into the form's member, while the
    // head frame stays its owner and deletes it.
    label = new QLabel(caption, head);
    // font() gives no writable access to the label's font, so a copy is changed and set again.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* layout = new QHBoxLayout(head);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(label);
    return head;
}

// Returns the same pointer with its concrete type, so a control can be created, given its tooltip
// and assigned to a member of that type in one expression.
template <typename Control>
Control* tipped(Control* control, const QString& toolTip)
{
    control->setToolTip(toolTip);
    return control;
}

}  // namespace filterpanelcontrols

// FrmDokuSmartView_Doku must exist before this runs, since it becomes the parent of the panel and
// of TextFocus. The signals are connected last, so the initial values set on the way reach no
// handler.
void FormDAZada::createSearchPanel()
{
    using namespace filterpanelcontrols;
    FrmSuchenFiltern = panelFrame(FrmDokuSmartView_Doku);
    QWidget* panel = FrmSuchenFiltern;
    FrmKopfSuchenFiltern = headFrame(panel, LblSuchenFiltern, QStringLiteral("Suchen /Filtern"));
    OptSuchPos[0] = tipped(new QRadioButton(QStringLiteral("Am Anfang des Feldes"), panel),
                           QStringLiteral("Der Suchbegriff muss am Anfang des Feldes stehen."));
    OptSuchPos[1] = tipped(new QRadioButton(QStringLiteral("Teil des Feldinhalts"), panel),
                           QStringLiteral("Der suchbegriff kann an beliebiger Position des Feldes beginnen."));
    // Radio buttons exclude each other within one parent. These two share the panel, so checking
    // this one leaves exactly one search position chosen.
    OptSuchPos[1]->setChecked(true);
    ChDynSuchen = tipped(new QCheckBox(QStringLiteral("Während der Texteingabe suchen."), panel),
                         QStringLiteral("Es wird unmittelbar während der Texteingabe gesucht."));
    // The group box is the parent of the three column options, which makes them a choice of their
    // own. Placed directly on the panel, they would uncheck the search position options.
    FrmDokuDatei = new QGroupBox(QStringLiteral("In Spalte suchen:"), panel);
    OpDokuBez = tipped(new QRadioButton(QStringLiteral("Dokumentname"), FrmDokuDatei),
                       QStringLiteral("Es wird in der Spalte 'Dokumentname' gesucht."));
    OpDatei = tipped(new QRadioButton(QStringLiteral("Dateiname"), FrmDokuDatei),
                     QStringLiteral("Es wird in der Spalte 'Dateiname' gesucht."));
    OpPfadDatei = tipped(new QRadioButton(QStringLiteral("Pfad- und Dateiname"), FrmDokuDatei),
                         QStringLiteral("Es wird in der Spalte 'Pfad- und Dateiname' gesucht."));
    OpDokuBez->setChecked(true);
    auto* columns = new QVBoxLayout(FrmDokuDatei);
    columns->setContentsMargins(4, 0, 4, 0);
    columns->setSpacing(0);
    for (QRadioButton* option : {OpDokuBez, OpDatei, OpPfadDatei})
        columns->addWidget(option);

    CombSuchStr = new QComboBox(panel);
    CombSuchStr->setEditable(true);
    // By default an editable combo box adds the typed text to its list on Enter. With NoInsert the
    // list holds just what code puts there.
    CombSuchStr->setInsertPolicy(QComboBox::NoInsert);
    // Turns off the built-in completion, which would extend the typed text by itself and so change
    // the text that is searched for.
    CombSuchStr->setCompleter(nullptr);
    // This edit shares a grid cell with CombSuchStr and starts hidden. Showing both at once would
    // draw them over each other.
    TextDocuBez = new QLineEdit(panel);
    TextDocuBez->hide();
    LblFilterStep1 = new QLabel(panel);
    LblFilterStep1->setWordWrap(true);
    CmBeginnSuchen = tipped(new QPushButton(QStringLiteral("Vom Beginn"), panel),
                            QStringLiteral("Vom Beginn der Tabelle suchen."));
    CmWeiterSuchen = tipped(new QPushButton(QStringLiteral("Weiter"), panel),
                            QStringLiteral("An aktueller Position weiter suchen."));
    CmDokuDateiFiltern = tipped(new QPushButton(QStringLiteral("Filtern"), panel),
                                QStringLiteral("Nur Dokumente anzeigen, die Suchbegriff enthalten."));

    // Child controls inherit the panel's font size unless they set their own, so one call shrinks
    // the whole panel: 10 points become 9. The bold caption keeps its weight, because only the
    // weight was set on it.
    QFont compact = panel->font();
    compact.setPointSizeF(compact.pointSizeF() * 0.9);
    panel->setFont(compact);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setVerticalSpacing(0);
    layout->addWidget(FrmKopfSuchenFiltern, 0, 0);
    layout->addWidget(OptSuchPos[0], 1, 0);
    layout->addWidget(OptSuchPos[1], 2, 0);
    layout->addWidget(ChDynSuchen, 3, 0);
    // Spans rows 0 to 3 and columns 1 to 2, so the column choice stands beside the head, both
    // position options and the checkbox instead of adding rows of its own.
    layout->addWidget(FrmDokuDatei, 0, 1, 4, 2);
    // The search text with its two search buttons in one row, and the text filter's button
    // beside its hint, which takes two lines: so every row has its height in the panel's.
    layout->addWidget(CombSuchStr, 4, 0);
    layout->addWidget(TextDocuBez, 4, 0);
    layout->addWidget(CmBeginnSuchen, 4, 1);
    layout->addWidget(CmWeiterSuchen, 4, 2);
    layout->addWidget(LblFilterStep1, 5, 0, 1, 2);
    // Without the alignment the button would be centred in a row that is two text lines high.
    layout->addWidget(CmDokuDateiFiltern, 5, 2, Qt::AlignTop);

    // A line edit of one pixel in the corner, beneath its siblings. It is practically invisible
    // but not hidden, which matters because a hidden widget cannot hold the keyboard focus.
    TextFocus = new QLineEdit(FrmDokuSmartView_Doku);
    TextFocus->setGeometry(0, 0, 1, 1);
    TextFocus->lower();

    connect(CmBeginnSuchen, &QPushButton::clicked, this, &FormDAZada::CmBeginnSuchenClick);
    connect(CmWeiterSuchen, &QPushButton::clicked, this, &FormDAZada::CmWeiterSuchenClick);
    connect(CmDokuDateiFiltern, &QPushButton::clicked, this, &FormDAZada::CmDokuDateiFilternClick);
    // editTextChanged also fires when code changes the text, so the handler runs as well when
    // ToolbarSEDok2ButtonClick empties the field.
    connect(CombSuchStr, &QComboBox::editTextChanged, this, &FormDAZada::CombSuchStrChange);
    ui::onComboChoice(CombSuchStr, this, [this] { CombSuchStrChoose(); });
    // Enter is taken before the combo sees it, which would also report it as a choice.
    CombSuchStr->lineEdit()->installEventFilter(this);
    connect(TextDocuBez, &QLineEdit::textChanged, this, &FormDAZada::TextDocuBezChange);
    // clicked reports only the user's press. toggled would fire twice for each change, once for
    // the option switched off and once for the one switched on.
    for (QRadioButton* option : OptSuchPos)
        connect(option, &QRadioButton::clicked, this, &FormDAZada::OptSuchPosClick);
    // Unlike clicked, toggled also reports a change made by code, so ToolbarSEDok2ButtonClick sets
    // off this handler when it unchecks a checked box.
    connect(ChDynSuchen, &QCheckBox::toggled, this, &FormDAZada::ChDynSuchenClick);
}

// Built like the search panel and in the same place. FrmDokuSmartView_Doku has to exist here too.
void FormDAZada::createDatePanel()
{
    using namespace filterpanelcontrols;
    FrmFilternDatum = panelFrame(FrmDokuSmartView_Doku);
    QWidget* panel = FrmFilternDatum;
    FrmKopfFilternDatum = headFrame(panel, LblFilternDatum, QStringLiteral("Filtern nach Datum Heute / Neu"));
    FrmErstAend = new QGroupBox(QStringLiteral("Dokumente"), panel);
    OpErstAend[0] = tipped(new QRadioButton(QStringLiteral("Erstellt."), FrmErstAend),
                           QStringLiteral("Es werden nur die Dokumente des 'Autors' angezeigt."));
    OpErstAend[1] = tipped(new QRadioButton(QStringLiteral("Geändert."), FrmErstAend),
                           QStringLiteral("Es werden nur die Dokumente des 'Bearbeiters' angezeigt."));
    OpErstAend[1]->setChecked(true);
    auto* kinds = new QVBoxLayout(FrmErstAend);
    kinds->setContentsMargins(4, 0, 4, 0);
    kinds->addWidget(OpErstAend[0]);
    kinds->addWidget(OpErstAend[1]);
    ChAnwender = tipped(new QCheckBox(QStringLiteral("Meine Dokumente"), panel),
                        QStringLiteral("Es werden nur die Dokumente des 'Login'-Namens angezeigt."));
    ChAnwender->setChecked(true);
    SliderTage = tipped(new QSlider(Qt::Horizontal, panel), QStringLiteral("Zeitraum 1 bis 20 Tage"));
    // Any value read from the slider lies between 1 and 20, the limits that the tooltip and the
    // label below name to the user. It starts at 7.
    SliderTage->setRange(1, 20);
    SliderTage->setValue(7);
    SliderTage->setTickPosition(QSlider::TicksBelow);
    LblZeitRaum = new QLabel(QStringLiteral("Zurückliegender Zeitraum von 1 Tag bis 20 Tage."), panel);
    CmHeute = tipped(new QPushButton(QStringLiteral("Heute"), panel),
                     QStringLiteral("Es werden die Dokumente mit heutigem Datum angezeigt."));
    CmNeu = tipped(new QPushButton(QStringLiteral("Neu"), panel),
                   QStringLiteral("Es werden die Dokumente innerhalb des Zeitraumes angezeigt."));

    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(FrmKopfFilternDatum, 0, 0, 1, 3);
    // The group box takes rows 1 and 2 of the first column; the checkbox with "Heute" and the
    // slider with "Neu" stand in these two rows beside it.
    layout->addWidget(FrmErstAend, 1, 0, 2, 1);
    layout->addWidget(ChAnwender, 1, 1);
    layout->addWidget(CmHeute, 1, 2);
    layout->addWidget(SliderTage, 2, 1);
    layout->addWidget(CmNeu, 2, 2);
    layout->addWidget(LblZeitRaum, 3, 0, 1, 3);

    // Only the two buttons are connected here. Moving the slider or changing an option starts no
    // filtering through this function.
    connect(CmHeute, &QPushButton::clicked, this, &FormDAZada::CmHeuteClick);
    connect(CmNeu, &QPushButton::clicked, this, &FormDAZada::CmNeuClick);
}

void FormDAZada::createSavedFilterList()
{
    FrmInfoFilter = new QFrame(FrmDokuSmartView_Doku);
    FrmInfoFilter->setFrameShape(QFrame::Box);
    FrmInfoFilter->setAutoFillBackground(true);
    // The frame is 285 twips high while the first entry starts at 240, so it has to be made taller
    // before entries can be seen. ToggleFavouriteList moves and shows the frame but does not
    // resize it.
    FrmInfoFilter->setGeometry(ui::twipsRect(840, 270, 3600, 285));
    FrmInfoFilter->hide();
    for (size_t i = 0; i < LblFilter.size(); ++i) {
        auto* label = new QToolButton(FrmInfoFilter);
        label->setAutoRaise(true);
        label->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        label->setToolTip(QStringLiteral("Abruf eines gespeicherten Filters."));
        // Entry 0 lies at 240, entry 1 at 540, entry 2 at 840. With a height of 285 a gap of 15
        // twips stays between neighbours.
        label->setGeometry(ui::twipsRect(60, 240 + 300 * int(i), 3480, 285));
        // The index is captured by value, since the loop variable is gone when a click arrives.
        // LblFilterClick uses it to find the entry's text.
        connect(label, &QToolButton::clicked, this, [this, i] { LblFilterClick(int(i)); });
        LblFilter[i] = label;
    }
}

}  // namespace browser
