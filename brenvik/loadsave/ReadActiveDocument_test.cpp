/*
 * Checks how a document reaches the workbench, either as the CAD system's active document or as a
 * path put into CurrentDocument.filename. A test prepares sample files, a CAD session and the
 * message boxes it expects, runs one of the two entry points and then compares the records, the
 * widgets and the recorded hook calls. The last entry of hooks.calls tells which road a read took,
 * so its order matters as much as its content.
 */
#include "brenvik/loadsave/ReadActiveDocument.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/OpenInSolidEdge.h"
#include "brenvik/loadsave/SwitchTaskFrame.h"
#include "platform/ui/PanelStatusBar.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

class ReadActiveDocumentTest : public LoadSaveTest {
protected:
    void readActive() { loadsave::ReadActiveDocument(state, *workbench); }
    // ReadDocumentFile takes no path argument: the path goes in through the record, and the same
    // field is empty again after a refusal.
    void readFile(const QString& path)
    {
        state.CurrentDocument.filename = path;
        loadsave::ReadDocumentFile(state, *workbench);
    }
};

TEST_F(ReadActiveDocumentTest, WithoutAnActiveDocumentNothingIsRead)
{
    state.CurrentDocument.DokuBez = QStringLiteral("KV-1");
    // The first pass runs without a session, the second with one in which no document was opened.
    // Both must end in the same box and leave DokuBez at KV-1.
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        if (running)
            session();
        ui.expectBox(QStringLiteral("DA-Zada: Kein aktives Dokument"), QStringLiteral("Es ist kein aktives Dokument geöffnet!"));
        readActive();
        EXPECT_EQ(state.CurrentDocument.DokuBez, QStringLiteral("KV-1"));
    }
}

TEST_F(ReadActiveDocumentTest, ReadsTheActiveDocument)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    session().open(part);
    readActive();
    EXPECT_EQ(state.CurrentDocument.filename, part);
    // Source 2 stands for the document open in the CAD system, source 1 for a closed file. Both
    // records must agree, because a later save picks its way of writing by this number.
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 2);
    EXPECT_EQ(state.EditedDocument.DocumentSource, 2);
    EXPECT_EQ(workbench->Txtfilename->text(), part);
    EXPECT_TRUE(workbench->SSTabDataGrid->isTabEnabled(6));
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("ShowToolbarBestandTop(YES)"));
    EXPECT_TRUE(workbench->hooks.calls.contains(QStringLiteral("CmEventSEaufON")));
    EXPECT_EQ(state.LastUsedList[0], part);

    // Read again: what was shown is written back first, the list keeps one entry.
    readActive();
    EXPECT_EQ(state.CurrentDocument.filename, part);
    EXPECT_TRUE(state.LastUsedList[1].isEmpty());
}

TEST_F(ReadActiveDocumentTest, ANeverSavedDocumentPointsToTheNewDocumentPage)
{
    session().add(cad::DocumentType::Part);
    // Set beforehand, so that the check at the end proves that even a refused read clears it.
    state.NewDocTaskPending = true;
    ui.expectBoxContaining(QStringLiteral("DA-Zada: Aktive Solid Edge-Datei"), QStringLiteral("Wechseln Sie zu 'SE-Neu'"));
    readActive();
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 2);
    // The type is known although the document has no file yet, so source and type are filled while
    // filename stays empty.
    EXPECT_EQ(state.CurrentDocument.DocType, 1);
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    EXPECT_FALSE(state.NewDocTaskPending);
}

TEST_F(ReadActiveDocumentTest, AFileIsReadByTheRoadTheCadSystemAllows)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    // No application: the closed file is read.
    readFile(part);
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 1);
    EXPECT_EQ(state.CurrentDocument.DocType, 1);
    EXPECT_EQ(workbench->StatusBarDozezazAZ->panelText(4), samples.folder);
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("LoadDocumentFromFile"));

    // An active document and the events followed: the open is all.
    session().open(sample(QStringLiteral("Welle.dft")));
    // Emptied so that the last call checked below can only come from this second read.
    workbench->hooks.calls.clear();
    readFile(part);
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("OpenInSolidEdge(") + part + u')');

    // The events not followed: the opened document is read at once.
    state.EventsActive = 0;
    // The real function replaces the recording hook, since the read that follows needs the part to
    // be the active document and not just a noted call.
    workbench->hooks.OpenInSolidEdge = [this](const QString& path) { loadsave::OpenInSolidEdge(state, *workbench, path); };
    // The closed file's data cannot be written back while another document is active.
    ui.expectBoxContaining(QStringLiteral("Keine Übereinstimmung der Dokumente"), QStringLiteral("Welle.dft"));
    readFile(part);
    EXPECT_EQ(state.CurrentDocument.filename, part);
    EXPECT_EQ(workbench->Txtfilename->text(), part);
    // Source 2, where the first read of the same file gave 1, shows that the values now come from
    // the open document.
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 2);
}

TEST_F(ReadActiveDocumentTest, TheDocumentFrameShowsTheWorkingFolderOfTheTypeRead)
{
    // The real frame switch is hooked in, because the test looks at the visible frame and its
    // parentage, not at a call.
    workbench->hooks.SwitchTaskFrame = [this](const QString& task) { loadsave::SwitchTaskFrame(*workbench, task); };
    state.WorkingFolder[1] = QStringLiteral("/arbeit/bauteile");
    state.WorkingFolder[2] = QStringLiteral("/arbeit/zeichnungen");
    struct Case {
        const char* file;
        const char* folder;
        const char* caption;
    };
    const Case cases[] = {{"Passfeder.par", "/arbeit/bauteile", "Standardspeicherort einer Kopie des Bauteils*."},
                          {"Welle.dft", "/arbeit/zeichnungen", "Standardspeicherort einer Kopie der Zeichnung*."}};
    // Both files go through the same workbench, so the second pass also proves that the part's
    // folder and caption are replaced: Passfeder.par takes WorkingFolder[1], then Welle.dft takes
    // WorkingFolder[2].
    for (const Case& c : cases) {
        readFile(sample(QString::fromUtf8(c.file)));
        EXPECT_FALSE(workbench->FrmTask[0]->isHidden()) << c.file;
        EXPECT_TRUE(workbench->FrmTask[0]->isAncestorOf(workbench->TxtWorkingFolder[0]));
        EXPECT_EQ(workbench->TxtWorkingFolder[0]->text(), QString::fromUtf8(c.folder));
        EXPECT_EQ(workbench->LabelDoku[18]->text(), QString::fromUtf8(c.caption));
    }
}

TEST_F(ReadActiveDocumentTest, AMissingOrForeignFileIsRefused)
{
    const QString missing = rootPath(QStringLiteral("Fehlt.par"));
    ui.expectBox(QStringLiteral("DA-Zada: Im Verzeichnis nicht vorhanden"),
                 QStringLiteral("Die Datei\r\n\r\n") + missing +
                     QStringLiteral("\r\n\r\nist im Verzeichnis nicht vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                                    "- Falscher Pfad- und/oder Dateiname.\r\n- Datei wurde im Verzeichnis gelöscht."));
    readFile(missing);
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());

    // This file exists, if empty, so it gets past the check for a missing file and is refused for
    // its ending txt. Two boxes follow, first the one about the ending, then the refusal itself.
    const QString text = rootPath(QStringLiteral("Notiz.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ui.expectBoxContaining(QStringLiteral("Modul: Fehler"), QStringLiteral("File-Endung txt ist nicht zulässig!"));
    ui.expectBoxContaining(QStringLiteral("DA-Zada: Keine Solid Edge-Datei"), QStringLiteral("ist keine Solid Edge-Datei!"));
    readFile(text);
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    // The refusal has to come before the closed file is read.
    EXPECT_FALSE(workbench->hooks.calls.contains(QStringLiteral("LoadDocumentFromFile")));
}

}  // namespace
