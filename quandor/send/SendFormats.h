#pragma once
// SendFormatTable: how a document of an order reaches the order folder, by its kind (CAD
// document or plain file, the drawing way or the model way) and the order's send format.

#include <QString>

namespace send {

enum class SendAction {
    PlainCopy,  // copied through the file system
    Save,       // saved by the CAD application in the exchange format of the extension
    Pdf,        // printed as a PDF file (PlotDocument)
    Tiff,       // saved as a TIFF image (SaveTiff)
    Refused,    // the way does not take the send format
};

struct SendFormatRow {
    SendAction action = SendAction::Refused;
    QString extension;  // of the translation ("stp"); empty for a copy
    bool drawingWay = false;  // which refusal list applies
};

// True for the CAD documents' endings (".dft", ".par", ".asm", ".cfg", ".psm", ".pwd") by
// the path's last four characters in any letter case.
bool isCadDocument(const QString& path);
// The row for the document at path and the send format (compared exactly, case
// included); plain files are always copied.
SendFormatRow sendFormatRow(const QString& path, const QString& sendFormat);
// The refusal box's text for a send format the way does not take.
QString refusalText(const QString& sendFormat, bool drawingWay);

}  // namespace send
