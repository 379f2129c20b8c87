#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <functional>

namespace {

class LinkContentTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        prepareDatabase();
        start();
    }
    QString header(int column) const
    {
        return window->DataGridZT->model()->headerData(column, Qt::Horizontal).toString();
    }
    // A file gone from a folder that holds another one: an empty folder could be a share's
    // mount point, and a missing one a share's folder, whose files the checks cannot judge.
    QString gone(const QString& relative)
    {
        writeRootFile(relative.section('/', 0, -2) + QStringLiteral("/Anderes.par"), "a");
        return rootPath(relative);
    }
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
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Titel) VALUES ('1', '0', 'P1', ''), "
                       "('2', '0', 'P2', NULL), ('3', '0', 'P1', 'Welle')");
    connection.execute("INSERT INTO WeldTabelle (DokuBez, RevBez, Projekt) VALUES ('4', '0', 'Rahmen')");
    connection.execute("INSERT INTO Material (Material) VALUES ('S235'), ('42CrMo4')");
    window->CmWriteProperty->setEnabled(false);
    window->SSTabLinkContent->setCurrentIndex(2);
    EXPECT_EQ(window->PrgBarWrite->value(), 0);
    EXPECT_FALSE(window->CmWriteProperty->isEnabled());
    EXPECT_EQ(window->LblAnzEigen[0]->text(), "2");
    EXPECT_EQ(window->LblAnzEigen[1]->text(), "2");
    EXPECT_EQ(window->LblAnzEigen[2]->text(), "1");
    EXPECT_EQ(window->DataComboEigen[2]->currentText(), "Welle");

    window->OpEigenTabelle[4]->setChecked(true);
    EXPECT_EQ(window->PropertyTable, "WeldTabelle");
    EXPECT_EQ(window->Label[29]->text(), "Achtung: Vorgang gilt für die Dokumente der Schweißteile!");
    EXPECT_EQ(window->LblAnzEigen[0]->text(), "1");
    EXPECT_EQ(window->LblAnzEigen[1]->text(), "2");

    for (int i = 0; i < 12; ++i)
        worklist::appendWorkListRow(*state.IntermediateTable, "t.par", QStringLiteral("/cad/t%1.par").arg(i));
    window->SSTabLinkContent->setCurrentIndex(0);
    window->SSTabLinkContent->setCurrentIndex(2);
    EXPECT_EQ(window->PropertyTable, "PartTabelle");
    EXPECT_EQ(window->PrgBarWrite->maximum(), 12);
    EXPECT_EQ(window->PrgBarWrite->value(), 12);
    EXPECT_TRUE(window->CmWriteProperty->isEnabled());
    window->SSTabLinkContent->setCurrentIndex(3);
    EXPECT_EQ(window->CmEditBenutzDef->text(), "Editieren Name");
    EXPECT_TRUE(window->CmEditBenutzDef->isEnabled());
}

// The property lists show their last value while their current row is another one; the
// text boxes beside them hold the new values the run writes. The focus leaving a list (Tab,
// a click beside it, its list opened and left) puts nothing into its box; a pick from the
// open list and Enter on the value shown take that value.
TEST_F(LinkContentTest, PropertyListsGiveTheirBoxesOnlyAValueTheUserChose)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Titel) VALUES ('1', '0', 'Zylinderschraube'), "
                       "('2', '0', 'Antriebswelle'), ('3', '0', 'Fußplatte')");
    window->TabMain->setCurrentIndex(2);
    window->SSTabLinkContent->setCurrentIndex(2);
    window->show();
    QComboBox& list = *window->DataComboEigen[2];
    QLineEdit& box = *window->TxtEigenSE[2];
    struct Road {
        const char* name;
        std::function<void()> act;
        const char* taken;
    };
    const Road roads[] = {
        {"Tab", [] { ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab)); }, ""},
        {"a click beside the list", [&box] { testing_combo::clickOn(box); }, ""},
        {"the list opened and left with Escape, then Tab",
         [&list] {
             ASSERT_TRUE(testing_combo::openList(list));
             QTest::keyClick(list.view(), Qt::Key_Escape);
             ASSERT_TRUE(testing_combo::listClosed(list));
             ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
         },
         ""},
        {"a pick from the open list",
         [&list] { ASSERT_TRUE(testing_combo::pickByClick(list, QStringLiteral("Antriebswelle"))); }, "Antriebswelle"},
        {"Enter on the value shown", [] { ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Return)); }, "Fußplatte"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        window->OpEigenTabelle[1]->setChecked(true);
        window->OpEigenTabelle[0]->setChecked(true);  // the lists filled anew from the part table
        ASSERT_EQ(list.currentText(), "Fußplatte");
        box.clear();
        ASSERT_TRUE(testing_focus::tabInto(list));
        road.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(box.text().toStdString(), road.taken);
    }
}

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

    ui.expectBox("Keine Bearbeitung der Sondertabellen",
                 "Bei 'Dateien in der Zwischentabelle' können die Sondertabellen\r\n"
                 "nicht bearbeitet werden! Es wird auf 'Bauteile' umgestellt.");
    window->OpWorkOnFile[0]->setChecked(true);
    EXPECT_TRUE(window->OpEigenTabelle[0]->isChecked());
    EXPECT_EQ(window->PropertyTable, "PartTabelle");
    for (size_t i = 5; i < 8; ++i)
        EXPECT_FALSE(window->OpEigenTabelle[i]->isEnabled()) << i;
    EXPECT_EQ(window->Label[29]->text(), "Achtung: Vorgang gilt für alle Dateitypen gleich!");
}

TEST_F(LinkContentTest, AValueThatCannotBeTakenIsWarnedAboutWithoutTheErrorBox)
{
    ui.expectBox("DA-Zada: Fehler", "Fehler beiAuswahl der Eigenschaft!");
    window->DataComboEigen_Click(7, 2);
}

TEST_F(LinkContentTest, FileCheckListsMissingFilesAndKeepsItsCountersOverASubPageSwitch)
{
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('1', '0', 'weg.dft', ?)",
                       {gone("weg/weg.dft")});
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('2', '0', 'weg.par', ?)",
                       {gone("weg/weg.par")});
    window->OpFolder[3]->setChecked(true);
    window->FindMissingFiles(0);
    EXPECT_EQ(listed("ZWfilename"), QStringList({rootPath("weg/weg.dft")}));
    EXPECT_EQ(header(0), "Dateiname fehlende Zeichnung");
    EXPECT_EQ(window->LabelAnz[0]->text(), "1");
    EXPECT_TRUE(state.ZtHoldsMissingEntries && state.ZtFromFileCheck && !state.ZtHasLinkLayout);
    window->SSTabLinkContent->setCurrentIndex(1);
    window->SSTabLinkContent->setCurrentIndex(0);
    EXPECT_EQ(window->LabelAnz[0]->text(), "1");

    window->OpFolder[8]->click();
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_EQ(window->LabelAnz[0]->text(), "0");
    window->FindMissingFiles(0);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 2);
    window->FindMissingFiles(2);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_FALSE(state.ZtHoldsMissingEntries);
    EXPECT_TRUE(state.ZtFromFileCheck);
}

// A missing folder and an empty one (a share away, say) leave their files unjudged: the box
// names the folders and tells what to do about them.
TEST_F(LinkContentTest, FileCheckNamesTheFoldersItCouldNotJudgeAndWhatToDo)
{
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
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
}

TEST_F(LinkContentTest, LinkCheckWithTheSearchShowsItsColumnsAndEnablesTheRepair)
{
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('1', '0', 'z.dft', '/cad/z.dft')");
    connection.execute("INSERT INTO VerbindungDraftPart (PfadAssembPart, filenameDraft) VALUES "
                       "(?, '/cad/z.dft'), (?, '/cad/z.dft')",
                       {gone("weg/T.par"), gone("weg/U.par")});
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('2', '0', 'T.par', '/neu/T.par')");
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
    const bool hidden[] = {false, false, true, false, true, false};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(window->DataGridZT->isColumnHidden(column), hidden[column]) << column;
    EXPECT_TRUE(state.ZtHasLinkLayout);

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
    connection.execute("INSERT INTO VerbindungDraftPart (PfadAssembPart, filenameDraft) VALUES (?, ?)",
                       {part, drawing});
    window->OpFolder[3]->setChecked(true);      // the drawings' files
    window->OpFolderLink[1]->setChecked(true);  // the drawings' links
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
            ASSERT_EQ(state.IntermediateTable->recordCount(), 1) << page.page;
        }
        QCoreApplication::processEvents();  // the page's layout request
        EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[2]), "") << page.page;
    }
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
