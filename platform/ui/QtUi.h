#pragma once
// The ui of the programs: real Qt message boxes, input boxes, file and folder
// choosers with German captions, the override cursor and an immediate process end.

#include "platform/ui/Ui.h"

#include <functional>

namespace ui {

class QtUi : public Ui {
public:
    Answer message(const Box& box) override;
    QString input(const QString& prompt, const QString& title, const QString& preset) override;
    QString openFileName(const FileRequest& request) override;
    QString saveFileName(const FileRequest& request) override;
    QString folder(const QString& title, const QString& start) override;
    int runModal(QDialog& dialog) override;
    void setBusy(bool busy) override;
    void focus(QWidget* window) override;
    void setMinimized(QWidget* window, bool minimized) override;
    // Processes pending events without timers; sees Escape, swallows other input; then
    // runs the termination check.
    bool escapePressed() override;
    // Runs check at every Escape poll, so that a long run between two items notices a
    // request to end the program even when the poll leaves its wake-up unread.
    void setTerminationCheck(std::function<void()> check) { terminationCheck_ = std::move(check); }
    // Whether an Escape poll is delivering events: what runs then runs inside a long run,
    // even where the event loop's level says the main loop is idle.
    bool pollingForEscape() const { return polling_; }
    bool openDocument(const QString& path) override;
    // Ends the process at once with std::_Exit: no handler runs, nothing is flushed.
    [[noreturn]] void endProgram(int exitCode = 0) override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void clearClipboard() override;
    void wait(int milliseconds) override;

private:
    QString titleOr(const QString& title) const;
    QString fileName(const FileRequest& request, bool save);

    bool busy_ = false;
    bool polling_ = false;
    std::function<void()> terminationCheck_;
};

}  // namespace ui
