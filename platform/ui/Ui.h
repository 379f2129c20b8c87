#pragma once
// The one way Kelvana code talks to the user: boxes, questions, input, file and folder
// choosers, modal windows, the busy pointer, focus, the Escape poll and the immediate
// end of the program. Qt shows the real thing (QtUi); tests answer from a script (ScriptedUi).

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Question, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// A message box. An empty title shows the program's name.
struct Box {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0;  // index into the buttons, left to right
};

// A file chooser request; filter is Qt's "Text (*.txt);;All (*)" form.
struct FileRequest {
    QString title;
    QString folder;
    QString filter;
    QString fileName;  // preset name
};

class Ui {
public:
    virtual ~Ui() = default;

    // Shows a modal message box and returns the button pressed.
    virtual Answer message(const Box& box) = 0;
    // Shows an input box; returns the text, or the empty text on Cancel.
    virtual QString input(const QString& prompt, const QString& title, const QString& preset) = 0;
    // Asks for an existing file to open; empty when cancelled.
    virtual QString openFileName(const FileRequest& request) = 0;
    // Asks for a file name to save under; empty when cancelled.
    virtual QString saveFileName(const FileRequest& request) = 0;
    // Asks for a folder; empty when cancelled.
    virtual QString folder(const QString& title, const QString& start) = 0;
    // Shows a window modally and returns its result code (QDialog::Accepted or Rejected).
    virtual int runModal(QDialog& dialog) = 0;
    // Switches the hourglass pointer on (true) or back to normal (false).
    virtual void setBusy(bool busy) = 0;
    // Gives a window the focus and brings it to the front; null is ignored.
    virtual void focus(QWidget* window) = 0;
    // Minimises a top-level window (true) or restores it to its normal state (false); null is ignored.
    virtual void setMinimized(QWidget* window, bool minimized) = 0;
    // True when the user pressed Escape since the last poll; long bulk runs ask between items.
    virtual bool escapePressed() = 0;
    // Opens an existing file in the application the desktop registers for its type; false
    // when the file is missing, is of a type the desktop would run, or no application took it.
    virtual bool openDocument(const QString& path) = 0;
    // Ends the program at once: no window is unloaded, nothing is saved.
    virtual void endProgram(int exitCode = 0) = 0;
    // The clipboard's text; empty when it holds none.
    virtual QString clipboardText() = 0;
    // Replaces the clipboard's content by text.
    virtual void setClipboardText(const QString& text) = 0;
    // Empties the clipboard.
    virtual void clearClipboard() = 0;
    // Lets milliseconds pass on the runtime clock; windows keep painting, user input waits.
    virtual void wait(int milliseconds) = 0;

    // The program's name, used as the title of an untitled box.
    QString programName() const { return programName_; }
    void setProgramName(const QString& name) { programName_ = name; }

    // Convenience: OK box with an icon.
    void inform(const QString& title, const QString& text, Icon icon = Icon::Information)
    {
        message(Box{title, text, icon, Buttons::Ok, 0});
    }
    // Convenience: question with Yes and No; true on Yes.
    bool askYesNo(const QString& title, const QString& text, int defaultButton = 0)
    {
        return message(Box{title, text, Icon::Question, Buttons::YesNo, defaultButton}) == Answer::Yes;
    }

private:
    QString programName_;
};

}  // namespace ui
