/*
 * Drives the exchange wizard through its widgets, its button and double-click handlers and the two
 * lists of using documents it shares with the workbench through state. The fixture fills the
 * workbench fields, both lists and the database tables first and loads the wizard last, so a test
 * starts with no row selected. Moving a list's current row is what makes the wizard prepare a
 * document, without a call to the wizard itself. Results are read back from the widgets, from
 * state and from the CheckInOut table. Message boxes are announced before the step that raises
 * them.
 */
#include "brenvik/revisions/frmExchange.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/db/Recordset.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "testing/core/CutTexts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <memory>

namespace {

// A list of using documents as the workbench builds it: all text fields, rows of the
// state, name, revision and path given.
std::shared_ptr<db::Recordset> usingList(const QStringList& fields, const QList<QStringList>& rows)
{
    // A row shorter than the field list is padded with empty strings, because value(i) gives an
    // empty string past the end.
    auto list = std::make_shared<db::Recordset>();
    for (const QString& field : fields)
        list->appendField(field, db::FieldType::Text);
    list->open();
    for (const QStringList& row : rows) {
        list->addNew();
        for (int i = 0; i < fields.size(); ++i)
            (*list)[fields[i]].setValue(row.value(i));
        list->update();
    }
    return list;
}

// Keeps a loaded wizard and the folder that holds the "Offen" documents. Tests change the lists,
// the tables or the mode and then move a row, so the order of steps inside a test matters.
class FrmExchangeTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the lines below use what it provides, such as the
        // samples, the workbench and the connection.
        WorkbenchCadTest::SetUp();
        state.CheckInOutOn = 1;
        folder = rootPath("ablage");
        QDir().mkpath(folder);
        // Both files are copies of the same assembly sample, the .dft included, so the drawing
        // exists on disk but has no drawing content.
        for (const char* name : {"Lager-A.asm", "Plan-A.dft"})
            QFile::copy(samples.assemblies.first(), folder + '/' + name);
        workbench->TxtDokuBezVorh->setText("W1");
        workbench->TxtRevBezVorh->setText("A");
        workbench->TxtDateiName->setText("W1.par");
        workbench->Txtfilename->setText(folder + "/W1.par");
        const QString replacement = sample("Welle.par");
        const QString exch[] = {"KV-10001", "B", "Welle.par", replacement};
        // The four fields are filled by position: number, revision, file name and full path of the
        // replacement.
        for (size_t i = 0; i < 4; ++i)
            workbench->TxtExch[i]->setText(exch[i]);
        state.RevisionRecordset = fileprops::newRevisionList();
        state.RevisionRecordset->addNew();
        (*state.RevisionRecordset)["Nr"].setValue(QString("A"));
        state.RevisionRecordset->update();
        // One row for each state the tests step through, in the order they rely on: row 0 "Offen",
        // 1 "Fehler", 2 "Neue Rev.", 3 "Erledigt". Only the "Offen" row points to a file made
        // above.
        state.ContainingAssemblies = usingList(
            {"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
            {{"Offen", "Lager", "A", "Lager-A.asm", folder + "/Lager-A.asm"},
             {"Fehler", "Rahmen", "0", "Rahmen.asm", "/cad/Rahmen.asm"},
             {"Neue Rev.", "Bock", "B", "Bock-B.asm", "/cad/Bock-B.asm"},
             {"Erledigt", "Sockel", "0", "Sockel.asm", "/cad/Sockel.asm"}});
        state.ContainingDrawings = usingList({"StatusDraft", "DokuBezDraft", "RevBezDraft", "DateinameDraft", "filenameDraft"},
                                             {{"Offen", "Plan", "A", "Plan-A.dft", folder + "/Plan-A.dft"}});
        // The status 1 stored here is what the wizard shows as "Status 1" when the Lager row is
        // selected. The list row itself carries only the text "Offen".
        connection.execute("INSERT INTO AssembTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('Lager', 'A', 'Lager-A.asm', ?, 1)",
                           {QVariant(folder + "/Lager-A.asm")});
        connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('Plan', 'A', 'Plan-A.dft', ?, 0)",
                           {QVariant(folder + "/Plan-A.dft")});
        // Built after the fields and lists are filled, because load takes the part and the
        // replacement from them.
        wizard = std::make_unique<frmExchange>(state, *workbench);
        wizard->load();
    }
    void TearDown() override
    {
        // The wizard was built on state and the workbench, so it is destroyed before the base
        // class tears down.
        wizard.reset();
        WorkbenchCadTest::TearDown();
    }
    int workRows()
    {
        // The table is queried anew on each call, so the count includes what the wizard has
        // recorded since the last one.
        db::Recordset rows(connection, "SELECT * FROM CheckInOut", {}, db::LockType::ReadOnly);
        return rows.recordCount();
    }

    QString folder;
    std::unique_ptr<frmExchange> wizard;
};

TEST_F(FrmExchangeTest, LoadShowsBothPartsWithoutPreparingAUsingDocument)
{
    // A copy of the shared pointer: the comparison below checks that state still holds the very
    // same list, not an equal one. The wizard's grid has 2 rows while this list must keep its 1.
    const auto workbenchRevisions = state.RevisionRecordset;
    EXPECT_EQ(wizard->TxtDokuBezVorh->text(), "W1");
    EXPECT_EQ(wizard->txtDokuBezExch->text(), "KV-10001");
    EXPECT_EQ(state.ExchangePartRecord.Titel, "Antriebswelle");
    EXPECT_EQ(wizard->DGRevExch->model()->rowCount(), 2);
    EXPECT_EQ(wizard->CmExchangePart->text(), "Ersetzen 4");
    // isHidden asks for the widget's own hidden flag, so it gives an answer although this test
    // never shows the wizard.
    EXPECT_TRUE(wizard->TxtAenderung->isHidden());
    // Both lists stand before their first row. With no row selected there is no path to show and
    // nothing recorded in work.
    EXPECT_TRUE(state.ContainingAssemblies->bof());
    EXPECT_TRUE(state.ContainingDrawings->bof());
    EXPECT_TRUE(wizard->TxtWhereUsedfilename->text().isEmpty());
    EXPECT_EQ(workRows(), 0);
    EXPECT_EQ(state.RevisionRecordset, workbenchRevisions);
    EXPECT_EQ(state.RevisionRecordset->recordCount(), 1);
}

TEST_F(FrmExchangeTest, SelectingRowsByTheirState)
{
    db::Recordset& assemblies = *state.ContainingAssemblies;
    // "Offen", plain mode: shown, status read, recorded in work.
    assemblies.moveFirst();
    // The move alone has filled the pane. The steps below build on what this row leaves in the
    // fields.
    EXPECT_EQ(wizard->TxtWhereUsedDokuBez->text(), "Lager");
    EXPECT_EQ(wizard->TxtWhereUsedfilename->text(), folder + "/Lager-A.asm");
    EXPECT_EQ(wizard->WhereUsedStatus, 1);
    EXPECT_EQ(wizard->LblStatus[2]->text(), "Status 1");
    EXPECT_EQ(wizard->LblExchAssembDraft->text(), "Teil in dieser Baugruppe ersetzen.");
    EXPECT_TRUE(wizard->CmExchangePart->isEnabled());
    EXPECT_EQ(workRows(), 1);

    // "Fehler": only the path; the create button off.
    wizard->TxtGeaendert->setText("x");
    // The "x" is a marker: it vanishes if selecting the row clears the pane and stays if the row
    // is passed over.
    assemblies.moveNext();
    EXPECT_EQ(wizard->TxtWhereUsedfilename->text(), "/cad/Rahmen.asm");
    // Still the name from the Lager row, which shows that a "Fehler" row replaces the path but not
    // the name.
    EXPECT_EQ(wizard->TxtWhereUsedDokuBez->text(), "Lager");
    EXPECT_TRUE(wizard->TxtGeaendert->text().isEmpty());
    EXPECT_FALSE(wizard->CmExchangePart->isEnabled());

    // "Neue Rev.": nothing at all.
    wizard->TxtGeaendert->setText("x");
    assemblies.moveNext();
    EXPECT_EQ(wizard->TxtGeaendert->text(), "x");
    EXPECT_EQ(wizard->TxtWhereUsedfilename->text(), "/cad/Rahmen.asm");

    // A read-only "Offen" drawing is refused and not recorded.
    os::setReadOnly(folder + "/Plan-A.dft", true);
    // The move to the row raises the box, so the box has to be expected before moveFirst.
    ui.expectBox("Teil ersetzen", "Die Datei ist schreibgeschützt!");
    state.ContainingDrawings->moveFirst();
    // The one record is the Lager assembly from the first step; the refused drawing has added
    // none.
    EXPECT_EQ(workRows(), 1);
    os::setReadOnly(folder + "/Plan-A.dft", false);
}

TEST_F(FrmExchangeTest, AFailedStatusReadRefusesTheRow)
{
    // The list row still says "Offen", but the table no longer has a status for it, so the read
    // fails.
    connection.execute("DELETE FROM AssembTabelle WHERE DokuBez = 'Lager'");
    ui.expectBox("Modul: Fehler", "Fehler beim Lesen Status vom auszutauschenden Dokument!");
    ui.queueAnswer(ui::Answer::Ok);  // the error box
    state.ContainingAssemblies->moveFirst();
    EXPECT_FALSE(wizard->CmExchangePart->isEnabled());
    EXPECT_EQ(workRows(), 0);
}

TEST_F(FrmExchangeTest, NewRevisionModeProposesTheNextRevisionAndWarnsOfLaterOnes)
{
    // The mode is chosen before a row is selected, as the row is prepared according to it.
    wizard->OptExchMethode[1]->setChecked(true);
    for (const bool later : {false, true}) {
        // The second pass adds revision C to the table. The proposal for Plan-A stays B in both
        // passes; only the warning label differs.
        if (later)
            connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                               "VALUES ('Plan', 'C', 'Plan-C.dft', '/cad/Plan-C.dft', 0)");
        state.ContainingDrawings->moveFirst();
        EXPECT_EQ(wizard->TxtWhereUsedDateiname->text(), "Plan-B.dft") << later;
        EXPECT_EQ(wizard->TxtWhereUsedRevBez->text(), "B") << later;
        EXPECT_EQ(wizard->TxtWhereUsedfilename->text(), folder + "/Plan-B.dft") << later;
        // The pane shows the path of the new file, Plan-B.dft, while state keeps the path of the
        // existing Plan-A.dft it comes from.
        EXPECT_EQ(state.WhereUsedNewRevision.filename, folder + "/Plan-A.dft") << later;
        EXPECT_EQ(state.WhereUsedNewRevision.DocType, 2) << later;
        EXPECT_EQ(wizard->CmExchangePart->text(), "Erstellen") << later;
        EXPECT_FALSE(wizard->TxtAenderung->isHidden()) << later;
        EXPECT_FALSE(wizard->TxtAenderung->text().isEmpty()) << later;  // the replacement's last change text
        EXPECT_EQ(!wizard->LblAchtungRev->isHidden(), later) << later;
        // Unlike plain mode, selecting a row here records nothing in work.
        EXPECT_EQ(workRows(), 0) << later;
        // Steps back before the first row, so that moveFirst in the next pass selects the row
        // afresh.
        state.ContainingDrawings->movePrevious();
    }
}

TEST_F(FrmExchangeTest, ReplacementBaseTurnsOnlyFailedRowsBackToOpen)
{
    // Starts from the last row, so the final check proves that the click itself moved the list
    // back before its first row.
    state.ContainingAssemblies->moveLast();
    wizard->OpReplaceBase[1]->click();
    const QStringList expected = {"Offen", "Offen", "Neue Rev.", "Erledigt"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(state.ContainingAssemblies->textAt(row, 0), expected[row]) << row;
    EXPECT_TRUE(state.ContainingAssemblies->bof());
}

TEST_F(FrmExchangeTest, UsingDocumentsAreHandedToTheWorkbenchOnlyWhenFinished)
{
    db::Recordset& assemblies = *state.ContainingAssemblies;
    assemblies.moveFirst();
    ui.expectBox("Teil ersetzen", "Baugruppe wurde noch nicht bearbeitet!");
    wizard->rowDoubleClicked(true);
    ui.expectBox("Teil ersetzen", "Baugruppe wurde noch nicht bearbeitet!");
    wizard->tlbExchange_ButtonClick(1);

    // Leaving is refused while the current row of the where-used path's list is "Neue Rev.".
    assemblies.moveNext();
    assemblies.moveNext();
    // Selecting a "Neue Rev." row leaves the path field alone, so it would still hold
    // /cad/Rahmen.asm from the row before. It is set by hand to match the current row.
    wizard->TxtWhereUsedfilename->setText("/cad/Bock-B.asm");
    ui.expectBox("Teil ersetzen", "Teil wurde in der neuen Revision noch nicht ersetzt!");
    wizard->tlbExchange_ButtonClick(3);
    EXPECT_TRUE(state.ExchangeNextDocument.isEmpty());

    // "Zur Bearbeitung..." asks first; the double click does not.
    assemblies.moveNext();
    // The current row is now Sockel, "Erledigt". Answering No must leave ExchangeNextDocument
    // empty; the same click answered with Yes fills it.
    ui.expectBoxContaining("Teil ersetzen?", "Dateiname: Sockel.asm\r\n/cad/Sockel.asm\r\n", ui::Answer::No);
    wizard->tlbExchange_ButtonClick(1);
    EXPECT_TRUE(state.ExchangeNextDocument.isEmpty());
    ui.expectBoxContaining("Teil ersetzen?", "Möchten Sie fortfahren?", ui::Answer::Yes);
    wizard->tlbExchange_ButtonClick(1);
    EXPECT_EQ(state.ExchangeNextDocument, "/cad/Sockel.asm");
    EXPECT_TRUE(workbench->hooks.calls.filter("OpenInSolidEdge").isEmpty());

    // The double click hands it over to be opened in the CAD system at once.
    state.ExchangeNextDocument.clear();
    // The path and the recorded calls are both emptied, so what is found below comes from the
    // double click alone.
    workbench->hooks.calls.clear();
    wizard->rowDoubleClicked(true);
    EXPECT_EQ(state.ExchangeNextDocument, "/cad/Sockel.asm");
    EXPECT_TRUE(workbench->hooks.calls.filter("OpenInSolidEdge").size() == 1) << workbench->hooks.calls.join('|').toStdString();

    // The list still stands on the finished Sockel row; the empty path field is enough to bring up
    // this box instead of the question.
    ui.expectBoxContaining("Baugruppe oder Zeichnung abschliessend bearbeiten", "keine Baugruppe oder Zeichnung");
    wizard->TxtWhereUsedfilename->clear();
    wizard->tlbExchange_ButtonClick(1);
}

// The wizard shows every text whole with the office's long names and paths, in either mode
// with an assembly or a drawing prepared: the parts' fields, the lists' captions and cells,
// the using document's pane with the warning of a later revision.
TEST_F(FrmExchangeTest, EveryTextShowsWholeWithLongNamesInEitherMode)
{
    const QString deep = rootPath("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                  "Antriebseinheit_Hauptgetriebe_Rev_C");
    const QString name = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang");
    QDir().mkpath(deep);
    struct Using {
        const char* table;
        const char* ending;
        QStringList fields;
        // Points to the shared pointer inside state, so assigning through it replaces the list the
        // wizard will load, and later moves act on the new one.
        std::shared_ptr<db::Recordset>* list;
    };
    const Using kinds[] = {
        {"AssembTabelle", ".asm", {"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
         &state.ContainingAssemblies},
        {"DraftTabelle", ".dft", {"StatusDraft", "DokuBezDraft", "RevBezDraft", "DateinameDraft", "filenameDraft"},
         &state.ContainingDrawings},
    };
    for (const Using& kind : kinds) {
        // Builds the file name from revision and ending: "C" for an assembly gives the long name
        // followed by "-C.asm".
        const auto file = [&](const char* revision) -> QString { return name + '-' + revision + kind.ending; };
        // Only revision A gets a file; revision C exists just as a table row.
        QFile::copy(samples.assemblies.first(), deep + '/' + file("A"));
        for (const char* revision : {"A", "C"})  // a later revision: the new-revision mode warns of it
            connection.execute(QString("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename, Status) "
                                       "VALUES (?, ?, ?, ?, 1)").arg(kind.table),
                               {QVariant(name), QVariant(revision), QVariant(file(revision)),
                                QVariant(deep + '/' + file(revision))});
        *kind.list = usingList(kind.fields, {{"Offen", name, "A", file("A"), deep + '/' + file("A")},
                                             {"Erledigt", name + "_Rahmen", "0", name + "_Rahmen" + kind.ending,
                                              deep + '/' + name + "_Rahmen" + kind.ending}});
    }
    workbench->TxtDokuBezVorh->setText(name);
    workbench->TxtDateiName->setText(name + ".par");
    workbench->Txtfilename->setText(deep + '/' + name + ".par");
    // The wizard from SetUp was loaded with the short names and the old lists, so a new one is
    // built and loaded after the replacement.
    wizard = std::make_unique<frmExchange>(state, *workbench);
    wizard->load();
    wizard->show();
    for (const Using& kind : kinds) {
        for (const size_t mode : {0, 1}) {
            wizard->OptExchMethode[mode]->setChecked(true);
            (*kind.list)->moveFirst();
            // No event loop runs here, so pending layout requests are delivered by hand; otherwise
            // the texts could be measured against the sizes of the previous state.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(testing_layout::cutTextReport(*wizard), "") << kind.table << " " << mode;
            (*kind.list)->movePrevious();
        }
    }
    // The last pass was the drawing in new-revision mode, so the label refers to the drawing's
    // revision C.
    EXPECT_FALSE(wizard->LblAchtungRev->isHidden()) << "the drawing's later revision is told";
}

}  // namespace
