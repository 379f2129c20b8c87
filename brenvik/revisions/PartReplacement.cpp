#include "brenvik/revisions/PartReplacement.h"

#include "brenvik/revisions/frmExchange.h"

#include "brenvik/records/DocumentLookups.h"
#include "brenvik/records/RevisionLookups.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/HighestRevision.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <exception>
#include <memory>

namespace revisions {

namespace partreplacement {

const QString kTitle = QStringLiteral("Teil ersetzen");
constexpr int kFavouritesButton = 8;  // "Favoriten" of ToolbarExchange

void warn(BrenvikState& state, const QString& title, const QString& text)
{
    state.ui->inform(title, text, ui::Icon::Warning);
}

void clearFields(FormDozezazAZ& w)
{
    for (QLineEdit* field : w.TxtExch)
        field->clear();
    w.LblKopfStatus[1]->clear();
}

// Reads and records the replacement's status and editor and shows them.
void showStatus(BrenvikState& state, FormDozezazAZ& w, const QString& table, const QString& dokuBez,
                const QString& revBez)
{
    QString editor;
    const std::optional<int> status = records::ReadStatusAndEditor(state, table, dokuBez, revBez, editor);
    w.ReplacementStatus = status.value_or(0);
    w.ReplacementEditor = status ? editor : QString();
    w.hooks.ShowStatusLabel(1, w.ReplacementStatus, w.ReplacementEditor);
}

// Hides the favourites list and releases "Favoriten"; a favourite chosen later loads again.
void closeFavourites(FormDozezazAZ& w)
{
    w.FrmArray[11]->hide();
    FormDozezazAZ::releaseButton(*w.ToolbarExchange, kFavouritesButton);
    w.FavouritesForExchange = false;
}

// "Favoriten": a second click closes the list; the first shows the favourites of the
// chosen type in the exchange frame's place.
void toggleFavourites(FormDozezazAZ& w)
{
    ui::ToolBar& bar = *w.ToolbarExchange;
    if (bar.style(kFavouritesButton) == ui::ButtonStyle::Check) {
        closeFavourites(w);
        return;
    }
    bar.setStyle(kFavouritesButton, ui::ButtonStyle::Check);
    bar.setValue(kFavouritesButton, true);
    w.rsFavoriten = workflow::newFavouritesList();
    const QString type = w.chosenFavouriteType();
    if (type.isEmpty()) {
        w.OptSEPart->setChecked(true);
    } else {
        w.ReadFavourites(type, *w.rsFavoriten);
        w.showFavourites();
    }
    w.FrmArray[11]->move(ui::twipsToPixels(1500), ui::twipsToPixels(675));
    w.FrmArray[11]->resize(w.FrmArray[11]->width(), ui::twipsToPixels(3570));
    w.FrmArray[11]->show();
    w.FrmArray[11]->raise();
    bar.raise();
    w.FavouritesForExchange = true;
    w.TBarFavVerlassen->hide();
}

// The kind word of a replacement's type in the questions; a drawing has none.
QString kindWord(int docType)
{
    switch (docType) {
    case records::kDocTypePart:
        return QStringLiteral(" ein Bauteil ");
    case records::kDocTypeAssemb:
        return QStringLiteral(" eine Baugruppe ");
    case records::kDocTypeSheetM:
        return QStringLiteral(" ein Blechteil ");
    case records::kDocTypeWeld:
        return QStringLiteral(" ein Schweißteil ");
    default:
        return QStringLiteral(" ??? ");
    }
}

// The checks of "Ersetzen 2 ..."; true when the wizard may open.
bool exchangeAllowed(BrenvikState& state, FormDozezazAZ& w)
{
    for (QLineEdit* field : w.TxtExch)
        if (field->text().isEmpty())
            return false;
    const QString replacement = w.TxtExch[3]->text();
    const QString shown = w.Txtfilename->text();
    if (replacement == shown) {
        warn(state, kTitle, QStringLiteral("Das zu ersetzende Teil ist gleich dem vorhandenen Teil!"));
        return false;
    }
    if (records::FileNameOfPath(replacement).compare(records::FileNameOfPath(shown), Qt::CaseInsensitive) == 0) {
        warn(state, kTitle,
             QStringLiteral("Der Name des neuen Vorkommens ist mit dem Namen des zu ersetzenden Vorkommens identisch. "
                            "Ändern Sie den Dateinamen des neuen Vorkommens und wiederholen Sie den Ersetzungsvorgang!"));
        return false;
    }
    const int type = records::DocTypeOfFile(replacement, *state.ui, state.MainWindow);
    if (type == records::kDocTypeDraft) {
        warn(state, kTitle, QStringLiteral("Es darf keine Zeichnung ausgewählt werden!"));
        return false;
    }
    const QString editor = w.ReplacementEditor;
    if (w.ReplacementStatus == 1 && editor.compare(state.UserName, Qt::CaseInsensitive) != 0
        && !state.ui->askYesNo(QStringLiteral("Dokument mit Status 1 = 'In Arbeit' von ") + editor
                                   + QStringLiteral(" bearbeiten?"),
                               QStringLiteral("Das angeforderte Dokument ist von\r\n\r\nBearbeiter: ") + editor
                                   + QStringLiteral("\r\n\r\nals Status 1 = 'In Arbeit' markiert.\r\n\r\n"
                                                    "Möchten Sie fortfahren?\r\n")))
        return false;
    const int shownType = state.CurrentDocument.DocType;
    if (type != shownType && (shownType == records::kDocTypePart || shownType == records::kDocTypeAssemb)) {
        const QString replaced =
            shownType == records::kDocTypePart ? QStringLiteral("Ein Bauteil wird durch") : QStringLiteral("Eine Baugruppe wird durch");
        if (!state.ui->askYesNo(QStringLiteral("Teil ersetzen?"),
                                replaced + kindWord(type) + QStringLiteral("ersetzt!\r\n\r\nMöchten Sie fortfahren?\r\n")))
            return false;
    }
    return true;
}

}  // namespace partreplacement

void connectPartReplacement(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    workbench.hooks.ReadExchangeFile = [s, w](const QString& path) { ReadExchangeFile(*s, *w, path); };
    workbench.hooks.FindHighestRevision = [s, w] { FindHighestRevision(*s, *w); };
    // One wizard at a time, modeless; it deletes itself when it closes.
    auto wizard = std::make_shared<QPointer<frmExchange>>();
    workbench.hooks.frmExchange = [s, w, wizard] {
        if (!*wizard) {
            *wizard = new frmExchange(*s, *w, s->MainWindow);
            (*wizard)->setAttribute(Qt::WA_DeleteOnClose);
            (*wizard)->load();
        }
        (*wizard)->show();
        (*wizard)->raise();
    };
    QObject::connect(workbench.ToolbarExchange, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { ToolbarExchange_ButtonClick(*s, *w, index); });
    QObject::connect(workbench.CmExchange, &QPushButton::clicked, w, [s, w] { CmExchange_Click(*s, *w); });
    QObject::connect(workbench.CmExchUnload, &QPushButton::clicked, w, [s, w] { CmExchUnload_Click(*s, *w); });
}

void ReadExchangeFile(BrenvikState& state, FormDozezazAZ& workbench, const QString& path)
{
    using namespace partreplacement;
    try {
        if (!QFileInfo(path).isFile()) {
            warn(state, QStringLiteral("DA-Zada: Datei im Verzeichnis nicht vorhanden"),
                 startup::missingFileText(path));
            return;
        }
        const int type = records::DocTypeOfFile(path, *state.ui, state.MainWindow);
        if (type == records::kDocTypeNone) {
            warn(state, QStringLiteral("DA-Zada: Keine Solid Edge-Datei"),
                 QStringLiteral("Die Datei\r\n\r\n") + path + QStringLiteral("\r\n\r\nist keine Solid Edge-Datei!"));
            return;
        }
        const QString table = records::documentTableOf(type);
        QString dokuBez;
        QString revBez;
        QString dateiname;
        const std::optional<bool> found = records::FindDocumentByFileName(state, table, path, dokuBez, revBez, dateiname);
        if (!found)
            return;
        if (!*found) {
            clearFields(workbench);
            workbench.LabelDoku[50]->hide();
            warn(state, QStringLiteral("DA-Zada: In der Datenbank nicht vorhanden"),
                 QStringLiteral("Die Datei\r\n\r\n") + path + QStringLiteral("\r\n\r\nist in der Datenbank nicht vorhanden!"));
            return;
        }
        workbench.TxtExch[0]->setText(dokuBez);
        workbench.TxtExch[1]->setText(revBez);
        workbench.TxtExch[2]->setText(dateiname);
        workbench.TxtExch[3]->setText(path);
        workbench.LabelDoku[50]->setVisible(records::HighestRevision(state.DbConnection, *state.ui, &workbench,
                                                                     workbench::kErrorTitle, dokuBez, revBez, table));
        showStatus(state, workbench, table, dokuBez, revBez);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler bei Einlesen der Datei zum Esetzen!"), caught);
    }
}

void FindHighestRevision(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace partreplacement;
    try {
        workbench.LabelDoku[50]->hide();
        const QString table = records::documentTableOf(state.CurrentDocument.DocType);
        const QString dokuBez = workbench.TxtDokuBezVorh->text();
        QString revBez = workbench.TxtRevBezVorh->text();
        QString dateiname = workbench.TxtDateiName->text();
        QString filename = workbench.Txtfilename->text();
        QDateTime changed;
        if (!table.isEmpty() && records::LatestRevisionRecord(state, dokuBez, revBez, dateiname, filename, table, changed)) {
            workbench.TxtExch[0]->setText(dokuBez);
            workbench.TxtExch[1]->setText(revBez);
            workbench.TxtExch[2]->setText(dateiname);
            workbench.TxtExch[3]->setText(filename);
            showStatus(state, workbench, table, dokuBez, revBez);
            return;
        }
        clearFields(workbench);
        workbench.ReplacementStatus = 0;
        workbench.ReplacementEditor.clear();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, workbench::kErrorTitle,
                               QStringLiteral("Fehler bei der Ermittlung der höchsten Revision!"), caught);
    }
}

void ToolbarExchange_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    using namespace partreplacement;
    const QString caption = workbench.ToolbarExchange->caption(index);
    try {
        if (caption == u"Favoriten") {
            toggleFavourites(workbench);
            return;
        }
        if (caption == u"Pfad aus ZwSp") {
            closeFavourites(workbench);
            const QString path = state.ui->clipboardText();
            if (path.isEmpty())
                warn(state, QStringLiteral("DA-Zada: Zwischenspeicher"), QStringLiteral("Der Zwischenspeicher ist leer!"));
            else
                ReadExchangeFile(state, workbench, path);
        } else if (caption == u"  Höchste Revision") {
            closeFavourites(workbench);
            FindHighestRevision(state, workbench);
        } else if (caption == u"Ersetzen durch") {
            closeFavourites(workbench);
            workbench.LabelDoku[50]->hide();
            workbench.PickExchangeTarget = true;
            workbench.ShowTaskFrame(QStringLiteral("BearbeitenVon"));
        } else if (caption == u"Verlassen") {
            closeFavourites(workbench);
            workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler bei der ToolbarExchange der Form 'Bestand SE'!"), caught);
    }
}

void CmExchange_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        if (partreplacement::exchangeAllowed(state, workbench))
            workbench.hooks.frmExchange();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, partreplacement::kTitle, QStringLiteral("Fehler bei 'Ersetzen 2'!"),
                               caught);
    }
}

void CmExchUnload_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
        const QString next = state.ExchangeNextDocument;
        if (next.isEmpty())
            return;
        state.CurrentDocument.filename = next;
        records::ClearDocumentRecord(state.CurrentDocument);
        records::ClearDocumentRecord(state.EditedDocument);
        if (state.ExchangeNextOpenDirect) {
            workbench.hooks.OpenInSolidEdge(next);
            state.ExchangeNextOpenDirect = false;
            if (state.EventsActive != 1)
                workbench.hooks.ReadActiveDocument();
            workbench.hooks.AddLastUsedDocument(next);
            return;
        }
        startup::AttachSolidEdge(state);
        if (state.SEHasActiveDocument) {
            workbench.hooks.OpenInSolidEdge(next);
            if (state.EventsActive != 1)
                workbench.hooks.ReadActiveDocument();
        } else {
            workbench.hooks.ReadDocumentFile();
        }
        workbench.hooks.AddLastUsedDocument(state.CurrentDocument.filename);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Formulars für 'Ersetzen Teil'"),
                               QStringLiteral("Fehler beim Schliessen des Formulars für 'Ersetzen Teil'!"), caught);
    }
}

}  // namespace revisions
