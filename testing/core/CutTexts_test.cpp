#include "testing/core/CutTexts.h"

#include "platform/ui/CutCellToolTips.h"
#include "platform/ui/ElidedComboBox.h"
#include "platform/ui/ElidedLabel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include <functional>

// Each kind of text is reported when narrower or lower than it needs, or when it lies
// beyond its parent's edge, and not when it fits.
TEST(CutTexts, ReportsEveryKindOfCutTextAndNothingWhole)
{
    QWidget window;
    window.resize(400, 300);
    const QString text = QStringLiteral("Ein Text, der Platz braucht");
    auto* whole = new QLabel(text, &window);
    whole->setGeometry(0, 0, 390, 30);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(0, 40, 120, 30);
    auto* frame = new QGroupBox(QStringLiteral("Rahmen"), &window);
    frame->setGeometry(0, 80, 200, 60);
    EXPECT_EQ(testing_layout::cutTexts(window), QStringList());

    struct Case {
        const char* what;
        std::function<void()> cut;
    };
    const Case cases[] = {
        {"narrow label", [&] { whole->resize(40, 30); }},
        {"low label", [&] { whole->resize(390, 4); }},
        {"label beyond its parent", [&] { whole->move(0, 290); }},
        {"wrapped label too low", [&] {
             whole->setWordWrap(true);
             whole->setGeometry(0, 0, 60, 18);
         }},
        {"framed label without room for its indent", [&] {
             whole->setFrameShape(QFrame::Box);
             whole->resize(whole->fontMetrics().horizontalAdvance(text) + 2 * whole->frameWidth() + 1, 30);
         }},
        {"narrow button", [&] { button->setText(text); }},
        {"narrow frame title", [&] { frame->setTitle(text + text); }},
        {"low field", [&] {
             auto* field = new QLineEdit(QStringLiteral("Vorlage_Rahmen.dft"), &window);
             field->setGeometry(0, 150, 390, field->minimumSizeHint().height() - 4);
         }},
    };
    for (const Case& c : cases) {
        whole->setWordWrap(false);
        whole->setFrameShape(QFrame::NoFrame);
        whole->setGeometry(0, 0, 390, 30);
        button->setText(QStringLiteral("OK"));
        frame->setTitle(QStringLiteral("Rahmen"));
        c.cut();
        EXPECT_EQ(testing_layout::cutTexts(window).size(), 1) << c.what;
    }
}

// A tab whose caption the bar must shorten is reported; a whole tab beyond the ends of a
// strip that scrolls to it is not, and is when the strip cannot scroll.
TEST(CutTexts, ReportsAnElidedTab)
{
    QTabWidget tabs;
    tabs.resize(600, 200);
    for (const char* caption : {"Erste Seite", "Zweite Seite"})
        tabs.addTab(new QWidget, QString::fromUtf8(caption));
    tabs.setElideMode(Qt::ElideNone);
    tabs.setUsesScrollButtons(true);
    tabs.show();
    EXPECT_EQ(testing_layout::cutTexts(tabs), QStringList());
    tabs.resize(90, 200);
    EXPECT_EQ(testing_layout::cutTexts(tabs), QStringList()) << "scrolled to";
    tabs.tabBar()->setElideMode(Qt::ElideRight);
    tabs.tabBar()->setUsesScrollButtons(false);
    EXPECT_FALSE(testing_layout::cutTexts(tabs).isEmpty());
}

// A text covered by a widget painted above it, in part or wholly, is reported: another
// label's text, a button, a field over a frame's title, a list or a filled pane over it, a
// label over a list's current text. Widgets that paint nothing there (a bare container,
// a label whose own text lies elsewhere, a widget painted below) cover nothing.
TEST(CutTexts, ReportsATextCoveredByAWidgetAboveIt)
{
    struct Case {
        const char* what;
        std::function<void(QWidget&)> build;
        bool covered;
    };
    const auto label = [](QWidget& parent, const char* text, QRect place, Qt::Alignment alignment = Qt::AlignLeft) {
        auto* made = new QLabel(QString::fromUtf8(text), &parent);
        made->setGeometry(place);
        made->setAlignment(alignment | Qt::AlignVCenter);
        return made;
    };
    const Case cases[] = {
        {"a label's text over another's", [&](QWidget& w) {
             label(w, "Format: A3-Rahmen quer", {0, 0, 200, 20});
             label(w, "Modell:", {60, 0, 100, 20});
         }, true},
        {"a right-aligned label beside the text", [&](QWidget& w) {
             label(w, "Format:", {0, 0, 200, 20});
             label(w, "Modell:", {60, 0, 140, 20}, Qt::AlignRight);
         }, false},
        {"a button over a label", [&](QWidget& w) {
             label(w, "Mein Dokument geöffnet von", {0, 0, 200, 20});
             (new QPushButton(QStringLiteral("Benutzer"), &w))->setGeometry(120, 0, 80, 24);
         }, true},
        {"a button below a label in the stacking order", [&](QWidget& w) {
             (new QPushButton(QStringLiteral("Benutzer"), &w))->setGeometry(120, 0, 80, 24);
             label(w, "Mein Dokument", {0, 30, 200, 20});
         }, false},
        {"a field over a frame's title", [&](QWidget& w) {
             (new QGroupBox(QStringLiteral("Benutzer"), &w))->setGeometry(0, 0, 200, 100);
             (new QLineEdit(&w))->setGeometry(0, 0, 200, 10);
         }, true},
        {"a bare container over a label", [&](QWidget& w) {
             label(w, "Mein Dokument geöffnet von", {0, 0, 200, 20});
             (new QWidget(&w))->setGeometry(0, 0, 200, 100);
         }, false},
        {"a filled container's child over a label below it", [&](QWidget& w) {
             label(w, "Modell:", {0, 0, 200, 20});
             auto* panel = new QWidget(&w);
             panel->setGeometry(0, 10, 200, 100);
             (new QLineEdit(panel))->setGeometry(0, 0, 200, 20);
         }, true},
        {"a list over a whole pane", [&](QWidget& w) {
             label(w, "Es werden Modelle bearbeitet!", {0, 120, 250, 20});
             (new QPushButton(QStringLiteral("OK"), &w))->setGeometry(0, 150, 80, 24);
             (new QListView(&w))->setGeometry(0, 0, 300, 200);
         }, true},
        {"a label over a list's current text", [&](QWidget& w) {
             auto* list = new QComboBox(&w);
             list->addItem(QStringLiteral("Zulieferer_Getriebebau_Nord"));
             list->setGeometry(0, 0, 250, 24);
             label(w, "3", {120, 0, 40, 24});
         }, true},
        {"a filled pane over a label", [&](QWidget& w) {
             label(w, "Löschen Eintrag in Datenbank.", {0, 0, 200, 20});
             auto* pane = new QWidget(&w);
             pane->setAutoFillBackground(true);
             pane->setGeometry(0, 0, 300, 100);
         }, true},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(300, 200);
        c.build(window);
        window.show();
        EXPECT_EQ(!testing_layout::cutTexts(window).isEmpty(), c.covered)
            << c.what << ": " << testing_layout::cutTextReport(window);
    }
}

// A pane opened over a window hides what lies below it with a background of its own: its
// texts without one run into the texts beneath (a button's caption, a tab's), with one they
// are whole, and the texts they hide are the pane's to hide.
TEST(CutTexts, ReportsAPaneTextRunningIntoTheTextsBelowIt)
{
    for (const bool background : {false, true}) {
        QWidget window;
        window.resize(300, 200);
        (new QPushButton(QStringLiteral("Favoriten..."), &window))->setGeometry(0, 0, 120, 24);
        auto* tabs = new QTabWidget(&window);
        tabs->setGeometry(0, 30, 300, 100);
        tabs->addTab(new QWidget, QStringLiteral("Dokument"));
        auto* pane = new QGroupBox(&window);
        pane->setAutoFillBackground(background);
        pane->setGeometry(10, 4, 280, 60);
        for (const auto& [caption, y] : {std::pair{"Löschen Eintrag in Datenbank.", 4}, {"Löschen Datei und Eintrag.", 30}})
            (new QLabel(QString::fromUtf8(caption), pane))->setGeometry(4, y, 270, 20);
        window.show();
        EXPECT_EQ(testing_layout::cutTexts(window, *pane).size(), background ? 0 : 2)
            << "background " << background << ": " << testing_layout::cutTextReport(window, *pane);
    }
}

// A cell's text cut by its column is whole at hand only as the tooltip of a column that ends
// at the grid's edge: earlier columns, and a grid that leaves part of its width empty, show
// their texts whole.
TEST(CutTexts, AcceptsACutCellOnlyAtTheGridsEdgeWithItsWholeTextAsTooltip)
{
    const QString name = QStringLiteral("Zwischenwelle_mit_Passfedernut_DIN6885.par");
    const QString path = QStringLiteral("/home/mueller/Dokumente und Einstellungen Kelvana/Projekte/Antriebstechnik/") + name;
    struct Case {
        const char* what;
        bool tooltips;
        bool lastStretches;
        int nameWidth;
        bool reported;
    };
    const Case cases[] = {
        {"the path at the edge with its tooltip", true, true, 330, false},
        {"the path at the edge without a tooltip", false, true, 330, true},
        {"the path short of the edge", true, false, 330, true},
        {"the name cut before the path", true, true, 60, true},
    };
    for (const Case& c : cases) {
        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(name));
        model.setItem(0, 1, new QStandardItem(path));
        QTableView view;
        view.resize(500, 200);
        view.setModel(&model);
        if (c.tooltips)
            view.setItemDelegate(new ui::CutCellToolTips(&view));
        view.horizontalHeader()->setStretchLastSection(c.lastStretches);
        view.setColumnWidth(0, c.nameWidth);
        view.setColumnWidth(1, 100);
        view.show();
        EXPECT_EQ(!testing_layout::cutTexts(view).isEmpty(), c.reported) << c.what << ": " << testing_layout::cutTextReport(view);
    }
}

// A path label or path list that draws a text too long for it shortened, with the whole
// text as its tooltip, shows it at hand; a plain label or list of the same width cuts it,
// and so does a parent that shows only part of the shortened one.
TEST(CutTexts, AcceptsALabelOrListShortenedWithItsWholeTextAsTooltip)
{
    const QString path = QStringLiteral("/home/mueller/Dokumente und Einstellungen Kelvana/Projekte/Antriebstechnik");
    struct Case {
        bool list;
        bool shortened;
        int parentWidth;
        qsizetype cuts;
    };
    for (const Case c : {Case{false, true, 300, 0}, Case{false, false, 300, 1}, Case{false, true, 150, 1},
                         Case{true, true, 300, 0}, Case{true, false, 300, 1}, Case{true, true, 150, 1}}) {
        QWidget window;
        window.resize(300, 40);
        auto* bar = new QWidget(&window);
        bar->setGeometry(0, 0, c.parentWidth, 30);
        QWidget* shown = nullptr;
        if (c.list) {
            QComboBox* list = c.shortened ? new ui::ElidedComboBox(bar) : new QComboBox(bar);
            list->addItem(path);
            shown = list;
        } else {
            shown = c.shortened ? new ui::ElidedLabel(path, bar) : new QLabel(path, bar);
        }
        shown->setGeometry(0, 0, 200, 24);
        window.show();
        EXPECT_EQ(testing_layout::cutTexts(window).size(), c.cuts)
            << c.list << " " << c.shortened << " in " << c.parentWidth << ": " << testing_layout::cutTextReport(window);
    }
}

// A closed combo box shows its current text whole when it has room for it beside its frame,
// arrow and the item's icon, in its own font; an editable one scrolls its text in its field,
// which needs only the height of the text's line.
TEST(CutTexts, ReportsAClosedComboNarrowerThanItsCurrentText)
{
    const QString recipient = QStringLiteral("Zulieferer_Getriebebau_Nord_Antriebstechnik");
    struct Case {
        const char* what;
        std::function<void(QComboBox&)> change;
        bool reported;
    };
    const Case cases[] = {
        {"as wide as its text needs", [](QComboBox&) {}, false},
        {"narrower than its text", [](QComboBox& combo) { combo.resize(combo.width() - 8, combo.height()); }, true},
        {"lower than its text's line", [](QComboBox& combo) { combo.resize(combo.width(), 8); }, true},
        {"an icon beside the text", [](QComboBox& combo) {
             QPixmap picture(16, 16);
             picture.fill(Qt::red);
             combo.setItemIcon(1, picture);
         }, true},
        {"a larger font", [](QComboBox& combo) {
             QFont large = combo.font();
             large.setPointSize(large.pointSize() + 4);
             combo.setFont(large);
         }, true},
        {"beyond its parent's edge", [](QComboBox& combo) { combo.move(400 - combo.width() / 2, 0); }, true},
        {"editable and narrower than its text", [](QComboBox& combo) {
             combo.setEditable(true);
             combo.resize(combo.width() / 2, combo.height());
         }, false},
        {"editable and lower than its text's line", [](QComboBox& combo) {
             combo.setEditable(true);
             combo.resize(combo.width(), 12);
         }, true},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(400, 100);
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Kunde"), recipient});
        combo->setCurrentIndex(1);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setGeometry(QRect(QPoint(0, 0), combo->sizeHint()));
        c.change(*combo);
        window.show();
        EXPECT_EQ(!testing_layout::cutTexts(window).isEmpty(), c.reported)
            << c.what << ": " << testing_layout::cutTextReport(window);
    }
}
