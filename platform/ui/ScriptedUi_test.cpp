/*
 * Checks the scripted ui itself, since other tests rely on its verdicts. Each test fills the
 * queues, makes the requests as a program would, and then compares both the answers and the
 * records. The failure paths are tested through problems() and a handler that collects text, so an
 * expected mismatch does not fail the test here. No window is shown and no user is needed.
 */
#include "platform/ui/ScriptedUi.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/ProgramEnded.h"
#include "platform/ui/UnexpectedUi.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Shared by several tests; the last value is the default button, which the first test reads back
// from the record.
const ui::Box kQuestion{"Frage", "Weiter?", ui::Icon::Question, ui::Buttons::YesNo, 1};

}  // namespace

TEST(ScriptedUi, AnswersBoxesInOrderAndRecordsThem)
{
    ui::ScriptedUi scripted;
    scripted.queueAnswer(ui::Answer::No);
    scripted.expectBox("Frage", "Weiter?", ui::Answer::Yes);
    // \"ter\" occurs inside \"Weiter?\", which is enough for this form, whereas expectBox above
    // needs the whole text.
    scripted.expectBoxContaining("Frage", "ter", ui::Answer::No);

    EXPECT_EQ(scripted.message(kQuestion), ui::Answer::No);
    EXPECT_EQ(scripted.message(kQuestion), ui::Answer::Yes);
    EXPECT_EQ(scripted.message(kQuestion), ui::Answer::No);

    ASSERT_EQ(scripted.boxes().size(), 3);
    EXPECT_EQ(scripted.boxes().at(0).icon, ui::Icon::Question);
    EXPECT_EQ(scripted.boxes().at(0).defaultButton, 1);
    EXPECT_TRUE(scripted.problems().isEmpty()) << scripted.problems().join('\n').toStdString();
    EXPECT_TRUE(scripted.unusedAnswers().isEmpty());
}

TEST(ScriptedUi, UntitledBoxIsRecordedWithTheProgramsName)
{
    ui::ScriptedUi scripted;
    scripted.setProgramName("Brenvik");
    scripted.expectBox("Brenvik", "Ohne Titel");
    // Leaves title and text open, so the second box passes with its own title and shows that a
    // given title is not replaced.
    scripted.queueAnswer(ui::Answer::Ok);
    scripted.inform("", "Ohne Titel");
    scripted.inform("Hinweis", "Mit Titel");
    ASSERT_EQ(scripted.boxes().size(), 2);
    EXPECT_EQ(scripted.boxes().at(0).title, "Brenvik");
    EXPECT_EQ(scripted.boxes().at(1).title, "Hinweis");
    EXPECT_TRUE(scripted.problems().isEmpty()) << scripted.problems().join('\n').toStdString();
}

TEST(ScriptedUi, ReportsMismatchesButStillAnswers)
{
    ui::ScriptedUi scripted;
    QStringList reported;
    scripted.setFailureHandler([&](const QString& problem) { reported.append(problem); });
    scripted.expectBox("Frage", "Anders?", ui::Answer::Yes);       // wrong text
    scripted.expectBoxContaining("Andere", "Weiter", ui::Answer::No);  // wrong title
    scripted.queueAnswer(ui::Answer::Ok);                           // no OK button on a Yes/No box

    // Each call breaks exactly one rule, which makes three reports. The first has the right title
    // but the wrong text; the second has the wrong title, though \"Weiter\" is contained in the
    // text; the third has nothing to compare and fails only on the missing OK button.
    EXPECT_EQ(scripted.message(kQuestion), ui::Answer::Yes);
    EXPECT_EQ(scripted.message(kQuestion), ui::Answer::No);
    EXPECT_EQ(scripted.message(kQuestion), ui::Answer::Ok);
    EXPECT_EQ(reported.size(), 3);
    EXPECT_EQ(reported, scripted.problems());
}

TEST(ScriptedUi, UnexpectedRequestsAreReportedAndStopTheCaller)
{
    ui::ScriptedUi scripted;
    QDialog dialog;
    dialog.setWindowTitle("Fenster");
    // One call for each kind of request that needs an answer. Nothing has been queued, so every
    // one must throw.
    const std::vector<std::function<void()>> requests = {
        [&] { scripted.message(kQuestion); },
        [&] { scripted.input("Name:", "Eingabe", ""); },
        [&] { scripted.openFileName({"Öffnen", "/tmp", "", ""}); },
        [&] { scripted.saveFileName({"Speichern", "/tmp", "", ""}); },
        [&] { scripted.folder("Ordner", "/tmp"); },
        [&] { scripted.runModal(dialog); },
    };
    for (const auto& request : requests)
        EXPECT_THROW(request(), ui::UnexpectedUi);
    // One report per request, in the order of the list: index 0 is the message box and index 5 the
    // modal window, whose title must appear in the report.
    EXPECT_EQ(scripted.problems().size(), 6);
    EXPECT_TRUE(scripted.problems().at(0).contains("Weiter?"));
    EXPECT_TRUE(scripted.problems().at(5).contains("Fenster"));
}

TEST(ScriptedUi, AnswersRequestsFromTheirOwnQueues)
{
    ui::ScriptedUi scripted;
    scripted.queueInput("A-100");
    scripted.queueOpenFileName("/d/a.par");
    // An empty entry answers as a cancelled chooser and is used up like any other, unlike an empty
    // queue, which would throw.
    scripted.queueSaveFileName("");
    scripted.queueFolder("/d");
    // The script receives the caller's own dialog, so the object name it sets is visible there
    // after runModal returns.
    scripted.queueModal([](QDialog& dialog) {
        dialog.setObjectName("filled");
        return int(QDialog::Accepted);
    });
    scripted.queueEscape({false, true});

    EXPECT_EQ(scripted.input("Nummer:", "", "A-1"), "A-100");
    EXPECT_EQ(scripted.openFileName({"Öffnen", "", "", ""}), "/d/a.par");
    EXPECT_EQ(scripted.saveFileName({"Speichern", "", "", ""}), "");
    EXPECT_EQ(scripted.folder("Ordner", ""), "/d");
    QDialog dialog;
    EXPECT_EQ(scripted.runModal(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.objectName(), "filled");
    EXPECT_FALSE(scripted.escapePressed());
    EXPECT_TRUE(scripted.escapePressed());
    EXPECT_FALSE(scripted.escapePressed());  // queue exhausted: not pressed
    EXPECT_EQ(scripted.escapePolls(), 3);
    // All kinds share one list in call order. The input box contributes its prompt, and the last
    // entry is empty because the dialog has no window title.
    EXPECT_EQ(scripted.requests(), QStringList({"Nummer:", "Öffnen", "Speichern", "Ordner", ""}));
    EXPECT_TRUE(scripted.unusedAnswers().isEmpty());

    // Two entries nobody asks for, in different queues, must give one description each.
    scripted.queueInput("übrig");
    scripted.expectBox("T", "x");
    EXPECT_EQ(scripted.unusedAnswers().size(), 2);
}

TEST(ScriptedUi, EndProgramThrowsAndIsRecorded)
{
    ui::ScriptedUi scripted;
    EXPECT_FALSE(scripted.endedWith());
    try {
        scripted.endProgram(3);
        // Reached only if endProgram came back; without it, a missing exception would skip the
        // check of the exit code unnoticed.
        FAIL() << "endProgram returned";
    } catch (const ui::ProgramEnded& ended) {
        EXPECT_EQ(ended.exitCode, 3);
    }
    EXPECT_EQ(scripted.endedWith(), 3);
}

TEST(ScriptedUi, RecordsBusyAndFocus)
{
    ui::ScriptedUi scripted;
    QWidget window;
    scripted.setBusy(true);
    // Only the pointer is recorded, so the window need not be shown to take the focus.
    scripted.focus(&window);
    scripted.setBusy(false);
    EXPECT_EQ(scripted.busyCalls(), QList<bool>({true, false}));
    EXPECT_EQ(scripted.focusCalls(), QList<QWidget*>({&window}));
}

TEST(ScriptedUi, KeepsTheClipboardAndRecordsWaitsWithoutWaiting)
{
    ui::ScriptedUi scripted;
    EXPECT_TRUE(scripted.clipboardText().isEmpty());
    // The line ending must come back unchanged, as the text is stored without any conversion.
    scripted.setClipboardText("/daten/teil.par\r\n");
    EXPECT_EQ(scripted.clipboardText(), "/daten/teil.par\r\n");
    scripted.clearClipboard();
    EXPECT_TRUE(scripted.clipboardText().isEmpty());

    const qint64 before = runtime::Clock::monotonicMs();
    scripted.wait(3000);
    // A real wait would take at least 3000 ms, so a limit of 1000 tells the two apart and still
    // leaves room for a slow machine.
    EXPECT_LT(runtime::Clock::monotonicMs() - before, 1000);
    EXPECT_EQ(scripted.waits(), QList<int>({3000}));
}
