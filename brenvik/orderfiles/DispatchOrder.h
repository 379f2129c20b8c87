#pragma once
// The workbench's dispatch order of the document shown ("VersandE"), the head of its mail
// dispatch protocol ("E-MailE") and the models placed on a drawing.

#include "common/orders/ModelsOfDrawing.h"
#include "common/records/FileDates.h"

#include <QString>
#include <QStringList>

namespace db { class Recordset; }
namespace os { class AnsiTextWriter; }
namespace orders { struct OrderContext; }

namespace orderfiles {

// The document on the workbench and the choices of its dispatch tab.
struct DispatchDocument {
    QString TxtDokuBezVorh, TxtRevBezVorh, TxtDateiName, Txtfilename;
    bool landscape = false;                   // the caller's "Protokoll im Querformat" box
    bool withZusDoku = false;                 // "Mit zusätzl. Dokumenten"
    db::Recordset* ZusDokuRecordset = nullptr;
    bool* ZusDokuListBusy = nullptr;
};

// What WriteDispatchOrderFromList leaves: the protocol (closed, status 0) and its name.
struct DispatchOrder {
    QString orderPath;         // empty when nothing was written
    QString orderName;         // "VersandE" + stamp + ".txt"
    bool documentMissing = false;
    records::TimeStampParts TimeStampParts;
};

// Writes the dispatch order protocol of the document to recipient with sendType into the
// user order folder; the caller shows the check dialog and releases or deletes it.
DispatchOrder WriteDispatchOrderFromList(orders::OrderContext& context, const DispatchDocument& document,
                                         const QString& recipient, const QString& sendType);

// The head of a mail dispatch protocol.
struct MailHead {
    QString protocolName;      // "E-MailE" + stamp, shown in the title
    QString recipient;
    QString sendType;
    QChar statusDigit;         // "0" until the mail is handed over
    bool withPassword = false; // "Passwort"
    bool landscape = false;    // "Protoll im Querformat"
    records::TimeStampParts TimeStampParts;
};
// Opens OrderProtocolPath into file (replacing it) and writes the head; false with a warning
// when that fails. The file stays open for the mail step.
bool HeaderMailVersand(orders::OrderContext& context, os::AnsiTextWriter& file, const QString& OrderProtocolPath,
                       const MailHead& head);

// The drawing's models, shared with the finder.
using orders::ModelsOfDrawing;

}  // namespace orderfiles
