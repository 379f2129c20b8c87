/*
 * Lets code written for windows run in a command-line tool: messages go to the error output, and
 * prompts are answered at once, so that no call waits for a user.
 */
#include "scripts/dbtool/ConsoleUi.h"

#include "platform/ui/BeforeWindow.h"

#include <QDialog>
#include <QThread>

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace tools {

ui::Answer ConsoleUi::message(const ui::Box& box)
{
    const QString title = box.title.isEmpty() ? programName() : box.title;
    // Announced before the text is written, so that work waiting for a window, such as a walk
    // taking its done rows off the list, is finished first.
    ui::windowAboutToShow("box", title, box.text);
    std::fprintf(stderr, "%s:\n%s\n\n", qPrintable(title), qPrintable(QString(box.text).remove(u'\r')));
    switch (box.buttons) {
    // No is given even where Cancel is offered too.
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel:
        return ui::Answer::No;
    case ui::Buttons::RetryCancel:
        return ui::Answer::Cancel;
    case ui::Buttons::Ok:
    // A box with OK and Cancel counts as a message, not a question: it gets OK, and the caller
    // goes on.
    case ui::Buttons::OkCancel:
        break;
    }
    return ui::Answer::Ok;
}

QString ConsoleUi::input(const QString&, const QString&, const QString&)
{
    return QString();
}

QString ConsoleUi::openFileName(const ui::FileRequest&)
{
    return QString();
}

QString ConsoleUi::saveFileName(const ui::FileRequest&)
{
    return QString();
}

QString ConsoleUi::folder(const QString&, const QString&)
{
    return QString();
}

int ConsoleUi::runModal(QDialog&)
{
    return QDialog::Rejected;
}

void ConsoleUi::setBusy(bool) {}

void ConsoleUi::focus(QWidget*) {}

void ConsoleUi::setMinimized(QWidget*, bool) {}

bool ConsoleUi::openDocument(const QString&)
{
    return false;
}

bool ConsoleUi::escapePressed()
{
    return false;
}

QString ConsoleUi::clipboardText()
{
    return clipboard_;
}

void ConsoleUi::setClipboardText(const QString& text)
{
    clipboard_ = text;
}

void ConsoleUi::clearClipboard()
{
    clipboard_.clear();
}

void ConsoleUi::wait(int milliseconds)
{
    // A negative time becomes 0; cast to unsigned it would turn into a very long sleep.
    QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
}

void ConsoleUi::endProgram(int exitCode)
{
    std::exit(exitCode);
}

}  // namespace tools
