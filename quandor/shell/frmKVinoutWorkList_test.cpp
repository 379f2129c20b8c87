#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/CutTexts.h"
#include "testing/core/OtherUser.h"
#include "testing/core/ToolBarFaces.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class WorkListTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        prepareDatabase();
        start();
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        FrmKVinoutTest::TearDown();
    }

    // Creates the files (paths below folder) and opens folder in the browser.
    void browse(const QString& folder, const QStringList& files)
    {
        for (const QString& file : files) {
            const QString path = folder + '/' + file;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile created(path);
            ASSERT_TRUE(created.open(QIODevice::WriteOnly));
        }
        window->DirCurrent->setPath(folder);
    }
    QStringList numbered(int count, const QString& extension = "par")
    {
        QStringList names;
        for (int n = 1; n <= count; ++n)
            names << QStringLiteral("t%1.%2").arg(n, 3, 10, QChar('0')).arg(extension);
        return names;
    }
    // Runs the fill and answers its question with answer.
    void fill(ui::Answer answer = ui::Answer::Ok)
    {
        ui.queueAnswer(answer);
        window->FillIntermediateTable();
    }
    QStringList workListPaths()
    {
        QStringList paths;
        db::Recordset& table = *state.IntermediateTable;
        for (table.moveFirst(); !table.eof(); table.moveNext())
            paths << QDir(root()).relativeFilePath(table.text(table.fieldIndex(worklist::kPathField)));
        return paths;
    }
    QByteArray protocol()
    {
        dbimport::CloseEventProtocol(state.events);
        QFile file(state.events.EventProtocolPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(WorkListTest, FolderTreeFillsDepthFirstAfterTheQuestion)
{
    browse(rootPath("Baum"), {"b.par", "A.asm", "z.txt", "Unter/c.dft", "Unter/Tief/d.psm", "Zweig/e.pwd"});
    window->optAllFiles->setChecked(true);
    window->OpDateiTyp[4]->setChecked(true);  // all files listed: the lock decides
    fill();
    EXPECT_TRUE(boxShown("Anzahl Dateien",
                         "Es wurden\r\n6\r\nDateien zur Bearbeitung ausgewählt.\r\n\r\nStatus Zwischentabelle:\r\n"
                         "Es befinden sich \r\n0\r\nDateien in der Tabelle.\r\n\r\n"
                         "OK =                Dateien einlesen\r\nAbbrechen =    Vorgang abbrechen"));
    EXPECT_EQ(workListPaths(), QStringList({"Baum/A.asm", "Baum/b.par", "Baum/Unter/c.dft", "Baum/Unter/Tief/d.psm",
                                            "Baum/Zweig/e.pwd"}));
    EXPECT_EQ(state.Progress.CachedTypeCount, (worklist::TypeCounts{1, 1, 1, 1, 1}));
    EXPECT_EQ(state.Progress.RunTotalCount, 5);
    EXPECT_EQ(window->Label[81]->text(), "5");
    EXPECT_EQ(window->LblZwSpInfo[2]->text(), "1");
    EXPECT_TRUE(window->CmEintragDB->isEnabled());
    const QByteArray written = protocol();
    const QByteArray frame(43, '#');
    EXPECT_TRUE(written.contains(QByteArray(frame + "\r\nEintragen der Dateinamen in Zwischentabelle\r\n" + frame +
                                            "\r\n\r\nEs wurden\r\n6\r\n")));
    EXPECT_TRUE(written.endsWith("Abbrechen =    Vorgang abbrechen\r\nAntwort war 'OK'\r\n\r\n"));
}

// An ordinary user fills the work list from a tree with a folder only its owner may read:
// the count and the entering each tell that folder (box, protocol, error box) and take in
// the rest; the question names the files counted.
TEST_F(WorkListTest, AFolderTheUserMayNotReadIsToldWhileCountingAndWhileEntering)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the tree needs a folder of another owner";
    browse(rootPath("Baum"), {"a.par", "Privat/p.par", "Zweig/z.par"});
    window->optAllFiles->setChecked(true);
    state.events.EventMode = 1;
    dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short);
    dbimport::CloseEventProtocol(state.events);
    ASSERT_EQ(::chmod(QFile::encodeName(state.events.EventProtocolPath).constData(), 0666), 0);
    for (const QString& folder : {root(), rootPath("Baum")})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(rootPath("Baum/Privat")).constData(), 0700), 0);
    for (int box = 0; box < 4; ++box)
        ui.queueAnswer(ui::Answer::Ok);  // the warnings and error boxes; fill() adds the question's
    {
        const FilesAsOtherUser otherUser;
        ASSERT_TRUE(otherUser.acting());
        fill();
    }
    const QString privat = rootPath("Baum/Privat");
    EXPECT_TRUE(boxShown("Zählen der Dateien", "Fehler beim Zählen der Dateien!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Zugriff verweigert: " + privat));
    EXPECT_TRUE(boxShownContaining("Anzahl Dateien", "Es wurden\r\n2\r\nDateien"));
    EXPECT_TRUE(boxShown("Lesen der Dateien aus Verzeichnissen",
                         "\r\n\r\nFehler beim Lesen der Dateien aus Verzeichnissen!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Zugriff verweigert: " + privat));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(workListPaths(), QStringList({"Baum/a.par", "Baum/Zweig/z.par"}));
    const QString written = QString::fromLatin1(protocol());
    EXPECT_TRUE(written.contains("Fehler beim Zählen der Dateien!\r\n\r\n")) << qPrintable(written);
    EXPECT_TRUE(written.contains("\r\n\r\nFehler beim Lesen der Dateien aus Verzeichnissen!\r\n\r\n"));
}

// Latin-1 names as an unconverted archive leaves them (x\xFC.par, x\xFD.par, a folder \xC4lt
// with a part in it) have no text: decoded, both files read as one name that opens neither.
// Nothing enters them, and the fill names each of them in a box and in the protocol.
TEST_F(WorkListTest, NamesThatAreNotUtf8AreNamedAndNeverEntered)
{
    const QString folder = rootPath("Archiv");
    QDir().mkpath(folder);
    const QByteArray raw = QFile::encodeName(folder) + '/';
    ASSERT_EQ(::mkdir(QByteArray(raw + "\xC4lt").constData(), 0700), 0);
    for (const char* name : {"x\xFC.par", "x\xFD.par", "\xC4lt/c.par"})
        ASSERT_EQ(::close(::open(QByteArray(raw + name).constData(), O_CREAT | O_WRONLY, 0600)), 0);
    browse(folder, {"a.par", "Unter/b.par"});
    const QString told = "Folgende Dateien und Verzeichnisse wurden nicht in die Zwischentabelle eingetragen:\r\n"
                         "Ihr Name ist nicht in UTF-8 geschrieben (z.B. aus einem nicht umgewandelten Archiv) und "
                         "kann nicht verwendet werden.\r\n\r\n%1\r\n\r\nEmpfehlung:\r\n"
                         "Benennen Sie die Dateien und Verzeichnisse um (z.B. mit convmv).";
    struct Case {
        QRadioButton* source;
        QStringList entered;
        QStringList named;
    };
    const Case cases[] = {
        {window->optAllInDirectory, {"Archiv/a.par"}, {folder + "/x\\xFC.par", folder + "/x\\xFD.par"}},
        {window->optAllFiles,
         {"Archiv/a.par", "Archiv/Unter/b.par"},
         {folder + "/x\\xFC.par", folder + "/x\\xFD.par", folder + "/\\xC4lt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source->text().toStdString());
        window->ClearIntermediateTable();
        c.source->setChecked(true);
        ui.queueAnswer(ui::Answer::Ok);  // the box that names them; fill() adds the question's
        fill();
        EXPECT_EQ(workListPaths(), c.entered);
        EXPECT_TRUE(boxShownContaining("Anzahl Dateien", QString("Es wurden\r\n%1\r\nDateien").arg(c.entered.size())));
        EXPECT_TRUE(boxShown("Dateinamen nicht lesbar", told.arg(c.named.join("\r\n"))));
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_TRUE(protocol().contains(QByteArray(told.arg(c.named.join("\r\n")).toLatin1() + "\r\n\r\n")));
    }
}

TEST_F(WorkListTest, CancelChangesNothingAndEscapeHeldEntersNothing)
{
    browse(rootPath("Ordner"), numbered(3));
    window->optAllInDirectory->setChecked(true);
    fill(ui::Answer::Cancel);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_FALSE(window->CmEintragDB->isEnabled());
    EXPECT_TRUE(protocol().endsWith("Antwort war 'Abbrechen'\r\n\r\n"));

    ui.queueEscape({false, false, false, true});  // counted, then Esc at the first entry
    fill();
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_EQ(state.Progress.RunTotalCount, 0);
}

// The work list filled with an office's long names and paths: the name and path columns
// share the grid's width, every name shows whole, and a path the grid cannot show whole is
// at hand whole as its cell's tooltip.
TEST_F(WorkListTest, TheFilledListShowsNamesWholeAndPathsAtHand)
{
    browse(base + "/Projekte/Antriebstechnik/Getriebe GT-200 Baureihe 2024/Konstruktion",
           {"Antrieb_BG.asm", "Lagerdeckel_Abtriebsseite_GT200.par", "Zwischenwelle_mit_Passfedernut_DIN6885.par",
            "Antrieb_BG.dft"});
    window->optAllInDirectory->setChecked(true);
    window->show();
    fill();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // laid out as the user gets it
    ASSERT_EQ(window->TabMain->currentIndex(), 0);
    ASSERT_EQ(window->DataGridZT->model()->rowCount(), 4);
    EXPECT_EQ(testing_layout::cutTextReport(*window), "");
    const QHeaderView& header = *window->DataGridZT->horizontalHeader();
    EXPECT_EQ(header.sectionSize(0) + header.sectionSize(1), window->DataGridZT->viewport()->width())
        << "the columns leave part of the grid empty";
}

// The work list filled with 9,999 files: beside the four-digit count every button of the
// two toolbars stands in reach in the window's own size, none folded into the overflow
// menu, each with its picture and a tooltip that says what it does.
TEST_F(WorkListTest, TheToolbarsKeepEveryButtonInReachBesideAFourDigitCount)
{
    browse(rootPath("Ordner"), numbered(9999));
    window->optAllInDirectory->setChecked(true);
    window->show();
    fill();
    window->TabMain->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_EQ(window->Label[81]->text(), "9999");
    struct Button {
        ui::ToolBar* bar;
        int index;
        const char* key;
    };
    const Button buttons[] = {{window->tbrInputZT, 1, "InputZT"},
                              {window->tbrInputZT, 2, "ExcelZT"},
                              {window->tbrDeleteZT, 1, "DeleteAll"},
                              {window->tbrDeleteZT, 2, "DeleteRow"}};
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.key);
        const QWidget* face = testing_toolbar::buttonFace(*button.bar, button.index);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->isVisible()) << "folded into the overflow menu";
        EXPECT_TRUE(button.bar->rect().contains(face->geometry()));
        EXPECT_FALSE(button.bar->buttonIcon(button.index).pixmap(24).isNull());
        const QString toolTip = button.bar->buttonToolTip(button.index);
        EXPECT_GT(toolTip.size(), 20) << toolTip.toStdString();
        EXPECT_NE(toolTip, QLatin1String(button.key));
    }
    EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[0]), "");
}

TEST_F(WorkListTest, SelectedFilesOnly)
{
    browse(rootPath("Ordner"), numbered(4));
    window->optSelected->setChecked(true);
    window->FileCurrent->item(1)->setSelected(true);
    window->FileCurrent->item(3)->setSelected(true);
    fill();
    EXPECT_EQ(workListPaths(), QStringList({"Ordner/t002.par", "Ordner/t004.par"}));
}

TEST_F(WorkListTest, MoreThanThirtyFilesSwitchToTheCountersTab)
{
    for (int files : {30, 31}) {
        window->TabMain->setCurrentIndex(0);
        window->ClearIntermediateTable();
        browse(rootPath(QStringLiteral("Ordner%1").arg(files)), numbered(files));
        window->optAllInDirectory->setChecked(true);
        fill();
        EXPECT_EQ(window->TabMain->currentIndex(), files > 30 ? 1 : 0) << files;
        EXPECT_EQ(state.WorkListTabActive, files <= 30) << files;
        EXPECT_EQ(state.IntermediateTable->recordCount(), files);
    }
    window->TabMain->setCurrentIndex(0);
    EXPECT_EQ(window->DataGridZT->model()->rowCount(), 31);
}

TEST_F(WorkListTest, ASecondPassFindsDuplicatesOnlyUpToFiftyRows)
{
    for (int files : {50, 51}) {
        window->ClearIntermediateTable();
        browse(rootPath(QStringLiteral("Ordner%1").arg(files)), numbered(files));
        window->optAllInDirectory->setChecked(true);
        fill();
        fill();
        EXPECT_EQ(state.IntermediateTable->recordCount(), files == 50 ? 50 : 102) << files;
    }
}

TEST_F(WorkListTest, TheLockAdmitsOnlyTheFiveTypesAndLiftingItLocksTheImport)
{
    browse(rootPath("Ordner"), {"A.PAR", "a.txt", "b.dft"});
    window->OpDateiTyp[4]->setChecked(true);
    window->optAllInDirectory->setChecked(true);
    fill();
    EXPECT_TRUE(boxShownContaining("Anzahl Dateien", "Es wurden\r\n3\r\n"));
    EXPECT_EQ(workListPaths(), QStringList({"Ordner/A.PAR", "Ordner/b.dft"}));

    ui.queueAnswer(ui::Answer::No);
    window->ChOnlySolidEdge->setChecked(false);
    EXPECT_TRUE(boxShownContaining("Eintrag Zwischentabelle", "A C H T U N G :\r\nDer Eintrag von Solid Edge"));
    EXPECT_TRUE(window->ChOnlySolidEdge->isChecked());
    EXPECT_FALSE(state.OtherFileTypesAllowed);

    ui.queueAnswer(ui::Answer::Yes);
    window->ChOnlySolidEdge->setChecked(false);
    EXPECT_TRUE(state.OtherFileTypesAllowed);
    window->ChOnlySolidEdge->setChecked(true);  // ticking again keeps the lock
    EXPECT_TRUE(state.OtherFileTypesAllowed);
    ui.queueAnswer(ui::Answer::Ok);  // the filter set back to the CAD files
    window->ClearIntermediateTable();
    EXPECT_FALSE(state.OtherFileTypesAllowed);
    ui.queueAnswer(ui::Answer::Yes);
    window->ChOnlySolidEdge->setChecked(false);
    window->OpDateiTyp[4]->setChecked(true);
    fill();
    EXPECT_EQ(workListPaths(), QStringList({"Ordner/A.PAR", "Ordner/a.txt", "Ordner/b.dft"}));
    for (QPushButton* button : {window->CmEintragDB, window->CmEintragDBZw, window->CmDeleteEigen})
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(WorkListTest, ClearingRestoresTheLayoutAndTheCadFilterOnce)
{
    auto* model = static_cast<db::RecordsetTableModel*>(window->DataGridZT->model());
    model->setColumns({{"ZWDateiname", "Teil"}, {"ZWfilename", "Gefunden"}});
    window->OpDateiTyp[5]->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    window->ClearIntermediateTable();
    EXPECT_TRUE(boxShown("Filter für Solid Edge-Dokumente", "Der Filter wird wieder auf Solid Edge-Dokumente eingestellt!"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Dateiname");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Pfad- u. Dateiname");
    EXPECT_TRUE(window->OpDateiTyp[0]->isChecked());
    window->ClearIntermediateTable();
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WorkListTest, SourcesClearAfterCheckListsAndTwinsMirror)
{
    const auto withRow = [this] {
        if (state.IntermediateTable->recordCount() == 0)
            worklist::appendWorkListRow(*state.IntermediateTable, "a.par", "/a.par");
    };
    window->OpNoUsePart->setChecked(true);
    withRow();
    window->optSelected->setChecked(true);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    withRow();
    window->optAllFilesSp->setChecked(true);
    EXPECT_TRUE(window->optAllFiles->isChecked());
    EXPECT_EQ(state.IntermediateTable->recordCount(), 1);

    window->OpZusBauPart->setChecked(true);
    withRow();
    window->optSelected->setChecked(true);
    EXPECT_TRUE(window->optSelectedSp->isChecked());
    EXPECT_EQ(state.IntermediateTable->recordCount(), 1);
}

TEST_F(WorkListTest, ImportProgressInTheCaption)
{
    runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    worklist::restartClock(state.Progress);
    state.Progress.RunTotalCount = 8;
    state.Progress.EditedTypeCount = {2, 1, 0, 0, 0};
    runtime::Clock::advance(1000);
    window->ZeitAngabeDB();
    EXPECT_EQ(window->windowTitle(), "Quandor 38%");
    EXPECT_EQ(window->Label[84]->text(), "3");
    state.Progress.RunTotalCount = 0;
    runtime::Clock::advance(1000);
    window->ZeitAngabeDB();
    EXPECT_EQ(window->windowTitle(), "Quandor 0%");
    EXPECT_EQ(window->Label[107]->text(), "2");
}

}  // namespace
