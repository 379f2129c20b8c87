#pragma once
// The ui of tests: records every box and request, answers from queues the test fills,
// and reports (then stops on) any request that no queued answer covers.

#include "platform/ui/Ui.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {

class ScriptedUi : public Ui {
public:
    // Handler for test failures (unexpected requests, mismatching boxes); the harness
    // points it at GoogleTest. Without one, problems are only recorded.
    using FailureHandler = std::function<void(const QString& problem)>;
    // How a test drives a modal window: fill it in, then return its result code.
    using ModalScript = std::function<int(QDialog& dialog)>;

    Answer message(const Box& box) override;
    QString input(const QString& prompt, const QString& title, const QString& preset) override;
    QString openFileName(const FileRequest& request) override;
    QString saveFileName(const FileRequest& request) override;
    QString folder(const QString& title, const QString& start) override;
    int runModal(QDialog& dialog) override;
    void setBusy(bool busy) override;
    void focus(QWidget* window) override;
    void setMinimized(QWidget* window, bool minimized) override;
    bool escapePressed() override;
    // Records the path; answers true unless refuseDocuments() was called.
    bool openDocument(const QString& path) override;
    // Records the request, then throws ProgramEnded.
    [[noreturn]] void endProgram(int exitCode = 0) override;
    // The clipboard is kept in memory.
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void clearClipboard() override;
    // Records the wait and returns at once.
    void wait(int milliseconds) override;

    // Answers the next box, whatever it shows.
    void queueAnswer(Answer answer);
    // Answers the next box, which must show exactly this title and text.
    void expectBox(const QString& title, const QString& text, Answer answer = Answer::Ok);
    // Answers the next box, which must have this title and contain textPart.
    void expectBoxContaining(const QString& title, const QString& textPart, Answer answer = Answer::Ok);
    // Answers the next input box with text (the empty text stands for Cancel).
    void queueInput(const QString& text);
    // Answers the next open-file chooser (empty = cancelled).
    void queueOpenFileName(const QString& path);
    // Answers the next save-file chooser (empty = cancelled).
    void queueSaveFileName(const QString& path);
    // Answers the next folder chooser (empty = cancelled).
    void queueFolder(const QString& path);
    // Answers the next modal window with a fixed result code.
    void queueModal(int result);
    // Drives the next modal window with a script.
    void queueModal(ModalScript script);
    // The next polls of the Escape key answer these values; later polls answer false.
    void queueEscape(const QList<bool>& presses);
    // Runs action once while the next box titled title is open, before it is answered: what
    // another workstation does while the user reads the box.
    void whileBoxOpen(const QString& title, std::function<void()> action);

    // Every box shown, in order, as the user sees it (an untitled box with the program's name).
    const QList<Box>& boxes() const { return boxes_; }
    // Prompts of the input boxes, titles of the choosers and modal windows, in order.
    const QStringList& requests() const { return requests_; }
    // Every file handed to the desktop, in order.
    const QStringList& openedDocuments() const { return openedDocuments_; }
    // Makes the following openDocument calls fail (no application for the type).
    void refuseDocuments() { refuseDocuments_ = true; }
    // Every setBusy call, in order.
    const QList<bool>& busyCalls() const { return busyCalls_; }
    // Every window given the focus, in order.
    const QList<QWidget*>& focusCalls() const { return focusCalls_; }
    // Every change of a window's state, in order: "minimized" or "normal".
    const QStringList& windowStates() const { return windowStates_; }
    // How often the Escape key was polled.
    int escapePolls() const { return escapePolls_; }
    // The exit code of the first endProgram request, if there was one.
    std::optional<int> endedWith() const { return endedWith_; }
    // Every wait asked for, in milliseconds, in order.
    const QList<int>& waits() const { return waits_; }
    // Every problem reported so far.
    const QStringList& problems() const { return problems_; }
    // Descriptions of queued answers nobody asked for.
    QStringList unusedAnswers() const;

    void setFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

private:
    struct ExpectedBox {
        Answer answer;
        std::optional<QString> title;
        std::optional<QString> text;
        bool textContains = false;
    };

    void report(const QString& problem);
    [[noreturn]] void unexpected(const QString& what);
    QString takeText(QQueue<QString>& queue, const QString& kind, const QString& what);

    QStringList openedDocuments_;
    bool refuseDocuments_ = false;
    QQueue<ExpectedBox> answers_;
    QQueue<QString> inputs_;
    QQueue<QString> openFileNames_;
    QQueue<QString> saveFileNames_;
    QQueue<QString> folders_;
    QQueue<ModalScript> modals_;
    QQueue<bool> escapes_;
    QString whileOpenTitle_;
    std::function<void()> whileOpen_;

    QList<Box> boxes_;
    QStringList requests_;
    QList<bool> busyCalls_;
    QList<QWidget*> focusCalls_;
    QStringList windowStates_;
    int escapePolls_ = 0;
    QString clipboard_;
    QList<int> waits_;
    std::optional<int> endedWith_;
    QStringList problems_;
    FailureHandler failureHandler_;
};

// A readable one-line description of a box, for failure messages.
QString describe(const Box& box);

}  // namespace ui
