/*
 * Plays the user for tests: each request for a window is announced through windowAboutToShow,
 * recorded, and then answered from the queue for its kind. A box that differs from its expectation
 * is reported but still answered, while a request that finds its queue empty is reported and ends
 * in an UnexpectedUi exception. Queues are first in, first out, so a test fills them in the order
 * the code will ask. Calls that need no answer, such as busy, focus and wait, are only recorded.
 */
#include "platform/ui/ScriptedUi.h"

#include "platform/ui/BeforeWindow.h"
#include "platform/ui/ProgramEnded.h"
#include "platform/ui/UnexpectedUi.h"

#include <QDialog>

#include <utility>

namespace ui {

namespace {

QString answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("Ok");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Retry: return QStringLiteral("Retry");
    }
    return {};
}

QString buttonsName(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QStringLiteral("Ok");
    case Buttons::OkCancel: return QStringLiteral("OkCancel");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case Buttons::RetryCancel: return QStringLiteral("RetryCancel");
    }
    return {};
}

QString iconName(Icon icon)
{
    switch (icon) {
    case Icon::None: return QStringLiteral("None");
    case Icon::Information: return QStringLiteral("Information");
    case Icon::Warning: return QStringLiteral("Warning");
    case Icon::Question: return QStringLiteral("Question");
    case Icon::Critical: return QStringLiteral("Critical");
    }
    return {};
}

// Tells whether a box with these buttons could really give this answer, which keeps a test from
// passing on a reply no user could choose. For example, YesNo accepts Yes and No but not Cancel.
bool offers(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel: return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::RetryCancel: return answer == Answer::Retry || answer == Answer::Cancel;
    }
    return false;
}

}  // namespace

// A question titled Frage with the text Weiter?, Yes/No buttons and default 1 becomes: box
// \"Frage\" / \"Weiter?\" [Question, YesNo, default 1].
QString describe(const Box& box)
{
    return QStringLiteral("box \"%1\" / \"%2\" [%3, %4, default %5]")
        .arg(box.title, box.text, iconName(box.icon), buttonsName(box.buttons))
        .arg(box.defaultButton);
}

Answer ScriptedUi::message(const Box& asked)
{
    // Recorded as the user sees it: an untitled box shows the program's name.
    Box box = asked;
    if (box.title.isEmpty())
        box.title = programName();
    // Comes after the title is filled in, so it sees the same title that is recorded and compared
    // below.
    windowAboutToShow("box", box.title, box.text);
    boxes_.append(box);
    // The exchange empties whileOpen_ before the action runs, so the action fires once even if it
    // opens another box with the same title, and it may install a successor. Because the answer
    // queue is looked at only afterwards, the action can still queue the answer to this very box.
    if (whileOpen_ && box.title == whileOpenTitle_)
        std::exchange(whileOpen_, nullptr)();
    // Does not return when the queue is empty, so the dequeue below always has an entry to take.
    if (answers_.isEmpty())
        unexpected(QStringLiteral("unexpected ") + describe(box));
    // The entry is used up even if it does not match, so one wrong box does not shift the answers
    // of the boxes after it.
    const ExpectedBox expected = answers_.dequeue();
    // An expectation without a title or text, as queueAnswer makes it, accepts anything; only the
    // button check further down still applies to it.
    if (expected.title && *expected.title != box.title)
        report(QStringLiteral("expected title \"%1\" but got ").arg(*expected.title) + describe(box));
    if (expected.text) {
        const bool matches = expected.textContains ? box.text.contains(*expected.text) : box.text == *expected.text;
        if (!matches)
            report(QStringLiteral("expected text %1\"%2\" but got ")
                       .arg(expected.textContains ? QStringLiteral("containing ") : QString(), *expected.text)
                   + describe(box));
    }
    if (!offers(box.buttons, expected.answer))
        report(QStringLiteral("answer %1 is no button of ").arg(answerName(expected.answer)) + describe(box));
    return expected.answer;
}

// The prompt is what gets recorded, not the title. The preset appears only in the failure message
// and is never used as the answer.
QString ScriptedUi::input(const QString& prompt, const QString& title, const QString& preset)
{
    windowAboutToShow("input box", title, prompt);
    requests_.append(prompt);
    return takeText(inputs_, QStringLiteral("input box"),
                    QStringLiteral("\"%1\" / \"%2\" (preset \"%3\")").arg(title, prompt, preset));
}

QString ScriptedUi::openFileName(const FileRequest& request)
{
    windowAboutToShow("open-file chooser", request.title);
    requests_.append(request.title);
    return takeText(openFileNames_, QStringLiteral("open-file chooser"), request.title);
}

QString ScriptedUi::saveFileName(const FileRequest& request)
{
    windowAboutToShow("save-file chooser", request.title);
    requests_.append(request.title);
    return takeText(saveFileNames_, QStringLiteral("save-file chooser"), request.title);
}

QString ScriptedUi::folder(const QString& title, const QString& start)
{
    windowAboutToShow("folder chooser", title);
    requests_.append(title);
    return takeText(folders_, QStringLiteral("folder chooser"), title + QStringLiteral(" (start ") + start + u')');
}

int ScriptedUi::runModal(QDialog& dialog)
{
    windowAboutToShow("modal window", dialog.windowTitle());
    requests_.append(dialog.windowTitle());
    // The class name is added because a dialog may have no window title to recognise it by.
    if (modals_.isEmpty())
        unexpected(QStringLiteral("unexpected modal window \"%1\" (%2)")
                       .arg(dialog.windowTitle(), dialog.metaObject()->className()));
    // The script leaves the queue before it runs, so one that opens a further modal window gets
    // the next entry, not itself again.
    return modals_.dequeue()(dialog);
}

bool ScriptedUi::openDocument(const QString& path)
{
    // Recorded before the result is decided, so refused documents are listed too.
    openedDocuments_.append(path);
    return !refuseDocuments_;
}

void ScriptedUi::setBusy(bool busy)
{
    busyCalls_.append(busy);
}

void ScriptedUi::focus(QWidget* window)
{
    focusCalls_.append(window);
}

void ScriptedUi::setMinimized(QWidget*, bool minimized)
{
    windowStates_.append(minimized ? QStringLiteral("minimized") : QStringLiteral("normal"));
}

bool ScriptedUi::escapePressed()
{
    // Counts every poll, including those that find no queued value and answer false.
    ++escapePolls_;
    return escapes_.isEmpty() ? false : escapes_.dequeue();
}

void ScriptedUi::endProgram(int exitCode)
{
    // Only the first code is kept, while each exception carries its own. After endProgram(3) and
    // then endProgram(0), endedWith_ is still 3 and the second exception holds 0.
    if (!endedWith_)
        endedWith_ = exitCode;
    throw ProgramEnded{exitCode};
}

QString ScriptedUi::clipboardText()
{
    return clipboard_;
}

void ScriptedUi::setClipboardText(const QString& text)
{
    clipboard_ = text;
}

void ScriptedUi::clearClipboard()
{
    clipboard_.clear();
}

void ScriptedUi::wait(int milliseconds)
{
    waits_.append(milliseconds);
}

void ScriptedUi::queueAnswer(Answer answer)
{
    answers_.enqueue(ExpectedBox{answer, std::nullopt, std::nullopt, false});
}

void ScriptedUi::expectBox(const QString& title, const QString& text, Answer answer)
{
    answers_.enqueue(ExpectedBox{answer, title, text, false});
}

void ScriptedUi::expectBoxContaining(const QString& title, const QString& textPart, Answer answer)
{
    answers_.enqueue(ExpectedBox{answer, title, textPart, true});
}

void ScriptedUi::queueInput(const QString& text)
{
    inputs_.enqueue(text);
}

void ScriptedUi::queueOpenFileName(const QString& path)
{
    openFileNames_.enqueue(path);
}

void ScriptedUi::queueSaveFileName(const QString& path)
{
    saveFileNames_.enqueue(path);
}

void ScriptedUi::queueFolder(const QString& path)
{
    folders_.enqueue(path);
}

void ScriptedUi::queueModal(int result)
{
    // Wrapped as a script that leaves the dialog untouched, so fixed results and scripts share one
    // queue and keep their order.
    modals_.enqueue([result](QDialog&) { return result; });
}

void ScriptedUi::queueModal(ModalScript script)
{
    modals_.enqueue(std::move(script));
}

void ScriptedUi::queueEscape(const QList<bool>& presses)
{
    // Appends to values still waiting from earlier calls; it does not replace them.
    for (bool pressed : presses)
        escapes_.enqueue(pressed);
}

// Holds one action at a time: a second call replaces one that has not run. The title is compared
// after an untitled box got the program's name, so that name is the one to pass for such a box.
void ScriptedUi::whileBoxOpen(const QString& title, std::function<void()> action)
{
    whileOpenTitle_ = title;
    whileOpen_ = std::move(action);
}

// Reads the queues without emptying them, so it can be called repeatedly. An asterisk stands for a
// title or text left open. Modal scripts have no text to show and share one line with their count;
// unread Escape values are not listed.
QStringList ScriptedUi::unusedAnswers() const
{
    QStringList unused;
    for (const ExpectedBox& expected : answers_)
        unused.append(QStringLiteral("answer %1 for box \"%2\" / \"%3\"")
                          .arg(answerName(expected.answer), expected.title.value_or(QStringLiteral("*")),
                               expected.text.value_or(QStringLiteral("*"))));
    for (const QString& text : inputs_)
        unused.append(QStringLiteral("input \"%1\"").arg(text));
    for (const QString& path : openFileNames_)
        unused.append(QStringLiteral("open-file name \"%1\"").arg(path));
    for (const QString& path : saveFileNames_)
        unused.append(QStringLiteral("save-file name \"%1\"").arg(path));
    for (const QString& path : folders_)
        unused.append(QStringLiteral("folder \"%1\"").arg(path));
    if (!modals_.isEmpty())
        unused.append(QStringLiteral("%1 modal window answer(s)").arg(modals_.size()));
    return unused;
}

void ScriptedUi::report(const QString& problem)
{
    // Stored before the handler is called, so the problem stays on record even if the handler
    // throws.
    problems_.append(problem);
    if (failureHandler_)
        failureHandler_(problem);
}

void ScriptedUi::unexpected(const QString& what)
{
    report(what);
    throw UnexpectedUi{what};
}

// Shared by the input box and the file and folder choosers. An empty string in the queue is a
// valid answer, meaning cancelled; only an empty queue is an error.
QString ScriptedUi::takeText(QQueue<QString>& queue, const QString& kind, const QString& what)
{
    if (queue.isEmpty())
        unexpected(QStringLiteral("unexpected %1 %2").arg(kind, what));
    return queue.dequeue();
}

}  // namespace ui
