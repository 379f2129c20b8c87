#pragma once
// Look-ups in the address table: whether a Kennung exists, a recipient's address and the
// current user's sender signature. Every value is a bound parameter.

#include "common/orders/Address.h"

#include <QString>

namespace db { class Connection; }

namespace orders {

struct OrderContext;

// KennungExists' query alone: true when the address table has a row with this Kennung.
// Silent; throws db::Error when the look-up fails.
bool KennungInAddressTable(const db::Connection& connection, const QString& kennung);

// True when the address table has a row with this Kennung; false with a warning and the
// error box when the look-up fails.
bool KennungExists(OrderContext& context, const QString& kennung);
// Clears CurrentAddress, then fills it from the first row with this Kennung (Null as "");
// false, silently, when there is none or the look-up fails.
bool GetAdressdaten(OrderContext& context, const QString& kennung, Address& CurrentAddress);
// Clears SenderSignature, then fills it from the row "Signatur, " + user; returns
// SenderSignatureFound. Silent.
bool GetSignatur(OrderContext& context, Signature& SenderSignature);

}  // namespace orders
