/*
 * Fits the mail task into an existing workbench: captions and tooltips are set, controls are moved
 * into the e-mail and order frames, and signals are tied to the task's handlers. The constructor
 * runs these steps once, with the zip tab made in between, because the connections need the
 * buttons created there. The widgets stay the workbench's; the task adds handlers and owns the
 * mail client.
 */
#include "brenvik/mail/MailTask.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/mail/MailClient.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace maildispatch {

namespace mail_task {

// Moves widget out of its present layout into layout.
void moveInto(QLayout& layout, QWidget* widget)
{
    // The former layout must let go of the widget first, or it would go on managing a control that
    // now stands elsewhere.
    if (QWidget* parent = widget->parentWidget(); parent != nullptr && parent->layout() != nullptr)
        parent->layout()->removeWidget(widget);
    layout.addWidget(widget);
    // A control hidden in its former place would otherwise stay hidden in the new one.
    widget->show();
}

// The box layout of group, made when it has none.
QLayout& layoutOf(QGroupBox* group)
{
    // Passing group to the constructor installs the layout there and makes group its owner, so
    // nothing has to be deleted here.
    if (group->layout() == nullptr)
        new QVBoxLayout(group);
    return *group->layout();
}

}  // namespace mail_task

// The workbench is the QObject parent and deletes the task with itself, so the references kept to
// it stay usable for the task's normal life.
MailTask::MailTask(BrenvikState& state, FormDozezazAZ& workbench, std::unique_ptr<mail::MailClient> client)
    : QObject(&workbench), state_(state), workbench_(workbench), client_(std::move(client))
{
    setUpMailFrame();
    createZipTab();
    connectControls();
}

// Defined here, where MailClient is a complete type; the header merely declares it, and the
// unique_ptr needs the full type to delete it.
MailTask::~MailTask() = default;

void MailTask::setUpMailFrame()
{
    FormDozezazAZ& w = workbench_;
    w.ChZip[0]->setText(QStringLiteral("Als Zip-Datei"));
    w.ChZip[0]->setToolTip(QStringLiteral("Es wird eine Zip-Datei erstellt"));
    w.ChZip[1]->setText(QStringLiteral("Passwort"));
    // Starts disabled because a password has no use without an archive; ticking "Als Zip-Datei"
    // enables it through ChZip_Click.
    w.ChZip[1]->setEnabled(false);
    w.ChMailQuerFormat->setToolTip(QStringLiteral("Liste wird im DIN A4-Querformat erstellt"));
    w.ChZusDoku[0]->setText(QStringLiteral("Mit zusätzl. Dokumenten [Senden = Ja]"));
    w.ChZusDoku[0]->setToolTip(QStringLiteral("Es werden auch die zusätzl. Dokumente versendet"));
    w.CmSendMail->setText(QStringLiteral("e-Mail erstellen"));
    w.CmSendMail->setToolTip(QStringLiteral("Es wird eine e-Mail erstellt und angezeigt"));
    QLayout& email = mail_task::layoutOf(w.FrmArray[17]);
    // The order of this list is the order in the frame. The casts give the entries one common
    // type, which the braced list needs.
    for (QWidget* control : {static_cast<QWidget*>(w.ChZip[0]), static_cast<QWidget*>(w.ChZip[1]),
                             static_cast<QWidget*>(w.ChMailQuerFormat), static_cast<QWidget*>(w.ChZusDoku[0]),
                             static_cast<QWidget*>(w.CmSendMail)})
        mail_task::moveInto(email, control);
    QLayout& order = mail_task::layoutOf(w.FrmArray[18]);
    for (QWidget* control : {static_cast<QWidget*>(w.CmSendOrder), static_cast<QWidget*>(w.ChZusDoku[1]),
                             static_cast<QWidget*>(w.ChQuerformat[0])})
        mail_task::moveInto(order, control);
}

void MailTask::connectControls()
{
    FormDozezazAZ& w = workbench_;
    for (size_t i = 0; i < w.CBPlotSendTo.size(); ++i) {
        // The task's own handler takes the place of the workbench's list filling.
        QObject::disconnect(&ui::ComboChoice::of(*w.CBPlotSendTo[i]), nullptr, &w, nullptr);
        // i is captured by value, since the handler runs long after the loop has ended; it tells
        // the mail task's list (0) from the plot page's (1).
        ui::onComboClick(w.CBPlotSendTo[i], this, [this, i](int area) { CBPlotSendTo_Click(int(i), area); });
    }
    ui::onComboClick(w.CBSendType, this, [this](int area) { CBSendType_Click(area); });
    for (size_t i = 0; i < w.TlbarSendto.size(); ++i)
        connect(w.TlbarSendto[i], &ui::ToolBar::buttonClicked, this,
                [this, i](int button) { TlbarSendto_ButtonClick(int(i), button); });
    // toggled also fires when code changes the tick, so the password box follows a reset of the
    // frame as well as a click.
    connect(w.ChZip[0], &QCheckBox::toggled, this, [this] { ChZip_Click(0); });
    // The buttons must exist by now: the array holds null pointers until createZipTab has run.
    for (size_t i = 0; i < CmPassword.size(); ++i)
        connect(CmPassword[i], &QPushButton::clicked, this, [this, i] { CmPassword_Click(int(i)); });
    ui::connectCommand(*w.CmSendMail, *this, [this] { SendDocumentByMail(); });
    // The timers are connected here but not started; their handlers do nothing until a send
    // switches them on.
    connect(w.TimerProgress, &QTimer::timeout, this, &MailTask::TimerProgress_Timer);
    connect(w.TimerZip, &QTimer::timeout, this, &MailTask::TimerZip_Timer);
}

}  // namespace maildispatch
