/*
 * Loads sample CAD files and checks what the load leaves behind in the state, the widgets and the
 * database. The tests share one pattern: activate opens a file and names it in CurrentDocument,
 * addRow enters rows where the case needs them, and load runs the function under test. An expected
 * message box is announced before the load that raises it. Loads within one test share state,
 * workbench and database, so a test must undo or renew what an earlier step changed.
 */
#include "brenvik/loadsave/LoadExistingDocument.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

// QIcon has no comparison of its own, so both icons are drawn at 16 by 16 and compared as images.
QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

class LoadExistingDocumentTest : public LoadSaveTest {
protected:
    bool load() { return loadsave::LoadExistingDocument(state, *workbench); }
    // Reads the first row with that key, so the row must exist and the key should occur once in
    // the table. The table name is joined into the text because a placeholder can only stand for a
    // value.
    int rowStatus(const QString& table, const QString& dokuBez)
    {
        db::Recordset row(connection, QStringLiteral("SELECT Status FROM ") + table + QStringLiteral(" WHERE DokuBez = ?"),
                          {dokuBez}, db::LockType::ReadOnly);
        return row["Status"].value().toInt();
    }
};

TEST_F(LoadExistingDocumentTest, PreparesTheWorkbenchForEachTypeAndRegistersAnEditableDocument)
{
    struct Case {
        const char* file;
        const char* table;
        const char* typeWord;
        // Counted from 1, while the image list counts from 0: picture 1 for "Bauteil" is entry 0
        // of ImageList[1].
        int editPicture;
        // Also counted from 1, but taken from ImageList[0]: picture 7 is entry 6.
        int closePicture;
        const char* lastTask;  // the last entry the menu shows
        // Expected height of the task menu; the drawing's menu is taller because it has nine
        // entries instead of five.
        int menuTwips;
    };
    const Case cases[] = {
        {"Passfeder.par", "PartTabelle", "Bauteil", 1, 7, "Aufträge verwalten...", 1695},
        {"Welle.dft", "DraftTabelle", "Zeichnung", 2, 8, "Aufträge verwalten...", 3300},
        {"Lager_BG.asm", "AssembTabelle", "Baugruppe", 3, 9, "Aufträge verwalten...", 1695},
        {"Deckel.psm", "SheetMTabelle", "Blechteil", 4, 10, "Aufträge verwalten...", 1695},
        {"Grundrahmen.pwd", "WeldTabelle", "Schweißteil", 5, 11, "Aufträge verwalten...", 1695},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this the hook checks below could be met by calls left over from the previous
        // file.
        workbench->hooks.calls.clear();
        activate(sample(QString::fromUtf8(c.file)));
        ASSERT_TRUE(load());
        const bool drawing = QString::fromUtf8(c.table) == QStringLiteral("DraftTabelle");
        const records::DocumentRecord& document = state.CurrentDocument;
        EXPECT_EQ(state.CurrentTableName, QString::fromUtf8(c.table));
        // The whole text is compared, which also shows that the caption is built anew for each
        // file and not wrapped around the previous one.
        EXPECT_EQ(workbench->LblDAZadaBestand[0]->text(),
                  QStringLiteral(" Bestehendes Dokument ") + QString::fromUtf8(c.typeWord) + u' ' + document.DokuBez +
                      QStringLiteral(" Rev. ") + document.RevBez);
        EXPECT_EQ(imageOf(workbench->ToolbarBestandTop->buttonIcon(1)),
                  imageOf(QIcon(workbench->ImageList[1].value(c.editPicture - 1))));
        EXPECT_EQ(imageOf(workbench->ToolbarBestandB->buttonIcon(14)),
                  imageOf(QIcon(workbench->ImageList[0].value(c.closePicture - 1))));
        // The last entry has index 8 in the drawing's menu of nine and index 4 in the others' menu
        // of five.
        EXPECT_EQ(workbench->LblSelectTask[drawing ? 8 : 4]->text(), QString::fromUtf8(c.lastTask));
        // Three outcomes: the drawing starts with "Schriftkopf...", the assembly with
        // "Auszüge...", and the remaining three types with "Senden...".
        EXPECT_EQ(workbench->LblSelectTask[0]->text(),
                  drawing ? QStringLiteral("Schriftkopf...")
                          : QString::fromUtf8(c.typeWord) == QStringLiteral("Baugruppe") ? QStringLiteral("Auszüge...")
                                                                                          : QStringLiteral("Senden..."));
        EXPECT_EQ(workbench->FrmArray[19]->height(), ui::twipsToPixels(c.menuTwips));
        // Every entry's caption stands whole inside the menu, the captions starting in one column.
        QList<int> captionLefts;
        for (size_t i = 0; i < (drawing ? 9u : 5u); ++i) {
            const QLabel* entry = workbench->LblSelectTask[i];
            const int textWidth = entry->fontMetrics().horizontalAdvance(entry->text());
            // Left edge of a text centred in its label: with x 10, width 100 and a text 60 wide it
            // is 10 + 20 = 30, and the text ends at 90.
            const int left = entry->x() + (entry->width() - textWidth) / 2;
            EXPECT_GE(left, 0) << entry->text().toStdString();
            EXPECT_LE(left + textWidth, workbench->FrmArray[19]->width()) << entry->text().toStdString();
            captionLefts << left;
        }
        const auto [first, last] = std::minmax_element(captionLefts.begin(), captionLefts.end());
        // Centred captions of different length cannot start at exactly the same place, so the
        // starts may lie apart by less than 600 twips.
        EXPECT_LT(*last - *first, ui::twipsToPixels(600));
        // isHidden asks for the widget's own state; isVisible would also depend on whether its
        // parents are shown.
        EXPECT_EQ(!workbench->LinePlot[0]->isHidden(), drawing);
        EXPECT_EQ(!workbench->ChAlleDaten->isHidden(), drawing);
        EXPECT_EQ(!workbench->CmRevisionenVomTeil->isHidden(), drawing);
        // Not registered: the key stands in the boxes of a new document.
        EXPECT_FALSE(state.DocumentInDatabase);
        EXPECT_EQ(workbench->TxtDokuBezNeu->text(), document.DokuBez);
        EXPECT_TRUE(workbench->ChDokuEqualDatei->isEnabled());
        EXPECT_EQ(workbench->Txtfilename->text(), sample(QString::fromUtf8(c.file)));
        EXPECT_TRUE(state.ActiveDocLoaded);
        EXPECT_FALSE(state.NoDocumentBound);
        EXPECT_TRUE(workbench->ToolbarBestandA->isHidden());
        EXPECT_FALSE(workbench->ToolbarBestandB->isHidden());
        EXPECT_TRUE(workbench->OpStatusBestand[0]->isEnabled());
        EXPECT_TRUE(workbench->hooks.calls.contains(QStringLiteral("ShowToolbarBestandB(YES)")));
        EXPECT_TRUE(workbench->hooks.calls.contains(QStringLiteral("SwitchTaskFrame(InfoBestand)")));
        EXPECT_TRUE(checkOuts().contains(QStringLiteral("1|") + QString::fromUtf8(c.file)));
    }
    // Five files loaded once each give five rows, so no load has entered a file twice or dropped
    // an earlier row.
    EXPECT_EQ(checkOuts().size(), 5);
}

TEST_F(LoadExistingDocumentTest, ARegisteredDocumentStandsInFrontAndALaterRevisionIsPointedOut)
{
    activate(sample(QStringLiteral("Passfeder.par")));
    ASSERT_TRUE(load());
    const QString dokuBez = state.CurrentDocument.DokuBez;
    const QString revBez = state.CurrentDocument.RevBez;
    // The table has no row of this key yet, so there is no later revision to point out.
    EXPECT_TRUE(workbench->LabelDoku[51]->isHidden());

    // The row appears between two loads of the same file, so the change from new to registered
    // comes from the database alone.
    addRow(QStringLiteral("PartTabelle"), dokuBez, revBez, sample(QStringLiteral("Passfeder.par")));
    ASSERT_TRUE(load());
    EXPECT_TRUE(state.DocumentInDatabase);
    EXPECT_EQ(workbench->TxtDokuBezVorh->text(), dokuBez);
    EXPECT_EQ(workbench->TxtRevBezVorh->text(), revBez);
    EXPECT_FALSE(workbench->ChDokuEqualDatei->isEnabled());
    // The document's own revision does not count as a later one.
    EXPECT_TRUE(workbench->LabelDoku[51]->isHidden());

    // Same key with revision "Z". Only the row is needed for the look-up; this file is never
    // opened here.
    addRow(QStringLiteral("PartTabelle"), dokuBez, QStringLiteral("Z"), sample(QStringLiteral("Passfeder_Z.par")));
    ASSERT_TRUE(load());
    EXPECT_FALSE(workbench->LabelDoku[51]->isHidden());
    // Three loads of the same editable file leave one row, not three.
    EXPECT_EQ(checkOuts(), QStringList{QStringLiteral("1|Passfeder.par")});
}

TEST_F(LoadExistingDocumentTest, AReleasedOrReadOnlyDocumentIsProtectedAndNotCheckedOut)
{
    // Welle.par carries status 3 in its file; its row says 0 and is corrected.
    activate(sample(QStringLiteral("Welle.par")));
    // addRow enters status 0 when none is given, which differs from the 3 in the file and so calls
    // for the correction.
    addRow(QStringLiteral("PartTabelle"), QStringLiteral("KV-10001"), QStringLiteral("B"), sample(QStringLiteral("Welle.par")));
    ui.expectBoxContaining(QStringLiteral("Korrektur Status in Datenbank bei schreibgeschütztem Dokument"),
                           QStringLiteral("wird überschrieben"));
    ASSERT_TRUE(load());
    EXPECT_EQ(state.CurrentDocument.Status, 3);
    EXPECT_TRUE(workbench->hooks.calls.contains(QStringLiteral("ShowToolbarBestandB(NO)")));
    EXPECT_FALSE(workbench->OpStatusBestand[0]->isEnabled());
    EXPECT_TRUE(workbench->TxtEigenSE[0]->isReadOnly());
    // The file wins over the row: 0 has become 3.
    EXPECT_EQ(rowStatus(QStringLiteral("PartTabelle"), QStringLiteral("KV-10001")), 3);
    EXPECT_TRUE(checkOuts().isEmpty());

    // The first load has already recorded ShowToolbarBestandB(NO), so the list must be empty for
    // the next check to mean anything.
    workbench->hooks.calls.clear();
    // Opened normally this file is editable and gets checked out, as the tests above show, so here
    // the read-only flag alone causes the protection.
    activate(sample(QStringLiteral("Passfeder.par")), true);
    ASSERT_TRUE(load());
    EXPECT_TRUE(workbench->hooks.calls.contains(QStringLiteral("ShowToolbarBestandB(NO)")));
    EXPECT_TRUE(workbench->TxtEigenSE[0]->isReadOnly());
    EXPECT_TRUE(checkOuts().isEmpty());
}

TEST_F(LoadExistingDocumentTest, RefusesWhatItCannotLoad)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    activate(part);

    // 1 selects the first special table name, "Normteile".
    state.TargetTable = 1;
    ui.expectBoxContaining(QStringLiteral("Sondertabelle:Normteile"), QStringLiteral("Es ist 'Normteile' eingestellt!"));
    EXPECT_FALSE(load());
    EXPECT_TRUE(workbench->hooks.calls.contains(QStringLiteral("ReconcileCheckOuts(Out)")));
    // Leaving emptied the record.
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    state.TargetTable = 0;
    // Leaving emptied the record, so the file has to be named again before the next load.
    activate(part);

    // The part is entered in the second special table while TargetTable is 0, so the refusal comes
    // from the row and not from the setting.
    addRow(QStringLiteral("STbl2Tabelle"), QStringLiteral("N1"), QStringLiteral("A"), part);
    ui.expectBoxContaining(QStringLiteral("Sondertabelle:Kaufteile"),
                           QStringLiteral("Das Dokument ist in der Tabelle 'Kaufteile' eingetragen!"));
    EXPECT_FALSE(load());
    // With the row still there, the next load would be refused for the special table and never
    // reach the type check.
    connection.execute(QStringLiteral("DELETE FROM STbl2Tabelle"));
    activate(part);

    // Set by hand after activate, which derives the type from the file extension and would give a
    // supported one.
    state.CurrentDocument.DocType = 5;
    ui.expectBox(QStringLiteral("Hauptform: Fehler"), part + QStringLiteral("\r\nDer Dokumenttyp wird nicht unterstützt!"));
    EXPECT_FALSE(load());
    // The type is checked before the database, so it must be a supported one again for the last
    // case.
    state.CurrentDocument.DocType = 1;

    // Without a database the special tables are not asked and the load tells so.
    state.DatabaseOpen = false;
    ui.expectBoxContaining(QStringLiteral("Hauptform: Fehler"), QStringLiteral("Es ist keine Datenbank ausgewählt!"));
    EXPECT_FALSE(load());
    // The file name is shown before the database is asked for, so it stands there although the
    // load returns false.
    EXPECT_EQ(workbench->StatusBarDozezazAZ->panelText(2), QStringLiteral("Passfeder.par"));
    EXPECT_TRUE(checkOuts().isEmpty());
    // The load stopped before the toolbars were exchanged.
    EXPECT_TRUE(workbench->ToolbarBestandB->isHidden());
}

}  // namespace
