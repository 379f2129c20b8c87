/*
 * Checks the look-ups against a test database, above all that a struct filled by a hit is empty
 * again after a miss.
 */
#include "common/orders/AddressTable.h"

#include "common/orders/OrderContext.h"
#include "testing/database/DatabaseTest.h"

namespace {

class AddressTableTest : public DatabaseTest {
protected:
    // Passing QVariant() stores Null in Telefon, which has to be read back as an empty text.
    void addRow(const QString& kennung, const QString& firma, const QVariant& telefon = QString())
    {
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Telefon, Strasse) "
                                          "VALUES (?, ?, ?, 'Weg 1')"),
                           {kennung, firma, telefon});
    }
    // The context points to the connection and ui of the fixture, so it must not outlive the test.
    orders::OrderContext context()
    {
        return orders::OrderContext{ui, nullptr, &connection, orders::Program::Brenvik, QStringLiteral("R1"),
                                    QStringLiteral("anna"), orderDirectory, {}};
    }
    QString orderDirectory;
};

TEST_F(AddressTableTest, LookUpsFindKennungenWithApostrophesAndClearOnMisses)
{
    addRow(QStringLiteral("O'Brien GmbH"), QStringLiteral("Firma O"), QVariant());
    addRow(QStringLiteral("Signatur, anna"), QStringLiteral("Eigene Firma"));
    auto ctx = context();
    EXPECT_TRUE(orders::KennungExists(ctx, QStringLiteral("O'Brien GmbH")));
    // The query itself does not fold case; the match comes from how the database compares the
    // column.
    EXPECT_TRUE(orders::KennungExists(ctx, QStringLiteral("o'brien gmbh")));
    EXPECT_FALSE(orders::KennungExists(ctx, QStringLiteral("Fehlt")));

    orders::Address address;
    ASSERT_TRUE(orders::GetAdressdaten(ctx, QStringLiteral("O'Brien GmbH"), address));
    EXPECT_EQ(address.Firma, QStringLiteral("Firma O"));
    EXPECT_EQ(address.Telefon, QString());
    EXPECT_EQ(address.Strasse, QStringLiteral("Weg 1"));
    // Uses the struct filled just above, so an empty Firma afterwards proves the clearing.
    EXPECT_FALSE(orders::GetAdressdaten(ctx, QStringLiteral("Fehlt"), address));
    EXPECT_EQ(address.Firma, QString());

    orders::Signature signature;
    EXPECT_TRUE(orders::GetSignatur(ctx, signature));
    EXPECT_EQ(signature.Firma, QStringLiteral("Eigene Firma"));
    // Only the user changes, which turns the hit into a miss.
    ctx.UserName = QStringLiteral("bert");
    EXPECT_FALSE(orders::GetSignatur(ctx, signature));
    EXPECT_EQ(signature.Firma, QString());
}

}  // namespace
