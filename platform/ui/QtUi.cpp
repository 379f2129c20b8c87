/*
 * Carries out the ui's requests with real Qt dialogs, windows, cursor and clipboard. The boxes,
 * choosers and modal windows first call windowAboutToShow() and then block in an event loop of
 * their own until the user is done. busy_ links setBusy(), which keeps one wait cursor on Qt's
 * override stack, with the boxes and choosers, which lay an arrow over it while they show.
 */
#include "platform/ui/QtUi.h"

#include "platform/os/DesktopOpener.h"
#include "platform/os/PrivateWorkFolder.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/EscapeKeyFilter.h"
#include "platform/ui/BeforeWindow.h"
#include "platform/ui/MessageBoxFactory.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>

#include <cstdlib>

namespace ui {

namespace {

// "box shown: <title>" as each box shows, off unless the environment switches the category
// on (QT_LOGGING_RULES="kelvana.ui.shown.info=true"): a test that drives a program as a
// process waits for the line instead of for a time.
Q_LOGGING_CATEGORY(shownBoxes, "kelvana.ui.shown", QtWarningMsg)

// While the program is busy, a box of its own shows the normal pointer.
class NormalPointer {
public:
    // The flag is copied, so the destructor undoes just what the constructor did, even if the busy
    // state changes while the box is open.
    explicit NormalPointer(bool busy) : active_(busy)
    {
        if (active_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalPointer()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    bool active_;
};

QString withLineFeeds(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

Answer QtUi::message(const Box& box)
{
    windowAboutToShow("box", box.title, box.text);
    const NormalPointer pointer(busy_);
    const std::unique_ptr<QMessageBox> messageBox = createMessageBox(box, programName(), QApplication::activeWindow());
    // Takes the title from the finished box, so an untitled one is logged under the program's
    // name. It must stand before exec(), which returns only when the box is closed.
    qCInfo(shownBoxes, "box shown: %s", qUtf8Printable(messageBox->windowTitle()));
    return answerOf(messageBox->exec());
}

QString QtUi::input(const QString& prompt, const QString& title, const QString& preset)
{
    windowAboutToShow("input box", title, prompt);
    const NormalPointer pointer(busy_);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(withLineFeeds(prompt));
    dialog.setTextValue(preset);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // An empty result can mean Cancel as well as OK on an empty field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString QtUi::openFileName(const FileRequest& request)
{
    return fileName(request, false);
}

QString QtUi::saveFileName(const FileRequest& request)
{
    return fileName(request, true);
}

QString QtUi::folder(const QString& title, const QString& start)
{
    windowAboutToShow("folder chooser", title);
    const NormalPointer pointer(busy_);
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titleOr(title), start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

int QtUi::runModal(QDialog& dialog)
{
    windowAboutToShow("modal window", dialog.windowTitle());
    return dialog.exec();
}

void QtUi::setBusy(bool busy)
{
    // Override cursors stack, so a second setBusy(true) would need two restores; only a change of
    // state gets past here.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::focus(QWidget* window)
{
    if (!window)
        return;
    QWidget* topLevel = window->window();
    topLevel->raise();
    topLevel->activateWindow();
    // When a control inside the window was passed, it takes the focus after its window has been
    // brought forward.
    if (window != topLevel)
        window->setFocus(Qt::OtherFocusReason);
}

void QtUi::setMinimized(QWidget* window, bool minimized)
{
    if (!window)
        return;
    QWidget* topLevel = window->window();
    if (minimized)
        topLevel->showMinimized();
    else
        topLevel->showNormal();
}

bool QtUi::escapePressed()
{
    // Installed on the application, the filter sees key events whichever widget has the focus, but
    // only during this one call.
    EscapeKeyFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    // Timers stay out so that no tick handler runs inside the caller's loop.
    polling_ = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    polling_ = false;
    QCoreApplication::instance()->removeEventFilter(&filter);
    // Called once the poll is over and the filter is removed, not from within event processing.
    if (terminationCheck_)
        terminationCheck_();
    return filter.escapePressed();
}

bool QtUi::openDocument(const QString& path)
{
    // True means that the start succeeded; it says nothing of what the opened program does
    // afterwards.
    return os::openWithDesktop(path) == os::OpenResult::Started;
}

QString QtUi::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtUi::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtUi::clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void QtUi::wait(int milliseconds)
{
    // A monotonic deadline does not move when the system time is set. The timer looks at it every
    // 20 ms, so a wait of 50 ms ends at about 60.
    const qint64 until = runtime::Clock::monotonicMs() + milliseconds;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, until] {
        if (runtime::Clock::monotonicMs() >= until)
            loop.quit();
    });
    poll.start();
    // Zero or a negative time returns without entering the loop. Otherwise timers and painting go
    // on, while key and mouse input stays queued until a later loop takes it.
    if (runtime::Clock::monotonicMs() < until)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtUi::endProgram(int exitCode)
{
    // Past every destructor: the private work folders would stay.
    os::removeOwnWorkFolders();
    // Skips atexit handlers as well and does not return, so cleanup has to stand above this line.
    std::_Exit(exitCode);
}

QString QtUi::titleOr(const QString& title) const
{
    return title.isEmpty() ? programName() : title;
}

// Serves both open and save; an empty result means that the user chose nothing.
QString QtUi::fileName(const FileRequest& request, bool save)
{
    windowAboutToShow(save ? "save-file chooser" : "open-file chooser", request.title);
    const NormalPointer pointer(busy_);
    QFileDialog dialog(QApplication::activeWindow(), titleOr(request.title), request.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filters come as one string: "A (*.a);;B (*.b)" becomes two entries to choose from.
    if (!request.filter.isEmpty())
        dialog.setNameFilters(request.filter.split(QStringLiteral(";;")));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Callers check for an existing file themselves.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        // Opening accepts only a file that exists, while saving above takes a new name too.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Qt's paths use forward slashes on every platform; callers get the platform's own separators.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace ui
