// The additional documents page: the files linked to the shown document, their dates and
// size, a picture preview and opening in the application of their type.

#include "tormida/infopages/InfoPages.h"

#include "common/orders/OrderCheck.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/os/FileTimes.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTableView>

namespace infopages {

namespace additionaldocuments {

// A date of the list that stands for a real date (the zero date stands for none).
bool isSet(const QVariant& value)
{
    // A value that is no date converts to an invalid one and counts as not set, just like the zero
    // date itself.
    const QDateTime date = value.toDateTime();
    return date.isValid() && date > runtime::zeroDate();
}

}  // namespace additionaldocuments

// Builds the page's list in memory from the links stored for path, adding what the file system
// says about the linked files at this moment, and binds it to the grid. Returns whether there is a
// linked document; a failure is shown and gives false as well.
bool InfoPages::InfoZusDoku(const QString& path)
{
    try {
        auto list = std::make_unique<db::Recordset>();
        list->appendField(QStringLiteral("ZusDokuDatum"), db::FieldType::DateTime);
        list->appendField(QStringLiteral("ZusDokuDateiname"), db::FieldType::Text);
        list->appendField(QStringLiteral("ZusDokuSenden"), db::FieldType::Text);
        list->appendField(QStringLiteral("ZusDokufilename"), db::FieldType::Text);
        list->appendField(QStringLiteral("ZusDokuCreated"), db::FieldType::DateTime);
        list->appendField(QStringLiteral("ZusDokuFileSize"), db::FieldType::Double);
        list->open();
        db::Recordset links(state_.DbConnection,
                            QStringLiteral("SELECT DISTINCT ZusDokuDateiname, %1 AS ZusDokufilename FROM "
                                           "VerbindungPartZusDoku WHERE %2")
                                .arg(db::pathBytes(QStringLiteral("ZusDokufilename")),
                                     db::samePath(QStringLiteral("Dokufilename"))),
                            {path}, db::LockType::ReadOnly);
        QString firstPath;
        for (links.moveFirst(); !links.eof(); links.moveNext()) {
            QString stored = links[QStringLiteral("ZusDokufilename")].textOrEmpty();
            // The stored path carries the send mark at its end: "/daten/plan.pdf/J" gives "Ja" and
            // the path "/daten/plan.pdf". The mark has to come off before the file is looked up,
            // or the file would not be found.
            const bool send = stored.endsWith(QStringLiteral("/J"));
            if (send)
                stored.chop(2);
            // These values stay for a file that is missing. Its row is still listed, and
            // ShowZusDokuDetail leaves the dates and size blank.
            QDateTime changed = runtime::zeroDate();
            QDateTime created = runtime::zeroDate();
            double size = 0.0;
            const QFileInfo file(stored);
            if (file.isFile()) {
                const QDateTime modification = os::modificationTime(stored);
                const QDateTime birth = os::creationTime(stored);
                changed = modification.isValid() ? modification : birth;
                // Takes the earlier of the two times: a copy made on 10 March of a file last
                // changed on 3 March can have a creation time later than its change, and is then
                // listed as created on 3 March.
                created = modification.isValid() && modification < birth ? modification : birth;
                // Without a usable time the column gets the zero date, which isSet reads as no
                // date.
                if (!created.isValid())
                    created = runtime::zeroDate();
                size = double(file.size());
            }
            list->addNew();
            (*list)[QStringLiteral("ZusDokuDatum")].setValue(changed);
            (*list)[QStringLiteral("ZusDokuDateiname")].setValue(links[QStringLiteral("ZusDokuDateiname")].textOrEmpty());
            (*list)[QStringLiteral("ZusDokuSenden")].setValue(send ? QStringLiteral("Ja") : QStringLiteral("Nein"));
            (*list)[QStringLiteral("ZusDokufilename")].setValue(stored);
            (*list)[QStringLiteral("ZusDokuCreated")].setValue(created);
            (*list)[QStringLiteral("ZusDokuFileSize")].setValue(size);
            list->update();
            // Keeps the first path that is not empty in the order of the query, before the list is
            // sorted by date.
            if (firstPath.isEmpty())
                firstPath = stored;
        }
        // Has to be read here, because the list is moved into the grid below and the pointer is
        // empty afterwards.
        const bool found = list->recordCount() > 0;
        CurrentZusDokuPath = firstPath;
        // While this is set, ShowZusDokuDetail clears the fields and returns, so a call during the
        // binding does not replace the path just stored.
        ZusDokuDGBinding = true;
        list->setSort(QStringLiteral("ZusDokuDatum ASC"));
        bindGrid(DataGridZusDoku, std::move(list));
        markFilled(KeptAdditional);
        ZusDokuDGBinding = false;
        return found;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Ermitteln der zusätzlichen Dokumente"),
                               QStringLiteral("Fehler beim Ermitteln der zusätzlichen Dokumente!"), caught);
        return false;
    }
}

// Shows the dates, size and, if wanted, the picture of the list's current row, and makes its path
// the one that CmStartZusDokuClick opens. The fields are cleared first, so they stay blank when
// there is no row or a value is not set.
void InfoPages::ShowZusDokuDetail()
{
    ClearZusDokuDetail();
    // Clearing removed the frame; the plain box marks the empty picture area until
    // ShowZusDokuPicture swaps it for a sunken panel.
    ImgZusDoku->setFrameStyle(QFrame::Box | QFrame::Plain);
    db::Recordset* list = DataGridZusDoku.rows.get();
    if (ZusDokuDGBinding || !list || list->recordCount() == 0)
        return;
    try {
        // A position behind the last row is taken as the first row.
        if (list->eof())
            list->moveFirst();
        // Before its first row the list has none chosen: the page holds no document.
        if (list->bof()) {
            CurrentZusDokuPath.clear();
            return;
        }
        CurrentZusDokuPath = (*list)[QStringLiteral("ZusDokufilename")].textOrEmpty();
        const QVariant created = (*list)[QStringLiteral("ZusDokuCreated")].value();
        const QVariant changed = (*list)[QStringLiteral("ZusDokuDatum")].value();
        const double size = (*list)[QStringLiteral("ZusDokuFileSize")].number();
        const QString pattern = QStringLiteral("dd.MM.yy hh:mm");
        if (additionaldocuments::isSet(created))
            LblInfoZusDoku[0]->setText(created.toDateTime().toString(pattern));
        if (additionaldocuments::isSet(changed))
            LblInfoZusDoku[1]->setText(changed.toDateTime().toString(pattern));
        // The size is 0 for a missing file and for an empty one; both leave the label blank.
        if (size > 0)
            LblInfoZusDoku[2]->setText(runtime::formatNumber(size, 0, runtime::Grouping::Thousands)
                                       + QStringLiteral(" Byte"));
        // Comes last, so the dates and size are already set when the preview ends in a message
        // about a missing file or a TIFF.
        if (ChViewGrafikZusDoku->isChecked())
            ShowZusDokuPicture(CurrentZusDokuPath);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswahl zusätzliches Dokument"),
                               QStringLiteral("Fehler bei Auswahl zusätzliches Dokument!"), caught);
    }
}

void InfoPages::showMissingZusDoku(const QString& path)
{
    state_.ui->inform(QStringLiteral("Im Verzeichnis nicht vorhanden"),
                      startup::missingFileText(path)
                          + QStringLiteral("\r\n\r\nEmpfehlung:\r\n"
                                           "Löschen Sie den Verweis auf diese Datei in 'Brenvik'."),
                      ui::Icon::Warning);
}

// Loads the file into the picture label. A missing file or a TIFF ends in a message instead, and
// for the TIFF the label is hidden too.
void InfoPages::ShowZusDokuPicture(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        showMissingZusDoku(path);
        return;
    }
    // Compared in lower case, so "PLAN.TIF" is turned away as well, before any attempt to read it.
    if (path.right(4).toLower() == QStringLiteral(".tif")) {
        ImgZusDoku->hide();
        state_.ui->inform(QStringLiteral("Die TIFF-Datei konnte nicht geladen werden"),
                          QStringLiteral("Die TIFF-Datei konnte nicht geladen werden!\r\n\r\n"
                                         "Wenden Sie sich an ihren Systemadministrator für Kelvana.\r\n\r\n"
                                         "Empfehlung:\r\nEntfernen Sie bei TIFF-Dateien die Markierung aus dem\r\n"
                                         "Kontrollkästchen 'Graphik anzeigen'."),
                          ui::Icon::Warning);
        return;
    }
    // Set only after the early returns, so the messages above appear without the busy state and
    // those paths have nothing to reset.
    state_.ui->setBusy(true);
    QImageReader reader(path);
    const QImage picture = reader.read();
    // The reader returns a null image for content it can't decode. The label then stays as the
    // caller left it: an empty box after a row change, hidden after the check box was ticked
    // again.
    if (!picture.isNull()) {
        ImgZusDoku->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ImgZusDoku->setPixmap(QPixmap::fromImage(picture));
        ImgZusDoku->show();
    }
    DataGridZusDoku.view->raise();
    state_.ui->setBusy(false);
}

// Empties what is displayed but leaves CurrentZusDokuPath alone, which CmStartZusDokuClick relies
// on.
void InfoPages::ClearZusDokuDetail()
{
    for (QLabel* label : LblInfoZusDoku)
        label->clear();
    // The label may be hidden by a TIFF or by the cleared check box, so it is shown again for the
    // next row.
    ImgZusDoku->show();
    ImgZusDoku->clear();
    ImgZusDoku->setFrameStyle(QFrame::NoFrame);
    // Puts the grid on top of sibling widgets that overlap it, the picture label included.
    DataGridZusDoku.view->raise();
}

void InfoPages::CmStartZusDokuClick()
{
    try {
        // With no document chosen the path is empty, which is no file either, so the click ends in
        // the same message.
        if (!QFileInfo(CurrentZusDokuPath).isFile()) {
            showMissingZusDoku(CurrentZusDokuPath);
            return;
        }
        ClearZusDokuDetail();
        orders::StartAssociatedApplication(*state_.ui, &browser_, CurrentZusDokuPath);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswerten zusätzliches Dokument"),
                               QStringLiteral("Fehler beim Auswerten zusätzliches Dokument!"), caught);
    }
}

// Ticking shows the picture of the current row at once, without waiting for a new selection;
// unticking empties and hides the label.
void InfoPages::ChViewGrafikZusDokuClick()
{
    if (ChViewGrafikZusDoku->isChecked()) {
        db::Recordset* list = DataGridZusDoku.rows.get();
        if (!list || list->recordCount() == 0)
            return;
        if (list->eof())
            list->moveFirst();
        // Still before the first row means that none is chosen, so there is nothing to show.
        if (list->bof())
            return;
        ShowZusDokuPicture((*list)[QStringLiteral("ZusDokufilename")].textOrEmpty());
    } else {
        ImgZusDoku->clear();
        ImgZusDoku->setFrameStyle(QFrame::NoFrame);
        ImgZusDoku->hide();
    }
    DataGridZusDoku.view->raise();
}

}  // namespace infopages
