/*
 * Follows a replacement part from being named to the return from the exchange wizard. The fixture
 * shows one part, W1 revision 10, wires the handlers and swaps the wizard for an entry in
 * hooks.calls, so a test reads the outcome from the TxtExch fields, ReplacementStatus,
 * ReplacementEditor and that list. Message boxes are announced to ui before the action that raises
 * them, because the announcement also carries the answer to a question. Some tests call the
 * handlers directly, others click the toolbar or a button and so cover the wiring too.
 */
#include "brenvik/revisions/PartReplacement.h"

#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A test supplies the replacement either as a database row (addRow) that a handler looks up, or
// straight into the fields (name), which bypasses the lookup and its refusals.
class PartReplacementTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        // C++ does not chain overrides, so the base set-up is called by hand, and before anything
        // here touches state or workbench.
        WorkbenchCadTest::SetUp();
        revisions::connectPartReplacement(state, *workbench);
        // The wizard's own window is left to its tests: here its opening is only recorded.
        workbench->hooks.frmExchange = [this] { workbench->hooks.calls << "frmExchange"; };
        // Calls recorded during set-up must not count: some tests demand an empty list or an exact
        // one.
        workbench->hooks.calls.clear();
        // The shown part: W1 revision 10.
        state.CurrentDocument.DocType = 1;
        // The search for later revisions starts from these two fields; the exchange checks compare
        // the replacement with the path in Txtfilename.
        workbench->TxtDokuBezVorh->setText("W1");
        workbench->TxtRevBezVorh->setText("10");
        workbench->TxtDateiName->setText("Welle.par");
        workbench->Txtfilename->setText(sample("Welle.par"));
    }

    void addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path, int status = 0,
                const QString& editor = QString())
    {
        // The file name column gets what follows the last slash, so /cad/W1-9.par is stored as
        // W1-9.par. The table name is joined into the text because a placeholder can only stand
        // for a value.
        connection.execute("INSERT INTO " + table + " (DokuBez, RevBez, Dateiname, filename, Status, Bearbeiter) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           {dokuBez, revBez, path.section('/', -1), path, status, editor});
    }

    // Names the replacement directly, as one of the ways does.
    void name(const QString& path, int status = 0, const QString& editor = QString())
    {
        // The order is that of the fields: DokuBez, RevBez, file name, full path. The loop runs
        // over the fields, so there may be no more of them than these four values.
        const QStringList values{"W2", "A", path.section('/', -1), path};
        for (size_t i = 0; i < workbench->TxtExch.size(); ++i)
            workbench->TxtExch[i]->setText(values[static_cast<qsizetype>(i)]);
        // Status and editor have no box in TxtExch; the question about another editor's work
        // depends on these two members.
        workbench->ReplacementStatus = status;
        workbench->ReplacementEditor = editor;
    }

    QString copyOf(const QString& file, const QString& folder)
    {
        // QFile::copy creates no folders, so the target folder has to exist first. The copy keeps
        // its file name and differs from the sample by folder only.
        QDir().mkpath(rootPath(folder));
        const QString copy = rootPath(folder + "/" + file);
        QFile::copy(sample(file), copy);
        return copy;
    }
};

TEST_F(PartReplacementTest, TheHighestRevisionIsTheLastInTextOrder)
{
    // As text, "9" sorts after "10" because '9' is greater than '1'. With 10 shown, the row for 9
    // therefore counts as the later revision.
    addRow("PartTabelle", "W1", "9", "/cad/W1-9.par", 1, "hahn");
    addRow("PartTabelle", "W1", "10", sample("Welle.par"));
    revisions::FindHighestRevision(state, *workbench);
    EXPECT_EQ(workbench->TxtExch[0]->text(), "W1");
    EXPECT_EQ(workbench->TxtExch[1]->text(), "9");
    EXPECT_EQ(workbench->TxtExch[3]->text(), "/cad/W1-9.par");
    EXPECT_EQ(workbench->ReplacementStatus, 1);
    EXPECT_EQ(workbench->ReplacementEditor, "hahn");

    // Shown as the highest itself: empty fields, no message.
    workbench->TxtRevBezVorh->setText("9");
    // With 9 shown, the row for 10 is lower in text order and nothing later is left. Values from
    // the first call must be wiped, not kept.
    revisions::FindHighestRevision(state, *workbench);
    for (QLineEdit* field : workbench->TxtExch)
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(workbench->ReplacementStatus, 0);
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST_F(PartReplacementTest, AFileNamesTheReplacementOrIsRefused)
{
    const QString other = copyOf("Welle.par", "Neu");
    addRow("PartTabelle", "W2", "A", other);
    // Revision B serves only to be later than A, which makes reading A show the warning in
    // LabelDoku[50].
    addRow("PartTabelle", "W2", "B", "/cad/W2-B.par");
    revisions::ReadExchangeFile(state, *workbench, other);
    EXPECT_EQ(workbench->TxtExch[0]->text(), "W2");
    EXPECT_EQ(workbench->TxtExch[1]->text(), "A");
    EXPECT_FALSE(workbench->LabelDoku[50]->isHidden());

    // The clipboard's text is taken as it is: a line end makes it a missing file.
    ui.setClipboardText(other + "\r\n");
    ui.expectBoxContaining("DA-Zada: Datei im Verzeichnis nicht vorhanden", "ist im Verzeichnis nicht vorhanden!");
    workbench->ToolbarExchange->click(workbench->ToolbarExchange->indexOf("Pfad aus ZwSp"));
    // This refusal leaves the fields alone: W2 from the read before still stands.
    EXPECT_EQ(workbench->TxtExch[0]->text(), "W2");

    // The file exists and is a CAD document, so the missing row is the one reason left to refuse
    // it.
    const QString unknown = copyOf("Getriebe.asm", "Neu");
    ui.expectBox("DA-Zada: In der Datenbank nicht vorhanden",
                 "Die Datei\r\n\r\n" + unknown + "\r\n\r\nist in der Datenbank nicht vorhanden!");
    revisions::ReadExchangeFile(state, *workbench, unknown);
    EXPECT_TRUE(workbench->TxtExch[0]->text().isEmpty());
    EXPECT_TRUE(workbench->LabelDoku[50]->isHidden());
}

TEST_F(PartReplacementTest, TheExchangeRefusesOrAsksInItsOrder)
{
    const QString title = "Teil ersetzen";
    // The path equals that of the shown part. The file names match as well, so the box proves that
    // the path is checked first.
    name(sample("Welle.par"));
    ui.expectBox(title, "Das zu ersetzende Teil ist gleich dem vorhandenen Teil!");
    revisions::CmExchange_Click(state, *workbench);

    // Another folder and other letter case, yet the same file name: the comparison ignores case.
    name("/anderswo/WELLE.par");
    ui.expectBoxContaining(title, "Der Name des neuen Vorkommens ist mit dem Namen des zu ersetzenden Vorkommens "
                                  "identisch. Ändern Sie den Dateinamen des neuen Vorkommens");
    revisions::CmExchange_Click(state, *workbench);

    name("/cad/Welle.dft");
    ui.expectBox(title, "Es darf keine Zeichnung ausgewählt werden!");
    revisions::CmExchange_Click(state, *workbench);

    // Two questions in a row: status 1 with editor hahn asks first, then the assembly in place of
    // a part (DocType 1). Yes to the first leads on to the second, and No there keeps the wizard
    // shut.
    name("/cad/Lager.asm", 1, "hahn");
    ui.expectBox("Dokument mit Status 1 = 'In Arbeit' von hahn bearbeiten?",
                 "Das angeforderte Dokument ist von\r\n\r\nBearbeiter: hahn\r\n\r\nals Status 1 = 'In Arbeit' markiert."
                 "\r\n\r\nMöchten Sie fortfahren?\r\n",
                 ui::Answer::Yes);
    ui.expectBox("Teil ersetzen?", "Ein Bauteil wird durch eine Baugruppe ersetzt!\r\n\r\nMöchten Sie fortfahren?\r\n",
                 ui::Answer::No);
    revisions::CmExchange_Click(state, *workbench);
    EXPECT_FALSE(workbench->hooks.calls.contains("frmExchange"));

    // The user's own work is not asked about; a sheet-metal part replaced by a part neither.
    name("/cad/Lager.par", 1, "MAIER");
    state.CurrentDocument.DocType = 4;
    revisions::CmExchange_Click(state, *workbench);
    EXPECT_TRUE(workbench->hooks.calls.contains("frmExchange"));

    // An empty field does nothing.
    workbench->hooks.calls.clear();
    // One empty field, here the file name, is enough although the other three are still filled.
    workbench->TxtExch[2]->clear();
    revisions::CmExchange_Click(state, *workbench);
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());
}

TEST_F(PartReplacementTest, TheWizardClosedWithoutANextDocumentLeavesTheInformationFrame)
{
    // Without a next document, frame 2 gives way to frame 0 and no hook is called.
    state.ExchangeNextDocument.clear();
    workbench->FrmTask[2]->show();
    workbench->CmExchUnload->click();
    EXPECT_FALSE(workbench->FrmTask[0]->isHidden());
    EXPECT_TRUE(workbench->FrmTask[2]->isHidden());
    EXPECT_EQ(state.CurrentDocument.filename, QString());
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());

    // A next document without a CAD document open is read from its file.
    state.ExchangeNextDocument = sample("Getriebe.asm");
    workbench->CmExchUnload->click();
    EXPECT_EQ(state.CurrentDocument.filename, sample("Getriebe.asm"));
    // The list is compared whole, so the order counts: the file is read first and entered among
    // the last used afterwards.
    EXPECT_EQ(workbench->hooks.calls, QStringList({"ReadDocumentFile", "AddLastUsedDocument(" + sample("Getriebe.asm") + ")"}));
}

TEST_F(PartReplacementTest, FavouritesOpenForTheExchangeAndASecondClickClosesThem)
{
    // The button is found by its caption, so the test does not depend on its position in the
    // toolbar.
    const int favourites = workbench->ToolbarExchange->indexOf("Favoriten");
    workbench->ToolbarExchange->click(favourites);
    EXPECT_TRUE(workbench->FavouritesForExchange);
    EXPECT_FALSE(workbench->FrmArray[11]->isHidden());
    EXPECT_TRUE(workbench->TBarFavVerlassen->isHidden());
    workbench->ToolbarExchange->click(favourites);
    EXPECT_FALSE(workbench->FavouritesForExchange);
    EXPECT_TRUE(workbench->FrmArray[11]->isHidden());

    workbench->ToolbarExchange->click(workbench->ToolbarExchange->indexOf("Ersetzen durch"));
    EXPECT_TRUE(workbench->PickExchangeTarget);
    EXPECT_FALSE(workbench->FrmTask[4]->isHidden());
}

}  // namespace
