#pragma once
// The order chosen on the orders tab, as the copy, zip, mail and receiver pages read it;
// set when an order is shown and replaced by the next one.

#include "common/orders/Address.h"

#include <QString>

namespace orderoverview {

struct OrderSelection {
    QString SelectedOrderFile;   // full path of the protocol
    QString OrderRecipient;      // a Kennung, or "Inhaus, " and a user
    QString OrderSendFormat;     // "Solid Edge", "IGES", …
    QString OrderSendMedium;     // "Inhaus", "Kopie", "E-Mail", …
    QString OrderFolder;         // <protocol's folder>/<OrderName>; "" for none
    QString OrderMainAssembly;   // "" or the main assembly's path
    qint64 OrderDocumentCount = 0;
    qint64 OrderFolderFileCount = 0;
    orders::Address CurrentAddress;
    orders::Signature SenderSignature;
    bool SignatureFound = false;
};

}  // namespace orderoverview
