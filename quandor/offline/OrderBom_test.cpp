#include "quandor/offline/OrderBom.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Connection.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>

namespace {

class OrderBomTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0);
        connection.execute(QStringLiteral("INSERT INTO \"Stückliste01\" (Feld0, Feld1, Feld2, Feld3, Feld4) "
                                          "VALUES (1, 'Modell', 'KOSTENSTELLE', -1, 'BenutzDef_0')"));
    }
    bool build(bom::BomKind kind, const QString& table = QStringLiteral("Stückliste01"))
    {
        offline::OrderBomSources sources{connection, automation, ui};
        return offline::BuildBom(sources, kind, samples.topAssembly, table, bill, message);
    }
    const records::BomItem* item(const QString& name) const
    {
        for (const records::BomItem& entry : bill.BomItems)
            if (entry.Dateiname == name)
                return &entry;
        return nullptr;
    }

    cad::AutomationFactory automation;
    cad::SampleSet samples;
    offline::OrderBom bill;
    QString message;
};

TEST_F(OrderBomTest, TheSampleGearboxIsReadWithItsPropertiesAndUserColumns)
{
    ASSERT_TRUE(build(bom::BomKind::PerFileAllLevels)) << message.toStdString();
    EXPECT_EQ(bill.BomUserPropertyNames[0], QStringLiteral("KOSTENSTELLE"));
    const records::BomItem* key = item(QStringLiteral("Passfeder.par"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->StckZahl, 2);
    EXPECT_EQ(key->DokuBez, QStringLiteral("KV-10002"));
    EXPECT_EQ(key->Material, QStringLiteral("C45"));
    EXPECT_EQ(key->BenutzDefName[0], QStringLiteral("Kostenstelle"));
    EXPECT_EQ(key->BenutzDefWert[0], QStringLiteral("4711"));
    EXPECT_EQ(item(QStringLiteral("Antrieb_BG.asm")), nullptr);
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(OrderBomTest, AMissingFileIsMarkedAndAMissingColumnTableIsNamed)
{
    QFile::remove(rootPath(QStringLiteral("cad/Deckel.psm")));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(build(bom::BomKind::FirstLevel));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Auszüge"), QStringLiteral("Deckel.psm")));
    ASSERT_NE(item(QStringLiteral("Deckel.psm")), nullptr);
    EXPECT_EQ(item(QStringLiteral("Deckel.psm"))->Titel, QStringLiteral("fehlt"));

    EXPECT_FALSE(build(bom::BomKind::FirstLevel, QStringLiteral("Stückliste_X")));
    EXPECT_EQ(message, QStringLiteral("Stückliste_X ist in der Datenbank nicht vorhanden!"));
}

// A sub-assembly that cannot be read is named as such, not as an unexpected fault; its line
// is marked missing and the placements after it are still read, yet the bill fails. Each
// unreadable sub-assembly is named, once.
TEST_F(OrderBomTest, EachMissingSubAssemblyIsNamedAndThePlacementsAfterThemAreRead)
{
    QDir().mkpath(rootPath(QStringLiteral("baum")));
    const auto write = [this](const QString& name, const QStringList& links = {}) {
        const QString path = rootPath(QStringLiteral("baum/") + name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        for (const QString& link : links)
            file.links().occurrences.push_back({link, 1, true, link.endsWith(QLatin1String(".asm"))});
        file.save(path);
        return path;
    };
    const QString gone = rootPath(QStringLiteral("baum/Weg.asm"));
    const QString lost = rootPath(QStringLiteral("baum/Verloren.asm"));
    const QString top = write(QStringLiteral("Top.asm"),
                              {write(QStringLiteral("Teil.par")), gone, write(QStringLiteral("Tief.par")), lost, gone});
    for (int box = 0; box < 2; ++box)
        ui.queueAnswer(ui::Answer::Ok);
    offline::OrderBomSources sources{connection, automation, ui};
    EXPECT_FALSE(offline::BuildBom(sources, bom::BomKind::PerFileAndLevel, top, QStringLiteral("Stückliste01"), bill,
                                   message));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Auszüge"), QStringLiteral("Weg.asm")));
    EXPECT_EQ(message, QStringLiteral("Der Zusammenbau") + gone + QStringLiteral("kann nicht gelesen werden! Der Zusammenbau")
                           + lost + QStringLiteral("kann nicht gelesen werden!"));
    EXPECT_FALSE(bill.BomAbortFlag);
    ASSERT_GE(bill.BomItems.size(), 4u);
    EXPECT_EQ(bill.BomItems[1].Titel, QStringLiteral("fehlt"));
    EXPECT_EQ(bill.BomItems[2].Dateiname, QStringLiteral("Tief.par"));
}

TEST_F(OrderBomTest, ASetStopFlagRecordsNothing)
{
    bill.BomAbortFlag = true;
    EXPECT_FALSE(build(bom::BomKind::PerFileAndLevel));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(bill.BomItems.empty());
}

}  // namespace
