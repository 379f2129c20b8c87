// The order directory that `kelvana-db create` made and marked, which the office then mounts
// its order share on: while the share is away its mount point is an empty folder without
// the mark, and an order's writer refuses it with a box and makes nothing in it. The order
// directory of an earlier database, which no mark names, keeps working where it stands and
// keeps what it held.

#include "common/settings/OrderDirectoryMark.h"
#include "testing/core/HandMount.h"
#include "testing/office/OfficeFixture.h"

namespace {

using MarkedOrderDirectoryTest = OfficeFixture;

TEST_F(MarkedOrderDirectoryTest, AMarkedOrderDirectoryWhoseShareIsAwayIsRefusedAndAnUnmarkedOneWorks)
{
    const QString database = rootPath(QStringLiteral("Buero/Kelvana.kvdb"));
    ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Buero"))));
    QString said;
    ASSERT_EQ(runTool({QStringLiteral("create"), database}, &said), 0) << said.toStdString();
    const QString orders = rootPath(QStringLiteral("Buero/Auftraege"));
    const QString mark = QString::fromUtf16(settings::kOrderDirectoryMarkName);
    // The office's order share takes over what the tool made, and is mounted in its place.
    const QString share = rootPath(QStringLiteral("server/auftraege"));
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_TRUE(QFile::rename(orders + u'/' + mark, share + u'/' + mark));
    HandMount mounted(share, orders);
    if (!mounted.mounted())
        GTEST_SKIP() << mounted.whyNot().toStdString();
    const QString userFolder = orders + u'/' + os::computerName() + u'/' + os::loginName();
    ASSERT_EQ(makeOrderFolder(os::loginName(), database), userFolder);

    ASSERT_TRUE(mounted.unmount());
    ui.expectBox(QStringLiteral("Pfadname zum Plot- und Versandverzeichnis"),
                 QStringLiteral("Fehler beim Erstellen des Pfadnamens zum Plot- und Versandverzeichnis!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"),
                           QStringLiteral("Das Plot- und Versandverzeichnis ist nicht verbunden: ") + orders
                               + QStringLiteral(" (die Datei ") + mark + QStringLiteral(", die es kennzeichnet, fehlt)"));
    EXPECT_EQ(makeOrderFolder(os::loginName(), database), QString());
    EXPECT_TRUE(QDir(orders).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // An earlier database: no row names a mark, and its order directory holds none.
    db::Connection::open(database).execute(QStringLiteral("DELETE FROM Ini WHERE Feld2 = 'Plot' AND Feld3 = 'Kennzeichen'"));
    ASSERT_TRUE(QFile::remove(share + u'/' + mark));
    ASSERT_TRUE(mounted.mount());
    const QString earlierOrder = writeRootFile(QStringLiteral("server/auftraege/PlotKVP260304050607.kvp"), "Auftrag");
    EXPECT_EQ(makeOrderFolder(os::loginName(), database), userFolder);
    QFile kept(earlierOrder);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "Auftrag");
    EXPECT_TRUE(QFileInfo(userFolder).isDir());
    EXPECT_EQ(ui.boxes().size(), 2) << "the refusal's two boxes alone";
}

}  // namespace
