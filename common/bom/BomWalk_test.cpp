/*
 * Runs the bill walk over document files written into the test folder and compares its lines, stop
 * flag and problems with what each rule calls for. document() gives each file a project property
 * made from its own name, so a test can see whose properties reached a line. walk() then opens the
 * top file, runs a fresh walker over it and returns the lines as short text. The lines, the flag
 * and the problems are fixture members that walk() resets on entry, so a test must check them
 * before it walks again.
 */
#include "common/bom/BomWalk.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class BomWalkTest : public KelvanaTest {
protected:
    // Writes name (in the test folder) placing each given file that many times.
    QString document(const QString& name, const QList<std::pair<QString, int>>& links = {})
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        for (const auto& [linked, count] : links) {
            // A bare name is put into the test folder, while a name with a slash is taken as a
            // full path. The target need not exist, which lets a test link a missing file.
            const QString target = linked.contains(QLatin1Char('/')) ? linked : rootPath(linked);
            // Each placement is an occurrence of its own: {"Sub.asm", 2} adds two equal entries,
            // and the walk counts 1 for each.
            for (int n = 0; n < count; ++n)
                file.links().occurrences.push_back(
                    {target, 1, true, cad::documentTypeOfPath(target) == cad::DocumentType::Assembly});
        }
        // This is the item that ReadBomProperties takes as number 1 of the set, so it comes back
        // in DokuBez, for example "N-Teil.par".
        file.properties().item(QStringLiteral("ProjectInformation")).item(0).setValue(QString(QStringLiteral("N-") + name));
        file.save(path);
        return path;
    }
    // The lines as "Dateiname:Level:StckZahl"; every problem met goes to problems.
    QStringList walk(const QString& top, bom::BomKind kind, bom::WalkRules rules = {})
    {
        items.clear();
        abortFlag = false;
        problems.clear();
        // This replaces any report callback the caller put into its rules.
        rules.report = [this](const bom::WalkProblem& problem, const std::exception*) { problems.append(problem); };
        // The walker remembers which line holds a file's properties by its index, so one used
        // before would point into lines that were cleared above.
        walker = std::make_unique<bom::BomWalk>(bom::BomWalkContext{items, kind, abortFlag, names, ui, nullptr, {}},
                                                revisions, properties, std::move(rules));
        std::unique_ptr<cad::RevisionDocument> document = revisions.open(top);
        walker->walk(*document, 1);
        // Closing it lets a test write the same file again after a walk, as the Esc test does with
        // Teil.par through tree().
        properties.close();  // the walk leaves its last file open, locked against writing
        QStringList lines;
        for (const records::BomItem& item : items)
            lines << QStringLiteral("%1:%2:%3").arg(item.Dateiname).arg(item.Level).arg(item.StckZahl);
        return lines;
    }
    // Top.asm > Sub.asm (twice) > Teil.par (twice), and Teil.par and a text file directly.
    QString tree()
    {
        document(QStringLiteral("Teil.par"));
        document(QStringLiteral("Sub.asm"), {{QStringLiteral("Teil.par"), 2}});
        // Note.txt is linked but never written. It is in none of the expected lists, so a linked
        // file that is no CAD document gets no line.
        return document(QStringLiteral("Top.asm"),
                        {{QStringLiteral("Sub.asm"), 2}, {QStringLiteral("Teil.par"), 1}, {QStringLiteral("Note.txt"), 1}});
    }

    cad::RevisionManager revisions;
    cad::FileProperties properties;
    std::vector<records::BomItem> items;
    bool abortFlag = false;
    bom::UserPropertyNames names;
    QList<bom::WalkProblem> problems;
    // Declared after revisions and properties, to which the walker keeps references, so that it is
    // destroyed before them.
    std::unique_ptr<bom::BomWalk> walker;
};

TEST_F(BomWalkTest, EachKindMergesOccurrencesItsOwnWay)
{
    const QString top = tree();
    // Sub.asm is walked once for each of its two placements and each pass counts Teil.par twice,
    // so level 2 has 2 * 2 = 4. The direct placement keeps a line of its own at level 1.
    EXPECT_EQ(walk(top, bom::BomKind::PerFileAndLevel),
              (QStringList{QStringLiteral("Sub.asm:1:2"), QStringLiteral("Teil.par:2:4"), QStringLiteral("Teil.par:1:1")}));
    // Nothing is merged here: two runs of Sub.asm with its two parts and the direct part make 2 *
    // 3 + 1 = 7 lines, depth first.
    EXPECT_EQ(walk(top, bom::BomKind::PerOccurrence),
              (QStringList{QStringLiteral("Sub.asm:1:1"), QStringLiteral("Teil.par:2:1"), QStringLiteral("Teil.par:2:1"),
                           QStringLiteral("Sub.asm:1:1"), QStringLiteral("Teil.par:2:1"), QStringLiteral("Teil.par:2:1"),
                           QStringLiteral("Teil.par:1:1")}));
    // The items are still those of the PerOccurrence walk, so repeated lines of a file must carry
    // its properties too.
    for (const records::BomItem& item : items)
        EXPECT_EQ(item.DokuBez, QString(QStringLiteral("N-") + item.Dateiname));
    // The 4 below Sub.asm and the 1 placed directly make 5. The line keeps level 2, where the part
    // was first met, and the sub-assembly gets no line.
    EXPECT_EQ(walk(top, bom::BomKind::PerFileAllLevels), QStringList{QStringLiteral("Teil.par:2:5")});
    EXPECT_EQ(walk(top, bom::BomKind::FirstLevel),
              (QStringList{QStringLiteral("Sub.asm:1:2"), QStringLiteral("Teil.par:1:1")}));
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(BomWalkTest, TwelveLevelsAreReadAndAThirteenthStopsTheWalk)
{
    document(QStringLiteral("Teil.par"));
    QString below = QStringLiteral("Teil.par");
    // Builds the chain from the bottom up: L12 links Teil.par, L11 links L12, and so on to L2.
    // Under Top12.asm, L2 is at level 1, L12 at level 11 and Teil.par at level 12, which makes 12
    // lines.
    for (int level = 12; level >= 2; --level) {
        const QString name = QStringLiteral("L%1.asm").arg(level);
        document(name, {{below, 1}});
        below = name;
    }
    const QString twelve = document(QStringLiteral("Top12.asm"), {{below, 1}});
    EXPECT_EQ(walk(twelve, bom::BomKind::PerFileAndLevel).size(), 12);
    EXPECT_FALSE(abortFlag);
    // One more assembly on top moves Teil.par to level 13. Top12.asm and L2 to L12 fill the twelve
    // levels, so the count is again 12 but the part is not among them.
    const QString thirteen = document(QStringLiteral("Top13.asm"), {{QStringLiteral("Top12.asm"), 1}});
    EXPECT_EQ(walk(thirteen, bom::BomKind::PerFileAndLevel).size(), 12);
    EXPECT_TRUE(abortFlag);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].kind, bom::WalkProblem::Kind::LevelLimit);
}

// A sub-assembly linking its parent gets no line; the rules say whether that stops the
// whole walk or ends only its level.
TEST_F(BomWalkTest, ASubAssemblyLinkingItsParentEndsThatLevelOrTheWalk)
{
    document(QStringLiteral("Teil.par"));
    // The link back spells Mitte.asm in other letters, so the cycle is found only if the names are
    // compared without regard to case.
    document(QStringLiteral("Ring.asm"), {{rootPath(QStringLiteral("MITTE.asm")), 1}});
    document(QStringLiteral("Mitte.asm"), {{QStringLiteral("Teil.par"), 1}, {QStringLiteral("Ring.asm"), 1}});
    // Teil.par comes after Mitte.asm here, so its level 1 line shows whether the walk went on
    // after the cycle.
    const QString outer =
        document(QStringLiteral("Aussen.asm"), {{QStringLiteral("Mitte.asm"), 1}, {QStringLiteral("Teil.par"), 1}});
    EXPECT_EQ(walk(outer, bom::BomKind::PerFileAndLevel),
              (QStringList{QStringLiteral("Mitte.asm:1:1"), QStringLiteral("Teil.par:2:1")}));
    EXPECT_TRUE(abortFlag);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].kind, bom::WalkProblem::Kind::Recursion);
    EXPECT_EQ(problems[0].parent, QStringLiteral("MITTE.ASM"));
    EXPECT_EQ(problems[0].linked, QStringLiteral("MITTE.asm"));
    EXPECT_EQ(problems[0].path, QStringLiteral("Ring.asm"));

    bom::WalkRules endsLevel;
    endsLevel.cycleStopsWalk = false;
    // Only the level below Mitte.asm ends, so the top assembly's next link is still recorded.
    // Ring.asm has no line in either case.
    EXPECT_EQ(walk(outer, bom::BomKind::PerFileAndLevel, endsLevel),
              (QStringList{QStringLiteral("Mitte.asm:1:1"), QStringLiteral("Teil.par:2:1"),
                           QStringLiteral("Teil.par:1:1")}));
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(problems.size(), 1);
}

// A sub-assembly that is missing or no assembly file keeps its line marked missing, is told
// once as unreadable, and the walk goes on with the placements after it.
TEST_F(BomWalkTest, AnUnreadableSubAssemblyKeepsItsLineAndTheWalkGoesOn)
{
    document(QStringLiteral("Teil.par"));
    document(QStringLiteral("Tief.par"));
    QFile broken(rootPath(QStringLiteral("Kaputt.asm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("keine Baugruppe");
    broken.close();
    // Weg.asm is never written, and Tief.par stands last to show that reading works again after
    // two failures.
    const QString top = document(QStringLiteral("Top.asm"), {{QStringLiteral("Teil.par"), 1},
                                                             {QStringLiteral("Weg.asm"), 1},
                                                             {QStringLiteral("Kaputt.asm"), 1},
                                                             {QStringLiteral("Tief.par"), 1}});
    // The box has to be announced before the walk that shows it, so this is repeated for the
    // second walk.
    ui.expectBoxContaining(QStringLiteral("Auszüge"), QStringLiteral("Weg.asm"));
    EXPECT_EQ(walk(top, bom::BomKind::PerFileAndLevel),
              (QStringList{QStringLiteral("Teil.par:1:1"), QStringLiteral("Weg.asm:1:1"),
                           QStringLiteral("Kaputt.asm:1:1"), QStringLiteral("Tief.par:1:1")}));
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(items[1].Titel, QStringLiteral("fehlt"));
    EXPECT_EQ(items[2].Titel, QStringLiteral("fehlt"));
    EXPECT_EQ(items[3].DokuBez, QStringLiteral("N-Tief.par"));
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0].kind, bom::WalkProblem::Kind::SubAssemblyUnreadable);
    EXPECT_EQ(problems[0].path, rootPath(QStringLiteral("Weg.asm")));
    EXPECT_EQ(problems[1].path, rootPath(QStringLiteral("Kaputt.asm")));

    // The first level only walks nothing below, so nothing is missing from the bill.
    ui.expectBoxContaining(QStringLiteral("Auszüge"), QStringLiteral("Weg.asm"));
    EXPECT_EQ(walk(top, bom::BomKind::FirstLevel).size(), 4);
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(BomWalkTest, MasterSuffixesEscapeAndAFileReadOnce)
{
    document(QStringLiteral("Teil.par"));
    // The three links carry a "!Master" suffix, which must be cut before the file is opened and
    // before its line is keyed.
    const QString master = document(QStringLiteral("Master.asm"), {{rootPath(QStringLiteral("Teil.par!Master")), 3}});
    EXPECT_EQ(walk(master, bom::BomKind::PerFileAndLevel), QStringList{QStringLiteral("Teil.par:1:3")});
    EXPECT_EQ(items[0].filename, rootPath(QStringLiteral("Teil.par")));
    EXPECT_EQ(items[0].DokuBez, QStringLiteral("N-Teil.par"));

    // The fourth poll reports Esc, and by then only the first Sub.asm has been recorded.
    ui.queueEscape({false, false, false, true});
    EXPECT_EQ(walk(tree(), bom::BomKind::PerOccurrence), QStringList{QStringLiteral("Sub.asm:1:1")});
    EXPECT_TRUE(abortFlag);
}

}  // namespace
