/*
 * Runs both fill functions against a test database and real Qt widgets and checks what the user
 * would see: entries, texts and counts. The fixture owns the widgets and puts plain pointers to
 * them into controls, while lists carries the models from one call to the next. Several tests fill
 * the same controls repeatedly, so replacing an earlier list is covered as well.
 */
#include "common/orders/SendLists.h"

#include "common/orders/OrderContext.h"
#include "testing/database/DatabaseTest.h"

#include <QComboBox>
#include <QLabel>

namespace {

class SendListsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (size_t i = 0; i < 2; ++i) {
            combos[i] = std::make_unique<QComboBox>();
            counts[i] = std::make_unique<QLabel>();
            controls.CBPlotSendTo[i] = combos[i].get();
            controls.LblAnzSendTo[i] = counts[i].get();
        }
        controls.CBSendType = &sendType;
        controls.sendTypeCount = &sendTypeCount;
    }
    // The drawing values go into columns 1, 3 and 8, which leaves gaps and reaches the last column
    // read. value() returns an empty string for an index the list does not have, so callers may
    // pass fewer values.
    void add(const QString& kennung, const QStringList& models = {}, const QStringList& drawings = {})
    {
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Modell_Art1, Modell_Art2, Zeichnung_Art1, "
                                          "Zeichnung_Art3, Zeichnung_Art8) VALUES (?, ?, ?, ?, ?, ?)"),
                           {kennung, models.value(0), models.value(1), drawings.value(0), drawings.value(1),
                            drawings.value(2)});
    }
    static QStringList entries(const QComboBox& combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }
    orders::OrderContext context()
    {
        return orders::OrderContext{ui, nullptr, &connection, orders::Program::Brenvik, {}, {}, orderDirectory, {}};
    }

    std::array<std::unique_ptr<QComboBox>, 2> combos;
    std::array<std::unique_ptr<QLabel>, 2> counts;
    QComboBox sendType;
    QLabel sendTypeCount;
    orders::SendListControls controls;
    // Declared after the widgets and so destroyed before them: the combo boxes still exist when
    // their models go.
    orders::SendLists lists;
    QString orderDirectory;
};

TEST_F(SendListsTest, RecipientsLeaveSignatureRowsOutAndListTwinsOnce)
{
    auto ctx = context();
    // A first fill on the empty table shows 0 and creates the models that the second fill reuses.
    orders::FillSendToNames(ctx, controls, lists);
    EXPECT_EQ(counts[0]->text(), QStringLiteral("0"));
    add(QStringLiteral("Kunde A"));
    add(QStringLiteral("Kunde A"));
    add(QStringLiteral("Signatur, anna"));
    add(QStringLiteral("SignaturX"));
    add(QStringLiteral("signatur klein"));
    // An old count that the next fill has to clear.
    sendTypeCount.setText(QStringLiteral("7"));
    orders::FillSendToNames(ctx, controls, lists);
    for (size_t i = 0; i < 2; ++i) {
        QStringList listed = entries(*combos[i]);
        // The query sets no order, so the names are sorted before comparing. Of the five rows two
        // names remain: the twins count once and the two that begin with "Signatur" drop out.
        listed.sort();
        EXPECT_EQ(listed, (QStringList{QStringLiteral("Kunde A"), QStringLiteral("signatur klein")}));
        EXPECT_EQ(counts[i]->text(), QStringLiteral("2"));
        EXPECT_EQ(combos[i]->currentText(), QString());
    }
    EXPECT_EQ(sendTypeCount.text(), QString());
}

TEST_F(SendListsTest, SendTypesForDrawingsOrModels)
{
    // The apostrophe in the Kennung would end a quoted SQL text; it works because the value is
    // passed as a parameter. The blank drawing type must appear as an entry of its own.
    add(QStringLiteral("K'1"), {QStringLiteral("PDF/E-Mail"), QString()},
        {QStringLiteral("DXF/E-Mail"), QStringLiteral(" "), QStringLiteral("Solid Edge mit Modell/CD")});
    auto ctx = context();
    orders::FillSendTypes(ctx, QStringLiteral("K'1"), true, controls, lists);
    EXPECT_EQ(entries(sendType), (QStringList{QStringLiteral("DXF/E-Mail"), QStringLiteral(" "),
                                              QStringLiteral("Solid Edge mit Modell/CD")}));
    EXPECT_EQ(sendTypeCount.text(), QStringLiteral("3"));
    // The same recipient asked for models: the new list replaces the three drawing types, and the
    // empty second column is skipped.
    orders::FillSendTypes(ctx, QStringLiteral("K'1"), false, controls, lists);
    EXPECT_EQ(entries(sendType), QStringList{QStringLiteral("PDF/E-Mail")});
    EXPECT_EQ(sendTypeCount.text(), QStringLiteral("1"));
    // The answers have to be queued before the call, because the message appears while
    // FillSendTypes is still running.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    orders::FillSendTypes(ctx, QStringLiteral("Fehlt"), false, controls, lists);
    EXPECT_TRUE(boxShown(QStringLiteral("Versandauftrag"), QStringLiteral("Fehler beim Erstellen der Werte für 'Versenden an'!")));
    // No row matches "Fehlt", so the list from the call before stays in place.
    EXPECT_EQ(entries(sendType), QStringList{QStringLiteral("PDF/E-Mail")});
}

}  // namespace
