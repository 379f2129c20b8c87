#pragma once
// A recipient's row of the address table and a user's sender signature, as texts.

#include <QString>

namespace orders {

// CurrentAddress: the columns of a recipient's row, Null read as "".
struct Address {
    QString Firma, Firma2, AnredeAdresse, AnredeEMail, Vorname, Nachname, Abteilung, Strasse, StrPlz, Ort, Telefon,
        Direkt, Fax, EMail, Web, Text_Anrede, Text_Anfang, Text_Mitte, Text_Ende, Text_Gruss;
};

// SenderSignature: the columns of the user's signature row that sign a mail.
struct Signature {
    QString Firma, Firma2, Vorname, Nachname, Abteilung, Strasse, StrPlz, Ort, Telefon, Direkt, Fax, EMail, Web;
};

}  // namespace orders
