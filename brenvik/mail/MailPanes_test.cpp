/*
 * Drives the recipient, send-type and "Verlassen" handlers of the mail task through the
 * workbench's widgets and checks the labels, buttons and boxes that follow. The helpers put a
 * choice into a combo box and then call the click handler directly, so a test sees the result as
 * soon as the helper returns. Address rows have to be in Adresstabelle before a recipient is
 * chosen, and a box has to be announced with expectBox before the step that raises it. A send type
 * can be chosen once a recipient has filled that list.
 */
#include "brenvik/mail/MailTaskTest.h"

#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

class MailPanesTest : public MailTaskTest {
protected:
    // Chooses kennung in the recipient list index as a click into the list does.
    void chooseRecipient(int index, const QString& kennung)
    {
        // The list is refilled on each call, so rows a test has just inserted can be found. A
        // kennung that is not listed makes findText return -1, which clears the selection rather
        // than failing here.
        workbench->FillSendToNames();
        QComboBox* list = workbench->CBPlotSendTo[size_t(index)];
        list->setCurrentIndex(list->findText(kennung));
        task->CBPlotSendTo_Click(index, 1);
    }
    // Relies on an earlier chooseRecipient, since the recipient's address row supplies the
    // entries; a text that is not listed leaves the box without a selection.
    void chooseSendType(const QString& text)
    {
        workbench->CBSendType->setCurrentIndex(workbench->CBSendType->findText(text));
        task->CBSendType_Click(1);
    }
    // The panes share one label array: in these tests 0 is the company, 2 the person with
    // department, 3 the street, 4 postcode and town, 8 the e-mail address and 10 the chosen send
    // type.
    QString line(size_t index) const { return workbench->LblAdress[index]->text(); }
};

TEST_F(MailPanesTest, TheRecipientsAddressFillsTheMailPaneAndItsSendTypesTheList)
{
    // The second row leaves most columns NULL, to show how the composed lines look when their
    // parts are missing.
    connection.execute(QStringLiteral(
        "INSERT INTO Adresstabelle (Kennung, Firma, \"Anrede Adresse\", Vorname, Nachname, Abteilung, Strasse, StrPlz, "
        "Ort, \"E-Mail\", Zeichnung_Art1, Zeichnung_Art2) VALUES ('Lind', 'Lind AG', 'Frau', 'Eva', 'Lind', 'CAD', "
        "'Hauptstr. 1', '80331', 'München', 'eva@lind.de', 'DXF/E-Mail', 'DWG/CD'), "
        "('Ohne', 'Ohne GmbH', NULL, NULL, 'Ohne', NULL, NULL, NULL, NULL, 'o@x.de', NULL, NULL)"));
    setEmailMode(true);
    workbench->TxtDateiName->setText(QStringLiteral("A100.dft"));
    chooseRecipient(0, QStringLiteral("Lind"));
    EXPECT_EQ(line(0), QStringLiteral("Lind AG"));
    // Joined from four columns: "Frau", "Eva", "Lind" and, after "Abt.", the department "CAD".
    EXPECT_EQ(line(2), QStringLiteral("Frau Eva Lind Abt. CAD"));
    EXPECT_EQ(line(3), QStringLiteral("Hauptstr. 1"));
    EXPECT_EQ(line(4), QStringLiteral("80331 München"));
    EXPECT_EQ(line(8), QStringLiteral("eva@lind.de"));
    EXPECT_EQ(workbench->LblKopfOrders[1]->text(), QStringLiteral("  Lind"));
    // One entry for each filled column: Zeichnung_Art1 gives "DXF/E-Mail" and Zeichnung_Art2 gives
    // "DWG/CD".
    EXPECT_EQ(workbench->CBSendType->count(), 2);
    EXPECT_TRUE(workbench->CBSendType->isEnabled());

    chooseRecipient(0, QStringLiteral("Ohne"));
    EXPECT_EQ(line(2), QStringLiteral("  Ohne"));  // the blanks stand also for empty fields
    // Postcode and town are both NULL, so what remains is the blank between them.
    EXPECT_EQ(line(4), QStringLiteral(" "));
    EXPECT_TRUE(noFurtherBoxes());
}

// The send frame opened again starts clean: no recipient, send type, address or ticks of
// the last attempt, and the status at its start.
TEST_F(MailPanesTest, TheSendFrameOpenedAgainStartsClean)
{
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, \"E-Mail\", Zeichnung_Art1) "
                                      "VALUES ('Lind', 'Lind AG', 'eva@lind.de', 'DXF/E-Mail')"));
    setEmailMode(true);
    workbench->TxtDateiName->setText(QStringLiteral("A100.dft"));
    workbench->ShowTaskFrame(QStringLiteral("Versenden"));
    chooseRecipient(0, QStringLiteral("Lind"));
    chooseSendType(QStringLiteral("DXF/E-Mail"));
    // ChZusDoku[0] is left out here but is checked with the others after the reopening.
    for (QCheckBox* tick : {workbench->ChZip[0], workbench->ChZip[1], workbench->ChZusDoku[1]})
        tick->setChecked(true);
    // Puts the text of a sign-on into the panel without opening a session, so the reset of the
    // status can be seen.
    workbench->StatBarSendto[0]->setPanelText(1, QStringLiteral("ID = 7"));
    // Without a filled pane here, the empty lines expected after the reopening would prove
    // nothing.
    ASSERT_EQ(line(0), QStringLiteral("Lind AG"));

    workbench->ShowTaskFrame(QStringLiteral("Versenden"));
    EXPECT_EQ(workbench->CBPlotSendTo[0]->currentIndex(), -1);
    EXPECT_EQ(workbench->CBSendType->currentIndex(), -1);
    for (size_t index : {0, 2, 8, 10})
        EXPECT_EQ(line(index), QString()) << index;
    for (QCheckBox* tick : {workbench->ChZip[0], workbench->ChZip[1], workbench->ChZusDoku[0], workbench->ChZusDoku[1]})
        EXPECT_FALSE(tick->isChecked()) << tick->text().toStdString();
    EXPECT_EQ(workbench->StatBarSendto[0]->panelText(1), QStringLiteral("Versandangaben"));
    EXPECT_FALSE(workbench->CmSendMail->isEnabled());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MailPanesTest, AKennungWithoutAddressRowDisablesTheSendTypesInEmailModeOnly)
{
    setEmailMode(true);
    // Added by hand because "Niemand" has no row in Adresstabelle; chooseRecipient would refill
    // the list before searching it.
    workbench->CBPlotSendTo[0]->addItem(QStringLiteral("Niemand"));
    ui.expectBox(QStringLiteral("Versenden per E-Mail"),
                 QStringLiteral("Die E-Mail-Adresse fehlt!\r\n\r\nAn dieser Stelle wird nur der Versand per E-Mail "
                                "unterstützt."));
    workbench->CBPlotSendTo[0]->setCurrentIndex(0);
    task->CBPlotSendTo_Click(0, 1);
    EXPECT_EQ(line(0), QStringLiteral("Keine Adresszuordnung"));
    EXPECT_TRUE(line(8).isEmpty());
    EXPECT_FALSE(workbench->CBSendType->isEnabled());
    // The shared address has to be emptied along with the pane, because ComposeMail takes the
    // recipient from it.
    EXPECT_EQ(state.CurrentAddress.Firma, QString());

    setEmailMode(false);
    // Disabled first, so that finding it enabled afterwards shows that the call did it. No box is
    // announced, as the missing address is no obstacle outside e-mail mode.
    workbench->CmSendOrder->setEnabled(false);
    task->ShowMailAddressInfo(QStringLiteral("Niemand"));
    EXPECT_TRUE(workbench->CmSendOrder->isEnabled());

    // A click on the drop-down arrow changes nothing.
    workbench->LblKopfOrders[1]->setText(QStringLiteral("vorher"));
    task->CBPlotSendTo_Click(0, 0);
    EXPECT_EQ(workbench->LblKopfOrders[1]->text(), QStringLiteral("vorher"));
}

TEST_F(MailPanesTest, ASendTypeOfAnotherTransportIsMailedOnlyAfterYes)
{
    addRecipient(QStringLiteral("Kunde"), QStringLiteral("k@kunde.de"), QStringLiteral("DXF/CD"));
    // The lower-case spelling checks that the transport is recognised whatever its case.
    connection.execute(QStringLiteral("UPDATE Adresstabelle SET Zeichnung_Art2 = 'DWG/e-mail'"));
    setEmailMode(true);
    workbench->TxtDateiName->setText(QStringLiteral("A100.dft"));
    chooseRecipient(0, QStringLiteral("Kunde"));

    const QString question = QStringLiteral("Die Versandart ist nicht 'E-Mail'!\r\n\r\nAn dieser Stelle wird nur der "
                                            "Versand per E-Mail unterstützt.\r\n\r\nSoll das Dokument per E-Mail "
                                            "verschickt werden?");
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden?"), question, ui::Answer::Yes);
    chooseSendType(QStringLiteral("DXF/CD"));
    // The format before the slash is kept and the transport replaced: "DXF/CD" becomes
    // "DXF/E-Mail" in the pane, while the combo box keeps the entry as chosen.
    EXPECT_EQ(line(10), QStringLiteral(" DXF/E-Mail"));
    EXPECT_EQ(workbench->CBSendType->currentText(), QStringLiteral("DXF/CD"));
    EXPECT_TRUE(workbench->CmSendMail->isEnabled());

    // The same entry is chosen again with the button still enabled from the Yes, so No has to
    // disable it.
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden?"), question, ui::Answer::No);
    chooseSendType(QStringLiteral("DXF/CD"));
    EXPECT_EQ(line(10), QStringLiteral(" DXF/CD"));
    EXPECT_FALSE(workbench->CmSendMail->isEnabled());

    chooseSendType(QStringLiteral("DWG/e-mail"));  // no question
    EXPECT_EQ(line(10), QStringLiteral(" DWG/E-Mail"));
    EXPECT_TRUE(workbench->CmSendMail->isEnabled());

    // Outside e-mail mode any transport is accepted as it stands: no question, and the order
    // button is enabled instead of the mail button.
    setEmailMode(false);
    workbench->CmSendOrder->setEnabled(false);
    chooseSendType(QStringLiteral("DXF/CD"));
    EXPECT_EQ(line(10), QStringLiteral(" DXF/CD"));
    EXPECT_TRUE(workbench->CmSendOrder->isEnabled());
}

TEST_F(MailPanesTest, LeavingTheMailTaskSignsOffAndThePlotTaskKeepsTheSession)
{
    ASSERT_TRUE(task->MapiLogon());
    const int leave = workbench->TlbarSendto[1]->indexOf(QStringLiteral("Verlassen"));
    // indexOf gives -1 for an unknown caption; the check also rules out the first place on the
    // bar.
    ASSERT_GT(leave, 0);
    workbench->ChPlotDirect->setChecked(true);
    // Bar 1 belongs to the plot page: leaving it clears ChPlotDirect and shows the information
    // frame, but the session opened above stays.
    task->TlbarSendto_ButtonClick(1, leave);
    EXPECT_TRUE(recorder->signedOn());
    EXPECT_FALSE(workbench->ChPlotDirect->isChecked());
    EXPECT_FALSE(workbench->FrmTask[0]->isHidden());

    // Bar 0 belongs to the mail task, and leaving it ends the session, which also puts the status
    // back to its start.
    task->TlbarSendto_ButtonClick(0, workbench->TlbarSendto[0]->indexOf(QStringLiteral("Verlassen")));
    EXPECT_FALSE(recorder->signedOn());
    EXPECT_EQ(task->status(), QStringLiteral("Versandangaben"));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
