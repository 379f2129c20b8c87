/*
 * Tests ModelsOfDrawing against rows put into VerbindungDraftPart: the lists it fills, the lists
 * it leaves alone, and the limit with its warning. The fixture's addModels writes the rows and
 * models runs the look-up into the fixture's two lists, which the tests then compare.
 */
#include "common/orders/ModelsOfDrawing.h"

#include "common/orders/OrderContext.h"
#include "testing/database/DatabaseTest.h"

namespace {

class ModelsOfDrawingTest : public DatabaseTest {
protected:
    // Numbers are padded to three digits, so i = 7 gives "m007.par" and sorting by text is sorting
    // by number.
    void addModels(const QString& name, int count)
    {
        for (int i = 0; i < count; ++i)
            connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, "
                                              "DateinameAssembPart, PfadAssembPart) VALUES (?, 'A', ?, ?)"),
                               {name, QStringLiteral("m%1.par").arg(i, 3, 10, QLatin1Char('0')),
                                QStringLiteral("/z/m%1.par").arg(i, 3, 10, QLatin1Char('0'))});
    }
    bool models(const QString& name)
    {
        orders::OrderContext context{ui, nullptr, &connection, orders::Program::Tormida, {}, {}, orderDirectory, {}};
        return orders::ModelsOfDrawing(context, name, QStringLiteral("A"), fileNames, paths);
    }
    QString orderDirectory;
    // Both lists start with an entry of their own, so a look-up that wrongly cleared them would
    // show.
    QStringList fileNames{QStringLiteral("vorher")};
    QStringList paths{QStringLiteral("/vorher")};
};

TEST_F(ModelsOfDrawingTest, ListsTheModelsOfANameWithAnApostropheAndLeavesTheListsWithoutOne)
{
    addModels(QStringLiteral("O'Neil"), 3);
    addModels(QStringLiteral("Andere"), 1);
    // Must come before the look-up that finds rows, while the lists still hold their starting
    // entries.
    EXPECT_FALSE(models(QStringLiteral("Ohne")));
    EXPECT_EQ(fileNames, QStringList{QStringLiteral("vorher")});
    EXPECT_EQ(paths, QStringList{QStringLiteral("/vorher")});

    ASSERT_TRUE(models(QStringLiteral("O'Neil")));
    // The query asks for no order, so both lists are sorted before they are compared.
    fileNames.sort();
    paths.sort();
    EXPECT_EQ(fileNames, (QStringList{QStringLiteral("m000.par"), QStringLiteral("m001.par"), QStringLiteral("m002.par")}));
    EXPECT_EQ(paths, (QStringList{QStringLiteral("/z/m000.par"), QStringLiteral("/z/m001.par"),
                                  QStringLiteral("/z/m002.par")}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ModelsOfDrawingTest, StopsAtNinetyNineModelsWithOneWarning)
{
    // 99 is the limit itself and must warn too; 150 shows that the rows beyond it are left out.
    for (const int count : {99, 150}) {
        const QString name = QStringLiteral("Z%1").arg(count);
        addModels(name, count);
        // The box is announced before the call that shows it.
        ui.expectBox(QStringLiteral("Modelle auf einer Zeichnung"),
                     QStringLiteral("Es werden maximal 99 Modelle auf einer Zeichnung verarbeitet!"));
        ASSERT_TRUE(models(name)) << count;
        EXPECT_EQ(fileNames.size(), 99);
        EXPECT_EQ(paths.size(), 99);
        EXPECT_TRUE(boxShown(QStringLiteral("Modelle auf einer Zeichnung"),
                             QStringLiteral("Es werden maximal 99 Modelle auf einer Zeichnung verarbeitet!")));
        EXPECT_TRUE(noFurtherBoxes()) << count;
    }
}

}  // namespace
