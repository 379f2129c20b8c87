#pragma once
// Test helper: a sender's signature with a line of each block a letter shows.

#include "common/orders/Address.h"

namespace orders {

// Hans Müller of Kelvana GmbH, Weg 2, Ulm, with phone, fax and mail address.
inline Signature sampleSignature()
{
    Signature s;
    s.Vorname = QStringLiteral("Hans");
    s.Nachname = QStringLiteral("Müller");
    s.Firma = QStringLiteral("Kelvana GmbH");
    s.Strasse = QStringLiteral("Weg 2");
    s.Ort = QStringLiteral("Ulm");
    s.Telefon = QStringLiteral("0731 1");
    s.Fax = QStringLiteral("0731 2");
    s.EMail = QStringLiteral("hm@example.com");
    return s;
}

}  // namespace orders
