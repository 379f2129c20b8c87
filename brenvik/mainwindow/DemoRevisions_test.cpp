// The demo database as `make run` makes it: the sample program's documents and templates,
// entered by kelvana-db. Each document, followed from the CAD stand-in, is offered a first
// revision that is free and comes after the one it stands at.

#include "brenvik/mainwindow/DemoDatabaseTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/Document.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

using DemoRevisionsTest = DemoDatabaseTest;

// One row copied out of its table, so that the loop does not depend on an open query. table is
// kept to ask the same table later whether the offered revision is taken.
struct DemoDocument {
    QString table;
    QString dokuBez;
    QString revBez;
    QString filename;
};

TEST_F(DemoRevisionsTest, EveryDemoDocumentIsOfferedAFreeLaterRevision)
{
    openSuiteDemo();
    std::vector<DemoDocument> documents;
    for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "WeldTabelle", "DraftTabelle"})
        for (const QVariantList& row :
             state.DbConnection.allRows(QStringLiteral("SELECT DokuBez, RevBez, filename FROM %1").arg(table)))
            documents.push_back({QString::fromLatin1(table), row.at(0).toString(), row.at(1).toString(),
                                 row.at(2).toString()});
    // Guards the loop below: with no rows found it would run zero times and the test would pass
    // unchecked.
    ASSERT_EQ(documents.size(), 18u);
    MDIBrenvik& main = openMain();
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ui::ToolBar& bar = *workbench.ToolbarBestandTop;

    for (const DemoDocument& document : documents) {
        SCOPED_TRACE(document.filename.toStdString());
        const std::shared_ptr<cad::Document> opened = session->open(document.filename);
        ASSERT_EQ(workbench.Txtfilename->text(), document.filename);

        bar.click(bar.indexOf(QStringLiteral("Revision")));

        const QString revision = workbench.TxtRevBezNewRev->text();
        EXPECT_EQ(workbench.TxtDokuBezNewRev->text(), document.dokuBez);
        // Compared as text, so "B" comes after "A", and any letter comes after an empty revision.
        // The next check keeps the offer to a single character.
        EXPECT_GT(revision, document.revBez);
        EXPECT_EQ(revision.size(), 1);
        const QString fileName = workbench.TxtDateinameNewRev->text();
        // right(4) is the extension with its dot. For "KV-10006" in a .par file, an offered "B"
        // has to give "KV-10006-B.par".
        EXPECT_EQ(fileName, document.dokuBez + "-" + revision + document.filename.right(4));
        // Free means two things: no such file in the target folder, and no row with this number
        // and revision in the table.
        EXPECT_FALSE(QFileInfo::exists(QDir(workbench.TxtPfadDateiNewRev->text()).filePath(fileName)));
        EXPECT_TRUE(state.DbConnection
                        .allRows(QStringLiteral("SELECT 1 FROM %1 WHERE DokuBez = ? AND RevBez = ?").arg(document.table),
                                 {document.dokuBez, revision})
                        .isEmpty());

        // The second click on "Revision" leaves the task and asks first, so the answer has to be
        // waiting.
        ui.expectBoxContaining(QStringLiteral("Vorgang verlassen?"), QStringLiteral("Möchten Sie den Vorgang verlassen?"),
                               ui::Answer::Yes);
        bar.click(bar.indexOf(QStringLiteral("Revision")));
        opened->close();
        // An answer left over would mean that the question did not come, and it would be taken by
        // a box of the next document.
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    }
}

}  // namespace
