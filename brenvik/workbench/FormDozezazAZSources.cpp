// The document-source toolbar ToolbarBestandA: the folder browser, the active document,
// a path from the clipboard, and the panes of the favourites, the last-used documents and
// the messages, of which one at a time is open.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/startup/Failure.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <exception>

namespace formdozezazazsources {

constexpr int kBrowser = 2;      // "Bearbeiten von"
constexpr int kFavourites = 8;   // "Favoriten...", pane FrmArray(11)
constexpr int kLastUsed = 10;    // "Zul. verwendet", pane FrmArray(16)
constexpr int kMessages = 12;    // "Nachrichten...", pane FrmArray(12)

const QString kForwardOff = QStringLiteral(
    "Die Nachrichten werden nicht registriert, da 'Forward' in der\r\n"
    "Ini-Tabelle der Datenbank auf '0' gesetzt ist oder fehlt!\r\n\r\n"
    "Eintrag muß lauten:\r\n\r\n"
    "Spalte 'Feld1' = '!KV_Ini'\r\n"
    "Spalte 'Feld2' = 'OnOff'\r\n"
    "Spalte 'Feld3' = 'Forward'\r\n"
    "Spalte 'Feld4' = '1'\r\n\r\n"
    "Nach Änderung muß Brenvik neu gestartet werden.");

// Removes one trailing line feed or carriage return.
void chopLineEnd(QString& text)
{
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
}

}  // namespace formdozezazazsources

void FormDozezazAZ::releaseButton(ui::ToolBar& bar, int index)
{
    bar.setStyle(index, ui::ButtonStyle::Default);
    bar.setValue(index, false);
}

QString FormDozezazAZ::chosenFavouriteType() const
{
    const std::pair<QRadioButton*, const char*> options[] = {
        {OptSEPart, "Part"}, {OptSESheetM, "SheetM"}, {OptSEAssemb, "Assemb"}, {OptSEDraft, "Draft"}, {OptSEWeld, "Weld"}};
    for (const auto& [option, word] : options)
        if (option->isChecked())
            return QString::fromLatin1(word);
    return QString();
}

void FormDozezazAZ::ReadFavourites(const QString& typeWord, db::Recordset& list)
{
    try {
        const std::optional<workflow::FavouriteType> type = workflow::favouriteTypeOfWord(typeWord);
        if (type)
            workflow::appendFavourites(state_.DbConnection, state_.UserName, *type, list);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Aufbereiten der Favoriten aus Ini-Tabelle!"), caught);
    }
}

void FormDozezazAZ::showFavourites()
{
    auto* model = static_cast<db::RecordsetTableModel*>(DGFavoriten->model());
    delete favouritesBinder_;
    model->setRecordset(rsFavoriten.get());
    favouritesBinder_ = new db::RecordsetBinder(DGFavoriten->selectionModel(), rsFavoriten.get(), DGFavoriten);
}

void FormDozezazAZ::ToolbarBestandA_ButtonClick(int index)
{
    QString step;
    try {
        sourceToolbarSteps(ToolbarBestandA->caption(index), step);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\n") + step, caught);
    }
}

void FormDozezazAZ::closeSourcePanes(int keep)
{
    using namespace formdozezazazsources;
    ShowTaskFrame(QStringLiteral("InfoBestand"));
    const std::pair<int, QGroupBox*> panes[] = {
        {kBrowser, nullptr}, {kFavourites, FrmArray[11]}, {kLastUsed, FrmArray[16]}, {kMessages, FrmArray[12]}};
    for (const auto& [button, pane] : panes) {
        if (button == keep)
            continue;
        releaseButton(*ToolbarBestandA, button);
        if (pane)
            pane->hide();
    }
}

void FormDozezazAZ::sourceToolbarSteps(const QString& caption, QString& step)
{
    using namespace formdozezazazsources;
    ui::ToolBar& bar = *ToolbarBestandA;
    const auto pressed = [&bar](int button) { return bar.style(button) == ui::ButtonStyle::Check; };
    const auto press = [&bar](int button) {
        bar.setStyle(button, ui::ButtonStyle::Check);
        bar.setValue(button, true);
    };

    if (caption == u"Bearbeiten von") {
        step = QStringLiteral("Fehler bei der Auswahl einer Solid Edge-Datei zur Bearbeitung.");
        if (pressed(kBrowser)) {
            ShowTaskFrame(QStringLiteral("InfoBestand"));
            releaseButton(bar, kBrowser);
            if (SSTabDataGrid->currentIndex() != 0)
                SSTabDataGrid->setCurrentIndex(0);
            return;
        }
        const QString folder = state_.CurrentSaveFolder;
        if (!folder.isEmpty()) {
            DriveZurBearbSE->setDrive(folder);
            DirZurBearbSE->setPath(folder);
            FileZurBearbSE->setPath(DirZurBearbSE->path());
        }
        ShowTaskFrame(QStringLiteral("BearbeitenVon"));
        press(kBrowser);
    } else if (caption == u"Aktive Doku") {
        step = QStringLiteral("Fehler beim Einlesen der aktiven Solid Edge-Datei.");
        hooks.ReadActiveDocument();
    } else if (caption == u"Pfad aus ZwSp") {
        QString path = state_.ui->clipboardText();
        state_.CurrentDocument.filename = path;
        if (path.isEmpty()) {
            state_.ui->focus(state_.MainWindow);
            state_.ui->inform(QStringLiteral("DA-Zada: Zwischenspeicher"), QStringLiteral("Der Zwischenspeicher ist leer!"),
                              ui::Icon::Warning);
            return;
        }
        chopLineEnd(path);
        chopLineEnd(path);
        state_.CurrentDocument.filename = path;
        for (int tab = 1; tab <= 6 && tab < SSTabDataGrid->count(); ++tab)
            SSTabDataGrid->setTabEnabled(tab, true);
        hooks.ReadDocumentFile();
        // The loader empties the path of a file it refused: only a loaded file is listed.
        if (!state_.CurrentDocument.filename.isEmpty())
            hooks.AddLastUsedDocument(state_.CurrentDocument.filename);
    } else if (caption == u"Favoriten...") {
        step = QStringLiteral("Fehler bei der Auswahl von Favoriten.");
        if (pressed(kFavourites)) {
            releaseButton(bar, kFavourites);
            FrmArray[11]->hide();
            return;
        }
        closeSourcePanes(kFavourites);
        rsFavoriten = workflow::newFavouritesList();
        const QString type = chosenFavouriteType();
        if (type.isEmpty()) {
            OptSEPart->setChecked(true);
        } else {
            ReadFavourites(type, *rsFavoriten);
            showFavourites();
        }
        press(kFavourites);
        // The pane opens below the source toolbar and leaves its captions in view.
        FrmArray[11]->setGeometry(ui::twipsToPixels(3750), bar.geometry().bottom() + 1, FrmArray[11]->width(),
                                  ui::twipsToPixels(5220));
        FrmArray[11]->show();
        FrmArray[11]->raise();
        TBarFavVerlassen->show();
        TBarFavVerwalten->hide();
    } else if (caption == u"Zul. verwendet") {
        step = QStringLiteral("Fehler bei der Auswahl der zuletzt verwendeten Solid Edge-Dateien.");
        if (pressed(kLastUsed)) {
            releaseButton(bar, kLastUsed);
            FrmArray[16]->hide();
            return;
        }
        closeSourcePanes(kLastUsed);
        press(kLastUsed);
        FrmArray[16]->move(ui::twipsToPixels(5460), ui::twipsToPixels(660));
        FrmArray[16]->show();
        FrmArray[16]->raise();
        bar.raise();
    } else if (caption == u"Nachrichten...") {
        step = QStringLiteral("Fehler beim Überprüfen oder Bearbeiten der Nachrichten.");
        if (state_.ForwardOn == 0) {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("Erfassen der Nachrichten"), kForwardOff, ui::Icon::Warning);
            return;
        }
        if (pressed(kMessages)) {
            releaseButton(bar, kMessages);
            FrmArray[12]->hide();
            return;
        }
        closeSourcePanes(kMessages);
        press(kMessages);
        for (size_t label : {1, 3, 5})
            LblInfoMessage[label]->clear();
        TxtMessageKomm->clear();
        state_.MessageComment.clear();
        TbarForwardVerl->setButtonIcon(8, QIcon(ImageList[7].value(11)));
        hooks.CreateRecordsetForward();
        // The pane opens below the source toolbar and leaves its captions in view.
        FrmArray[12]->setGeometry(ui::twipsToPixels(3270), bar.geometry().bottom() + 1, FrmArray[12]->width(),
                                  ui::twipsToPixels(5220));
        FrmArray[12]->show();
        FrmArray[12]->raise();
        bar.raise();
        TbarForwardVerw->hide();
        FrmArray[13]->show();
        TbarForwardVerl->show();
        ChForwardAll->hide();
    }
}
