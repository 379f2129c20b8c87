// The browser's 23 toolbars as designed: their places and buttons. In a toolbar of more
// than one button every odd position is a separator; pictures come with the set-up.

#include "tormida/browser/FormDAZada.h"

#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLayout>

#include <initializer_list>

namespace browser {

namespace {

// Twips: the toolbars of the favourites' and the users' panels lie below the panel's title.
constexpr int kBelowPanelTitle = 270;

// One button as the tables below write it. The defaults make an enabled button without placeholder
// width, so push and dropDown give only the first three values, while placeholder adds the fourth
// and blankDisabled the fifth. The values are given by position: the order of the fields must stay
// as it is, or the helpers must change with it.
struct ButtonDesign {
    ui::ButtonStyle style;
    QString caption;
    QString toolTip;
    int placeholderTwips = 0;  // the width of a placeholder
    bool enabled = true;
};

// Without a toolTip the button is designed to show none; designToolBar then sets the empty tip
// expressly.
ButtonDesign push(const QString& caption, const QString& toolTip = {})
{
    return {ui::ButtonStyle::Default, caption, toolTip};
}

ButtonDesign dropDown(const QString& caption, const QString& toolTip)
{
    return {ui::ButtonStyle::DropDown, caption, toolTip};
}

// A gap in the row that pushes the buttons after it to the right. It still takes a position of its
// own, so it counts when a later button's position is worked out.
ButtonDesign placeholder(int widthTwips)
{
    return {ui::ButtonStyle::Placeholder, {}, {}, widthTwips};
}

// A button without caption and tip that cannot be pressed. It holds its position in the row, so
// the buttons after it keep their numbers.
ButtonDesign blankDisabled()
{
    return {ui::ButtonStyle::Default, {}, {}, 0, false};
}

// A toolbar at its design place: a separator before every button, and one after the last
// when trailingSeparator; a single button stands alone.
ui::ToolBar* designToolBar(QWidget* frame, const QString& name, int left, int top, int width, int height,
                           std::initializer_list<ButtonDesign> buttons, bool trailingSeparator)
{
    auto* bar = new ui::ToolBar(frame);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    bar->setGeometry(ui::twipsRect(left, top, width, height));
    // Positions count from 1. With separators the n-th button has position 2n: the fourth button
    // of ToolbarSEDok2, "Zurück", is number 8. A bar with a single button gets no separators, so
    // its button is number 1. Code elsewhere addresses buttons by these numbers, so a button put
    // in or taken out in the middle moves every later one by two.
    const bool separators = buttons.size() > 1;
    for (const ButtonDesign& button : buttons) {
        if (separators)
            bar->addSeparatorButton();
        // Both calls give the position of the new entry. The lines below use this index rather
        // than the loop's count, because the separators lie between the buttons.
        const int index = button.style == ui::ButtonStyle::Placeholder
                              ? bar->addPlaceholder(button.placeholderTwips)
                              : bar->addButton(button.caption, button.toolTip, button.style);
        bar->setButtonEnabled(index, button.enabled);
        // This concerns captioned buttons only, such as "Verlassen" and "Wechseln zu" in
        // TbarForwardVerl. Blank buttons and placeholders have no caption and are passed over.
        if (!button.caption.isEmpty() && button.toolTip.isEmpty())
            bar->setButtonToolTip(index, QString());
    }
    // The trailing separator takes the next odd position: after seven buttons, the last of them at
    // 14, it is number 15.
    if (separators && trailingSeparator)
        bar->addSeparatorButton();
    return bar;
}

}  // namespace

// Builds each bar on its frame and keeps it in its member. The frames must exist before this runs,
// and it is meant for one run: a second one would build another set on the same frames and
// overwrite the members.
void FormDAZada::createToolbars()
{
    const QString anschauen = QStringLiteral("Anschauen");
    const QString verlassen = QStringLiteral("Verlassen");
    const QString verwalten = QStringLiteral("Verwalten.....");
    const QString alleLoeschen = QStringLiteral("Alle löschen");
    const QString zeileLoeschen = QStringLiteral("Zeile löschen");

    // The order of the buttons is fixed by ShowForwardingToggles, which shows or hides "In
    // Benutzung.." by number. As the seventh button it lies at 14 and its trailing separator at
    // 15; a button added before it calls for new values of kUsageButton and kUsageSeparator.
    ToolbarSEDokTop = designToolBar(
        FrmGesamtDoku, QStringLiteral("ToolbarSEDokTop"), 0, 0, 15360, 360,
        {push(QStringLiteral("Neuaufbau"), QStringLiteral("Neuaufbau der Tabelle u. Auswahlfelder")),
         push(anschauen, QStringLiteral("Anschauen des aktuellen DA-Zadaments")),
         push(QStringLiteral("Pfad in ZwSp"), QStringLiteral("Pfad- u. Dateiname aktuelles DA-Zada. in Zw-Spch.")),
         push(QStringLiteral("Pfad aus ZwSp"), QStringLiteral("Pfad- u. Dateiname DA-Zadament aus Zw-Speicher")),
         push(QStringLiteral("Zu Favoriten"), QStringLiteral("Aktuelles DA-Zadament zu Favoriten hinzufügen")),
         push(QStringLiteral("Favoriten...."), QStringLiteral("Favoriten anzeigen")),
         push(QStringLiteral("In Benutzung.."), QStringLiteral("Dokumente In Arbeit/In Durchsicht von Benutzer(n)."))},
        true);

    QWidget* page = FrmDokuSmartView_Doku;
    // The design width of 6600 twips reaches 375 twips past the left edge of ToolbarSEDok3 at
    // 6225. The buttons must therefore need less room than the bar has. The caption
    // "Suche/Filtern" also serves as a key: a test finds the button by this text.
    ToolbarSEDok2 = designToolBar(
        page, QStringLiteral("ToolbarSEDok2"), 0, 0, 6600, 330,
        {push(QStringLiteral("Suche/Filtern"), QStringLiteral("Nach Zeichenfolge suchen / filtern in Spalte...")),
         push(QStringLiteral("Filtern Datum"), QStringLiteral("Filtern Heute / Filter zurückliegende Tage...")),
         dropDown(QStringLiteral("Filtern Favo."), QStringLiteral("Liste der gespeicherte Filterfavoriten anzeigen.")),
         push(QStringLiteral("Zurück"), QStringLiteral("Filterung aufheben, alle Dokumente anzeigen"))},
        false);
    // Narrow buttons keep "Zurück" clear of the task toolbars that begin at the right half.
    ToolbarSEDok2->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; }"));
    // The spacing between the entries counts nine times over in this row of four buttons and four
    // separators or so it would add up quickly; zero leaves only the widths of the entries
    // themselves.
    ToolbarSEDok2->layout()->setSpacing(0);
    const QString auftragsliste = QStringLiteral("Auftragsliste");
    const QString auftragslisteTip = QStringLiteral("Auftragsart oder Bearbeitung des Auftrags wählen.");
    ToolbarSEDok3 = designToolBar(
        page, QStringLiteral("ToolbarSEDok3"), 6225, 0, 7800, 330,
        {push(QStringLiteral("Zu Auftragslst"), QStringLiteral("Aktuelle Zeichn. zur Auftragsliste hinzufügen")),
         dropDown(auftragsliste, auftragslisteTip)},
        true);
    // Same two captions as in ToolbarSEDok3, on the same page, but the first button's tip speaks
    // of the model instead of the drawing. A caption alone therefore does not tell which of the
    // two bars a button belongs to.
    ToolbarSEDok4 = designToolBar(
        page, QStringLiteral("ToolbarSEDok4"), 9000, 0, 7800, 330,
        {push(QStringLiteral("Zu Auftragslst"), QStringLiteral("Aktuelles Modell zur Auftragsliste hinzufügen.")),
         dropDown(auftragsliste, auftragslisteTip)},
        true);

    TlbPlotauftrag = designToolBar(
        FrmPlotauftrag, QStringLiteral("TlbPlotauftrag"), 0, 300, 6900, 330,
        {push(QStringLiteral("Übernehmen"), QStringLiteral("Inhalt der (gefilterten) Tabelle  übernehmen.")),
         push(QStringLiteral("Liste löschen"), QStringLiteral("Liste Offline-Auftrag/Versandauftrag löschen")),
         push(zeileLoeschen, QStringLiteral("Zeile im Offline-Auftrag/Versandauftrag löschen")),
         push(verwalten, QStringLiteral("Verwalten der Aufträge anzeigen."))},
        true);
    TlbOrders = designToolBar(FrmOrders, QStringLiteral("TlbOrders"), 0, 300, 6900, 330,
                              {push(QStringLiteral("     Neuaufbau"), QStringLiteral("Auftragsstand wird neu eingelesen.")),
                               push(zeileLoeschen, QStringLiteral("Auftrag löschen")),
                               push(alleLoeschen, QStringLiteral("Alle Aufträge werden gelöscht.")),
                               push(verlassen, QStringLiteral("Verwaltung der Aufträge verlassen."))},
                              true);
    // Entry i is the index in FrmPlotversand of the frame that carries tlbPlotOrder[i];
    // tlbPlotOrder[3], for example, lies on frame 19. The loop runs over tlbPlotOrder, so this
    // list needs at least as many entries. All these bars get the same object name and are told
    // apart by their array index. "Verlassen" is number 4 in each, after the placeholder at 2.
    const std::array<int, 4> orderFrames{1, 2, 5, 19};
    for (size_t i = 0; i < tlbPlotOrder.size(); ++i)
        tlbPlotOrder[i] = designToolBar(FrmPlotversand[size_t(orderFrames[i])], QStringLiteral("tlbPlotOrder"), 3540,
                                        30, 2280, 330,
                                        {placeholder(780), push(verlassen, QStringLiteral("Vorgang verlassen."))}, true);
    // A lone button with a tip but no caption: it gets no separators and is number 1.
    TbUpSpeichernInPDF = designToolBar(FrmPlotversand[22], QStringLiteral("TbUpSpeichernInPDF"), 3405, 150, 345, 390,
                                       {push(QString(), QStringLiteral("Nach oben"))}, false);

    // This bar and TBarFavVerwalten take the same rectangle of the same panel, so they are
    // alternatives and not neighbours. "Verwalten....." lies at 6 here, after the blank button at
    // 2 and the placeholder at 4.
    TBarFavVerlassen = designToolBar(
        FrmFavoriten, QStringLiteral("TBarFavVerlassen"), 0, kBelowPanelTitle, 6510, 330,
        {blankDisabled(), placeholder(2700), push(verwalten, QStringLiteral("Verwaltung der Favoriten öffnen"))}, true);
    // The placeholder at 6 sets "Verlassen", number 8, apart from the two buttons that delete.
    TBarFavVerwalten = designToolBar(FrmFavoriten, QStringLiteral("TBarFavVerwalten"), 0, kBelowPanelTitle, 6510, 330,
                                     {push(alleLoeschen, QStringLiteral("Alle Favoriten löschen")),
                                      push(zeileLoeschen, QStringLiteral("Ausgewählten Favoriten löschen")),
                                      placeholder(1500),
                                      push(verlassen, QStringLiteral("Verwaltung der Favoriten verlassen"))},
                                     true);
    // Shares its rectangle with TbarNutzVerlassen, as the two bars of the favourites do. The
    // placeholder widths differ, 990 here and 1215 there, because the captions before them differ
    // in length.
    TbarNutzVerwalten = designToolBar(FrmNutzer, QStringLiteral("TbarNutzVerwalten"), 0, kBelowPanelTitle, 6510, 330,
                                      {push(QStringLiteral("Geöffnet"), QStringLiteral("Geöffnet von Anwender")),
                                       push(QStringLiteral("In Durchsicht"),
                                            QStringLiteral("In Durchsicht von anderen Anwendern")),
                                       placeholder(990),
                                       push(verwalten, QStringLiteral("Zur Verwaltung der Benutzer wechseln..."))},
                                      true);
    TbarNutzVerlassen = designToolBar(FrmNutzer, QStringLiteral("TbarNutzVerlassen"), 0, kBelowPanelTitle, 6510, 330,
                                      {push(alleLoeschen, QStringLiteral("Alle eigenen Einträge löschen")),
                                       push(zeileLoeschen, QStringLiteral("Ausgewählten Eintrag löschen")),
                                       placeholder(1215),
                                       push(verlassen, QStringLiteral("Verwaltung der Benutzer verlassen."))},
                                      true);
    // The blank button keeps position 4, so "Verlassen" is number 6 and "Wechseln zu" number 8.
    // TbarForwardVerw lies in the same rectangle.
    TbarForwardVerl = designToolBar(
        FrmForward, QStringLiteral("TbarForwardVerl"), 0, 150, 6510, 330,
        {push(verwalten, QStringLiteral("Zur Verwaltung der Nachrichten wechseln...")), blankDisabled(),
         push(verlassen),
         push(QStringLiteral("Wechseln zu"))},
        true);
    TbarForwardVerw = designToolBar(
        FrmForward, QStringLiteral("TbarForwardVerw"), 0, 150, 6510, 330,
        {push(alleLoeschen, QStringLiteral("Alle anstehenden Nachrichten werden gelöscht")),
         push(zeileLoeschen, QStringLiteral("Nachricht in der markierten Zeile wird gelöscht.")), placeholder(1830),
         push(verlassen, QStringLiteral("Verwaltung der Nachrichten wird beendet"))},
        true);

    // What differs between the six bars that share one set of four buttons. bar points at the
    // form's member, so the loop below can store the new toolbar through it; frame is an index in
    // FrmInfoDoku, top is in twips.
    struct WhereUsedDesign {
        ui::ToolBar** bar;
        const char* name;
        int frame;
        int top;
        const char* viewTip;
        const char* pathTip;
        const char* changeTip;
    };
    const char* pathTipDot = "Pfad-/Dateiname in Zwischenspeicher.";
    const char* pathTip = "Pfad-/Dateiname in Zwischenspeicher";
    const char* partTip = "Wechseln zur Tabelle des markierten Teils.";
    const char* modelTip = "Wechseln zur Tabelle des markierten Modells.";
    // Each row needs its own frame index, since the bars lie at nearly the same place. The array
    // size must equal the number of rows: a row left out would be filled with a null bar, and the
    // loop writes through that pointer.
    const std::array<WhereUsedDesign, 6> whereUsed{{
        {&TlbAssembMadeOf, "TlbAssembMadeOf", 9, 120, "Anschauen Teil.", pathTipDot, partTip},
        {&TlbDrawingMadeOf, "TlbDrawingMadeOf", 8, 120, "Anschauen des Solid Edge-Modells", pathTipDot, modelTip},
        {&TlbWeldMadeOf, "TlbWeldMadeOf", 11, 135, "Anschauen des Solid Edge-Modells", pathTipDot, modelTip},
        {&TlbModellInDraft, "TlbModellInDraft", 6, 120, "Anschauen Zeichnung.", pathTip, partTip},
        {&TlbPartInAssemb, "TlbPartInAssemb", 7, 120, "Anschauen Baugruppe", pathTip, partTip},
        {&TlbAssembInWeld, "TlbAssembInWeld", 12, 120, "Anschauen Baugruppe", pathTip, partTip},
    }};
    // The bars are as wide as their page, so that fitting them keeps every button inside it.
    for (const WhereUsedDesign& design : whereUsed)
        *design.bar = designToolBar(
            FrmInfoDoku[size_t(design.frame)], QString::fromLatin1(design.name), 0, design.top, 6510, 330,
            {push(anschauen, QString::fromUtf8(design.viewTip)),
             push(QStringLiteral("   Pfad in ZwSp"), QString::fromUtf8(design.pathTip)),
             push(QStringLiteral("Zu Favoriten"), QStringLiteral("Zu Favoriten hinzufügen.")),
             push(QStringLiteral("Wechseln zu"), QString::fromUtf8(design.changeTip))},
            true);
}

}  // namespace browser
