/*
 * Checks what a save writes, where it writes it and when it writes nothing. The tests load the
 * sample part, change a box of the form, save and then read the property back from the file, so
 * they see the stored result and not just the records. The same part serves as an open document
 * or, after closing, as a closed file's data. The last test needs no file, as the name guard looks
 * at CurrentDocument alone.
 */
#include "brenvik/loadsave/SaveBeforeChange.h"

#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"

#include <QLineEdit>

namespace {

// Counts the CAD application's before-save events.
class SaveCounter : public cad::ApplicationEvents {
public:
    // Counting is all this handler does. It writes no workbench data, which lets a test tell a
    // plain CAD save from a write of the properties.
    int saves = 0;
    void beforeDocumentSave(const std::shared_ptr<cad::Document>&) override { ++saves; }
};

class SaveBeforeChangeTest : public LoadSaveTest {
protected:
    // Loads the part as the active document; closed, it is then a closed file's data.
    void loadPart(bool closed)
    {
        part = sample(QStringLiteral("Passfeder.par"));
        activate(part);
        ASSERT_TRUE(loadsave::LoadExistingDocument(state, *workbench));
        if (closed) {
            session().activeDocument()->close();
            // Set by hand, so that saveSteps takes the branch for closed files.
            state.CurrentDocument.DocumentSource = 1;
        }
    }
    bool save() { return loadsave::SaveBeforeChange(state, *workbench); }
    QVariant title() { return property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Title")); }

    QString part;
};

TEST_F(SaveBeforeChangeTest, NothingToWriteOpensNothing)
{
    loadPart(true);
    // The first save brings the file in step with the workbench.
    EXPECT_TRUE(save());
    // Any file-properties object would fail now.
    factory.setFilePropertiesAvailable(false);
    // Success without a file-properties object proves that the comparison found no difference and
    // the file was not opened.
    EXPECT_TRUE(save());
    // An empty revision ends the save before the comparison. The title changed next would
    // otherwise need the file and fail.
    workbench->TxtRevBezNeu->clear();
    workbench->TxtEigenSE[2]->setText(QStringLiteral("Neuer Titel"));
    EXPECT_TRUE(save());
}

TEST_F(SaveBeforeChangeTest, WritesOnlyTheChangedValueIntoTheClosedFile)
{
    loadPart(true);
    // Read before the save, to show afterwards that a value nobody changed is still the same in
    // the file.
    const QVariant subject = property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Subject"));
    workbench->TxtEigenSE[2]->setText(QStringLiteral("Neuer Titel"));
    EXPECT_TRUE(save());
    EXPECT_EQ(title().toString(), QStringLiteral("Neuer Titel"));
    EXPECT_EQ(property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Subject")), subject);
    // The record has taken over the written value, so a further save would compare the form with
    // the new title.
    EXPECT_EQ(state.CurrentDocument.Titel, QStringLiteral("Neuer Titel"));
}

TEST_F(SaveBeforeChangeTest, WritesIntoTheOpenDocument)
{
    loadPart(false);
    workbench->TxtEigenSE[2]->setText(QStringLiteral("Offener Titel"));
    EXPECT_TRUE(save());
    // Closed before the title is read, because property() looks into the file and not into the
    // open document.
    session().activeDocument()->close();
    EXPECT_EQ(title().toString(), QStringLiteral("Offener Titel"));
}

TEST_F(SaveBeforeChangeTest, EintragSEWithTheEventsOnlySavesInTheCadSystem)
{
    loadPart(false);
    workbench->Txtfilename->setText(part);
    SaveCounter counter;
    const auto hook = session().hookApplicationEvents(counter);
    state.EventsActive = 1;
    state.WorkbenchTaskPending = true;
    workbench->TxtEigenSE[2]->setText(QStringLiteral("Nur über Speichern"));
    loadsave::WriteDataToSolidEdge(state, *workbench);
    // The save ran once, but the counter wrote no title. The changed box is therefore still
    // unsaved when the second half begins.
    EXPECT_EQ(counter.saves, 1);
    EXPECT_FALSE(state.WorkbenchTaskPending);

    // Without the events the button writes the open document's properties itself.
    state.EventsActive = 0;
    loadsave::WriteDataToSolidEdge(state, *workbench);
    // Still 1: without the events the properties are written directly and no before-save event is
    // raised.
    EXPECT_EQ(counter.saves, 1);
    session().activeDocument()->close();
    EXPECT_EQ(title().toString(), QStringLiteral("Nur über Speichern"));
}

TEST_F(SaveBeforeChangeTest, EintragSEOnAnEmptyWorkbenchWritesNothing)
{
    ui.expectBox(QStringLiteral("Eintrag SE"), QStringLiteral("Es sind keine Daten zur Speicherung vorhanden!"));
    loadsave::WriteDataToSolidEdge(state, *workbench);
}

TEST_F(SaveBeforeChangeTest, TheNameGuardTestsTheRecord)
{
    struct Case {
        const char* dokuBez;
        const char* revBez;
        const char* title;
    };
    // The rows cover a missing name, a missing revision and a complete key. A null title stands
    // for acceptance, where no box may appear and the guard returns true.
    const Case cases[] = {{"", "A", "DA-Zada: Dokumentname"}, {"KV-1", "", "DA-Zada: Revision"}, {"KV-1", "A", nullptr}};
    for (const Case& c : cases) {
        state.CurrentDocument.DokuBez = QString::fromUtf8(c.dokuBez);
        state.CurrentDocument.RevBez = QString::fromUtf8(c.revBez);
        if (c.title)
            ui.expectBoxContaining(QString::fromUtf8(c.title), QStringLiteral("fehlt!"));
        EXPECT_EQ(loadsave::CheckDocNameAndRevision(state, *workbench), c.title == nullptr);
    }
}

}  // namespace
