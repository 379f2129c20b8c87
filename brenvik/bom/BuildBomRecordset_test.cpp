/*
 * Runs the report build against a small test database and checks the finished rows, grid columns,
 * totals and message boxes. The fixture stores column layouts, drawing links and part revisions,
 * then puts two lines into the shared state. A helper opens a new report window whose load
 * triggers the build through the hooks, and others turn the resulting recordset into comparable
 * texts. The tests change the state or the tables between builds, so the order of steps within a
 * test matters.
 */
#include "brenvik/bom/BuildBomRecordset.h"
#include "brenvik/bom/ReportBOMHooksRecorder.h"

#include "brenvik/bom/BomTestTree.h"
#include "brenvik/bom/frmReportBOM.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"

#include <QCheckBox>

namespace {

// Keeps the window of the last build alive so that a test can read its rows and grid after build
// returns.
class BuildBomRecordsetTest : public BomTestTree {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use its state and
        // connection.
        BomTestTree::SetUp();
        // This mount entry lets the build turn //srv/cad/Teil.par into /mnt/cad/Teil.par. The
        // links below are stored under the mounted path, so without the conversion the first line
        // would find no drawing.
        state.mounts = [] { return os::MountTable::fromText(QStringLiteral("//srv/cad /mnt/cad cifs rw 0 0\n")); };
        state.CurrentDocument.filename = QStringLiteral("/mnt/cad/Top.asm");
        layoutRow(1, "Modell", "Nummer", -1, "DokuBez");
        layoutRow(2, "Modell", "Stück", -1, "StckZahl");
        layoutRow(3, "Modell", "Erstellt", -1, "Erstellt");
        layoutRow(4, "Modell", "Titel", -1, "Titel");
        // These two columns are stored with 0 instead of -1, yet the first test expects both once
        // the newest revision is switched on.
        layoutRow(1, "Letzte Revision", "Neu", 0, "RevBezLastRev");
        layoutRow(2, "Letzte Revision", "Neu am", 0, "GeaendertLastRev");
        layoutRow(1, "Zeichnung", "Zeichnung", -1, "DokuBezDraft");
        layoutRow(2, "Zeichnung", "Status", -1, "StatusDraft");
        layoutRow(3, "Zeichnung", "Pfad", -1, "filenameDraft");
        link = [this](const QString& model, const QString& drawing) {
            const QString file = drawing + QStringLiteral(".dft");
            connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                              "DateinameDraft, filenameDraft) VALUES (?, 'A', ?, ?, ?)"),
                               {drawing, model, file, QString(QStringLiteral("/mnt/cad/") + file)});
            // The link row alone carries no status; StatusDraft is read from this row, matched by
            // number and revision.
            connection.execute(QStringLiteral("INSERT INTO DraftTabelle (DokuBez, RevBez, Status) VALUES (?, 'A', 3)"),
                               {drawing});
        };
        link("/mnt/cad/Top.asm", "Z-Top");
        link("/mnt/cad/Teil.par", "Z-1");
        link("/mnt/cad/Teil.par", "Z-2");
        // The line below carries revision A, so the look-up has a later one to find: B, shown with
        // its date as 07.06.31.
        connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Geaendert) VALUES "
                                          "('N-1', 'A', '2030-05-04 10:00:00'), ('N-1', 'B', '2031-06-07 11:00:00')"));
        records::BomItem teil;
        teil.Dateiname = QStringLiteral("Teil.par:1");
        teil.filename = QStringLiteral("//srv/cad/Teil.par");
        teil.DokuBez = QStringLiteral("N-1");
        teil.RevBez = QStringLiteral("A");
        teil.Titel = QStringLiteral("Welle");
        teil.Erstellt = QDateTime(QDate(2030, 1, 2), QTime(13, 14));
        teil.Level = 1;
        teil.StckZahl = 3;
        // The copy keeps the title and revision A, but its number has no row in PartTabelle and
        // its path has no link, so its revision and drawing columns come out as empty texts.
        records::BomItem tief = teil;
        tief.filename = QStringLiteral("/mnt/cad/Tief.par");
        tief.DokuBez = QStringLiteral("fehlt");
        // A value that is no date makes the build write the zero date, 30.12.1899.
        tief.Erstellt = 0;
        tief.Level = 2;
        tief.StckZahl = 40000;
        state.BomItems = {teil, tief};
    }

    // Returns what the rows hook returned, or false if loading the window never reached that hook.
    bool build(int kind, bool drawings, bool newest)
    {
        // The kind and the newest revision box are read while the rows are built, so they must be
        // set before Form_Load.
        state.BomKind = int16_t(kind);
        workbench->ChDrafts->setChecked(drawings);
        workbench->ChNewestRev->setChecked(newest);
        window = std::make_unique<frmReportBOM>(state);
        recordReportBOMHookCalls(window->hooks);
        // Must follow the recorder, since it replaces three of the hooks with the real procedures.
        bom::connectReportRows(state, *window);
        bool built = false;
        // The wrapper calls this copy; calling the hook by name would make it call itself.
        const std::function<bool()> rows = window->hooks.BuildBomRecordset;
        window->hooks.BuildBomRecordset = [&built, rows] { return built = rows(); };
        window->Form_Load();
        return built;
    }

    // Takes a row number counted from 1. A field never written reads as <null>, which keeps it
    // apart from one written as empty text.
    QStringList row(int number, const QStringList& fields) const
    {
        QStringList values;
        db::Recordset& rows = *window->BomReportRows;
        for (const QString& field : fields) {
            const QVariant value = rows.valueAt(number - 1, rows.fieldIndex(field));
            values.append(value.isNull() ? QStringLiteral("<null>")
                          : value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(QStringLiteral("dd.MM.yyyy"))
                                                                   : value.toString());
        }
        return values;
    }

    QStringList fields() const
    {
        QStringList names;
        for (int i = 0; i < window->BomReportRows->fieldCount(); ++i)
            names.append(window->BomReportRows->fieldName(i));
        return names;
    }

    std::unique_ptr<frmReportBOM> window;
    std::function<void(const QString& model, const QString& drawing)> link;  // a drawing of the model
};

// With drawings and the newest revision: the marker row, the assembly's row, an item with two
// drawings, an item without; the total passes 32,767.
TEST_F(BuildBomRecordsetTest, RowsCarryItemsDrawingsAndTheNewestRevision)
{
    ASSERT_TRUE(build(0, true, true));
    // RevBez, filename and IncludeDraw have no layout row in SetUp but still belong to the report,
    // because the line writer fills them by index.
    EXPECT_EQ(fields(), (QStringList{"Include", "Level", "DokuBez", "StckZahl", "Erstellt", "Titel", "RevBez", "filename",
                                     "RevBezLastRev", "GeaendertLastRev", "IncludeDraw", "DokuBezDraft", "StatusDraft",
                                     "filenameDraft", "Printer", "PaperSize", "ColorMode", "NumCopies", "Orientation",
                                     "PlotScale"}));
    const QStringList shown{"Include", "Level", "DokuBez", "StckZahl", "Erstellt", "Titel", "filename", "RevBezLastRev",
                            "GeaendertLastRev", "IncludeDraw", "DokuBezDraft", "StatusDraft"};
    ASSERT_EQ(window->BomReportRows->recordCount(), 5);
    EXPECT_EQ(row(1, shown), (QStringList{"Modell", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                                          "<null>", "Zeichnung", "<null>", "<null>"}));
    // The assembly's row has only its marker and drawing columns written, so the model columns
    // stay null.
    EXPECT_EQ(row(2, shown), (QStringList{"Baugruppe", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                                          "<null>", "Ja", "Z-Top", "3"}));
    EXPECT_EQ(row(3, shown), (QStringList{"Ja", "1", "N-1", "3", "02.01.2030", "Welle", "/mnt/cad/Teil.par", "B",
                                          "07.06.31", "Ja", "Z-1", "3"}));
    // The second drawing of Teil.par gets its own row: the text columns of the model are emptied,
    // while quantity and date are left null.
    EXPECT_EQ(row(4, shown), (QStringList{"<null>", "<null>", "", "<null>", "<null>", "", "<null>", "<null>", "<null>",
                                          "<null>", "Z-2", "3"}));
    // Level 2 is indented by one space. Without a drawing the drawing columns become empty texts,
    // but IncludeDraw is not written.
    EXPECT_EQ(row(5, shown), (QStringList{"Ja", " 2", "fehlt", "40000", "30.12.1899", "Welle", "/mnt/cad/Tief.par", "",
                                          "", "<null>", "", ""}));
    EXPECT_EQ(window->StatusBarBOMStck->panelText(2), QStringLiteral("40003"));
    EXPECT_EQ(workbench->StatusBarBOM->panelText(2), QStringLiteral("40003"));
    EXPECT_EQ(workbench->StatusBarBOM->panelText(1), QStringLiteral("Gesamtstückzahl (Achtung: Stückzahl überprüfen!)"));
    EXPECT_EQ(window->gridColumns().size(), fields().size());
}

TEST_F(BuildBomRecordsetTest, KindsTwoAndThreeHaveNoLevelAndNoRowGivesAFailure)
{
    ASSERT_TRUE(build(2, false, false));
    EXPECT_EQ(fields().mid(0, 3), (QStringList{"Include", "DokuBez", "StckZahl"}));
    EXPECT_EQ(window->gridColumns()[1].field, QStringLiteral("DokuBez"));
    // Without drawings there is no marker or assembly row, only one row for each of the two lines.
    EXPECT_EQ(window->BomReportRows->recordCount(), 2);

    // With drawings off, an empty list leaves no row at all, which raises the error for a missing
    // current record. The two head rows would prevent that if drawings were on.
    state.BomItems.clear();
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Fehler bei der Erstellung des Reports!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Kein aktueller Datensatz."));
    EXPECT_FALSE(build(3, false, false));

    // Without column rows the build stops before any line is written, so the check for an empty
    // report is not reached. Only this path sets BomAbortFlag; the failure above leaves it alone.
    connection.execute(QStringLiteral("DELETE FROM \"Stückliste01\""));
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("In Stückliste01 sind keine Spalten 'Modell' markiert!"));
    EXPECT_FALSE(build(0, false, false));
    EXPECT_TRUE(state.BomAbortFlag);
}

// Two models whose paths differ only in letter case are two files: each row shows its own drawing.
TEST_F(BuildBomRecordsetTest, EachModelShowsTheDrawingsOfItsOwnPath)
{
    link("/mnt/cad/Welle.par", "Z-Welle");
    link("/mnt/cad/WELLE.par", "Z-2-Welle");
    records::BomItem lower = state.BomItems.front();
    lower.filename = QStringLiteral("/mnt/cad/Welle.par");
    records::BomItem upper = lower;
    upper.filename = QStringLiteral("/mnt/cad/WELLE.par");
    // The third spelling has no link, so a comparison that ignored case would wrongly give it a
    // drawing.
    records::BomItem without = lower;
    without.filename = QStringLiteral("/mnt/cad/welle.par");
    state.BomItems = {lower, upper, without};
    ASSERT_TRUE(build(0, true, false));
    ASSERT_EQ(window->BomReportRows->recordCount(), 5);
    // Numbering starts at 3 because rows 1 and 2 are the marker and the assembly.
    for (const auto& [number, drawing] : {std::pair{3, "Z-Welle"}, std::pair{4, "Z-2-Welle"}, std::pair{5, ""}})
        EXPECT_EQ(row(number, {"DokuBezDraft"}), QStringList{drawing}) << number;
}

}  // namespace
