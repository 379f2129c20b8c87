#pragma once
// One document of the copy run put into the order folder: copied, or translated by the
// CAD application into the order's send format. Sources pass the order's one check
// (orders::OrderDocument): registered, opened once from the file system's root without a link
// in their path and never through a second name, and readable by the order's author herself;
// what is read of them comes from that open file (the CAD application opens a private copy
// of it). Nothing beside a source is deleted, and every copy, translation and folder made
// lies inside the order folder, which is reached from the order directory without a link and
// is no link itself: all of them go through the folder the run opened, and nothing more once
// it no longer stands there. A translation's source is judged after any question.

#include "quandor/send/CopyRun.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
namespace db { class Connection; }
namespace cad {
class Application;
class Document;
}  // namespace cad
namespace ui { class Ui; }

namespace send {

// Makes the PDF or TIFF translation of the opened drawing on the run's application
// (PlotDocument, SaveTiff) and places it under target's name through folder, the order
// folder as the run opened it (target is its path there, for texts); closes the drawing.
// False with the cause text ("/ ...") when no file was made.
using DrawingOutput = std::function<bool(cad::Application& application, std::shared_ptr<cad::Document>& CurrentDrawing,
                                         const os::OutputFolder& folder, const QString& target, QString& cause)>;

// What the step reads and shows of the copy page; the window fills it for each run.
struct CopyContext {
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
    const db::Connection* connection = nullptr;  // judges which documents may be copied (none without it)
    std::optional<quint32> author{};  // the owner of the order's protocol, as whom files are judged; none: nothing read
    QString OrderDirectory{};  // the root the order folder is opened from
    QString OrderFolder{};
    QString OrderSendFormat{};
    QString OrderMainAssembly{};
    int OpSaveTranslation = 0;  // 0 "immer fragen", 1 "immer beibehalten", 2 "immer löschen u. neu erstellen"
    bool ChMessageSECopy = false;
    std::function<void(const QString& text)> showMessage{};  // Label(95)
    std::function<void(int panel, const QString& text)> showStatus{};  // StatusBarDatei
    std::function<void()> restorePointer{};  // the mouse pointer back to normal
    DrawingOutput PlotDocument{};
    DrawingOutput SaveTiff{};
    std::function<void(const std::exception& caught)> ShowErrorBox{};
    std::shared_ptr<cad::Document> CurrentDrawing{};
    QStringList NotRegistered{};  // the paths this run refused: the database registers no such file
    // The paths this run refused to read: no regular file, a link or a "." or ".." on the way to
    // it, or a file with a second name (a hard link may reach a file the account alone may read).
    QStringList Refused{};
    QStringList NotPermitted{};  // the paths this run refused: the order's author could not read them herself
    // What the run keeps from document to document until FinishCopies: its judgement of the
    // documents, the folders it opened, its copies waiting to take their names together.
    std::shared_ptr<CopyRun> run{};
};

// AskRetranslate: the question whether to translate a document anew whose translation lies
// beside its source; 1 Cancel, 2 No, 3 Yes.
int AskRetranslate(ui::Ui& ui, QWidget* mainWindow, const QString& fileName, const QString& extension);

// JudgeDocuments: judges the run's documents (their full paths) against the database at once,
// in one read snapshot, before the run's first document; a document not judged here is judged
// at its row.
void JudgeDocuments(CopyContext& context, const QStringList& fullPaths);

// CopyOrTranslateDocument: puts the document at fullPath (named fileName) into the order
// folder, below it in the document's folders under commonFolder for a copy ("" for none).
// A path that the order's check refuses ends its row unread: the status line names it, it
// joins NotRegistered (no file the database registers for sending), Refused (no regular file, a
// link or a "." or ".." on its way, a second name) or NotPermitted (one the order's author could
// not read), and the run goes on.
// A translation the order keeps (keptTranslation, the extension of the mark, taken only when
// it is the one the send format makes) goes into the folder as it lies beside the document,
// without a question, and is made anew only when it is gone. The CAD application
// reads a private copy of the file the check opened after any question, whatever the path
// names meanwhile.
// True to go on with the next document (done, already there, or skipped after Yes);
// false to stop the run. application is used only for translations.
bool CopyOrTranslateDocument(CopyContext& context, cad::Application* application, const QString& fileName,
                             const QString& fullPath, const QString& commonFolder,
                             const QString& keptTranslation = {});

// FinishCopies: names the run's copies still waiting (their bytes flushed together before
// the first rename), writes the order folder's new names and folders to the disk, and ends
// the run (its folders closed).
FinishedCopies FinishCopies(CopyContext& context);

}  // namespace send
