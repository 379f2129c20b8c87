/*
 * Fills a dialog with a table of ten read-only rows, the number of chosen files and two buttons,
 * all within the constructor. A row is put together from three sources: its number from the loop
 * counter, its text from the fixed descriptions and its value from the summary passed in, each
 * taken by position from the top. The finished widgets are filed in the member arrays under a
 * control index that mostly differs from that position. Nothing flows back except the dialog
 * result that the two buttons set.
 */
#include "quandor/shell/frmOptionen.h"

#include "platform/ui/Twips.h"
#include "platform/ui/WholeText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace options_summary {

// The control index of each row, top to bottom.
constexpr int kRowIndexes[10] = {0, 10, 1, 2, 3, 4, 5, 6, 7, 8};

// The fixed description of each row, top to bottom, as lines.
const QStringList kDescriptions[10] = {
    {QStringLiteral("Option1:"), QStringLiteral("Bei fehlendem Dokumentnamen wird dieser aus dem Dateinamen"),
     QStringLiteral("abgeleitet (Dokumentname = Dateiname ohne Dateiendung). Sind mehrere"),
     QStringLiteral("gleiche Dateinamen vorhanden, so wird dem doppelten Dokumentnamen"),
     QStringLiteral("eine laufende Nummer von 01 bis 99 angehängt. AlsTrennzeichen zwischen Dokumentname "
                    "(=Dateiname) wird das Zeichen laut Eingabe verwendet."),
     QStringLiteral("Option2:"), QStringLiteral("Wie Option1 jedoch wird bei vorhandenem, doppelten Dokumentnamen"),
     QStringLiteral("(Dokumentnummer) mit gleicher Revision, dem doppelten"),
     QStringLiteral("Dokumentnamen eine laufende Nummer von 01 bis 99 angehängt.")},
    {QStringLiteral("Option 1: Anzeigen und protokollieren."), QStringLiteral("Option 2: Protokollieren (keine Anzeige)")},
    {QStringLiteral("Eintrag bei fehlender Revision für das Ausgangsdokument (Angabe eines"),
     QStringLiteral("Wertes ist erforderlich; Empfehlung: Wert = 0).")},
    {QStringLiteral("Trennzeichen zwischen Dateinamen des Ausgangsdokuments und"),
     QStringLiteral("angehängter Revision (siehe Tabelle Ini).")},
    {QStringLiteral("Revision wird hochgezahlt auf Basis von  (1 = Zahl, a = Kleinbuchstabe, A ="),
     QStringLiteral("Großbuchstabe; siehe Tabelle Ini).")},
    {QStringLiteral("Die letzten zwei (2) bzw. drei (3) Stellen des Dateinamens werden auf Dokumentname und Revision "
                    "ausgewertet.")},
    {QStringLiteral("Nur Dokumente bearbeiten, bei denen das Datum/Uhrzeit 'abgespeichert' in"),
     QStringLiteral("der Datenbank kleiner ist als das Datum/Uhrzeit 'zuletzt gespeichert' der"),
     QStringLiteral("Solid Edge-Datei.")},
    {QStringLiteral("Es werden alle Solid Edge-Dateien (Bauteile, Zeichnungen, Baugruppen, Blechteile, Schweißteile) "
                    "bearbeitet.")},
    {QStringLiteral("Es wird ab vorgegebenem Status und höher eingelesen (siehe Tabelle Ini).")},
    {QStringLiteral("Bei einer Zeichnung erfolgt eine Fehlermeldung, wenn kein Modell vorhanden ist.")},
};

// The box is read-only and not disabled, so its text can still be selected and copied. The width
// comes in twips (1440 to the inch) and is fixed, which keeps the layout from stretching the box.
// The parent owns it.
QLineEdit* lockedBox(QWidget* parent, const QString& text, int widthTwips, Qt::Alignment alignment)
{
    auto* box = new QLineEdit(text, parent);
    box->setReadOnly(true);
    box->setAlignment(alignment);
    box->setFixedWidth(ui::twipsToPixels(widthTwips));
    return box;
}

}  // namespace options_summary

using namespace options_summary;

// The summary is read only here, so later changes to it do not reach the dialog. The widgets
// belong to their Qt parents, and the member pointers stay usable only as long as the dialog
// lives.
frmOptionen::frmOptionen(const OptionSummary& summary, const QIcon& ok, const QIcon& cancel, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptionen"));
    // The three column widths below add up to 390 + 5520 + 1020 = 6930 twips, which leaves 300 of
    // the 7230 for margins and gaps.
    resize(ui::twipsToPixels(7230), ui::twipsToPixels(8490));
    setWindowTitle(summary.title);
    auto* rows = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* table = new QGridLayout(frame);
    const QString heads[] = {QStringLiteral("Nr."), QStringLiteral("Beschreibung"), QStringLiteral("Option/ Einstellung")};
    const int widths[] = {390, 5520, 1020};
    for (int column = 0; column < 3; ++column) {
        QLineEdit* head = lockedBox(frame, heads[column], widths[column], Qt::AlignCenter);
        head->setStyleSheet(QStringLiteral("background-color: #ffffe1"));
        table->addWidget(head, 0, column);
    }
    for (int row = 0; row < 10; ++row) {
        const size_t index = size_t(kRowIndexes[row]);
        TxtOptionNo[index] = lockedBox(frame, QString::number(row + 1), 390, Qt::AlignCenter);
        TxtOptionDescription[index] = new QPlainTextEdit(kDescriptions[row].join(u'\n'), frame);
        TxtOptionDescription[index]->setReadOnly(true);
        TxtOptionDescription[index]->setFixedWidth(ui::twipsToPixels(5520));
        TxtOptionOption[index] = lockedBox(frame, summary.values[size_t(row)], 1020, Qt::AlignCenter);
        // The bold font has to be in place before the width is measured further down, since bold
        // text usually runs wider.
        QFont bold = TxtOptionOption[index]->font();
        bold.setBold(true);
        TxtOptionOption[index]->setFont(bold);
        table->addWidget(TxtOptionNo[index], row + 1, 0);
        table->addWidget(TxtOptionDescription[index], row + 1, 1);
        table->addWidget(TxtOptionOption[index], row + 1, 2);
    }
    // The option column is as wide as its caption and its bold values need.
    QLineEdit* optionHead = qobject_cast<QLineEdit*>(table->itemAtPosition(0, 2)->widget());
    // The width so far goes in as the last argument and the result replaces it, so the calls build
    // up one width for heading and values alike.
    int optionWidth = ui::wholeTextWidth(*optionHead, {optionHead->text()}, optionHead->width());
    // Slot 9 is never filled and stays null, hence the test in both loops.
    for (QLineEdit* option : TxtOptionOption)
        if (option)
            optionWidth = ui::wholeTextWidth(*option, {option->text()}, optionWidth);
    optionHead->setFixedWidth(optionWidth);
    // A second pass is needed because the final width is known only after the last value has been
    // measured.
    for (QLineEdit* option : TxtOptionOption)
        if (option)
            option->setFixedWidth(optionWidth);
    rows->addWidget(frame);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Anzahl der ausgewählten Dateien:"), this));
    LabelAnzahlDateien = new QLabel(QString::number(summary.fileCount), this);
    LabelAnzahlDateien->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelAnzahlDateien->setFrameShape(QFrame::Box);
    count->addWidget(LabelAnzahlDateien);
    count->addStretch();
    rows->addLayout(count);
    auto* buttons = new QHBoxLayout;
    CmOptionOK = new QPushButton(ok, QStringLiteral("OK"), this);
    CmOptionOK->setToolTip(QStringLiteral("Optionen und Einstellungen sind OK."));
    CmOptionCancel = new QPushButton(cancel, QStringLiteral("Abbrechen"), this);
    CmOptionCancel->setToolTip(QStringLiteral("Vorgang wird abgebrochen."));
    buttons->addStretch();
    buttons->addWidget(CmOptionOK);
    buttons->addWidget(CmOptionCancel);
    rows->addLayout(buttons);
    // With exec(), the caller learns the choice from the return value: Accepted for OK, Rejected
    // for Abbrechen.
    connect(CmOptionOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmOptionCancel, &QPushButton::clicked, this, &QDialog::reject);
}
