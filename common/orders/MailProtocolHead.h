#pragma once
// The head of an e-mail dispatch protocol and the pieces it shares with the dispatch
// orders: the date line of the order stamp and the recipient's address block.

#include "common/records/FileDates.h"

#include <QChar>
#include <QString>

namespace os { class AnsiTextWriter; }

namespace orders {

struct OrderContext;
class ProtocolTable;

// The head of a mail dispatch protocol.
struct MailHead {
    QString protocolName;      // "E-MailE"/"E-MailM" + stamp, shown in the title
    QString recipient;
    QString sendType;
    QChar statusDigit;         // "0" until the mail is handed over
    bool withPassword = false; // "Passwort" / "Schutz mit Passwort"
    bool landscape = false;    // "Protokoll im Querformat"
    records::TimeStampParts TimeStampParts;
};

// "Datum: dd.mm.yy  Uhrzeit: hh:mm:ss" of the stamp's parts.
QString DispatchDateLine(const records::TimeStampParts& parts);

// The recipient's address block, or "Keine Angaben zur Versandanschrift" when the address
// table has no row for recipient.
void PrintAddressOrNone(OrderContext& context, ProtocolTable& table, const QString& recipient);

// Opens OrderProtocolPath into file (replacing it) and writes the head; false with a warning
// when it fails (in the finder, false silently when the file cannot be opened). The file
// stays open for the document blocks.
bool HeaderMailVersand(OrderContext& context, os::AnsiTextWriter& file, const QString& OrderProtocolPath,
                       const MailHead& head);

}  // namespace orders
