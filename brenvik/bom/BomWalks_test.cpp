/*
 * Builds trees of parts and assemblies in a test folder, gathers a bill from each through the open
 * or the closed walk, and compares the lines with what the bill kind demands. A line is compared
 * as name, level and count; in the open walk the name carries its placement number, as in
 * Teil.par:1. The fixture holds the state, the database, the CAD session and a scripted user
 * interface, so a test can run several walks over the same state. Expected message boxes and
 * queued Escape answers are set up before the walk that meets them.
 */
#include "common/bom/FindBenutzDefValue.h"
#include "brenvik/bom/BomTestTree.h"
#include "brenvik/bom/BomWalks.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "platform/cad/Document.h"
#include "platform/os/NormalisedPath.h"
#include "platform/ui/PanelStatusBar.h"

#include <QDir>
#include <QFile>

namespace {

class BomWalkTest : public BomTestTree {};

// Both walks over one tree, each kind: repeats summed by the kind's rule, sub-assemblies
// listed or walked. The open walk counts placement quantities (a new line starts at its
// placement's) and leaves out what is off the bill; the closed walk counts every link once.
TEST_F(BomWalkTest, KindsSumRepeatsAndWalkSubAssembliesByTheirRule)
{
    // The expected lines show the tree's shape: Teil.par is placed three times at the top and once
    // in Sub.asm, which is itself placed twice; Vier.par is placed twice with quantity 4; Aus.par
    // and Sub2.asm are off the bill, and Sub2.asm holds one more Teil.par.
    const QString top = standardTree();
    struct Case {
        int kind;
        QStringList open;
        QStringList closed;
    };
    // Kind 0 sums by file and level, so Teil.par has one line at level 1 and one at level 2. Kind
    // 1 keeps a line for each placement. Kind 2 lists parts without their sub-assemblies and sums
    // across levels under the level first met: 3 at the top plus 2 from Sub.asm give 5 at level 1.
    // Kind 3 stays at the top level. The closed walk also meets the Teil.par in Sub2.asm, hence 6
    // instead of 5 in kind 2.
    const Case cases[] = {
        {0,
         {"Teil.par:1|1|3", "Sub.asm:1|1|2", "Teil.par:1|2|2", "Tief.par:1|2|2", "Vier.par:1|1|8"},
         {"Teil.par|1|3", "Sub.asm|1|2", "Teil.par|2|3", "Tief.par|2|2", "Aus.par|1|1", "Vier.par|1|2", "Sub2.asm|1|1"}},
        {1,
         {"Teil.par:1|1|1", "Teil.par:2|1|1", "Teil.par:3|1|1", "Sub.asm:1|1|1", "Teil.par:1|2|1", "Tief.par:1|2|1",
          "Sub.asm:2|1|1", "Teil.par:1|2|1", "Tief.par:1|2|1", "Vier.par:1|1|4", "Vier.par:2|1|4"},
         {}},
        {2, {"Teil.par:1|1|5", "Tief.par:1|2|2", "Vier.par:1|1|8"}, {"Teil.par|1|6", "Tief.par|2|2", "Aus.par|1|1",
                                                                    "Vier.par|1|2"}},
        {3, {"Teil.par:1|1|3", "Sub.asm:1|1|2", "Vier.par:1|1|8"}, {"Teil.par|1|3", "Sub.asm|1|2", "Aus.par|1|1",
                                                                   "Vier.par|1|2", "Sub2.asm|1|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(openWalk(top, c.kind));
        EXPECT_EQ(lines(), c.open);
        // An empty closed list means "not compared here", not "an empty bill"; the closed walk of
        // kind 1 has its own test below.
        if (c.closed.isEmpty())
            continue;
        EXPECT_TRUE(closedWalk(top, c.kind));
        EXPECT_EQ(lines(), c.closed);
    }
    EXPECT_FALSE(state.BomAbortFlag);
    // The last walk is the closed one of kind 3, which leaves five lines.
    EXPECT_EQ(workbench->StatusBarBOM->panelText(2), QStringLiteral("5"));
}

// A placement of the open assembly counts its quantity, 1 where that is zero or negative,
// also when it starts a line; the closed walk knows no quantities and counts each link once.
TEST_F(BomWalkTest, PlacementQuantitiesCountFromTheFirstPlacement)
{
    const QString schraube = document(QStringLiteral("Schraube.par"));
    const QString null = document(QStringLiteral("Null.par"));
    const QString ring = document(QStringLiteral("Ring.par"));
    const QString lager = document(QStringLiteral("Lager.asm"), {placed(ring, 2)});
    const QString top = document(QStringLiteral("Top.asm"), {placed(schraube, 6), placed(null, 0), placed(null, -3),
                                                             placed(lager), placed(lager)});
    ASSERT_TRUE(openWalk(top, 2));
    // Null.par counts 1 for the quantity 0 and 1 for -3, together 2. Ring.par counts its quantity
    // 2 in each of the two Lager.asm, together 4.
    EXPECT_EQ(lines(), (QStringList{"Schraube.par:1|1|6", "Null.par:1|1|2", "Ring.par:1|2|4"}));
    ASSERT_TRUE(closedWalk(top, 2));
    // By links, Schraube.par counts 1 in spite of its quantity 6, and Ring.par counts 1 for each
    // of the two passes through Lager.asm.
    EXPECT_EQ(lines(), (QStringList{"Schraube.par|1|1", "Null.par|1|2", "Ring.par|2|2"}));
}

// The closed structure walk reads a file placed again only once: every line of it carries
// the file's properties under its own level, also the lines of a sub-assembly walked twice.
TEST_F(BomWalkTest, TheClosedStructureWalkGivesEveryPlacementTheFilesProperties)
{
    const QString teil = document(QStringLiteral("Teil.par"), {}, {{"Hauptwert a", "4"}});
    const QString sub = document(QStringLiteral("Sub.asm"), {placed(teil)});
    // Teil.par is met four times: twice at the top and once in each pass through Sub.asm. Other
    // files come between, so the values must be kept by file and not just from the line before.
    const QString top = document(QStringLiteral("Top.asm"), {placed(teil), placed(sub), placed(teil), placed(sub)});
    ASSERT_TRUE(closedWalk(top, 1));
    EXPECT_EQ(lines(), (QStringList{"Teil.par|1|1", "Teil.par|1|1", "Sub.asm|1|1", "Teil.par|2|1", "Sub.asm|1|1",
                                    "Teil.par|2|1"}));
    for (const records::BomItem& line : state.BomItems) {
        SCOPED_TRACE(line.Dateiname.toStdString());
        EXPECT_EQ(line.DokuBez, QString(QStringLiteral("N-") + line.Dateiname));
        EXPECT_EQ(line.filename, line.Dateiname == QStringLiteral("Teil.par") ? teil : sub);
        // Sub.asm has no main value and must show 0, not the 4 of the Teil.par read before it.
        EXPECT_EQ(line.Hauptwert[0], line.Dateiname == QStringLiteral("Teil.par") ? 4.0 : 0.0);
    }
}

// Properties: main characteristics by their exact names, main values as numbers, wanted
// user-defined properties by name in any case; a main value in text marks the line missing.
TEST_F(BomWalkTest, PropertiesAndUserDefinedValuesAreReadIntoTheLines)
{
    // The caption in a layout row is the name of the wanted property; BenutzDef_0 is the report
    // field it goes to. This caption differs from the main characteristic "Hauptmerkmal A" in
    // letter case alone, so the part below can carry both.
    layoutRow(1, QStringLiteral("Modell"), QStringLiteral("hauptmerkmal a"), -1, QStringLiteral("BenutzDef_0"));
    layoutRow(2, QStringLiteral("Modell"), QStringLiteral("Gewicht"), -1, QStringLiteral("BenutzDef_5"));
    const QString teil = document(QStringLiteral("Teil.par"), {},
                                  {{"Hauptmerkmal A", "Welle"}, {"hauptmerkmal a", "klein"}, {"Hauptwert b", "2,5"},
                                   {"GEWICHT", "3 kg"}, {"Revision_A_Text", "Erstausgabe"}});
    const QString bad = document(QStringLiteral("Falsch.par"), {}, {{"Hauptwert a", "abc"}});
    const QString top = document(QStringLiteral("Top.asm"), {placed(teil), placed(bad)});
    // The text "abc" in a main value raises these two boxes, yet the walk returns true and keeps
    // both lines.
    ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Lesen der Eigenschaften einer Solid Edge-Datei für Stückliste.!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Typen unverträglich"));
    ASSERT_TRUE(openWalk(top, 0));
    ASSERT_EQ(state.BomItems.size(), 2u);
    const records::BomItem& line = state.BomItems[0];
    EXPECT_EQ(line.DokuBez, QStringLiteral("N-Teil.par"));
    EXPECT_EQ(line.Hauptmerkmal[0], QStringLiteral("Welle"));
    EXPECT_EQ(line.Hauptwert[1], 2.5);
    // "Hauptmerkmal A" went to the main characteristic by its exact name, so the user-defined slot
    // holds the value of the lower-case property. The lookup ignores case and finds "klein" under
    // either spelling.
    EXPECT_EQ(bom::FindBenutzDefValue(line, QStringLiteral("Hauptmerkmal A")), QStringLiteral("klein"));
    EXPECT_EQ(bom::FindBenutzDefValue(line, QStringLiteral("gewicht")), QStringLiteral("3 kg"));
    // No layout row asks for this property, so its value is not kept and the lookup gives an empty
    // text.
    EXPECT_EQ(bom::FindBenutzDefValue(line, QStringLiteral("Revision_A_Text")), QString());
    EXPECT_EQ(state.BomItems[1].DokuBez, QStringLiteral("fehlt"));
    EXPECT_EQ(state.BomItems[1].Dateiname, QStringLiteral("Falsch.par:1"));
}

// With ten wanted values taken, every further candidate is told once.
TEST_F(BomWalkTest, TheTenUserDefinedSlotsAreFullAfterTenValues)
{
    QList<QPair<QString, QVariant>> custom;
    // Each P0 to P9 gets a layout row and a value equal to its number, which fills slots 0 to 9;
    // slot 9 must then hold the text "9".
    for (int i = 0; i < 10; ++i) {
        layoutRow(i, QStringLiteral("Modell"), QStringLiteral("P%1").arg(i), -1, QStringLiteral("BenutzDef_%1").arg(i));
        custom.append({QStringLiteral("P%1").arg(i), i});
    }
    custom.append({QStringLiteral("Extra"), 1});
    custom.append({QStringLiteral("ZusDoku_1"), 1});
    const QString top = document(QStringLiteral("Top.asm"), {placed(document(QStringLiteral("Voll.par"), {}, custom))});
    ui.expectBox(QStringLiteral("Brenvik"), QStringLiteral("Max Anzahl BenutzDef erreichte!"));
    ASSERT_TRUE(openWalk(top, 0));
    EXPECT_EQ(state.BomItems[0].BenutzDefWert[9], QStringLiteral("9"));
}

TEST_F(BomWalkTest, TheOpenWalkRefusesWhatIsNoOpenAssemblyOfTheWorkbench)
{
    const QString top = standardTree();
    const QString noAssembly = QStringLiteral("Es muß eine Baugruppe in Solid Edge geöffnet sein!");
    ui.expectBox(QStringLiteral("Stückliste"), noAssembly);
    EXPECT_FALSE(bom::BomFromOpenAssembly(state));  // no CAD application

    session().open(top);
    startup::AttachSolidEdge(state);
    state.CurrentDocument.Dateiname = QStringLiteral("Anders.asm");
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Die aktive SE-Datei:\r\nTop.asm\r\n\r\nist unterschiedlich "
                                                              "zur angezeigten Datei:\r\nAnders.asm"));
    EXPECT_FALSE(bom::BomFromOpenAssembly(state));

    // The name is compared before the document type: with EINZEL.par the part is refused as a
    // different file, and once the name matches exactly it is refused for not being an assembly.
    // The comparison heeds letter case.
    const QString part = document(QStringLiteral("Einzel.par"));
    session().open(part);
    startup::AttachSolidEdge(state);
    state.CurrentDocument.Dateiname = QStringLiteral("EINZEL.par");  // another file
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Die aktive SE-Datei:\r\nEinzel.par\r\n\r\nist "
                                                              "unterschiedlich zur angezeigten Datei:\r\nEINZEL.par"));
    EXPECT_FALSE(bom::BomFromOpenAssembly(state));
    state.CurrentDocument.Dateiname = QStringLiteral("Einzel.par");
    ui.expectBox(QStringLiteral("Stückliste"), noAssembly);
    EXPECT_FALSE(bom::BomFromOpenAssembly(state));

    // The table name holds SQL text. It must be taken as one plain name: the message repeats it
    // unchanged as a missing table, and the table Ini is still there afterwards.
    state.BomColumnTableName = QStringLiteral("x];DROP TABLE Ini;--");
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("x];DROP TABLE Ini;-- ist in der Datenbank nicht vorhanden!"));
    EXPECT_FALSE(openWalk(top, 0));
    EXPECT_TRUE(connection.tableExists(QStringLiteral("Ini")));
    EXPECT_TRUE(state.BomItems.empty());
}

// A file that places itself keeps its line and ends; a second, smaller bill keeps nothing of the first.
TEST_F(BomWalkTest, ASelfPlacingFileEndsAndASecondBillInheritsNothing)
{
    const QString top = standardTree();
    const QString teil = rootPath(QStringLiteral("Baum/Teil.par"));
    // The path is needed before the file exists, because the document has to name itself among its
    // own placements.
    const QString self = rootPath(QStringLiteral("Baum/Selbst.asm"));
    document(QStringLiteral("Selbst.asm"), {placed(teil), placed(self)});
    ASSERT_TRUE(openWalk(self, 0));
    // Selbst.asm gets its line at level 1, but the walk does not go down into it again, so there
    // are no lines at level 2.
    EXPECT_EQ(lines(), (QStringList{"Teil.par:1|1|1", "Selbst.asm:1|1|1"}));
    // This bill counts Teil.par three times. Were anything left of it, the next bill would show
    // more than the single Teil.par:1 with count 1.
    ASSERT_TRUE(openWalk(top, 3));
    ASSERT_TRUE(openWalk(document(QStringLiteral("Klein.asm"), {placed(teil)}), 0));
    EXPECT_EQ(lines(), QStringList{"Teil.par:1|1|1"});
}

TEST_F(BomWalkTest, EscapeStopsEitherWalkWithTheLinesSoFar)
{
    const QString top = standardTree();
    // The fourth query for Escape answers yes. Kind 1 sums nothing and would give eleven lines for
    // the whole tree, so fewer than three prove an early stop. Each walk needs its own queue.
    ui.queueEscape({false, false, false, true});
    EXPECT_TRUE(openWalk(top, 1));
    EXPECT_TRUE(state.BomAbortFlag);
    EXPECT_LT(state.BomItems.size(), 3u);
    ui.queueEscape({false, false, false, true});
    EXPECT_TRUE(closedWalk(top, 1));
    EXPECT_TRUE(state.BomAbortFlag);
}

// Twelve levels are read; a thirteenth stops the walk, as a cycle over three files does.
TEST_F(BomWalkTest, TheClosedWalkStopsAtLevelThirteenAndOnADirectCycle)
{
    const QString levelText = QStringLiteral("Das Programm ist auf einem Zusammenbau-Level > 12 angekommen!\r\n\r\n"
                                             "Wahrscheinlich liegt bei der rekursiven Erfassung\r\nder Struktur des "
                                             "Zusammenbaus ein Fehler vor.\r\n\r\nDer Erfassungsvorgang wird beendet.");
    // Built from the bottom up: L12.asm holds Teil.par, L11.asm holds L12.asm, and so on up to
    // L2.asm. Under Zwoelf.asm, L2.asm is at level 1 and L12.asm at level 11, which puts Teil.par
    // at level 12, the last one allowed. Placing Zwoelf.asm in another assembly moves it to 13.
    QString deepest = document(QStringLiteral("Teil.par"));
    for (int level = 12; level >= 2; --level)
        deepest = document(QStringLiteral("L%1.asm").arg(level), {placed(deepest)});
    const QString twelve = document(QStringLiteral("Zwoelf.asm"), {placed(deepest)});
    EXPECT_TRUE(closedWalk(twelve, 0));
    EXPECT_FALSE(state.BomAbortFlag);
    EXPECT_EQ(state.BomItems.back().Level, 12);
    const QString thirteen = document(QStringLiteral("Dreizehn.asm"), {placed(twelve)});
    ui.expectBox(QStringLiteral("Modul: Fehler"), levelText);
    EXPECT_TRUE(closedWalk(thirteen, 0));
    EXPECT_TRUE(state.BomAbortFlag);

    // A holds B, B holds C and C holds A. No file holds its own direct parent, so the cycle shows
    // itself when the level limit is reached, with the same message as a tree that is too deep.
    const QString a = rootPath(QStringLiteral("Baum/A.asm"));
    const QString c = document(QStringLiteral("C.asm"), {placed(a)});
    const QString b = document(QStringLiteral("B.asm"), {placed(c)});
    document(QStringLiteral("A.asm"), {placed(b)});
    ui.expectBox(QStringLiteral("Modul: Fehler"), levelText);
    EXPECT_TRUE(closedWalk(a, 0));
    EXPECT_TRUE(state.BomAbortFlag);

    // D holds E and E holds D, which is recognised at once and named in the message. Teil.par,
    // placed before E.asm, keeps its line; E.asm gets none.
    const QString d = rootPath(QStringLiteral("Baum/D.asm"));
    const QString e = document(QStringLiteral("E.asm"), {placed(d)});
    document(QStringLiteral("D.asm"), {placed(document(QStringLiteral("Teil.par"))), placed(e)});
    ui.expectBox(QStringLiteral("Stückliste kann nicht erstellt werden."),
                 QStringLiteral("Es wurde ein rekursiver Zusammenbau festgestellt!\r\n\r\nD.asm -> enthält -> E.asm\r\n"
                                "E.asm -> enthält -> D.asm\r\n\r\nDie Stückliste kann nur erstellt werden, wenn die "
                                "Baugruppe in Solid Edge geöffnet ist.\r\n(Hinweis: Ist die Baugruppe nicht geöffnet, "
                                "wird die Stückliste mit dem Revisionmanager erstellt.)\r\n\r\nDer Vorgang wird "
                                "abgebrochen."));
    EXPECT_TRUE(closedWalk(d, 0));
    EXPECT_TRUE(state.BomAbortFlag);
    EXPECT_EQ(lines(), QStringList{"Teil.par|1|1"});
}

// Links to other files give no line; a missing part is marked; a part linked 40,000 times
// counts past 32,767; a sub-assembly that is missing or no assembly file keeps its line
// marked missing, is told once as incomplete, and the walk goes on after it.
TEST_F(BomWalkTest, TheClosedWalkMarksWhatItCannotReadAndGoesOn)
{
    const QString missing = rootPath(QStringLiteral("Baum/Fehlt.par"));
    const QString gone = rootPath(QStringLiteral("Baum/Weg.asm"));
    const QString broken = rootPath(QStringLiteral("Baum/Kaputt.asm"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keine Baugruppe");
    file.close();
    std::vector<cad::Occurrence> many(40000, placed(document(QStringLiteral("Oft.par"))));
    many.push_back(placed(rootPath(QStringLiteral("Baum/Notiz.txt"))));
    many.push_back(placed(missing));
    many.push_back(placed(gone));
    many.push_back(placed(broken));
    many.push_back(placed(document(QStringLiteral("Danach.par"))));
    const QString top = document(QStringLiteral("Top.asm"), many);
    const auto incomplete = [](const QString& path) -> QString {
        return QStringLiteral("ACHTUNG: Stückliste ist unvollständig\r\n\r\nDer Zusammenbau\r\n\r\n") + path
               + QStringLiteral("\r\n\r\nkann nicht gelesen werden!");
    };
    // The boxes follow the order of the links. Fehlt.par is told once as a missing file. Weg.asm
    // is told twice, as a missing file and as an assembly that cannot be read. Kaputt.asm exists
    // but is no assembly, so it brings the second message alone. Notiz.txt brings neither box nor
    // line.
    ui.expectBoxContaining(QStringLiteral("Auszüge"), QStringLiteral("Fehlt.par"));
    ui.expectBoxContaining(QStringLiteral("Auszüge"), QStringLiteral("Weg.asm"));
    ui.expectBox(QStringLiteral("Stückliste"), incomplete(gone));
    ui.expectBox(QStringLiteral("Stückliste"), incomplete(broken));
    ASSERT_TRUE(closedWalk(top, 0));
    EXPECT_FALSE(state.BomAbortFlag);
    EXPECT_EQ(lines(), (QStringList{"Oft.par|1|40000", "Fehlt.par|1|1", "Weg.asm|1|1", "Kaputt.asm|1|1", "Danach.par|1|1"}));
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(state.BomItems[i].Titel, QStringLiteral("fehlt"));
    EXPECT_EQ(state.BomItems[4].DokuBez, QStringLiteral("N-Danach.par"));
}

TEST_F(BomWalkTest, TheClosedWalkRefusesWithoutItsObjectsOrLinks)
{
    const QString top = standardTree();
    // One object at a time is withheld and then given back, so each refusal has a single cause.
    // The two refusals after them tell an assembly without links from a file that does not exist.
    factory.setRevisionManagerAvailable(false);
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Der Revisionmanager konnte nicht eingerichtet werden!"));
    EXPECT_FALSE(closedWalk(top, 0));
    factory.setRevisionManagerAvailable(true);
    factory.setFilePropertiesAvailable(false);
    ui.expectBox(QStringLiteral("Stückliste"),
                 QStringLiteral("Das Objekt zum Lesen der Eigenschaften\r\nkonnte nicht eingerichtet werden!"));
    EXPECT_FALSE(closedWalk(top, 0));
    factory.setFilePropertiesAvailable(true);
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Der Zusammenbau ist leer!"));
    EXPECT_FALSE(closedWalk(document(QStringLiteral("Leer.asm")), 0));
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Der Zusammenbau kann nicht gelesen werden!"));
    EXPECT_FALSE(closedWalk(rootPath(QStringLiteral("Baum/Nichts.asm")), 0));
    EXPECT_TRUE(state.BomItems.empty());
}

// A line is one file: paths through "." or "..", or through a folder reached by a link,
// that name one file give one line; two names that differ in letter case are two files.
TEST_F(BomWalkTest, EachFileIsOneLineHoweverItsPathIsWritten)
{
    QDir().mkpath(rootPath(QStringLiteral("Baum/Unter")));
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("Baum/Unter")), rootPath(QStringLiteral("Baum/Verweis"))));
    const QString zahnrad = document(QString::fromUtf8("Zahnrad Ä 1.par"));
    const QString ritzel = document(QStringLiteral("Unter/Ritzel.par"));
    // Both files can exist side by side only on a file system that heeds letter case.
    const QString lower = document(QStringLiteral("welle.par"));
    const QString upper = document(QStringLiteral("WELLE.par"));
    const QString baum = rootPath(QStringLiteral("Baum/"));
    const QString top = document(
        QStringLiteral("Top.asm"),
        {placed(baum + QString::fromUtf8("Unter/../Zahnrad Ä 1.par")),
         placed(baum + QString::fromUtf8("./Zahnrad Ä 1.par")), placed(zahnrad), placed(ritzel),
         placed(baum + QStringLiteral("Verweis/Ritzel.par")), placed(lower), placed(upper)});
    // Kinds 0 and 2 both sum by file, and every placement is at level 1, so the same list is
    // expected of both: three spellings of Zahnrad, two of Ritzel and one of each Welle.
    for (const int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        for (const bool open : {true, false}) {
            SCOPED_TRACE(open);
            ASSERT_TRUE(open ? openWalk(top, kind) : closedWalk(top, kind));
            QStringList found;
            // Paths are normalised before they are compared, so the test does not fix which
            // spelling of a path a line keeps.
            for (const records::BomItem& item : state.BomItems)
                found.append(QStringLiteral("%1|%2").arg(os::normalisedPath(item.filename)).arg(item.StckZahl));
            const QStringList expected{os::normalisedPath(zahnrad) + "|3", os::normalisedPath(ritzel) + "|2",
                                       os::normalisedPath(lower) + "|1", os::normalisedPath(upper) + "|1"};
            EXPECT_EQ(found.join('\n').toStdString(), expected.join('\n').toStdString());
        }
    }
}

}  // namespace
