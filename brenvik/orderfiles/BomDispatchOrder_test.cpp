/*
 * Runs the bill-of-materials order writer against the test database, a fixed clock and files
 * created under the test root, and checks the protocol against golden texts. The fixture holds one
 * source struct that points at its own recordset and flag, so a test adds rows and adjusts the
 * source first and then calls write(), which builds a fresh context each time. What counts as
 * missing is steered by whether a file was created with touch() or merely named with rootPath().
 * The tests with a report of drawings also check that the event suppression flag is released
 * again, on success and on refusal.
 */
#include "brenvik/orderfiles/BomDispatchOrder.h"

#include "common/orders/GoldenFile.h"
#include "common/orders/OrderContext.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>

namespace {

// Report rows of the fields the writer reads; the files named exist unless a test removes them.
class BomDispatchOrderTest : public DatabaseTest {
protected:
    // The base set-up has to run first, because the root path and the connection used below come
    // from it.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The fixed time ends up in the protocol's name: 17 December 2026, 10:11:12 becomes
        // 261217101112, which the tests expect literally.
        runtime::Clock::set(QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12)));
        orderDirectory = rootPath(QStringLiteral("O"));
        QDir().mkpath(orderDirectory);  // the office's: the programs make only the folders below it
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Nachname, StrPlz, Ort) "
                                          "VALUES ('Kunde', 'Muster GmbH', 'Meier', '12345', 'Köln')"));
        rows = std::make_shared<db::Recordset>();
        // The order of these seven fields matters: add() fills them by index 0 to 6, not by name.
        for (const char* field : {"Include", "DokuBez", "RevBez", "filename", "DokuBezDraft", "RevBezDraft",
                                  "filenameDraft"})
            rows->appendField(QString::fromUtf8(field), db::FieldType::Text);
        rows->open();
        // The source gets a bare pointer; the fixture's shared pointer keeps the recordset alive
        // for the whole test.
        source.rows = rows.get();
        source.rowEventsSuppressed = &suppressed;
        source.bomKind = 0;
        source.assembly.DokuBez = QStringLiteral("N-Rahmen");
        source.assembly.RevBez = QStringLiteral("A");
        source.assembly.Dateiname = QStringLiteral("Rahmen.asm");
        // The assembly's file really exists, so a missing file reported by a test comes from a row
        // and not from here.
        source.assembly.filename = touch(QStringLiteral("Rahmen.asm"));
    }
    void TearDown() override
    {
        // Without the reset the fixed time would stay in force for tests that run afterwards.
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }

    // Creates an empty file, since these tests need its existence and not its content. The
    // temporary QFile closes it at the end of the statement.
    QString touch(const QString& name)
    {
        const QString path = rootPath(name);
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }
    // Derives the revisions from the names: a document gets "A", a drawing gets "B", and an empty
    // name leaves its revision empty. For example "Ja", "N-Teil", a model path and two empty
    // strings become Ja, N-Teil, A, path, and three empty fields.
    void add(const QString& include, const QString& name, const QString& model, const QString& drawingName,
             const QString& drawing)
    {
        rows->addNew();
        const QStringList values{include, name, name.isEmpty() ? QString() : QStringLiteral("A"), model, drawingName,
                                 drawingName.isEmpty() ? QString() : QStringLiteral("B"), drawing};
        for (int i = 0; i < values.size(); ++i)
            rows->setValue(i, values[i]);
        rows->update();
    }
    // The report with drawings: marker, the assembly with its drawing, a part with two
    // drawings (the second on a row of its own) and a part without a drawing.
    void drawingReport()
    {
        // The flag and the rows belong together: a report with drawings begins with the "Modell"
        // marker row and the "Baugruppe" row.
        source.drawings = true;
        add(QStringLiteral("Modell"), QString(), QString(), QString(), QString());
        add(QStringLiteral("Baugruppe"), QString(), QString(), QStringLiteral("Z-Rahmen"), touch(QStringLiteral("Rahmen.dft")));
        add(QStringLiteral("Nein"), QStringLiteral("N-Teil"), touch(QStringLiteral("Teil.par")), QStringLiteral("Z-Teil"),
            touch(QStringLiteral("Teil.dft")));
        add(QString(), QString(), QString(), QStringLiteral("Z-Teil-2"), touch(QStringLiteral("Teil2.dft")));
        // Named but not created: this file makes the result report filesMissing.
        add(QStringLiteral("Ja"), QStringLiteral("N-Blech"), rootPath(QStringLiteral("Blech.psm")), QString(), QString());
    }
    orderfiles::BomDispatchResult write(bool dispatch, const QString& kind)
    {
        // Computer and user name give the subfolders PC7/mia below the order folder, where the
        // tests look for the protocol.
        orders::OrderContext context{ui, nullptr, &connection, orders::Program::Brenvik, QStringLiteral("PC7"),
                                     QStringLiteral("mia"), orderDirectory, {}};
        return orderfiles::WriteDispatchOrderFromBom(context, source, dispatch, QStringLiteral("Kunde"), kind);
    }

    QString orderDirectory;
    std::shared_ptr<db::Recordset> rows;
    bool suppressed = false;
    orderfiles::BomDispatchSource source;
};

TEST_F(BomDispatchOrderTest, WithModelsEveryDrawingIsFollowedByItsModel)
{
    drawingReport();
    const auto result = write(true, QStringLiteral("Solid Edge mit Modell/CD"));
    EXPECT_EQ(result.orderPath, orderDirectory + QStringLiteral("/PC7/mia/VersandS261217101112.txt"));
    EXPECT_TRUE(result.filesMissing);  // Blech.psm
    EXPECT_FALSE(result.linesFailed);
    EXPECT_FALSE(suppressed);
    EXPECT_TRUE(matchesGolden(result.orderPath, QStringLiteral("VersandS_models.txt"), root()));
}

TEST_F(BomDispatchOrderTest, ACopyOrderOfModelsStaysInHouse)
{
    add(QStringLiteral("Ja"), QStringLiteral("N-Teil"), touch(QStringLiteral("Teil.par")), QString(), QString());
    add(QStringLiteral("Nein"), QStringLiteral("N-Sub"), touch(QStringLiteral("Sub.asm")), QString(), QString());
    // No row names this file; it lies beside Sub.asm under the same base name, so the writer can
    // find it only on disk.
    touch(QStringLiteral("Sub.cfg"));
    source.bomKind = 1;
    // write() hands over "Kunde" here too, although a copy order is addressed to the house; the
    // golden text shows what is written instead.
    const auto result = write(false, QStringLiteral("Solid Edge/Kopie"));
    EXPECT_FALSE(result.filesMissing);
    EXPECT_TRUE(matchesGolden(result.orderPath, QStringLiteral("KopieS_models.txt"), root()));
}

TEST_F(BomDispatchOrderTest, AnAssemblyWithoutDrawingRefusesTheOrder)
{
    source.drawings = true;
    add(QStringLiteral("Modell"), QString(), QString(), QString(), QString());
    // The assembly row has neither drawing name nor drawing path, which is the case that refuses
    // the order.
    add(QStringLiteral("Baugruppe"), QString(), QString(), QString(), QString());
    // The box is announced before the call, because the writer opens it while it runs.
    ui.expectBoxContaining(QStringLiteral("Versandauftrag: VersandS261217101112.txt"),
                           QStringLiteral("Es gibt keine Zeichnung zur Baugruppe!"));
    const auto result = write(true, QStringLiteral("PDF/Mail"));
    EXPECT_TRUE(result.orderPath.isEmpty());
    EXPECT_FALSE(suppressed);
    // A refused order must not leave a half-written protocol in the user's folder.
    EXPECT_TRUE(QDir(orderDirectory + QStringLiteral("/PC7/mia")).entryList(QDir::Files).isEmpty());
}

}  // namespace
