#include "quandor/offline/OrderArchiveList.h"

#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class OrderArchiveListTest : public KelvanaTest {
protected:
    void touch(const QString& relative)
    {
        const QString path = rootPath(QStringLiteral("O/Auftragsarchiv/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
    }
    QStringList build()
    {
        auto archive = offline::newOrderArchive();
        orders::OrderFileList files;
        offline::BuildOrderArchiveList(*archive, rootPath(QStringLiteral("O")), files,
                                       [](const QString& folder, int) { ADD_FAILURE() << qPrintable(folder); });
        QStringList rows;
        for (archive->moveFirst(); !archive->eof(); archive->moveNext())
            rows << (*archive)[offline::kYM].dateTime().date().toString(Qt::ISODate) + QLatin1Char('|')
                        + (*archive)[offline::kReceiver].text() + QLatin1Char('|') + (*archive)[offline::kOrder].text();
        return rows;
    }
};

TEST_F(OrderArchiveListTest, OfflineProtocolsWithValidStampsAreListedByDay)
{
    touch(QStringLiteral("0603/Kunde A/PDF1KVP060315143022.txt"));
    touch(QStringLiteral("0602/Kunde B/PlotKVP060201080000.txt"));
    touch(QStringLiteral("0603/Kunde A/VersandE060315143022.txt"));
    touch(QStringLiteral("0603/Kunde A/kopieS060315143022.txt"));
    touch(QStringLiteral("0603/Kunde A/PlotKVP061332143022.txt"));
    touch(QStringLiteral("0603/Kunde A/PlotKVPohneStempel.txt"));
    touch(QStringLiteral("0604/PlotKVP060401000000.txt"));
    EXPECT_EQ(build(), (QStringList{QStringLiteral("2006-02-01|Kunde B|PlotKVP060201080000"),
                                    QStringLiteral("2006-03-15|Kunde A|PDF1KVP060315143022")}));
}

TEST_F(OrderArchiveListTest, NoArchiveFolderGivesNoRow)
{
    QDir().mkpath(rootPath(QStringLiteral("O")));
    EXPECT_TRUE(build().isEmpty());
}

TEST_F(OrderArchiveListTest, AnArchiveThatIsALinkListsNothingOfItsTarget)
{
    touch(QStringLiteral("0603/Kunde A/PDF1KVP060315143022.txt"));
    ASSERT_TRUE(QFile::rename(rootPath(QStringLiteral("O/Auftragsarchiv")), rootPath(QStringLiteral("fremd"))));
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("fremd")), rootPath(QStringLiteral("O/Auftragsarchiv"))));
    EXPECT_TRUE(build().isEmpty());
}

}  // namespace
