/*
 * Tests of the link content page of the Quandor window, run against real widgets, a test database
 * and files on disk. A test fills database tables, chooses options on the page, starts a check or
 * a write, and then compares the work list, the labels and the state flags with what the rows and
 * files call for. The work list in state.IntermediateTable is shared between the page, the grid
 * and the test, so each step sees what the step before left in it. Message boxes are announced to
 * the ui object before the action that raises them. The first fixture works on tables the tests
 * fill by hand, the second on a demo database made by two external tools.
 */
#include "quandor/shell/frmKVinout.h"

#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/ListBoxRoads.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <functional>

namespace {

// Starts the window on a prepared database; the tests add their rows through connection
// afterwards. Rows therefore reach the page when an option, a page switch or a check reads the
// tables, not through the start.
class LinkContentTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        prepareDatabase();
        start();
    }
    // Asks the grid's own model, so the test sees the heading that the grid shows and not the
    // field name in the recordset.
    QString header(int column) const
    {
        return window->DataGridZT->model()->headerData(column, Qt::Horizontal).toString();
    }
    // A file gone from a folder that holds another one: an empty folder could be a share's
    // mount point, and a missing one a share's folder, whose files the checks cannot judge.
    QString gone(const QString& relative)
    {
        // The section call cuts off the file name: "weg/weg.dft" gives the folder "weg", which
        // gets Anderes.par, while weg.dft itself is never written. Two calls for one folder are
        // fine, as the neighbour has the same name each time.
        writeRootFile(relative.section('/', 0, -2) + QStringLiteral("/Anderes.par"), "a");
        return rootPath(relative);
    }
    // Walks the shared work list itself, not a copy, so its cursor stands behind the last row
    // afterwards. The texts come in row order, which the comparisons rely on.
    QStringList listed(const QString& field)
    {
        QStringList texts;
        db::Recordset& table = *state.IntermediateTable;
        for (table.moveFirst(); !table.eof(); table.moveNext())
            texts.append(table[field].textOrEmpty());
        return texts;
    }
};

TEST_F(LinkContentTest, SubPagesPrepareTheirBarsButtonsAndValueLists)
{
    // The value lists count distinct, filled values. Projects P1, P2, P1 make 2, and the titles
    // '', NULL and 'Welle' make 1.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Titel) VALUES ('1', '0', 'P1', ''), "
                       "('2', '0', 'P2', NULL), ('3', '0', 'P1', 'Welle')");
    connection.execute("INSERT INTO WeldTabelle (DokuBez, RevBez, Projekt) VALUES ('4', '0', 'Rahmen')");
    connection.execute("INSERT INTO Material (Material) VALUES ('S235'), ('42CrMo4')");
    // Disabled by hand first, so that the check after the page switch proves that an empty work
    // list does not enable the button.
    window->CmWriteProperty->setEnabled(false);
    window->SSTabLinkContent->setCurrentIndex(2);
    EXPECT_EQ(window->PrgBarWrite->value(), 0);
    EXPECT_FALSE(window->CmWriteProperty->isEnabled());
    EXPECT_EQ(window->LblAnzEigen[0]->text(), "2");
    EXPECT_EQ(window->LblAnzEigen[1]->text(), "2");
    EXPECT_EQ(window->LblAnzEigen[2]->text(), "1");
    EXPECT_EQ(window->DataComboEigen[2]->currentText(), "Welle");

    // The project count follows the chosen table and drops to the one project of the WeldTabelle
    // row. The material count stays 2, because those values come from the Material table.
    window->OpEigenTabelle[4]->setChecked(true);
    EXPECT_EQ(window->PropertyTable, "WeldTabelle");
    EXPECT_EQ(window->Label[29]->text(), "Achtung: Vorgang gilt für die Dokumente der Schweißteile!");
    EXPECT_EQ(window->LblAnzEigen[0]->text(), "1");
    EXPECT_EQ(window->LblAnzEigen[1]->text(), "2");

    // The rows go into the work list behind the page's back. The page notices them when it is
    // prepared again, which is why the test leaves page 2 and returns to it.
    for (int i = 0; i < 12; ++i)
        worklist::appendWorkListRow(*state.IntermediateTable, "t.par", QStringLiteral("/cad/t%1.par").arg(i));
    window->SSTabLinkContent->setCurrentIndex(0);
    window->SSTabLinkContent->setCurrentIndex(2);
    // Coming back also resets the choice of table: the WeldTabelle picked above is gone and
    // PartTabelle applies again.
    EXPECT_EQ(window->PropertyTable, "PartTabelle");
    EXPECT_EQ(window->PrgBarWrite->maximum(), 12);
    EXPECT_EQ(window->PrgBarWrite->value(), 12);
    EXPECT_TRUE(window->CmWriteProperty->isEnabled());
    window->SSTabLinkContent->setCurrentIndex(3);
    EXPECT_EQ(window->CmEditBenutzDef->text(), "Editieren Name");
    EXPECT_TRUE(window->CmEditBenutzDef->isEnabled());
}

// Options 5 to 7 are the three special tables. They can be chosen while the run works on the
// database's documents (OpWorkOnFile[1]), and are locked while it works on the files of the work
// list (OpWorkOnFile[0]).
TEST_F(LinkContentTest, TheWorkListsFilesLeaveTheSpecialTablesToTheDatabasesDocuments)
{
    window->SSTabLinkContent->setCurrentIndex(2);
    for (size_t i = 5; i < 8; ++i)
        EXPECT_FALSE(window->OpEigenTabelle[i]->isEnabled()) << i;

    window->OpWorkOnFile[1]->setChecked(true);
    EXPECT_TRUE(window->OpEigenTabelle[6]->isEnabled());
    EXPECT_EQ(window->Label[29]->text(), "Achtung: Vorgang gilt für die Dokumente der Bauteile!");
    window->OpEigenTabelle[6]->setChecked(true);
    EXPECT_EQ(window->PropertyTable, "STbl2Tabelle");

    // The box has to be announced before the option changes, because it comes up during
    // setChecked. It appears here because a special table is still selected at that moment.
    ui.expectBox("Keine Bearbeitung der Sondertabellen",
                 "Bei 'Dateien in der Zwischentabelle' können die Sondertabellen\r\n"
                 "nicht bearbeitet werden! Es wird auf 'Bauteile' umgestellt.");
    window->OpWorkOnFile[0]->setChecked(true);
    // The selection must move off the option that is being locked; otherwise PropertyTable would
    // still name STbl2Tabelle while its button is disabled.
    EXPECT_TRUE(window->OpEigenTabelle[0]->isChecked());
    EXPECT_EQ(window->PropertyTable, "PartTabelle");
    for (size_t i = 5; i < 8; ++i)
        EXPECT_FALSE(window->OpEigenTabelle[i]->isEnabled()) << i;
    EXPECT_EQ(window->Label[29]->text(), "Achtung: Vorgang gilt für alle Dateitypen gleich!");
}

TEST_F(LinkContentTest, AValueThatCannotBeTakenIsWarnedAboutWithoutTheErrorBox)
{
    // This one box is the whole expectation: the failure is told as a warning with this title, and
    // the handler returns normally to the test.
    ui.expectBox("DA-Zada: Fehler", "Fehler beiAuswahl der Eigenschaft!");
    window->DataComboEigen_Click(7, 2);
}

// Two files are missing, one drawing and one part, so the row count tells which tables a check
// covered: 1 for the drawings alone, 2 for both.
TEST_F(LinkContentTest, FileCheckListsMissingFilesAndKeepsItsCountersOverASubPageSwitch)
{
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('1', '0', 'weg.dft', ?)",
                       {gone("weg/weg.dft")});
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('2', '0', 'weg.par', ?)",
                       {gone("weg/weg.par")});
    // Option 3 limits the check to the drawings, so weg.par stays out of the list although it is
    // missing too.
    window->OpFolder[3]->setChecked(true);
    window->FindMissingFiles(0);
    EXPECT_EQ(listed("ZWfilename"), QStringList({rootPath("weg/weg.dft")}));
    EXPECT_EQ(header(0), "Dateiname fehlende Zeichnung");
    EXPECT_EQ(window->LabelAnz[0]->text(), "1");
    EXPECT_TRUE(state.ZtHoldsMissingEntries && state.ZtFromFileCheck && !state.ZtHasLinkLayout);
    // Preparing a sub page again must not reset the counter, since the rows it counts are still in
    // the work list.
    window->SSTabLinkContent->setCurrentIndex(1);
    window->SSTabLinkContent->setCurrentIndex(0);
    EXPECT_EQ(window->LabelAnz[0]->text(), "1");

    // Choosing another scope empties the list and its counter at once, before a new check runs, so
    // old rows never stand under the new choice.
    window->OpFolder[8]->click();
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_EQ(window->LabelAnz[0]->text(), "0");
    window->FindMissingFiles(0);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 2);
    // With argument 2 the list ends empty and ZtHoldsMissingEntries falls, while ZtFromFileCheck
    // stays set. The two flags are therefore separate and cannot stand in for each other.
    window->FindMissingFiles(2);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_FALSE(state.ZtHoldsMissingEntries);
    EXPECT_TRUE(state.ZtFromFileCheck);
}

// A missing folder and an empty one (a share away, say) leave their files unjudged: the box
// names the folders and tells what to do about them.
TEST_F(LinkContentTest, FileCheckNamesTheFoldersItCouldNotJudgeAndWhatToDo)
{
    // "leer" exists without content and "fort" is never created, which gives one folder for each
    // of the two cases.
    QDir().mkpath(rootPath("leer"));
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('1', '0', 'a.dft', ?), ('2', '0', 'b.dft', ?)",
                       {rootPath("fort/a.dft"), rootPath("leer/b.dft")});
    window->OpFolder[3]->setChecked(true);
    ui.expectBox("Verzeichnis nicht prüfbar",
                 "Diese Verzeichnisse fehlen, sind leer oder konnten nicht gelesen werden (z. B. ein nicht verbundenes "
                 "Netzlaufwerk). Ihre Dateien wurden nicht als fehlend eingetragen:\r\n\r\n"
                     + rootPath("fort") + "\r\n" + rootPath("leer")
                     + "\r\n\r\nIst ein Netzlaufwerk nicht verbunden, verbinden Sie es und wiederholen Sie "
                       "die Prüfung.\r\nGibt es die Dateien eines Verzeichnisses nicht mehr, löschen Sie ihre "
                       "Einträge in Tormida (\"Löschen Eintrag in Datenbank...\").",
                 ui::Answer::Ok);
    window->FindMissingFiles(0);
    // Neither file may be listed as missing, although neither can be found: entries in the list
    // could later be deleted from the database.
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
}

TEST_F(LinkContentTest, LinkCheckWithTheSearchShowsItsColumnsAndEnablesTheRepair)
{
    // One drawing links to two missing parts. PartTabelle knows a T.par in another folder but no
    // U.par, so the search finds a replacement for the first ("Offen") and none for the second
    // ("Kein Ersatz").
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('1', '0', 'z.dft', '/cad/z.dft')");
    connection.execute("INSERT INTO VerbindungDraftPart (PfadAssembPart, filenameDraft) VALUES "
                       "(?, '/cad/z.dft'), (?, '/cad/z.dft')",
                       {gone("weg/T.par"), gone("weg/U.par")});
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('2', '0', 'T.par', '/neu/T.par')");
    // Switched off and on again so that both directions are seen: the replace button follows the
    // search option.
    window->ChSearchFile->setChecked(false);
    EXPECT_FALSE(window->CmReplaceFolder->isEnabled());
    window->ChSearchFile->setChecked(true);
    EXPECT_TRUE(window->CmReplaceFolder->isEnabled());
    window->OpFolderLink[1]->setChecked(true);
    window->OpViewColumn[2]->setChecked(true);
    window->FindMissingFiles(1);
    EXPECT_EQ(listed("ZWStatusReplace"), QStringList({"Offen", "Kein Ersatz"}));
    EXPECT_EQ(window->LabelAnz[1]->text(), "2");
    EXPECT_EQ(window->LabelAnz[2]->text(), "1");
    EXPECT_EQ(header(3), "Dateiname fehlendes Modell");
    // The chosen column view hides columns 2 and 4 of the six; the missing model's name in column
    // 3 must stay visible.
    const bool hidden[] = {false, false, true, false, true, false};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(window->DataGridZT->isColumnHidden(column), hidden[column]) << column;
    EXPECT_TRUE(state.ZtHasLinkLayout);

    // The work list still holds the missing links, and trying to enter such a list into the
    // database brings up this box.
    ui.expectBoxContaining("Verweise prüfen/ersetzen", "fehlende Dateien oder fehlende Verweise");
    window->CmEintragDB_Click();
}

// The file check, the link check and the user-defined properties, each as its run leaves the
// work list with the office's long paths: the page and the list show their texts whole or
// shortened with the whole text as tooltip.
TEST_F(LinkContentTest, SubPagesShowTheirLongPathsWhole)
{
    const QString folder =
        QStringLiteral("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/");
    const QString drawing = gone(folder + QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.dft"));
    const QString part = gone(folder + QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par"));
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)",
                       {"Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang", "C", drawing.section('/', -1), drawing});
    // The part has no row in PartTabelle, just this link. So the file check finds the drawing
    // alone and the link check finds this one link, one row each.
    connection.execute("INSERT INTO VerbindungDraftPart (PfadAssembPart, filenameDraft) VALUES (?, ?)",
                       {part, drawing});
    window->OpFolder[3]->setChecked(true);      // the drawings' files
    window->OpFolderLink[1]->setChecked(true);  // the drawings' links
    // The window is shown because cut texts depend on real sizes, which the widgets get when they
    // are laid out.
    window->show();
    window->TabMain->setCurrentIndex(2);
    struct Case {
        int page;
        int run;  // the check run on the page; -1: none
    };
    for (const Case& page : {Case{0, 0}, Case{1, 1}, Case{3, -1}}) {
        window->SSTabLinkContent->setCurrentIndex(page.page);
        if (page.run >= 0) {
            window->FindMissingFiles(page.run);
            // Stops here if the list is not filled, since a report on an empty grid would find no
            // cut text and pass without proving anything.
            ASSERT_EQ(state.IntermediateTable->recordCount(), 1) << page.page;
        }
        QCoreApplication::processEvents();  // the page's layout request
        EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[2]), "") << page.page;
    }
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

namespace {

// Quandor on the demo database as `make run-quandor` makes it, its user's rights entered.
class DemoLinkContentTest : public FrmKVinoutTest {
protected:
    // The first tool writes the sample documents and templates, and the second builds the database
    // from those folders, so the order is fixed. Both folders lie beside the database file.
    db::Connection createTestDatabase(const QString& path) override
    {
        const QString folder = QFileInfo(path).absolutePath();
        samples = folder + QStringLiteral("/SolidEdge_Dokumente/Beispiele");
        const QString templates = folder + QStringLiteral("/SolidEdge_Dokumente/Vorlagen");
        run(QStringLiteral(KELVANA_SAMPLES_TOOL), {samples, QStringLiteral("--templates"), templates});
        run(QStringLiteral(KELVANA_DB_TOOL), {QStringLiteral("demo"), path, samples, templates});
        return db::Connection::open(path);
    }
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        addFullRights(QStringLiteral("mueller"));
        // The start reads the database path from Kelvana.ini in this folder. The file must
        // therefore be written and closed, which flushes it to disk, before start() runs.
        QDir().mkpath(base + "/Datenbank_Pfad");
        QFile ini(base + "/Datenbank_Pfad/Kelvana.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(databasePath().toUtf8());
        ini.close();
        start();
    }
    // Returns void because the ASSERT macros need that; createTestDatabase, which returns a
    // connection, could not use them itself. A failed ASSERT leaves this function alone, and the
    // caller goes on with the test marked as failed.
    static void run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.start(program, arguments);
        // Waits up to two minutes. The result is also false when the program could not be started
        // at all.
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }
    // Clicks the middle of the tab with the mouse instead of setting the index, so the focus and
    // the page change come about as they do for a user.
    static void clickTab(QTabWidget& tabs, int index)
    {
        QTabBar* bar = tabs.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Opens the file anew on each call, so the result is what the run left on disk and not a value
    // held by the window.
    QString title(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(cad::sets::Summary)).item(0).value().toString();
    }
    // The path must be written exactly as in PartTabelle and must have a row there, because the
    // first row is used directly.
    QString rowTitle(const QString& path)
    {
        return connection.firstRow(QStringLiteral("SELECT Titel FROM PartTabelle WHERE filename = ?"), {path})
            ->at(0)
            .toString();
    }

    QString samples;
};

// KV-10006 in the work list, its title "Zylinderschraube M8x25": each road of a user through
// the title's list on the property page fills the new title's box with what it gives, and
// the run ("Alle Werte" replaced) writes exactly that into file and row; a road that gives
// nothing leaves the box empty, and the run leaves the title.
TEST_F(DemoLinkContentTest, TheTitlesListGivesTheRunOnlyWhatTheUserChoseOrMade)
{
    const QString screw =
        connection.firstRow("SELECT filename FROM PartTabelle WHERE DokuBez = 'KV-10006'")->at(0).toString();
    window->show();
    // Keyboard steps need an active window, as key presses go to the widget that has the focus.
    ASSERT_TRUE(testing_focus::activated(*window));
    clickTab(*window->TabMain, 2);
    clickTab(*window->SSTabLinkContent, 2);
    QComboBox& list = *window->DataComboEigen[2];
    QLineEdit& box = *window->TxtEigenSE[2];
    // The list already shows a title before the user touches it. That text must not slip into the
    // box, which is why the box is checked to be empty in each round.
    ASSERT_FALSE(list.currentText().isEmpty()) << "the list shows the table's last title";
    // The title expected in file and row. It is carried from round to round, because each run
    // changes the same document.
    QString stored = QStringLiteral("Zylinderschraube M8x25");
    ASSERT_EQ(title(screw), stored);
    int typedRoad = 0;
    for (const testing_combo::ListBoxRoad& road : testing_combo::listBoxRoads()) {
        SCOPED_TRACE(road.name);
        // Each round starts with this one document in the work list, so rows of an earlier round
        // cannot take part in the run.
        window->ClearIntermediateTable();
        worklist::appendWorkListRow(*state.IntermediateTable, screw.section(u'/', -1), screw);
        testing_combo::clickOn(*window->OpReplaceRow[1]);
        ASSERT_TRUE(box.text().isEmpty());
        ASSERT_TRUE(testing_focus::tabInto(list));
        // The number makes the typed text differ in each round ("Eingabe 1", "Eingabe 2"), so a
        // title left from an earlier round cannot pass for the new one.
        const testing_combo::ListBoxScene scene{list, *window->TxtEigenSE[0],
                                                QStringLiteral("Eingabe %1").arg(++typedRoad), QString()};
        ASSERT_TRUE(road.act(scene));
        QCoreApplication::processEvents();
        const QString given = testing_combo::givenValue(road, scene, list.currentText());
        EXPECT_EQ(box.text(), given);

        ui.expectBoxContaining(QStringLiteral("Eigenschaften überschreiben."), QStringLiteral("Sind Sie sicher"),
                               ui::Answer::Ok);
        testing_combo::clickOn(*window->CmWriteProperty);
        // An empty box means that the title is not to be touched, so the expected title stays that
        // of the last round that gave one.
        if (!given.isEmpty())
            stored = given;
        EXPECT_EQ(title(screw), stored);
        EXPECT_EQ(rowTitle(screw), stored);
    }
}

}  // namespace
