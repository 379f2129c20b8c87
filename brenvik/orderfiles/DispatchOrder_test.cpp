/*
 * Checks the workbench's dispatch protocol and the head of the mail protocol, partly against
 * golden files and partly by searching the written text. The fixture fixes the clock and enters
 * one address, and its helpers build the context and a document whose file exists only if the test
 * creates it. Expected boxes are registered before the call that opens them.
 */
#include "brenvik/orderfiles/DispatchOrder.h"

#include "common/orders/GoldenFile.h"
#include "common/orders/MailProtocolHead.h"
#include "common/orders/OrderContext.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>

namespace {

class DispatchOrderTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Every part of the stamp has a single digit here, so the expected 260304050607 also
        // proves the leading zeros.
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        orderDirectory = rootPath(QStringLiteral("O"));
        QDir().mkpath(orderDirectory);  // the office's: the programs make only the folders below it
        // The address belongs to "Kunde" alone; a test that wants the text for an unknown
        // recipient uses another name.
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Nachname, StrPlz, Ort) "
                                          "VALUES ('Kunde', 'Muster GmbH', 'Meier', '12345', 'Köln')"));
    }
    void TearDown() override
    {
        // The fixed time must not reach tests that run later.
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }
    QString touch(const QString& name)
    {
        const QString path = rootPath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
    // Returned by value; each test keeps it in a variable, because the writer takes the context by
    // non-const reference.
    orders::OrderContext context()
    {
        return orders::OrderContext{ui, nullptr, &connection, orders::Program::Brenvik, QStringLiteral("RECHNER"),
                                    QStringLiteral("anna"), orderDirectory, {}};
    }
    // Designation and revision are the same for every file name and match the model rows inserted
    // further down. The path is only composed, and the remaining members keep their defaults:
    // portrait and no additional documents.
    orderfiles::DispatchDocument document(const QString& fileName)
    {
        return {QStringLiteral("Baugruppe Rahmen"), QStringLiteral("B"), fileName, rootPath(fileName)};
    }
    QString orderDirectory;
};

TEST_F(DispatchOrderTest, AssemblyAsSolidEdgeGetsTheHintAndItsConfiguration)
{
    touch(QStringLiteral("Rahmen.asm"));
    // The configuration lies beside the assembly under the same base name and is not mentioned in
    // the document passed.
    touch(QStringLiteral("Rahmen.cfg"));
    auto ctx = context();
    const auto order = orderfiles::WriteDispatchOrderFromList(ctx, document(QStringLiteral("Rahmen.asm")),
                                                              QStringLiteral("Kunde"), QStringLiteral("Solid Edge/CD"));
    EXPECT_EQ(order.orderName, QStringLiteral("VersandE260304050607.txt"));
    EXPECT_EQ(order.orderPath, orderDirectory + QStringLiteral("/RECHNER/anna/VersandE260304050607.txt"));
    EXPECT_FALSE(order.documentMissing);
    EXPECT_TRUE(matchesGolden(order.orderPath, QStringLiteral("VersandE_assembly.txt"), root()));
}

TEST_F(DispatchOrderTest, DrawingWithModelsListsAtMost99)
{
    touch(QStringLiteral("Blatt.dft"));
    // 120 rows exceed the limit of 99. The number is padded to three digits, Teil000.par to
    // Teil119.par, so that order by name and order by number agree.
    for (int i = 0; i < 120; ++i)
        connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, "
                                          "DateinameAssembPart, PfadAssembPart) VALUES ('Baugruppe Rahmen', 'B', ?, ?)"),
                           {QStringLiteral("Teil%1.par").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("/ROOT/Teil%1.par").arg(i, 3, 10, QLatin1Char('0'))});
    ui.expectBox(QStringLiteral("Modelle auf einer Zeichnung"),
                 QStringLiteral("Es werden maximal 99 Modelle auf einer Zeichnung verarbeitet!"));
    auto ctx = context();
    auto doc = document(QStringLiteral("Blatt.dft"));
    // Makes this golden file cover the landscape column widths as well.
    doc.landscape = true;
    const auto order =
        orderfiles::WriteDispatchOrderFromList(ctx, doc, QStringLiteral("Kunde"), QStringLiteral("Solid Edge mit Modell/CD"));
    EXPECT_TRUE(matchesGolden(order.orderPath, QStringLiteral("VersandE_drawing_models.txt"), root()));
    // The limit is told once, not for each of the models beyond it.
    EXPECT_EQ(ui.boxes().size(), 1);
}

TEST_F(DispatchOrderTest, MissingPartWithModelsWarnsAndListsNoModels)
{
    ui.expectBox(QStringLiteral("Solid Edge mit Modell bei Zeichnungen"),
                 QStringLiteral("Die Versandart 'Solid Edge mit Modell' ist nur bei Zeichnungen zulässig!"));
    auto ctx = context();
    // Three cases in one order: Teil.par was not created, "Fremd" has no address, and a part is no
    // drawing although models are asked for.
    const auto order = orderfiles::WriteDispatchOrderFromList(ctx, document(QStringLiteral("Teil.par")),
                                                              QStringLiteral("Fremd"),
                                                              QStringLiteral("Solid Edge mit Modell/CD"));
    EXPECT_TRUE(order.documentMissing);
    QFile file(order.orderPath);
    // An ASSERT, because the text checks below would mean nothing without the file.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The protocol is stored as Windows-1252 and has to be decoded before it is compared with
    // Unicode strings.
    const QString text = os::fromWindows1252(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Keine Angaben zur Versandanschrift\r\n")));
    // Searching both lines as one string proves that the notice follows its path directly.
    EXPECT_TRUE(text.contains(QStringLiteral("||") + rootPath(QStringLiteral("Teil.par"))
                              + QStringLiteral("\r\nAchtung: Dokument ist im Verzeichnis nicht vorhanden!\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Modelle mit Dateiname")));
    // The blank after the word matters: the send type itself stands in the protocol as "Modell/CD"
    // and must not count as a model line.
    EXPECT_FALSE(text.contains(QStringLiteral("Modell ")));
}

TEST_F(DispatchOrderTest, MailHeadsWithAndWithoutPassword)
{
    auto ctx = context();
    for (const bool password : {false, true}) {
        // The stamp parts are given day first, 04, 03, 26, while the order name carries the year
        // first, 260304.
        orders::MailHead head{QStringLiteral("E-MailE260304050607"), QStringLiteral("Kunde"),
                                  QStringLiteral("PDF/E-Mail"), QLatin1Char('0'), password, false,
                                  {QStringLiteral("04"), QStringLiteral("03"), QStringLiteral("26"), QStringLiteral("05"),
                                   QStringLiteral("06"), QStringLiteral("07")}};
        const QString path = rootPath(QStringLiteral("E-MailE260304050607.txt"));
        os::AnsiTextWriter file;
        ASSERT_TRUE(orders::HeaderMailVersand(ctx, file, path, head));
        // Closed before the comparison so that every line is on disk, and before the next round
        // uses the same path again.
        file.close();
        EXPECT_TRUE(matchesGolden(path, password ? QStringLiteral("E-MailE_password.txt")
                                                 : QStringLiteral("E-MailE_plain.txt"),
                                  root()));
    }
    // The folder "fehlt" does not exist, so the file cannot be created; an empty head is enough,
    // as the test is about the box and the result false.
    os::AnsiTextWriter file;
    ui.expectBox(QStringLiteral("Protokoll 'VersandMAIL'Datum'Uhrzeit'.txt'"),
                 QStringLiteral("Fehler beim Erstellen Versandprotokoll! (Datei oder Verzeichnis nicht gefunden)"));
    EXPECT_FALSE(orders::HeaderMailVersand(ctx, file, rootPath(QStringLiteral("fehlt/x.txt")), {}));
}

}  // namespace
