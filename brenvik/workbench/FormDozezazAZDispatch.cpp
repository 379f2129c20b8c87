// The workbench's dispatch controls: the recipient and send-type lists with their counts
// on the mail task and the plot page, and the options of the dispatch protocols.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "common/orders/SendLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/orders/AddressTable.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/WrappingCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace formdozezazazdispatch {

// A row of a list and its count label.
QWidget* listWithCount(QComboBox* list, QLabel* count, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list, 1);
    layout->addWidget(count);
    return row;
}

}  // namespace formdozezazazdispatch

void FormDozezazAZ::createDispatchControls()
{
    using formdozezazazdispatch::listWithCount;
    sendLists_ = std::make_unique<orders::SendLists>();
    CBPlotSendTo[0] = new QComboBox(this);
    LblAnzSendTo[0] = new QLabel(this);
    ChQuerformat[0] = new QCheckBox(QStringLiteral("Protokoll im Querformat"), this);
    for (size_t i = 0; i < 2; ++i) {
        // Its caption grows by the send's answer; it breaks into a second line beside the dispatch group.
        ChZusDoku[i] = new ui::WrappingCheckBox(QStringLiteral("Mit zusätzl. Dokumenten"), this);
        ChZip[i] = new QCheckBox(QStringLiteral("Passwort"), this);
        // The recipients are read anew each time a task opens: the list takes the width of
        // the longest, also one entered since, and its row gives it no less.
        CBPlotSendTo[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        CBPlotSendTo[i]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // The workbench itself is the context: the mail task drops this handler by it.
        ui::onComboChoice(CBPlotSendTo[i], this, [this, i] { CBPlotSendTo_Click(static_cast<int>(i)); });
    }
    if (LabelDoku[55] == nullptr)
        LabelDoku[55] = new QLabel(this);
    ChMailQuerFormat = new QCheckBox(QStringLiteral("Protoll im Querformat"), this);

    auto* mail = new QGroupBox(QStringLiteral("Versand"), FrmTask[8]);
    auto* mailLayout = new QFormLayout(mail);
    mailLayout->addRow(QStringLiteral("Versenden an:"), listWithCount(CBPlotSendTo[0], LblAnzSendTo[0], mail));
    mailLayout->addRow(QStringLiteral("Versandart:"), listWithCount(CBSendType, LabelDoku[55], mail));
    for (QCheckBox* option : {ChZusDoku[1], ChZip[1], ChMailQuerFormat, ChQuerformat[0]})
        mailLayout->addRow(option);
    // The dispatch group scrolls with the task's content, under its progress bar.
    QVBoxLayout* areaLayout = taskframe::column(FrmTask[8]);
    // The two option groups, of which a task shows one, stand right of the dispatch group.
    auto* groups = new QHBoxLayout;
    groups->addWidget(mail, 0, Qt::AlignTop);
    auto* options = new QVBoxLayout;
    options->addWidget(FrmArray[17]);
    options->addWidget(FrmArray[18]);
    options->addStretch();
    groups->addLayout(options);
    areaLayout->insertWidget(0, StatBarSendto[0]);
    areaLayout->insertLayout(1, groups);
    areaLayout->addStretch();
    ChZusDoku[0]->hide();
    ChZip[0]->hide();
}

void FormDozezazAZ::FillSendToNames()
{
    orders::OrderContext context = orderfiles::orderContext(state_);
    orders::SendListControls controls{CBPlotSendTo, LblAnzSendTo, CBSendType, LabelDoku[55]};
    orders::FillSendToNames(context, controls, *sendLists_);
}

void FormDozezazAZ::FillSendTypes(const QString& kennung)
{
    orders::OrderContext context = orderfiles::orderContext(state_);
    orders::SendListControls controls{CBPlotSendTo, LblAnzSendTo, CBSendType, LabelDoku[55]};
    orders::FillSendTypes(context, kennung, TxtDateiName->text().right(3).toLower() == QStringLiteral("dft"), controls,
                              *sendLists_);
}

void FormDozezazAZ::CBPlotSendTo_Click(int index)
{
    orders::OrderContext context = orderfiles::orderContext(state_);
    const QString kennung = CBPlotSendTo[static_cast<size_t>(index)]->currentText();
    if (index == 0 && CBSendType->isEnabled())
        FillSendTypes(kennung);
    orders::GetAdressdaten(context, kennung, state_.CurrentAddress);
    if (index == 0)
        state_.SenderSignatureFound = orders::GetSignatur(context, state_.SenderSignature);
}
