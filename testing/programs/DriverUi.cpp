/*
 * Wraps the program's own ui: boxes, inputs and choosers are answered here, while real modal
 * windows, Escape polls, the clipboard and waits go on to the wrapped ui. Answered calls still
 * report to ui::windowAboutToShow although nothing appears, which keeps the held-lock check in
 * force for them. The readiness line is shared by runModal and escapePressed, whichever comes
 * first.
 */
#include "testing/programs/DriverUi.h"

#include "platform/ui/BeforeWindow.h"
#include "platform/ui/HeldLockCheck.h"

#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace signaldriver {

void announceReady()
{
    // A long run polls Escape again and again, but the test reads a single line.
    static bool announced = false;
    if (announced)
        return;
    announced = true;
    std::puts("ready");
    // Standard output into a pipe is buffered, so without the flush the waiting test would not see
    // the line.
    std::fflush(stdout);
}

DriverUi::DriverUi(ui::Ui& programUi, bool acceptModal) : program_(programUi), acceptModal_(acceptModal)
{
    setProgramName(programUi.programName());
    // The lambda captures nothing and so does not depend on this object's lifetime. It flushes by
    // itself because _Exit need not flush streams.
    ui::setHeldLockReporter([](const QString& problem) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::fflush(stderr);
        std::_Exit(kLockHeldAtBox);
    });
}

ui::Answer DriverUi::message(const ui::Box& box)
{
    ui::windowAboutToShow("box", box.title, box.text);
    std::fprintf(stderr, "box: %s / %s\n", qPrintable(box.title), qPrintable(box.text));
    switch (box.buttons) {
    case ui::Buttons::Ok:
    case ui::Buttons::OkCancel:
        return ui::Answer::Ok;
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel:
        return ui::Answer::Yes;
    // Retry could repeat a failing step endlessly, with nobody there to stop it.
    case ui::Buttons::RetryCancel:
        return ui::Answer::Cancel;
    }
    return ui::Answer::Ok;
}

QString DriverUi::input(const QString& prompt, const QString& title, const QString& preset)
{
    ui::windowAboutToShow("input box", title, prompt);
    return preset;
}

QString DriverUi::openFileName(const ui::FileRequest& request)
{
    ui::windowAboutToShow("open-file chooser", request.title);
    return {};
}

QString DriverUi::saveFileName(const ui::FileRequest& request)
{
    ui::windowAboutToShow("save-file chooser", request.title);
    return {};
}

QString DriverUi::folder(const QString& title, const QString&)
{
    ui::windowAboutToShow("folder chooser", title);
    return {};
}

int DriverUi::runModal(QDialog& dialog)
{
    // An accepted window does not announce readiness; that is left to the first Escape poll of the
    // run behind it.
    if (acceptModal_) {
        ui::windowAboutToShow("modal window", dialog.windowTitle());
        return QDialog::Accepted;
    }
    // Ready once the window's own event loop runs.
    QTimer::singleShot(0, [] { announceReady(); });
    return program_.runModal(dialog);
}

void DriverUi::setBusy(bool busy)
{
    program_.setBusy(busy);
}

void DriverUi::focus(QWidget* window)
{
    program_.focus(window);
}

void DriverUi::setMinimized(QWidget* window, bool minimized)
{
    program_.setMinimized(window, minimized);
}

bool DriverUi::escapePressed()
{
    announceReady();
    return program_.escapePressed();
}

bool DriverUi::openDocument(const QString&)
{
    return false;
}

void DriverUi::endProgram(int exitCode)
{
    program_.endProgram(exitCode);
}

QString DriverUi::clipboardText()
{
    return program_.clipboardText();
}

void DriverUi::setClipboardText(const QString& text)
{
    program_.setClipboardText(text);
}

void DriverUi::clearClipboard()
{
    program_.clearClipboard();
}

void DriverUi::wait(int milliseconds)
{
    program_.wait(milliseconds);
}

}  // namespace signaldriver
