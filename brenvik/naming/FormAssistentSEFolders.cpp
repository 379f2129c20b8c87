// The tab "Speichern unter....": the user's working folders as rows 'Verzeichnisse' of the
// settings table (Feld3 the folder's name, Feld4 "...." for a main folder or a sub
// folder's name, Feld5 the path). A group is a main folder's path with the sub rows
// entered with it; browsing only looks, a chosen or entered folder becomes the working folder.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/mainwindow/DriveWarning.h"
#include "common/mainwindow/FolderLists.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetListModel.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/os/FilePresence.h"
#include "platform/os/FolderFailure.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>

#include <cerrno>
#include <exception>

namespace formassistentsefolders {

// Marks a main row in Feld4, and is at the same time the entry in the sub folder list that leads
// back to the main folder.
const QString kMainEntry = QStringLiteral("....");
const QString kSection = QStringLiteral("Verzeichnisse");
// Both are positions in ImageListCm, shown on the delete button to tell which of the two deletions
// it will run.
constexpr int kDeleteOnePicture = 4;
constexpr int kDeleteAllPicture = 5;

// The rows of the group of a main folder's path: its main row and the sub rows under it.
const QString kGroupCondition = QStringLiteral(
    "Feld1 = ? AND Feld2 = 'Verzeichnisse' AND ((Feld4 = '....' AND Feld5 = ?) OR (Feld4 <> '....' AND Feld5 = ? || '/' || Feld4))");

}  // namespace formassistentsefolders

// Gives the text after the last slash: "/Kunde/Projekte" becomes "Projekte". Without a slash
// lastIndexOf returns -1, mid starts at 0 and the whole text comes back; a path ending in a slash
// gives an empty name.
QString FormAssistentSE::DirListName(const QString& strListName)
{
    return strListName.mid(strListName.lastIndexOf(u'/') + 1);
}

// Takes over the recordset and shows its column strFeldX in the sub folder list. Failures are
// reported here and do not reach the caller, so the caller's own handler does not see them.
void FormAssistentSE::ComboAssUnterVerz(std::unique_ptr<db::Recordset> rstListTemp, const QString& strFeldX)
{
    try {
        // Counted while the recordset is still held here. For a group the "...." row counts too: a
        // main folder with A, B and C shows 4.
        LblAnzUnterVerz->setText(QString::number(rstListTemp->recordCount()));
        auto model = std::make_unique<db::RecordsetListModel>(strFeldX);
        // The recordset becomes the model's child before its pointer is released, so if
        // setRecordset throws, the model still held here takes it along when it is destroyed.
        rstListTemp->setParent(model.get());
        model->setRecordset(rstListTemp.release());
        // As a child of the combo box the model is deleted by QComboBox when the next one is set,
        // so repeated choices do not pile up models.
        model->setParent(CbUnterVerz);
        CbUnterVerz->setModel(model.release());
        // Setting a model selects its first entry; the text is cleared so that no sub folder looks
        // chosen yet.
        CbUnterVerz->clearEditText();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QString(),
                               QStringLiteral("Fehler beim Erstellen Auswahlliste für Unterverzeichnisse!"), caught);
    }
}

void FormAssistentSE::DrvCurrent_Change()
{
    if (!mainwindow::OpenDrive(*DirCurrent, DrvCurrent->drive()))
        mainwindow::ShowDriveNotReady(*state_.ui);
}

// Keeps the file list on the folder shown in the folder list. The working folder is not touched.
void FormAssistentSE::DirCurrent_Change()
{
    // The folder change traps no failure of its own: the error box tells it.
    try {
        FileCurrent->setPath(DirCurrent->path());
    } catch (const std::exception& caught) {
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
}

void FormAssistentSE::TbUpSpeicherNeu_ButtonClick()
{
    mainwindow::FolderListUp(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                             {.Folders = DirCurrent, .Files = FileCurrent});
}

void FormAssistentSE::ChDeleteVerz_Click()
{
    using namespace formassistentsefolders;
    // CmDeleteVerz_Click reads the same check box, so picture and action have to be switched
    // together.
    CmDeleteVerz->setIcon(ImageListCm.icon(ChDeleteVerz->isChecked() ? kDeleteAllPicture : kDeleteOnePicture));
}

void FormAssistentSE::CmPutVerz_Click()
{
    const QString path = DirCurrent->path();
    // A root such as "/" has no parent and is refused before any question is asked. Stored main
    // paths therefore carry a name after the last slash, which the sub rows' pattern path/name
    // builds on.
    if (DirCurrent->parentPath().isEmpty()) {
        state_.ui->inform(QString(), QStringLiteral("Hauptverzeichnis ist ein Laufwerk!"), ui::Icon::None);
        return;
    }
    try {
        enterFolder(path);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QString(), QStringLiteral("Fehler beim Eintragen Verzeichnisse in Liste!"),
                               caught);
    }
}

// Runs in a fixed order: question, working folder, listing, writing. A Yes therefore takes effect
// even if the folder then turns out to be entered already or cannot be listed. Failures are thrown
// to CmPutVerz_Click, which reports them.
void FormAssistentSE::enterFolder(const QString& path)
{
    using namespace formassistentsefolders;
    const QString name = DirListName(path);
    state_.ui->focus(this);
    if (state_.ui->askYesNo(QStringLiteral("Auswahl Arbeitsverzeichnis?"),
                            QStringLiteral("Soll das ausgewählte Verzeichnis\r\n\r\n") + path
                                + QStringLiteral("\r\ndas aktuelle Arbeitsverzeichnis werden?\r\n\r\n")))
        applyWorkingFolder(path);
    // The sub folders are listed before anything is written: a folder that cannot be read
    // is a failure, never a folder without sub folders.
    QStringList subfolders;
    // Without the check mark subfolders stays empty and the group consists of its main row alone.
    if (ChUnterVerz->isChecked()) {
        const os::FolderEntries entries = os::listFolder(path, {{}, false});
        if (entries.error != 0)
            throw os::folderFailure(path, entries.error, state_.ui->programName());
        subfolders = entries.folders;
    }
    const db::Connection& connection = state_.DbConnection;
    // Declared outside the block so that the transaction has ended before the message box below
    // waits for the user.
    bool entered = false;
    {
        db::Transaction transaction(connection);
        // Looks for the path in Feld5 whatever Feld4 says, so a folder that stands as a sub folder
        // counts as entered too: after /Kunde/Projekte with its sub folder A, entering
        // /Kunde/Projekte/A writes nothing. Check and inserts share one transaction.
        if (connection.allRows(QStringLiteral("SELECT 1 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld5 = ? LIMIT 1"),
                               {state_.UserName, kSection, path})
                .isEmpty()) {
            const QString insert = QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)");
            // The main row goes in first because the sub folder list is ordered by row key, which
            // puts "...." at its top.
            connection.execute(insert, {state_.UserName, kSection, name, kMainEntry, path});
            // Feld5 has to be exactly path, slash, sub name. kGroupCondition rebuilds that text to
            // find the rows again, so another form here would cut them off from their group.
            for (const QString& sub : subfolders)
                connection.execute(insert, {state_.UserName, kSection, name, sub, QString(path + u'/' + sub)});
            transaction.commit();
            entered = true;
        }
    }
    if (!entered) {
        state_.ui->inform(QString(), QStringLiteral("Verzeichnis ist bereits eingetragen!"), ui::Icon::Warning);
        return;
    }
    // Refilled only after a successful entry; the duplicate case returned above because the table
    // has not changed.
    startup::FillDirectoryAssistantLists(state_, {CbHauptVerz, LblAnzHauptVerz, CbUnterVerz, LblAnzUnterVerz});
}

// The check box decides between the whole table and one group. The group is that of the folder
// browsed to in DirCurrent, not of the entry in CbHauptVerz.
void FormAssistentSE::CmDeleteVerz_Click()
{
    try {
        if (ChDeleteVerz->isChecked())
            deleteFolderTable();
        else
            deleteFolderGroup(DirCurrent->path());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QString(), QStringLiteral("Fehler beim Löschen aus Liste Verzeichnisse!"),
                               caught);
    }
}

void FormAssistentSE::deleteFolderTable()
{
    using namespace formassistentsefolders;
    if (!state_.ui->askYesNo(QStringLiteral("ALLE Hauptverzeichnisse löschen?"),
                             QStringLiteral("Sind Sie sicher, dass Sie ALLE Hauptverzeichnisse\r\n"
                                            "(mit den Unterverzeichnissen) löschen möchten?\r\n")))
        return;
    db::Transaction transaction(state_.DbConnection);
    // Limited to the current user's rows of this section; other users' folders and other sections
    // of Ini stay.
    state_.DbConnection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = ? AND Feld2 = ?"), {state_.UserName, kSection});
    transaction.commit();
    // The new empty model belongs to the combo box, which also deletes the model it replaces if it
    // owns that one.
    CbHauptVerz->setModel(new QStandardItemModel(CbHauptVerz));
    CbHauptVerz->clearEditText();
    LblAnzHauptVerz->clear();
    CbUnterVerz->clearEditText();
    LblAnzUnterVerz->clear();
}

// The question shows only the name, but the deletion goes by the full path. With /Kunde/Projekte
// and /Alt/Projekte both entered, only the one browsed to is removed.
void FormAssistentSE::deleteFolderGroup(const QString& path)
{
    using namespace formassistentsefolders;
    const QString name = DirListName(path);
    if (!state_.ui->askYesNo(QStringLiteral("Hauptverzeichnisse ") + name + QStringLiteral(" löschen?"),
                             QStringLiteral("Sind Sie sicher, dass Sie das Hauptverzeichnis '") + name
                                 + QStringLiteral("'\r\n(mit den Unterverzeichnissen) löschen möchten?\r\n")))
        return;
    qint64 deleted = 0;
    {
        db::Transaction transaction(state_.DbConnection);
        // The path is bound twice: once for the main row's Feld5, once as the front part of the
        // sub rows' paths. For /Kunde/Projekte this matches the "...." row and, for example, A
        // with /Kunde/Projekte/A.
        deleted = state_.DbConnection.execute(QStringLiteral("DELETE FROM Ini WHERE ") + kGroupCondition,
                                              {state_.UserName, path, path});
        transaction.commit();
    }
    // No row matched, so the folder is not entered as a main folder. A folder that stands only as
    // a sub row ends here as well, since its own Feld4 is not "....".
    if (deleted == 0) {
        state_.ui->inform(QStringLiteral("Verzeichnis kann nicht gelöscht werden"),
                          QStringLiteral("Die Tablle 'Verzeichnisse' ist leer,\r\noder das eingestellt Hauptverzeichnis:\r\n\r\n")
                              + name + QStringLiteral("\r\n\r\nist nicht in der Ini-Tabelle enthalten!"),
                          ui::Icon::Warning);
        return;
    }
    LblAnzHauptVerz->clear();
    LblAnzUnterVerz->clear();
    startup::FillDirectoryAssistantLists(state_, {CbHauptVerz, LblAnzHauptVerz, CbUnterVerz, LblAnzUnterVerz});
}

// Tells whether a folder may be chosen now, and warns if not. It refuses only while a loaded
// workbench runs a copy or revision whose first option, keeping the original's place, is checked.
bool FormAssistentSE::folderChoiceAllowed()
{
    // The pointer counts only while WorkbenchLoaded is set; otherwise it is treated as null. The
    // other methods that reach the workbench do the same.
    FormDozezazAZ* workbench = state_.WorkbenchLoaded ? state_.Workbench : nullptr;
    if (!workbench || !copyOrRevisionTask())
        return true;
    // One toolbar value separates copy from revision, and with it which of the two option groups
    // applies. The warning's title follows the same flag.
    const bool copy = workbench->ToolbarBestandTop->value(9);
    const bool keepsOriginal = copy ? workbench->OpFolderCopy[0]->isChecked() : workbench->OpFolderRev[0]->isChecked();
    if (!keepsOriginal)
        return true;
    warn(copy ? QStringLiteral("Speichort der Kopie") : QStringLiteral("Speichort der Revision"),
         QStringLiteral("Der Speicherort kann bei 'Wie Original' nicht geändert werden!"));
    return false;
}

// While the page loads, the focus is left where it is.
void FormAssistentSE::focusFreeName()
{
    if (!PageLoading)
        TxtDateiName->setFocus();
}

// Looks up the chosen main folder, makes it the working folder and lists its group. A path without
// a main row changes nothing but the cleared sub folder text.
void FormAssistentSE::CbHauptVerz_Click(int area)
{
    using namespace formassistentsefolders;
    // A click on the arrow only opens the list. It is tested first, so opening the list never
    // brings up the warning of folderChoiceAllowed.
    if (area == ui::ComboButton || !folderChoiceAllowed())
        return;
    // The old text named a sub folder of the previous main folder, and CbUnterVerz_Click combines
    // both texts in its search.
    CbUnterVerz->clearEditText();
    try {
        const QString main = CbHauptVerz->currentText();
        const QList<QVariantList> rows = state_.DbConnection.allRows(
            QStringLiteral("SELECT Feld5 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld4 = ? AND Feld5 = ?"),
            {state_.UserName, kSection, kMainEntry, main});
        if (rows.isEmpty()) {
            warn(QString(), QStringLiteral("Fehler bei Auswahl Hauptverzeichnis!\r\n\r\nEs wurde kein zugehöriger Pfadname gefunden!"
                                           "\r\n\r\nKeine Änderung Arbeitsverzeichnis."));
            return focusFreeName();
        }
        // Kept for CbUnterVerz_Click, which goes back to this path when "...." is chosen.
        SelectedMainFolderPath = rows.last().at(0).toString();
        applyWorkingFolder(SelectedMainFolderPath);
        // Grouping by Feld4 lists each name once, and the lowest row key orders them as they were
        // entered: "....", A, B, C. The main path is bound twice, as kGroupCondition asks for it
        // in two places.
        ComboAssUnterVerz(std::make_unique<db::Recordset>(
                              state_.DbConnection,
                              QStringLiteral("SELECT Feld4 FROM Ini WHERE ") + kGroupCondition
                                  + QStringLiteral(" GROUP BY Feld4 ORDER BY MIN(") + db::kRowKey + u')',
                              QVariantList{state_.UserName, main, main}, db::LockType::ReadOnly),
                          QStringLiteral("Feld4"));
    } catch (const std::exception&) {
        warn(QString(), QStringLiteral("Fehler bei Auswahl Hauptverzeichnis!"));
    }
    focusFreeName();
}

void FormAssistentSE::CbUnterVerz_Click(int area)
{
    using namespace formassistentsefolders;
    if (area == ui::ComboButton || !folderChoiceAllowed())
        return;
    const QString sub = CbUnterVerz->currentText();
    // The way back to the main folder needs no query, since the path was remembered when the main
    // folder was chosen.
    if (sub == kMainEntry)
        return applyWorkingFolder(SelectedMainFolderPath);
    try {
        // An empty text is no choice: nothing is searched and no warning is shown.
        if (!sub.isEmpty()) {
            const QString main = CbHauptVerz->currentText();
            // The group condition keeps equal sub folder names apart: with A under two main
            // folders, only the row below the main folder in CbHauptVerz is found.
            const QList<QVariantList> rows = state_.DbConnection.allRows(
                QStringLiteral("SELECT Feld5 FROM Ini WHERE ") + kGroupCondition + QStringLiteral(" AND Feld4 = ?"),
                {state_.UserName, main, main, sub});
            if (rows.isEmpty()) {
                warn(QString(), QStringLiteral("Es wurde kein zugehöriges Unterverzeichnis gefunden!\r\n\r\n"
                                               "Keine Änderung Arbeitsverzeichnis."));
            } else {
                // Set ahead of the call below because SetListsToWorkingFolder returns early for a
                // folder it cannot open. The panel then still names the chosen sub folder.
                StatusBarAssistent->setPanelText(4, rows.first().at(0).toString());
                applyWorkingFolder(rows.first().at(0).toString());
            }
        }
    } catch (const std::exception&) {
        warn(QString(), QStringLiteral("Fehler bei Auswahl Unterverzeichnis!"));
    }
    focusFreeName();
}

// Stores the path for the current document type and hands it to the forms that show it. The path
// is stored before anyone tests whether the folder can be opened, so a vanished folder still
// becomes the working folder, with a warning from the last step.
void FormAssistentSE::applyWorkingFolder(const QString& path)
{
    // The document type must be a valid slot; at() throws for one outside the range instead of
    // writing past the end.
    state_.WorkingFolder.at(static_cast<size_t>(state_.AssistantDocType)) = path;
    FormDozezazAZ* workbench = state_.WorkbenchLoaded ? state_.Workbench : nullptr;
    // Only one receiver gets the path: the workbench during a copy or revision, otherwise the
    // new-document page if one is loaded. LoadedNewDocumentPage may be unset or return null, and
    // both are tested.
    if (workbench && copyOrRevisionTask()) {
        for (QLineEdit* box : workbench->TxtWorkingFolder)
            box->setText(path);
    } else if (FormNeuSE* page = LoadedNewDocumentPage ? LoadedNewDocumentPage() : nullptr) {
        page->TxtPfad->setText(path);
    }
    for (QLineEdit* box : TxtWorkingFolderAssi)
        box->setText(path);
    SetListsToWorkingFolder(path);
}

// Moves the folder lists and path boxes of the loaded page to the folder, after testing that it
// can be opened. If it cannot, the user is warned and these lists stay as they were.
void FormAssistentSE::SetListsToWorkingFolder(const QString& folder)
{
    // A folder out of reach (a link leading nowhere, one that cannot be read) is no reason
    // to clear the table: only one that is gone, or no folder, is.
    if (const os::OpenFolder open = os::OpenFolder::openRoot(folder); !open.isOpen()) {
        // ENOENT alone is not enough, because a link leading nowhere gives it too; presenceAt has
        // to confirm that the folder itself is gone. ENOTDIR counts at once. A link to itself
        // fails with another error and gets the milder message.
        const bool gone = open.error() == ENOTDIR
                          || (open.error() == ENOENT && os::presenceAt(folder) == os::Presence::Gone);
        warn(QString(), gone ? QStringLiteral("Verzeichnis ist nicht vorhanden!\r\n\r\nEs wird empfohlen, die gesamte "
                                              "Tabelle zu löschen.")
                             : QStringLiteral("Verzeichnis kann nicht gelesen werden!\r\n\r\n") + folder);
        return;
    }
    try {
        FormDozezazAZ* workbench = state_.WorkbenchLoaded ? state_.Workbench : nullptr;
        if (workbench && copyOrRevisionTask()) {
            workbench->TxtPfadCopy->setText(folder);
            workbench->TxtPfadDateiNewRev->setText(folder);
        } else if (FormNeuSE* page = LoadedNewDocumentPage ? LoadedNewDocumentPage() : nullptr) {
            page->TxtPfad->setText(folder);
            page->TxtPfadKIZ->setText(folder);
            page->StatusBarNeuSE->setPanelText(4, folder);
            // The drive list is given the whole folder path here, just like the folder and file
            // lists after it.
            page->DriveVerzSENew->setDrive(folder);
            page->DirVerzSENew->setPath(folder);
            page->FileVerzSENew->setPath(folder);
        }
        // Comes last inside the try, so the panel does not announce the folder if setting the
        // lists above has thrown.
        StatusBarAssistent->setPanelText(4, folder);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QString(),
                               QStringLiteral("Fehler bei Einstellung der Laufwerke auf Arbeitsverzeichnis!"), caught);
    }
}
