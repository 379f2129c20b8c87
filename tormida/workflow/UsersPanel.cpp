#include "tormida/workflow/UsersPanel.h"

#include "common/startup/Failure.h"
#include "common/workflow/ShownRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/InUseNotices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace workflow {

namespace userspanel {

constexpr int kInWorkButton = 2;
constexpr int kReviewButton = 4;
constexpr int kUsersPictureOn = 19;
constexpr int kUsersPictureOff = 20;
const QString kNoInterval = QStringLiteral("Zeitintervall = 0. Es erfogt keine Benachrichtigung!");

QList<db::RecordsetTableModel::Column> usersColumns()
{
    return {{QStringLiteral("Message"), QStringLiteral("Meldung")},
            {QStringLiteral("DokuBezNutzer"), QStringLiteral("Dokumentenbezeichnung")},
            {QStringLiteral("RevBezNutzer"), QStringLiteral("Revision")},
            {QStringLiteral("AnwenderNutzer"), QStringLiteral("Anwender")},
            {QStringLiteral("RechnerNutzer"), QStringLiteral("Rechner")},
            {QStringLiteral("DateTimeNutzer"), QStringLiteral("Datum/Uhrzeit")},
            {QStringLiteral("DateinameNutzer"), QStringLiteral("Dateiname")},
            {QStringLiteral("filenameNutzer"), QStringLiteral("filename")}};
}

QList<db::RecordsetTableModel::Column> computerColumns()
{
    return {{QStringLiteral("DokuBezNutzer"), QStringLiteral("Dokumentenbezeichnung")},
            {QStringLiteral("RevBezNutzer"), QStringLiteral("Revision")}};
}

QString textOf(db::Recordset& rows, const char* field)
{
    return rows[QString::fromLatin1(field)].value().toString();
}

void warn(TormidaState& state, const QString& title, const QString& text)
{
    state.ui->inform(title, text, ui::Icon::Warning);
}

}  // namespace userspanel

UsersPanel::UsersPanel(TormidaState& state, browser::FormDAZada& browser)
    : DGNutzer(browser.FrmNutzer, userspanel::usersColumns(), 60, 840, 5910, 3600)
    , DGRechner(browser.FrmNutzer, userspanel::computerColumns(), 60, 840, 5910, 3600)
    , state_(state)
    , browser_(browser)
{
    QGroupBox* frame = browser.FrmNutzer;
    LblKopfNutzer = new QLabel(frame);
    LblKopfNutzer->setGeometry(ui::twipsRect(60, 600, 5910, 240));
    ChBenutzEigen = new QCheckBox(QStringLiteral("Eigene Dateien anzeigen."), frame);
    ChBenutzEigen->setToolTip(QStringLiteral("Es werden auch die eigenen Dokumente angezeigt."));
    ChBenutzInArbeit = new QCheckBox(QStringLiteral("In Arbeit"), frame);
    ChBenutzInArbeit->setToolTip(QStringLiteral("Dokumente 'In Arbeit' werden angezeigt."));
    ChBenutzInDurchsicht = new QCheckBox(QStringLiteral("In Durchsicht"), frame);
    ChBenutzInDurchsicht->setToolTip(QStringLiteral("Dokumente 'In Durchsicht' werden angezeigt."));
    for (QCheckBox* box : {ChBenutzInArbeit, ChBenutzInDurchsicht}) {
        box->setChecked(true);
        box->hide();
    }
    // Below the list the ticks in one row, the users button beside its caption in the next.
    ChBenutzEigen->setGeometry(ui::twipsRect(120, 4460, 2800, 300));
    ChBenutzInArbeit->setGeometry(ui::twipsRect(120, 4460, 1500, 300));
    ChBenutzInDurchsicht->setGeometry(ui::twipsRect(1700, 4460, 1800, 300));
    LblMyDocuOpenBy = new QLabel(QStringLiteral("Mein Dokument geöffnet von"), frame);
    LblMyDocuOpenBy->setGeometry(ui::twipsRect(120, 4820, 2760, 300));
    browser.CmListBenutzer->setToolTip(QStringLiteral("Informationen zum Benutzer werden angezeigt."));
    browser.CmListBenutzer->setGeometry(ui::twipsRect(2940, 4798, 1400, 345));
    DGRechner.view()->hide();

    QObject::connect(browser.TbarNutzVerwalten, &ui::ToolBar::buttonClicked, &browser,
                     [this](int index) { TbarNutzVerwaltenButtonClick(index); });
    QObject::connect(browser.TbarNutzVerlassen, &ui::ToolBar::buttonClicked, &browser,
                     [this](int index) { TbarNutzVerlassenButtonClick(index); });
    QObject::connect(DGNutzer.view(), &QTableView::clicked, &browser, [this] { DGNutzerClick(); });
    QObject::connect(ChBenutzEigen, &QCheckBox::clicked, &browser, [this] { ChBenutzEigenClick(); });
    QObject::connect(ChBenutzInArbeit, &QCheckBox::clicked, &browser, [this] { ChBenutzInArbeitClick(); });
    QObject::connect(ChBenutzInDurchsicht, &QCheckBox::clicked, &browser, [this] { ChBenutzInDurchsichtClick(); });
    QObject::connect(browser.CmListBenutzer, &QPushButton::clicked, &browser, [this] { CmListBenutzerClick(); });
}

UsersPanel::~UsersPanel() = default;

UsersView UsersPanel::shownView() const
{
    return browser_.TbarNutzVerwalten->value(userspanel::kReviewButton) ? UsersView::InReview : UsersView::InWork;
}

void UsersPanel::open()
{
    browser_.TbarNutzVerwalten->show();
    browser_.TbarNutzVerwalten->raise();
    browser_.TbarNutzVerlassen->hide();
    ChBenutzEigen->show();
    ChBenutzInArbeit->hide();
    ChBenutzInDurchsicht->hide();
    showUsersView(UsersView::InWork);
}

void UsersPanel::setUsersButton(bool enabled)
{
    LblMyDocuOpenBy->setEnabled(enabled);
    browser_.CmListBenutzer->setEnabled(enabled);
    browser_.CmListBenutzer->setIcon(
        browser_.images.ImageListCm.icon(enabled ? userspanel::kUsersPictureOn : userspanel::kUsersPictureOff));
}

void UsersPanel::bindUsersList(UsersView view)
{
    DGNutzer.bind(ListUsersEntries(state_, view, ChBenutzEigen->isChecked()));
    DGNutzer.view()->move(ui::twipsToPixels(60), ui::twipsToPixels(840));
    DGNutzer.view()->show();
    DGNutzer.view()->raise();
}

void UsersPanel::showUsersView(UsersView view)
{
    using namespace userspanel;
    const bool inWork = view == UsersView::InWork;
    LblKopfNutzer->setText(inWork ? QStringLiteral("In Solid Edge geöffnete Dateien.")
                                  : QStringLiteral("Im Viewer geöffnete Dateien."));
    ui::ToolBar& bar = *browser_.TbarNutzVerwalten;
    bar.setStyle(inWork ? kInWorkButton : kReviewButton, ui::ButtonStyle::Check);
    bar.setValue(inWork ? kInWorkButton : kReviewButton, true);
    bar.setStyle(inWork ? kReviewButton : kInWorkButton, ui::ButtonStyle::Default);
    bar.setValue(inWork ? kReviewButton : kInWorkButton, false);
    LblMyDocuOpenBy->show();
    browser_.CmListBenutzer->show();
    setUsersButton(false);
    bindUsersList(view);
    const QString path = state_.SelectedDocument.filename;
    int16_t mode = notice::QueryOnly;
    const bool held = inWork ? MessageUserWork(state_, mode, path, false)
                             : MessageUserReview(state_, notice::QueryOnly, path, false);
    if (!held)
        return;
    setUsersButton(true);
    db::Recordset* rows = DGNutzer.rows();
    if (!rows || rows->recordCount() == 0)
        return;
    for (rows->moveFirst(); !rows->eof() && textOf(*rows, "filenameNutzer") != path;)
        rows->moveNext();
}

void UsersPanel::showComputerList()
{
    DGRechner.bind(ListEntriesOfComputer(state_, ChBenutzInArbeit->isChecked(), ChBenutzInDurchsicht->isChecked()));
}

void UsersPanel::showComputerView()
{
    LblKopfNutzer->setText(QStringLiteral("Rechner: ") + state_.ComputerName);
    showComputerList();
    ChBenutzEigen->hide();
    LblMyDocuOpenBy->hide();
    browser_.CmListBenutzer->hide();
    ChBenutzInArbeit->show();
    ChBenutzInDurchsicht->show();
    browser_.TbarNutzVerwalten->hide();
    browser_.TbarNutzVerlassen->show();
    DGNutzer.view()->hide();
    DGRechner.view()->move(ui::twipsToPixels(60), ui::twipsToPixels(840));
    DGRechner.view()->show();
    DGRechner.view()->raise();
}

void UsersPanel::leaveComputerView()
{
    using namespace userspanel;
    browser_.TbarNutzVerlassen->hide();
    browser_.TbarNutzVerwalten->show();
    browser_.TbarNutzVerwalten->raise();
    LblKopfNutzer->setText(QStringLiteral("In Solid Edge geöffnete Dateien."));
    ui::ToolBar& bar = *browser_.TbarNutzVerwalten;
    bar.setStyle(kReviewButton, ui::ButtonStyle::Default);
    bar.setValue(kReviewButton, false);
    bar.setStyle(kInWorkButton, ui::ButtonStyle::Check);
    bar.setValue(kInWorkButton, true);
    bindUsersList(UsersView::InWork);
    DGRechner.view()->hide();
    ChBenutzInArbeit->hide();
    ChBenutzInDurchsicht->hide();
    ChBenutzEigen->show();
    LblMyDocuOpenBy->show();
    browser_.CmListBenutzer->show();
    setUsersButton(false);
    int16_t mode = notice::QueryOnly;
    if (MessageUserWork(state_, mode, state_.SelectedDocument.filename, false))
        setUsersButton(true);
}

void UsersPanel::TbarNutzVerwaltenButtonClick(int index)
{
    const QString caption = browser_.TbarNutzVerwalten->caption(index);
    if (caption == QStringLiteral("Geöffnet"))
        showUsersView(UsersView::InWork);
    else if (caption == QStringLiteral("In Durchsicht"))
        showUsersView(UsersView::InReview);
    else if (caption == QStringLiteral("Verwalten....."))
        showComputerView();
}

void UsersPanel::TbarNutzVerlassenButtonClick(int index)
{
    const QString caption = browser_.TbarNutzVerlassen->caption(index);
    db::Recordset* rows = DGRechner.rows();
    // A row left alone because it changed since the list was read: the list is read again.
    if (caption == QStringLiteral("Alle löschen")) {
        if (rows && !DeleteEntriesOfComputer(state_, *rows))
            showComputerList();
    } else if (caption == QStringLiteral("Zeile löschen")) {
        if (!hasCurrentRow(rows))
            return;
        try {
            if (deleteWhileUnchanged(*rows))
                rows->moveFirst();
            else
                showComputerList();
        } catch (const std::exception& caught) {
            startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("DA-Zada: Löschen aller Nutzer"),
                                   QStringLiteral("Fehler beim Löschen aller Nutzer für Rechner: ")
                                       + state_.ComputerName + QStringLiteral("!"),
                                   caught);
        }
    } else if (caption == QStringLiteral("Verlassen")) {
        leaveComputerView();
    }
}

void UsersPanel::setMark(const QString& mark)
{
    db::Recordset& rows = *DGNutzer.rows();
    rows[QStringLiteral("Message")].setValue(mark);
    rows.update();
}

bool UsersPanel::watchCurrentRow(mainwindow::WatchList& list)
{
    const int slot = freeWatchSlot(list);
    if (slot < 0) {
        userspanel::warn(state_, QStringLiteral("Meldung bei Beendigung"),
                         QStringLiteral("Es können nur 100 Meldungen gespeichert werden!"));
        return false;
    }
    db::Recordset& rows = *DGNutzer.rows();
    using userspanel::textOf;
    list[size_t(slot)] = {textOf(rows, "DokuBezNutzer"),  textOf(rows, "RevBezNutzer"),
                          textOf(rows, "DateinameNutzer"), textOf(rows, "AnwenderNutzer"),
                          textOf(rows, "RechnerNutzer"),   textOf(rows, "filenameNutzer"),
                          textOf(rows, "KommentarNutzer")};
    return true;
}

void UsersPanel::DGNutzerClick()
{
    using namespace userspanel;
    db::Recordset* rows = DGNutzer.rows();
    if (!hasCurrentRow(rows))
        return;
    try {
        const QString path = textOf(*rows, "filenameNutzer");
        const bool inWork = (*rows)[QStringLiteral("ADNutzer")].value().toInt() == 1;
        mainwindow::WatchList& list = inWork ? state_.WatchListInWork : state_.WatchListInReview;
        if (textOf(*rows, "Message") != QStringLiteral("N")) {
            setMark(QStringLiteral("N"));
            const QString user = textOf(*rows, "AnwenderNutzer");
            const QString computer = textOf(*rows, "RechnerNutzer");
            for (auto& entry : list)
                if (entry[5] == path && (inWork || (entry[3] == user && entry[4] == computer)))
                    entry[5].clear();
        } else if (state_.WriteDbInterval == 0) {
            warn(state_, QStringLiteral("Keine Benachrichtigung möglich"), kNoInterval);
        } else if (watchCurrentRow(list)) {
            setMark(QStringLiteral("J"));
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Meldung 'In Arbeit' beendet"),
                               QStringLiteral("Fehler beim Wechsel der Meldung Ja/Nein!"), caught);
    }
}

void UsersPanel::ChBenutzEigenClick()
{
    bindUsersList(shownView());
}

void UsersPanel::ChBenutzInArbeitClick()
{
    if (!ChBenutzInArbeit->isChecked())
        ChBenutzInDurchsicht->setChecked(true);
    showComputerList();
}

void UsersPanel::ChBenutzInDurchsichtClick()
{
    if (!ChBenutzInDurchsicht->isChecked())
        ChBenutzInArbeit->setChecked(true);
    showComputerList();
}

void UsersPanel::CmListBenutzerClick()
{
    using namespace userspanel;
    const QString path = state_.SelectedDocument.filename;
    const bool enabled = browser_.CmListBenutzer->isEnabled();
    if (browser_.TbarNutzVerwalten->value(kInWorkButton)) {
        int16_t mode = notice::Opening;
        MessageUserWork(state_, mode, path, enabled);
        if (hasCurrentRow(DGNutzer.rows()) && (mode == notice::Watched || mode == notice::NotWatched))
            setMark(mode == notice::Watched ? QStringLiteral("J") : QStringLiteral("N"));
    }
    if (browser_.TbarNutzVerwalten->value(kReviewButton)) {
        if (!MessageUserReview(state_, notice::Deleting, path, enabled))
            return;
        state_.ui->focus(&browser_);
        if (state_.ui->message(ui::Box{QStringLiteral("In Durchsicht"), state_.ReviewNoticeText, ui::Icon::Question,
                                       ui::Buttons::YesNo, 0})
            != ui::Answer::Yes)
            return;
        if (!hasCurrentRow(DGNutzer.rows()))
            return;
        if (state_.WriteDbInterval == 0) {
            warn(state_, QStringLiteral("Keine Benachrichtigung möglich"), kNoInterval);
            setMark(QStringLiteral("N"));
            return;
        }
        if (watchCurrentRow(state_.WatchListInReview))
            setMark(QStringLiteral("J"));
    }
}

}  // namespace workflow
