#pragma once
// The ui of a signal driver: the program's own Qt ui, with every message box, input and
// chooser answered at once (the driver has nobody to click), so that the program reaches
// the state under test by itself. It tells the test when that state is reached: at the
// first modal window shown or at the first Escape poll of a long run. A box, input,
// chooser or modal window shown while the process holds a database lock ends the driver
// with kLockHeldAtBox, the violation written to standard error.

#include "platform/ui/Ui.h"

namespace signaldriver {

// The exit code of a driver whose program left the state under test by itself.
inline constexpr int kStateLeft = 3;
// The exit code of a driver whose program showed a box while it held a database lock.
inline constexpr int kLockHeldAtBox = 4;

// Prints "ready" on the driver's standard output once.
void announceReady();

class DriverUi : public ui::Ui {
public:
    // Passes real modal windows and Escape polls to the program's ui; acceptModal confirms
    // every modal window without showing it (for a run behind a confirmation dialog).
    // Makes every box shown while a lock is held end the process.
    DriverUi(ui::Ui& programUi, bool acceptModal);

    // Writes the box to standard error and answers with its first button (Cancel for a retry).
    ui::Answer message(const ui::Box& box) override;
    // Inputs keep their preset; choosers are cancelled.
    QString input(const QString& prompt, const QString& title, const QString& preset) override;
    QString openFileName(const ui::FileRequest& request) override;
    QString saveFileName(const ui::FileRequest& request) override;
    QString folder(const QString& title, const QString& start) override;
    // Announces the state and shows the window for real, or accepts it unseen.
    int runModal(QDialog& dialog) override;
    void setBusy(bool busy) override;
    void focus(QWidget* window) override;
    void setMinimized(QWidget* window, bool minimized) override;
    // Announces the state, then polls through the program's ui (which also notices a signal).
    bool escapePressed() override;
    // Opens nothing: no viewer is started from a test.
    bool openDocument(const QString& path) override;
    void endProgram(int exitCode = 0) override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void clearClipboard() override;
    void wait(int milliseconds) override;

private:
    ui::Ui& program_;
    bool acceptModal_;
};

}  // namespace signaldriver
