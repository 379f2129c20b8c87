/*
 * Fills a grid with the messages addressed to the user and carries out what can be done with them:
 * show, mark read, follow to the document, delete. CreateRecordsetForward builds a new recordset
 * and binds it; from then on a change of its current row, or a click in the grid, leads to
 * ShowSelectedMessage. ForwardListBinding silences the row-change path while rows are bound or
 * deleted. Which toolbar is hidden decides between the normal and the management view, and in the
 * latter neither path shows or marks a message. Showing a message stops the workflow timer and
 * starts it again afterwards if an interval of at least 1 is set.
 */
#include "tormida/workflow/MessagePanel.h"

#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "common/workflow/MessageList.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace workflow {

namespace messagepanel {

// Heights in twips. From its top at 960 the short grid ends at 3495, above the 3600 to which the
// constructor moves FrmForwardMessage; the tall one reaches 5460, so the management view hides
// that control.
constexpr int kGridShort = 2535;
constexpr int kGridTall = 4500;
constexpr int kChangeToButton = 8;  // "Wechseln zu" of TbarForwardVerl
constexpr int kNoTypePicture = 14;

// Each pair is a recordset field and the heading over it. Several of these fields are also read by
// name through textOf, so a renamed field has to change there too.
QList<db::RecordsetTableModel::Column> forwardColumns()
{
    return {{QStringLiteral("ArtForward"), QStringLiteral("Aufgabe")},
            {QStringLiteral("DokuBezForward"), QStringLiteral("Dokumentname")},
            {QStringLiteral("RevBezForward"), QStringLiteral("Revision")},
            {QStringLiteral("SenderForward"), QStringLiteral("Sender")},
            {QStringLiteral("DateTimeForward"), QStringLiteral("Datum/Uhrzeit")},
            {QStringLiteral("DateinameForward"), QStringLiteral("Dateiname")},
            {QStringLiteral("KommentarForward"), QStringLiteral("Kommentar")},
            {QStringLiteral("filenameForward"), QStringLiteral("Pfad- und Dateiname")}};
}

QString textOf(db::Recordset& rows, const char* field)
{
    return rows[QString::fromLatin1(field)].value().toString();
}

void setGridHeight(QTableView* grid, int twips)
{
    grid->resize(grid->width(), ui::twipsToPixels(twips));
}

}  // namespace messagepanel

int messageTypePicture(const QString& path)
{
    const QString ending = path.right(4).toLower();
    // The position in this array plus 9 is the picture number, so the order matters: ".asm" at
    // position 2 gives 11. A path shorter than four characters is compared whole and matches
    // nothing.
    const std::array<const char*, 5> endings{".par", ".dft", ".asm", ".psm", ".pwd"};
    for (size_t i = 0; i < endings.size(); ++i)
        if (ending == QLatin1String(endings[i]))
            return 9 + int(i);
    return messagepanel::kNoTypePicture;
}

// The controls made here are children of the browser or its frames, which delete them. The
// connections have the browser as context and capture this panel, so they do not end with the
// panel; it has to stay alive as long as those controls can still signal.
MessagePanel::MessagePanel(TormidaState& state, browser::FormDAZada& browser, MessagePanelLinks links)
    : DGForward(browser.FrmForward, messagepanel::forwardColumns(), 60, 960, 6360, messagepanel::kGridShort)
    , state_(state)
    , browser_(browser)
    , links_(std::move(links))
{
    using namespace messagepanel;
    QGroupBox* frame = browser.FrmForward;
    CmForwardMDIClickButton = new QPushButton(QStringLiteral("Unsicht3"), &browser);
    CmForwardMDIClickButton->hide();
    ChForwardAll = new QCheckBox(QStringLiteral("Auch Nachrichten anzeigen, die sich in Vorbereitung befinden."), frame);
    ChForwardAll->setGeometry(ui::twipsRect(120, 600, 6240, 300));
    ChForwardAll->hide();
    browser.FrmForwardMessage->move(browser.FrmForwardMessage->x(), ui::twipsToPixels(3600));
    FrmMassage = new QGroupBox(QStringLiteral("Nachricht von:"), frame);
    FrmMassage->setGeometry(ui::twipsRect(60, 4560, 6360, 3060));
    // Even positions are captions and odd ones the empty value labels beside them, two to a line:
    // label 3 lands at left 1500, top 600. Label 6 has no partner; it stands at 1200 above the
    // comment box at 1500.
    const std::array<const char*, 7> captions{"Sender", "", "Datum/Uhrzeit", "", "Dateiname", "", "Kommentar"};
    for (size_t i = 0; i < LblInfoMessage.size(); ++i) {
        LblInfoMessage[i] = new QLabel(QString::fromUtf8(captions[i]), FrmMassage);
        LblInfoMessage[i]->setGeometry(ui::twipsRect(i % 2 == 0 ? 120 : 1500, 300 + int(i / 2) * 300, 4700, 285));
    }
    TxtMessageKomm = new QTextEdit(FrmMassage);
    TxtMessageKomm->setReadOnly(true);
    TxtMessageKomm->setGeometry(ui::twipsRect(120, 1500, 6120, 1440));
    browser.LblHeadForward->setText(QStringLiteral(" Nachrichten für Anwender: ") + state.UserName);

    QObject::connect(CmForwardMDIClickButton, &QPushButton::clicked, &browser, [this] { CmForwardMDIClick(); });
    // clicked, unlike toggled, is not emitted by setChecked, so CmForwardMDIClick can clear the
    // box without causing a second build.
    QObject::connect(ChForwardAll, &QCheckBox::clicked, &browser, [this] { CreateRecordsetForward(); });
    QObject::connect(browser.TbarForwardVerl, &ui::ToolBar::buttonClicked, &browser,
                     [this](int index) { TbarForwardVerlButtonClick(index); });
    QObject::connect(browser.TbarForwardVerw, &ui::ToolBar::buttonClicked, &browser,
                     [this](int index) { TbarForwardVerwButtonClick(index); });
    // In the management view a click may only choose a row: showing the message would mark it read
    // and shrink the grid to its short height.
    QObject::connect(DGForward.view(), &QTableView::clicked, &browser, [this] {
        if (!managementView())
            ShowSelectedMessage();
    });
    QObject::connect(DGForward.view(), &QTableView::doubleClicked, &browser, [this] { DGForwardDblClick(); });
}

MessagePanel::~MessagePanel() = default;

// isHidden reports the toolbar's own hide or show, so the answer holds even while the frame or
// window around it is not on screen.
bool MessagePanel::managementView() const
{
    return !browser_.TbarForwardVerw->isHidden();
}

void MessagePanel::CmForwardMDIClick()
{
    // Cleared first, because the build reads the box to decide whether messages in preparation are
    // included.
    ChForwardAll->setChecked(false);
    CreateRecordsetForward();
}

// Needed for each new list, since the connection belongs to one recordset and ends with it.
void MessagePanel::connectRowChange(db::Recordset& list)
{
    QObject::connect(&list, &db::Recordset::currentChanged, &browser_, [this] {
        if (!ForwardListBinding && !managementView())
            ShowSelectedMessage();
    });
}

void MessagePanel::CreateRecordsetForward()
{
    const std::shared_ptr<db::Recordset> list = newMessageList();
    // ForwardRecordset takes the new list before it is filled, while DGForward changes only at
    // bind. After a failed fill the grid's own pointer still keeps the former list alive, so
    // DGForward.rows() is the one to ask for what is on screen.
    ForwardRecordset = list;
    try {
        appendMessages(state_.DbConnection, state_.UserName, *list, Program::Finder, ChForwardAll->isChecked());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Fehler: Nachricht bereitgestellt"),
                               QStringLiteral("Fehler bei Erstellen Recordset für bereitgestellte Nachrichten!"),
                               caught);
        return;
    }
    // Binding and the moves to the end must not show a message, as each one shown is also marked
    // read.
    ForwardListBinding = true;
    DGForward.bind(list);
    connectRowChange(*list);
    if (list->recordCount() == 0) {
        clearDetails();
    } else {
        // Stepping past the last row makes the following moveFirst a real change of position even
        // in a list of one row. The flag is lowered just before it, so that single move shows the
        // first message.
        list->moveLast();
        list->moveNext();
        ForwardListBinding = false;
        list->moveFirst();
    }
    ForwardListBinding = false;
}

void MessagePanel::clearDetails()
{
    // The odd labels hold the values; the captions at the even positions stay.
    for (const size_t label : {1, 3, 5})
        LblInfoMessage[label]->clear();
    TxtMessageKomm->clear();
    browser_.TbarForwardVerl->setButtonIcon(messagepanel::kChangeToButton,
                                            browser_.images.ImgForward.icon(messagepanel::kNoTypePicture));
}

// With an interval of 5000 and a minimum of 1 the timer restarts at 5000 ms. With an interval of 0
// it is left as it is, so a timer stopped beforehand stays stopped.
void MessagePanel::startTimerWhen(int minimumInterval)
{
    if (state_.WriteDbInterval >= minimumInterval) {
        browser_.TimerWorkflow->setInterval(state_.WriteDbInterval);
        browser_.TimerWorkflow->start();
    }
}

void MessagePanel::ShowSelectedMessage()
{
    using namespace messagepanel;
    setGridHeight(DGForward.view(), kGridShort);
    db::Recordset* list = DGForward.rows();
    // Without a current row the timer is not touched and nothing is marked.
    if (!hasCurrentRow(list)) {
        clearDetails();
        return;
    }
    browser_.TimerWorkflow->stop();
    try {
        const QString path = textOf(*list, "filenameForward");
        // Marking goes by user and path, not by row, so showing one message covers the others
        // about the same file. It comes before the details are filled: if it throws, labels and
        // picture still belong to the message shown before.
        markMessagesRead(state_.DbConnection, state_.UserName, path, Program::Finder);
        browser_.TbarForwardVerl->setButtonIcon(kChangeToButton,
                                                browser_.images.ImgForward.icon(messageTypePicture(path)));
        LblInfoMessage[1]->setText(textOf(*list, "SenderForward"));
        LblInfoMessage[3]->setText(textOf(*list, "DateTimeForward"));
        LblInfoMessage[5]->setText(textOf(*list, "DateinameForward"));
        TxtMessageKomm->setPlainText(textOf(*list, "KommentarForward"));
    } catch (const std::exception&) {
        state_.ui->focus(&browser_);
        const bool stop = state_.ui->askYesNo(
            QStringLiteral("Meldungen zum Workflow"),
            QStringLiteral("Fehler bei den Meldungen zu:\r\n\r\n- Workflow\r\n- Weiterleiten von Dokumenten\r\n"
                           "Soll die Benachrichtigung eingestellt werden?\r\n\r\n"
                           "(Zur Wiederaufnahme siehe 'Nachrichten'.)\r\n"));
        // Yes leaves the timer stopped and releases the toggles; No starts it again, so the next
        // tick can bring further notices.
        if (stop) {
            browser_.TimerWorkflow->stop();
            for (QToolButton* toggle : browser_.TggBtForward)
                toggle->setChecked(false);
        } else {
            startTimerWhen(1);
        }
        return;
    }
    startTimerWhen(1);
}

void MessagePanel::closePanel()
{
    links_.releaseMessagesButton();
    browser_.FrmForward->hide();
    startTimerWhen(1);
}

void MessagePanel::TbarForwardVerlButtonClick(int index)
{
    // The command is chosen by the button's caption, not its index, so the texts must match the
    // toolbar exactly; other captions do nothing.
    const QString caption = browser_.TbarForwardVerl->caption(index);
    if (caption == QStringLiteral("Verwalten.....")) {
        browser_.TbarForwardVerw->show();
        browser_.TbarForwardVerw->raise();
        browser_.FrmForwardMessage->hide();
        messagepanel::setGridHeight(DGForward.view(), messagepanel::kGridTall);
        browser_.TbarForwardVerl->hide();
        ChForwardAll->show();
    } else if (caption == QStringLiteral("Verlassen")) {
        closePanel();
    } else if (caption == QStringLiteral("Wechseln zu")) {
        db::Recordset* list = DGForward.rows();
        if (!hasCurrentRow(list))
            return;
        // The panel closes whether or not the document was found; only a missing current row keeps
        // it open.
        browser_.GoToDocument(messagepanel::textOf(*list, "filenameForward"));
        closePanel();
    }
}

void MessagePanel::deleteListed(bool allRows)
{
    // The details are emptied here because the deletions below run with the row-change display
    // silenced.
    clearDetails();
    db::Recordset* list = DGForward.rows();
    if (!list || !list->isOpen() || list->recordCount() == 0)
        return;
    // Before its first row the list has no message chosen: a row's deletion takes none.
    if (!allRows && list->bof())
        return;
    if (!hasCurrentRow(list))
        list->moveFirst();
    // The keys are read while the rows still exist, and the positions are kept for the removal
    // further down.
    QList<MessageKey> keys;
    QList<int> positions;
    // Rows count from 0. With three rows and allRows this collects 0, 1 and 2; with only the
    // current row 1 it runs from 1 to below 2 and collects just that one.
    for (int row = allRows ? 0 : list->currentIndex(); row < (allRows ? list->recordCount() : list->currentIndex() + 1);
         ++row) {
        keys.append(messageKeyAt(*list, row));
        positions.append(row);
    }
    try {
        deleteMessages(state_.DbConnection, state_.UserName, keys);
    } catch (const std::exception& caught) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QString(), QStringLiteral("Fehler beim Löschen Nachricht!"), ui::Icon::None);
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
    // The list rows go all the same; rows still stored come back at the next build.
    ForwardListBinding = true;
    // From the last row to the first, so a removal does not shift the positions still to come.
    // setAbsolutePosition counts from 1: positions 0, 1, 2 are visited as 3, 2, 1.
    for (auto position = positions.crbegin(); position != positions.crend(); ++position) {
        list->setAbsolutePosition(*position + 1);
        list->deleteRow();
    }
    ForwardListBinding = false;
}

void MessagePanel::TbarForwardVerwButtonClick(int index)
{
    const QString caption = browser_.TbarForwardVerw->caption(index);
    if (caption == QStringLiteral("Alle löschen")) {
        deleteListed(true);
    } else if (caption == QStringLiteral("Zeile löschen")) {
        deleteListed(false);
    } else if (caption == QStringLiteral("Verlassen")) {
        // Undoes the switch made by "Verwalten....."; once this toolbar is hidden, managementView
        // is false and row changes show messages again. The check box is hidden but keeps its
        // tick.
        browser_.TbarForwardVerw->hide();
        browser_.TbarForwardVerl->show();
        browser_.TbarForwardVerl->raise();
        messagepanel::setGridHeight(DGForward.view(), messagepanel::kGridShort);
        browser_.FrmForwardMessage->show();
        ChForwardAll->hide();
    }
}

void MessagePanel::DGForwardDblClick()
{
    db::Recordset* list = DGForward.rows();
    if (managementView() || !hasCurrentRow(list))
        return;
    const QString path = messagepanel::textOf(*list, "filenameForward");
    // Checked before GoToDocument, so a missing file leaves the browser's current document alone.
    if (!QFileInfo::exists(path)) {
        state_.ui->focus(&browser_);
        state_.ui->inform(QStringLiteral("Im Verzeichnis nicht vorhanden"),
                          startup::missingFileText(path),
                          ui::Icon::Warning);
        return;
    }
    // Opening takes no path and relies on the document just made current, so it must not run when
    // GoToDocument fails.
    if (browser_.GoToDocument(path))
        links_.openInSolidEdge();
}

}  // namespace workflow
