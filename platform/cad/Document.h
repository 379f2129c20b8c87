#pragma once
// A document open in the running CAD application ("Documents" item). Every member may
// throw runtime::Error: NotOpen (91) once the document was closed, AccessDenied (70)
// when a read-only document is to be written, FileAccess (75) when a file cannot be
// written, ServerUnavailable (462) when the application has gone.

#include "platform/cad/DocumentLinks.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/DocumentVariables.h"
#include "platform/cad/DrawingSheets.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace cad {

class PropertySets;

// How a document is printed. The stand-in prints to the named printer, or into
// outputFile when one is given: a PDF, or a 1-bit TIFF when it ends in ".tif".
struct PrintJob {
    QString printer;
    int copies = 1;
    int orientation = 2;  // 1 portrait, 2 landscape
    int paperSize = 0;    // the printer's paper code, 0 as the sheet says
    double scale = 1.0;
    QString outputFile;
    bool black = false;     // every colour printed black
    QSizeF pagePoints{};    // page width and height in points, as given; empty: the sheet's page
    int dotsPerInch = 0;    // the output's resolution; 0: the printer's own
};

// An image of the document's view.
struct ImageRequest {
    QString fileName;   // .bmp, .jpg or .tif
    int width = 0;      // pixels
    int height = 0;
    int colorDepth = 24;  // 1, 8 or 24 (bmp, tif)
    int quality = 2;      // jpg: 3 high, 2 medium, 1 low
    int dotsPerInch = 0;  // written into the image when above 0
};

class Document {
public:
    virtual ~Document() = default;

    // The full path of the file; empty while the document was never saved.
    virtual QString fullName() const = 0;
    // The folder of the file without a trailing separator; empty while never saved.
    virtual QString path() const = 0;
    // The file name with its extension, or the name of a new document ("Teil1.par").
    virtual QString name() const = 0;
    // The kind of document.
    virtual DocumentType type() const = 0;
    // True when the document was opened write-protected.
    virtual bool readOnly() const = 0;
    // The document status (0 to 5) as its properties hold it.
    virtual int status() const = 0;
    // Sets the document status; it reaches the file with the next save.
    virtual void setStatus(int status) = 0;

    // Makes the document the active one (raising the activation events when it was not).
    virtual void activate() = 0;
    // Writes the document into its file; BeforeDocumentSave runs first and
    // AfterDocumentSave last, inside this call.
    virtual void save() = 0;
    // Writes the document under another name. A CAD extension of the same kind makes the
    // new file the document's file, with the save events around the write (AfterDocumentSave
    // under the new name); any other extension exports (images, PDF, exchange formats),
    // raises no event and the document keeps its file.
    virtual void saveAs(const QString& fileName) = 0;
    // Writes the document as a new file of its kind under fileName, which becomes its file,
    // with the save events around the write as saveAs; nothing is ever replaced: a file of
    // that name, there before the call or made by another program while the save runs, is
    // left as it is, the document keeps its own file, and the call throws FileExists (58).
    virtual void saveAsNew(const QString& fileName) = 0;
    // Closes the document, saving it first when saveChanges; BeforeDocumentClose runs
    // first, inside this call. Unsaved changes are dropped otherwise.
    virtual void close(bool saveChanges = false) = 0;

    // The property sets, items numbered from 1. Changes reach the document's file with
    // saveProperties (or when the document is saved).
    virtual PropertySets& properties() = 0;
    // Writes the changed property sets into the document's file at once; its other
    // changes stay unsaved. A read-only or never saved document keeps them for its save.
    // A write that fails drops the sets' unsaved changes (the sets again as the file holds
    // them; references into them are void) and throws.
    virtual void saveProperties() = 0;

    // An assembly's occurrences in the application's order; empty for other kinds.
    virtual std::vector<Occurrence> occurrences() = 0;
    // The document of an occurrence, read-only; null when its file cannot be read.
    virtual std::shared_ptr<Document> occurrenceDocument(const Occurrence& occurrence) = 0;
    // A drawing's model links in placement order.
    virtual QStringList modelLinks() = 0;
    // Places a model on a drawing: adds a model link to the file (saved with the drawing).
    virtual void addModelLink(const QString& fileName) = 0;
    // A drawing's sheets with the active one.
    virtual DrawingSheets sheets() = 0;
    // Adds a text box to the active sheet of a drawing.
    virtual void addTextBox(const TextBox& box) = 0;
    // The variable table.
    virtual DocumentVariables variables() = 0;

    // Prints the document.
    virtual void print(const PrintJob& job) = 0;
    // Saves an image of the document's view.
    virtual void saveAsImage(const ImageRequest& request) = 0;
};

}  // namespace cad
