#include "common/bom/BomWalk.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>

namespace {

class BomWalkTest : public KelvanaTest {
protected:
    // Writes name (in the test folder) placing each given file that many times.
    QString document(const QString& name, const QList<std::pair<QString, int>>& links = {})
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        for (const auto& [linked, count] : links) {
            const QString target = linked.contains(QLatin1Char('/')) ? linked : rootPath(linked);
            for (int n = 0; n < count; ++n)
                file.links().occurrences.push_back(
                    {target, 1, true, cad::documentTypeOfPath(target) == cad::DocumentType::Assembly});
        }
        file.save(path);
        return path;
    }
    // The items as "Dateiname:Level:StckZahl".
    QStringList walk(const QString& top, bom::BomKind kind, bom::WalkPolicy policy = {})
    {
        walker = std::make_unique<bom::BomWalk>(revisions, kind, std::move(policy));
        std::unique_ptr<cad::RevisionDocument> document = revisions.open(top);
        walker->walk(*document, 1);
        QStringList items;
        for (const records::BomItem& item : walker->BomItems)
            items << QStringLiteral("%1:%2:%3").arg(item.Dateiname).arg(item.Level).arg(item.StckZahl);
        return items;
    }
    // Top.asm > Sub.asm (twice) > Teil.par (twice), and Teil.par, Note.txt directly.
    QString tree()
    {
        document(QStringLiteral("Teil.par"));
        document(QStringLiteral("Note.txt"));
        document(QStringLiteral("Sub.asm"), {{QStringLiteral("Teil.par"), 2}});
        return document(QStringLiteral("Top.asm"),
                        {{QStringLiteral("Sub.asm"), 2}, {QStringLiteral("Teil.par"), 1}, {QStringLiteral("Note.txt"), 1}});
    }

    cad::RevisionManager revisions;
    std::unique_ptr<bom::BomWalk> walker;
};

TEST_F(BomWalkTest, EachKindMergesOccurrencesItsOwnWay)
{
    const QString top = tree();
    EXPECT_EQ(walk(top, bom::BomKind::PerFileAndLevel),
              (QStringList{QStringLiteral("Sub.asm:1:2"), QStringLiteral("Teil.par:2:4"), QStringLiteral("Teil.par:1:1")}));
    EXPECT_EQ(walk(top, bom::BomKind::PerOccurrence),
              (QStringList{QStringLiteral("Sub.asm:1:1"), QStringLiteral("Teil.par:2:1"), QStringLiteral("Teil.par:2:1"),
                           QStringLiteral("Sub.asm:1:1"), QStringLiteral("Teil.par:2:1"), QStringLiteral("Teil.par:2:1"),
                           QStringLiteral("Teil.par:1:1")}));
    EXPECT_EQ(walk(top, bom::BomKind::PerFileAllLevels), QStringList{QStringLiteral("Teil.par:2:5")});
    EXPECT_EQ(walk(top, bom::BomKind::FirstLevel),
              (QStringList{QStringLiteral("Sub.asm:1:2"), QStringLiteral("Teil.par:1:1")}));
    EXPECT_EQ(walker->problem.kind, bom::WalkProblem::Kind::None);
}

TEST_F(BomWalkTest, TwelveLevelsAreReadAndAThirteenthStopsTheWalk)
{
    document(QStringLiteral("Teil.par"));
    QString below = QStringLiteral("Teil.par");
    for (int level = 12; level >= 2; --level) {
        const QString name = QStringLiteral("L%1.asm").arg(level);
        document(name, {{below, 1}});
        below = name;
    }
    const QString twelve = document(QStringLiteral("Top12.asm"), {{below, 1}});
    EXPECT_EQ(walk(twelve, bom::BomKind::PerFileAndLevel).size(), 12);
    EXPECT_FALSE(walker->BomAbortFlag);
    const QString thirteen = document(QStringLiteral("Top13.asm"), {{QStringLiteral("Top12.asm"), 1}});
    EXPECT_EQ(walk(thirteen, bom::BomKind::PerFileAndLevel).size(), 12);
    EXPECT_TRUE(walker->BomAbortFlag);
    EXPECT_EQ(walker->problem.kind, bom::WalkProblem::Kind::LevelLimit);
}

TEST_F(BomWalkTest, ASubAssemblyLinkingItsParentEndsThatLevel)
{
    document(QStringLiteral("Teil.par"));
    document(QStringLiteral("Ring.asm"), {{QStringLiteral("Top.asm"), 1}});
    const QString top = document(QStringLiteral("Top.asm"), {{QStringLiteral("Teil.par"), 1}, {QStringLiteral("Ring.asm"), 1}});
    EXPECT_EQ(walk(top, bom::BomKind::PerFileAndLevel), QStringList{QStringLiteral("Teil.par:1:1")});
    EXPECT_EQ(walker->problem.kind, bom::WalkProblem::Kind::Recursion);
    EXPECT_EQ(walker->problem.parent, QStringLiteral("TOP.ASM"));
    EXPECT_EQ(walker->problem.path, QStringLiteral("Ring.asm"));
}

TEST_F(BomWalkTest, MissingSubAssembliesEscapeAndMasterSuffixes)
{
    document(QStringLiteral("Teil.par"));
    const QString missing = document(QStringLiteral("Top.asm"), {{QStringLiteral("Fehlt.asm"), 1}});
    EXPECT_TRUE(walk(missing, bom::BomKind::PerFileAndLevel).isEmpty());
    EXPECT_EQ(walker->problem.kind, bom::WalkProblem::Kind::Unexpected);
    EXPECT_EQ(walker->problem.path, rootPath(QStringLiteral("Fehlt.asm")));

    const QString master = document(QStringLiteral("Master.asm"), {{rootPath(QStringLiteral("Teil.par!Master")), 3}});
    bom::WalkPolicy policy;
    int reads = 0;
    policy.readItem = [&reads](records::BomItem& item, const QString&, int type) {
        ++reads;
        item.Titel = QString::number(type);
    };
    EXPECT_EQ(walk(master, bom::BomKind::PerFileAndLevel, policy), QStringList{QStringLiteral("Teil.par:1:3")});
    EXPECT_EQ(walker->BomItems[0].filename, rootPath(QStringLiteral("Teil.par")));
    EXPECT_EQ(walker->BomItems[0].Titel, QStringLiteral("1"));
    EXPECT_EQ(reads, 1);

    int polls = 0;
    policy.escapePressed = [&polls] { return ++polls > 1; };
    EXPECT_EQ(walk(tree(), bom::BomKind::PerOccurrence, policy), QStringList{QStringLiteral("Sub.asm:1:1")});
    EXPECT_TRUE(walker->BomAbortFlag);
}

}  // namespace
