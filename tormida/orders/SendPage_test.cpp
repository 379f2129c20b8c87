/*
 * Checks the recipient and send-type lists and the state of the button by calling the click
 * methods and reading the controls afterwards. Each test adds its address rows before it opens the
 * panel, since opening fills the recipient lists. Writing orders, comparing export files and
 * sending mail are not exercised here.
 */
#include "tormida/orders/SendPageTest.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// Keeps the order of the entries, so a comparison also covers their sequence unless the test sorts
// first.
QStringList comboTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Two of the four rows begin with "Signatur" and are left out. "signatur, meier" stays, which
// shows that upper and lower case count, and each counter reads 2.
TEST_F(SendPageTest, RecipientsLeaveOutSignatureRowsOnly)
{
    for (const char* kennung : {"Signatur, mueller", "Signaturbüro", "signatur, meier", "Kunde"})
        addAddress(QString::fromUtf8(kennung), "a@b.de", {});
    panel->SwitchOrderPanel(true);
    for (size_t i = 0; i < 2; ++i) {
        QStringList names = comboTexts(*panel->CBPlotSendTo[i]);
        // Sorted because this test is about which names are listed and not about their order.
        names.sort();
        EXPECT_EQ(names, (QStringList{"Kunde", "signatur, meier"}));
        EXPECT_EQ(page->LblAnzSendTo[i]->text(), "2");
        EXPECT_EQ(panel->CBPlotSendTo[i]->currentText(), "");
    }
}

// The empty second drawing type leaves no gap: "PDF", "" and "DXF/CD" give two entries. The
// apostrophe in the name checks that the key reaches the query intact.
TEST_F(SendPageTest, SendTypesFollowTheListShownWithoutGaps)
{
    addAddress("O'Neil", "o@b.de", {"PDF", "", "DXF/CD"}, {"STEP", "Solid Edge"});
    state.CurrentOrderKind = "SendTo";
    panel->SwitchOrderPanel(true);
    panel->CBPlotSendTo[0]->setCurrentText("O'Neil");
    page->CBPlotSendToClick(0, 2);
    EXPECT_EQ(comboTexts(*panel->CBSendType), (QStringList{"PDF", "DXF/CD"}));
    EXPECT_EQ(page->LblAnzSendType->text(), "2");
    EXPECT_EQ(panel->LblKopfOrders[4]->text(), "O'Neil");
    EXPECT_EQ(panel->LblAdress[11]->text(), "Muster AG");
    EXPECT_EQ(panel->LblAdress[12]->text(), "Herrn Hans Meier");
    EXPECT_EQ(panel->LblAdress[13]->text(), "Hauptstr. 1");
    EXPECT_EQ(panel->LblAdress[14]->text(), "12345 Musterstadt");
    // Swapping the toolbars is enough to change the list that counts as shown; the next recipient
    // click then offers the model types.
    bars[0]->hide();
    bars[1]->show();
    page->CBPlotSendToClick(0, 2);
    EXPECT_EQ(comboTexts(*panel->CBSendType), (QStringList{"STEP", "Solid Edge"}));
}

TEST_F(SendPageTest, UnknownRecipientShowsNoAddressAndReportsTheSendTypes)
{
    addAddress("Kunde", "k@b.de", {"PDF"});
    state.CurrentOrderKind = "SendTo";
    panel->SwitchOrderPanel(true);
    panel->CBPlotSendTo[0]->setCurrentText("Kunde");
    // The name is already in the list when its row disappears, so the click meets a recipient
    // without an address.
    connection.execute("DELETE FROM Adresstabelle");
    // Answers must be queued before the click, because the message boxes open during it.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    page->CBPlotSendToClick(0, 2);
    EXPECT_EQ(panel->LblAdress[12]->text(), "Keine Adresstabelle");
    EXPECT_TRUE(boxShown("Versandauftrag", "Fehler beim Erstellen der Versandart für 'Versenden an'!"));
}

// Each case is one pass of kind, recipient and send type. "PDF" in DirectMail expects an empty
// MailFormat, since that is set only by the check on the button; the Solid Edge types set it with
// the click itself.
TEST_F(SendPageTest, SendOrderButtonFollowsModeAndChoices)
{
    addAddress("Kunde", "k@b.de", {"PDF", "Solid Edge mit Modell", "Solid Edge/CD"});
    struct Case {
        const char* kind;
        const char* sendType;
        const char* caption;
        bool enabled;
        const char* mailFormat;
    };
    const Case cases[] = {
        {"SendTo", "PDF", "Versandauftrag", true, ""},
        {"DirectMail", "PDF", "Dateianlage prüfen", true, ""},
        {"DirectMail", "Solid Edge mit Modell", "E-Mail erstellen", true, "SolidEdgeMitModell"},
        {"DirectMail", "Solid Edge/CD", "E-Mail erstellen", true, "SolidEdge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sendType);
        // All cases share one page, and a PDF click leaves MailFormat as it was, so an earlier
        // value would spoil the comparison.
        page->MailFormat.clear();
        if (bars[0]->value(4))
            panel->SwitchOrderPanel(true);  // closes the open list first
        state.CurrentOrderKind = c.kind;
        panel->SwitchOrderPanel(true);
        panel->CBPlotSendTo[0]->setCurrentText("Kunde");
        page->CBPlotSendToClick(0, 2);
        const bool directMail = QString(c.kind) == "DirectMail";
        // In SendTo mode the recipient is not enough and the button must still be off. In
        // DirectMail it is already on, and the Solid Edge click later relies on that, as it does
        // not enable the button itself.
        EXPECT_EQ(sendOrder->isEnabled(), directMail) << "a recipient alone";
        panel->CBSendType->setCurrentText(QString::fromUtf8(c.sendType));
        page->CBSendTypeClick(2);
        EXPECT_EQ(sendOrder->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(sendOrder->isEnabled(), c.enabled);
        EXPECT_EQ(page->MailFormat, c.mailFormat);
        EXPECT_EQ(panel->MailAttachmentsChecked, QString(c.caption) == "E-Mail erstellen");
    }
    // A press on the list (its drop-down button) only disables.
    sendOrder->setEnabled(true);
    QComboBox* recipients = panel->CBPlotSendTo[0];
    // A real mouse press tests the connection made in createControls, which the direct calls above
    // pass by.
    QTest::mousePress(recipients, Qt::LeftButton, {}, QPoint(4, 4));
    recipients->hidePopup();
    EXPECT_FALSE(sendOrder->isEnabled());
    // The caption is still that of the last case, so the press changed the enabled state and
    // nothing else.
    EXPECT_EQ(sendOrder->text(), "E-Mail erstellen");
}

TEST_F(SendPageTest, PlotDispatchRecipientEnablesItsOrderAndLeavesTheSendTypes)
{
    addAddress("Kunde", "k@b.de", {"PDF"});
    panel->SwitchOrderPanel(true);
    // Switched off first, so that the check below proves the click turned it on.
    plotDispatchOrder->setEnabled(false);
    panel->CBPlotSendTo[1]->setCurrentText("Kunde");
    page->CBPlotSendToClick(1, 2);
    EXPECT_TRUE(plotDispatchOrder->isEnabled());
    EXPECT_EQ(panel->LblKopfOrders[3]->text(), "Kunde");
    EXPECT_EQ(panel->LblAdress[19]->text(), "Muster AG");
    // Label 16 holds the town, the last address line, because this page numbers its labels
    // downwards from 19.
    EXPECT_EQ(panel->LblAdress[16]->text(), "12345 Musterstadt");
    // No send types appear, although the address has one: index 1 returns before they are filled.
    EXPECT_EQ(panel->CBSendType->count(), 0);
}

}  // namespace
