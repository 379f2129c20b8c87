// The general page (the document's database values) and the file page (the values of
// its file), and the read-only box that changes the file.

#include "tormida/infopages/InfoPages.h"

#include "common/records/HighestRevision.h"
#include "common/startup/Failure.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/StatusDisplay.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <stdexcept>

namespace infopages {

namespace generalpage {

QString dateTextOf(const QDateTime& date)
{
    return runtime::generalDateText(date.isValid() ? date : runtime::zeroDate());
}

void placeLabel(QLabel* label, int left, int width)
{
    label->setGeometry(ui::twipsToPixels(left), label->y(), ui::twipsToPixels(width), label->height());
}

void setBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

// The width in twips that shows "Ja" and "Nein" whole in the label's font, at least designed.
int answerTwips(const QLabel* label, int designed)
{
    const QFontMetrics metrics = label->fontMetrics();
    int twips = designed;
    for (const QString& answer : {QStringLiteral("Ja"), QStringLiteral("Nein")})
        twips = std::max(twips, ui::pixelsToTwips(metrics.size(0, answer).width()));
    return twips;
}

// The twenty value labels of the general page.
constexpr std::array<size_t, 20> kValueLabels{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 23, 25, 27, 29, 31, 33, 34, 36, 38, 40};

}  // namespace generalpage

void InfoPages::FillGeneralPage(int tableIndex, const QString& table)
{
    using generalpage::placeLabel;
    const browser::BrowserDocument& record = browser_.BrowserDocumentRecord.at(size_t(tableIndex - 1));
    auto& label = browser_.LblInfo;
    try {
        if (state_.TreeviewOptions[Verwendung]) {
            if (record.DocType == 2) {
                const bool format = !record.UsageText1.isEmpty();
                label[8]->setText(QStringLiteral("Format:"));
                placeLabel(label[8], 2700, 870);
                placeLabel(label[9], 3630, 1530);
                generalpage::setBold(label[9], false);
                label[8]->setVisible(format);
                label[9]->setVisible(format);
                if (!format)
                    label[9]->clear();
                // "Modell:" begins where the format's box ends, as designed, and is as wide as
                // its text; its value follows it.
                label[39]->setText(QStringLiteral("Modell:"));
                placeLabel(label[39], 5160, 690);
                placeLabel(label[40], 5880, generalpage::answerTwips(label[40], 510));
            } else {
                label[8]->setText(QStringLiteral("Eingebaut:"));
                placeLabel(label[8], 2700, 1080);
                generalpage::setBold(label[9], true);
                placeLabel(label[9], 3870, generalpage::answerTwips(label[9], 435));
                label[8]->show();
                label[9]->show();
                label[39]->setText(QStringLiteral("Zeichnung:"));
                placeLabel(label[39], 4440, 1215);
                placeLabel(label[40], 5700, generalpage::answerTwips(label[40], 700));
            }
        }
        browser_.LblNichtVorhanden[0]->setVisible(!QFileInfo(record.filename).isFile());
        label[7]->setText(record.DokuBez);
        label[31]->setText(record.RevBez);
        label[5]->setText(record.Dateiname);
        // The path in the page's font: its label shortens a path too long for its row, with
        // the whole path as its tooltip.
        label[27]->setText(record.filename);
        label[17]->setText(generalpage::dateTextOf(record.Gespeichert));
        label[29]->setText(record.Projekt);
        label[25]->setText(record.Material);
        label[38]->setText(record.Titel);
        label[36]->setText(record.Thema);
        label[1]->setText(record.Autor);
        label[11]->setText(generalpage::dateTextOf(record.Erstellt));
        label[23]->setText(record.Manager);
        label[13]->setText(record.Firma);
        label[19]->setText(record.Kategorie);
        label[3]->setText(record.Bearbeiter);
        // A row only reserved was never changed: its zero change time shows as nothing.
        const bool changed = record.Geaendert.isValid() && record.Geaendert != runtime::zeroDate();
        label[15]->setText(changed ? generalpage::dateTextOf(record.Geaendert) : QString());
        label[9]->setText(record.UsageText1);
        label[40]->setText(record.UsageText2);
        showStatus(label[33], label[34], record.Status);
        if (!table.isEmpty())
            browser_.LblAchtungRev->setVisible(records::HighestRevision(
                state_.DbConnection, *state_.ui, state_.MainWindow, QStringLiteral("Modul: Suchen der höchsten Revision"),
                record.DokuBez, record.RevBez, table));
        QWidget* front = browser_.FrmInfoDoku[1];
        if (state_.TreeviewOptions[Knoten]) {
            const std::array<QWidget*, 6> keptPages{browser_.FrmInfoDoku[10], browser_.FrmInfoDoku[3],
                                                    browser_.FrmInfoDoku[2],  browser_.FrmInfoDoku[5],
                                                    browser_.FrmInfoDoku[4],  browser_.FrmSendTo0};
            for (size_t slot = 0; slot < keptPages.size(); ++slot) {
                if (browser_.InfoPageMarks[slot] != 2)
                    continue;
                if (slot == KeptAdditional)
                    ClearZusDokuDetail();
                front = keptPages[slot];
                break;
            }
        }
        browser_.showInfoPage(front);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Aufbereiten der allgemeinen Informationen"),
                               QStringLiteral("Fehler beim Aufbereiten der allgemeinen Informationen!"), caught);
    }
}

void InfoPages::ClearGeneralPage()
{
    for (size_t index : generalpage::kValueLabels)
        browser_.LblInfo[index]->clear();
    browser_.LblAchtungRev->hide();
    browser_.showInfoPage(browser_.FrmInfoDoku[1]);
}

void InfoPages::ReadFileAttributes(const QString& path)
{
    mainwindow::ReadFileAttributes(path, FileInfo,
                                   {browser_.ChDatReadOnly, browser_.ChDatArchiv, browser_.LblNichtVorhanden[1]},
                                   *state_.ui, state_.MainWindow);
    // The file systems keep no archive attribute: the box stays unticked and locked.
    browser_.ChDatArchiv->setEnabled(false);
}

void InfoPages::FillFileInfoPage(const mainwindow::FileInfoRecord& info)
{
    try {
        LblDat[1]->setText(generalpage::dateTextOf(info.DateCreated));
        LblDat[3]->setText(generalpage::dateTextOf(info.DateLastModified));
        LblDat[5]->setText(generalpage::dateTextOf(info.DateLastAccessed));
        LblDat[7]->setText(info.Folder);
        LblDat[9]->setText(runtime::formatNumber(double(info.Size), 0, runtime::Grouping::Thousands)
                           + QStringLiteral(" Bytes"));
        browser_.ChDatReadOnly->setChecked(info.ReadOnly == 1);
        browser_.ChDatArchiv->setChecked(info.Archive == 1);
        markFilled(KeptFilePage);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Aufbereiten der Datei-Informationen"),
                               QStringLiteral("Fehler beim Aufbereiten der Datei-Informationen!"), caught);
    }
}

void InfoPages::ChDatReadOnlyClick()
{
    const QString path = state_.SelectedDocument.filename;
    try {
        if (!QFileInfo(path).isFile()) {
            state_.ui->focus(&browser_);
            state_.ui->inform(QStringLiteral("Dateieigenschaften"),
                              QStringLiteral("Fehler beim Lesen der Dateieigenschaften!\r\n\r\n") + path
                                  + QStringLiteral("\r\n\r\nMögliche Ursache:\r\nDatei ist nicht vorhanden."),
                              ui::Icon::Warning);
            return;
        }
        const bool wanted = browser_.ChDatReadOnly->isChecked();
        if (wanted != os::isReadOnly(path) && !os::setReadOnly(path, wanted))
            throw std::runtime_error("Die Attribute der Datei können nicht geändert werden.");
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Modul: Ändern Schreibschutz"),
                               QStringLiteral("Fehler beim Ändern Schreibschutz!"), caught);
    }
}

}  // namespace infopages
