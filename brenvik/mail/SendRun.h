#pragma once
// The state of one send of the task "Versenden", shared by its export stage and the send.

#include <QString>
#include <QStringList>

#include <memory>

namespace cad { class Application; class Document; }

namespace maildispatch {

struct SendRun {
    QString formatWord;       // part 0 of the send type
    QString sendFile;         // the file that goes out: the document, its PDF or TIFF, or its export
    QString extension;        // of an exported, PDF or TIFF file
    QString step;             // the step named when the send fails
    bool startedSolidEdge = false;   // this send started the CAD application
    bool openedDocument = false;     // this send opened the document
    std::shared_ptr<cad::Application> application;
    std::shared_ptr<cad::Document> workDocument;  // SEWorkDocument
};

// The format word of a send type: the text before the first "/", the whole text without one.
QString formatWordOf(const QString& sendType);
// The extension of the file sent for formatWord and the document kind; empty when the word
// is refused, "" too for the CAD formats themselves (use isNativeFormat first).
QString exportExtension(const QString& formatWord, bool drawing);
// True for "Solid Edge" and "Solid Edge mit Modell".
bool isNativeFormat(const QString& formatWord);
// The document's path with its three-character extension replaced by extension.
QString targetPath(const QString& documentPath, const QString& extension);

}  // namespace maildispatch
