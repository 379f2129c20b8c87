#pragma once
// The ui of the command-line tools: boxes are written to the error output; a box is
// answered with OK, a question with No, a retry with Cancel; nothing else is asked.

#include "platform/ui/Ui.h"

namespace tools {

class ConsoleUi : public ui::Ui {
public:
    // Writes the box's title and text; answers OK, No or Cancel.
    ui::Answer message(const ui::Box& box) override;
    // Answers Cancel (the empty text).
    QString input(const QString& prompt, const QString& title, const QString& preset) override;
    // Answers Cancel.
    QString openFileName(const ui::FileRequest& request) override;
    // Answers Cancel.
    QString saveFileName(const ui::FileRequest& request) override;
    // Answers Cancel.
    QString folder(const QString& title, const QString& start) override;
    // Answers Cancel without showing the window.
    int runModal(QDialog& dialog) override;
    // Nothing to show.
    void setBusy(bool busy) override;
    // Nothing to focus.
    void focus(QWidget* window) override;
    // No windows to minimise.
    void setMinimized(QWidget* window, bool minimized) override;
    // Never pressed.
    bool escapePressed() override;
    // Opens nothing.
    bool openDocument(const QString& path) override;
    // Ends the tool with the exit code.
    [[noreturn]] void endProgram(int exitCode) override;
    // No clipboard: always empty.
    QString clipboardText() override { return {}; }
    void setClipboardText(const QString&) override {}
};

}  // namespace tools
