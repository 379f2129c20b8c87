/*
 * Builds the order check dialog and turns its buttons into the answer in check_.OrderReleaseFlag.
 * OK sets the flag; "Löschen" of the order, or closing without an answer, clears it. All ways out
 * share answered_, which keeps the closing warning from appearing after an answer. The texts of
 * the value labels and of TxtMessage are not set here.
 */
#include "common/orders/FrmPlotorder.h"

#include "common/orders/OrderCheck.h"
#include "common/orders/OrderContext.h"
#include "common/startup/Failure.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace orders {

// context and check are kept as references, so both must outlive the dialog.
FrmPlotorder::FrmPlotorder(OrderContext& context, OrderCheck& check, QWidget* parent)
    : QDialog(parent), context_(context), check_(check)
{
    setWindowTitle(QStringLiteral("Auftrag prüfen"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    resize(ui::twipsToPixels(8430), ui::twipsToPixels(4965));

    auto* frame = new QGroupBox(QStringLiteral("Offlinebearbeitung"), this);
    auto* grid = new QGridLayout(frame);
    // value is a reference to the member pointer, so each call creates the label and also sets the
    // member it was given.
    const auto addRow = [&](int row, const QString& caption, QLabel*& value) {
        grid->addWidget(new QLabel(caption, frame), row, 0);
        value = new QLabel(frame);
        grid->addWidget(value, row, 1);
    };
    addRow(0, QStringLiteral("Auftrag"), LblPlotauftrag);
    addRow(1, QStringLiteral("Dateiendung"), LblPlotDateiendung);
    addRow(2, QStringLiteral("Pfadname"), LblPlotPfadname);
    addRow(3, QStringLiteral("Protokoll"), LblPlotTextdatei);
    addRow(4, QStringLiteral("Pfadname"), LblPlotPfadTextdatei);
    QFont bold = LblPlotauftrag->font();
    bold.setBold(true);
    LblPlotauftrag->setFont(bold);
    LblPlotDateiendung->setFont(bold);
    LblPlotDateiendung->setStyleSheet(QStringLiteral("color: #800080"));
    grid->addWidget(new QLabel(QStringLiteral("Meldung"), frame), 5, 0, Qt::AlignTop);
    TxtMessage = new QPlainTextEdit(frame);
    TxtMessage->setReadOnly(true);
    grid->addWidget(TxtMessage, 5, 1);

    auto* buttons = new QGroupBox(QStringLiteral("Auftrag"), this);
    Frame1 = buttons;
    auto* row = new QHBoxLayout(buttons);
    CmViewPlotOrder = new QPushButton(QStringLiteral("Anschauen"), buttons);
    CmPlotOrderDelete = new QPushButton(QStringLiteral("Löschen"), buttons);
    CmPlotOrderOK = new QPushButton(QStringLiteral("OK"), buttons);
    // The default button takes the Enter key, so Enter releases the order.
    CmPlotOrderOK->setDefault(true);
    for (QPushButton* button : {CmViewPlotOrder, CmPlotOrderDelete, CmPlotOrderOK})
        row->addWidget(button);

    FrmSourceData = new QGroupBox(QStringLiteral("Ausgangsdaten"), this);
    CmDeleteRecords = new QPushButton(QStringLiteral("Löschen"), FrmSourceData);
    (new QHBoxLayout(FrmSourceData))->addWidget(CmDeleteRecords);
    // Stays hidden until offerSourceDataDeletion supplies the function its button runs.
    FrmSourceData->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FrmSourceData);
    bottom->addWidget(buttons, 1);
    layout->addLayout(bottom);

    connect(CmPlotOrderOK, &QPushButton::clicked, this, &FrmPlotorder::CmPlotOrderOK_Click);
    connect(CmPlotOrderDelete, &QPushButton::clicked, this, &FrmPlotorder::CmPlotOrderDelete_Click);
    connect(CmViewPlotOrder, &QPushButton::clicked, this, &FrmPlotorder::CmViewPlotOrder_Click);
    connect(CmDeleteRecords, &QPushButton::clicked, this, &FrmPlotorder::CmDeleteRecords_Click);
}

void FrmPlotorder::offerSourceDataDeletion(std::function<void()> deleteSourceData)
{
    deleteSourceData_ = std::move(deleteSourceData);
    Frame1->setTitle(QStringLiteral("Offline-Auftrag"));
    FrmSourceData->show();
}

void FrmPlotorder::CmDeleteRecords_Click()
{
    // An empty std::function would throw when called; without one the click does nothing.
    if (!deleteSourceData_)
        return;
    try {
        deleteSourceData_();
        // Reached only when the deletion did not throw. Closing the window afterwards shows no
        // warning and leaves OrderReleaseFlag as it was; after a failure the dialog still counts
        // as unanswered.
        answered_ = true;
    } catch (const std::exception& caught) {
        startup::reportFailure(context_.ui, this, QStringLiteral("Überprüfen des Auftrags"),
                               QStringLiteral("Fehler beim Löschen der Ausgangsdaten!"), caught);
    }
}

void FrmPlotorder::CmPlotOrderOK_Click()
{
    check_.OrderReleaseFlag = true;
    answered_ = true;
    accept();
}

void FrmPlotorder::CmPlotOrderDelete_Click()
{
    check_.OrderReleaseFlag = false;
    answered_ = true;
    // Ends the dialog with the result Rejected without passing through the reject() override
    // below.
    done(QDialog::Rejected);
}

void FrmPlotorder::CmViewPlotOrder_Click()
{
    StartAssociatedApplication(context_.ui, this, check_.OrderProtocolPath);
}

// Treats closing by the window's button or by Escape as discarding the order, unless an answer was
// given before.
void FrmPlotorder::closeUnanswered()
{
    if (answered_)
        return;
    // Set before the box is shown: QDialog::closeEvent calls reject() on a visible dialog, so one
    // closing can come here twice, and the second call must find the answer given.
    answered_ = true;
    context_.ui.inform(QStringLiteral("Überprüfen Auftrag"), QStringLiteral("Der Auftrag wird gelöscht!"),
                       ui::Icon::Warning);
    check_.OrderReleaseFlag = false;
}

void FrmPlotorder::closeEvent(QCloseEvent* event)
{
    closeUnanswered();
    QDialog::closeEvent(event);
}

void FrmPlotorder::reject()
{
    // Escape arrives here without a closeEvent, so the check is needed in both overrides.
    closeUnanswered();
    QDialog::reject();
}

}  // namespace orders
