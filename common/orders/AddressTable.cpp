/*
 * Reads rows of the address table by Kennung and copies their columns into plain text structs.
 * Sender signatures lie in the same table under a Kennung of their own, so recipients and
 * signatures share one statement and one copying helper. KennungInAddressTable lets a database
 * error through, KennungExists turns it into a box, and the two functions that fill a struct turn
 * it into false.
 */
#include "common/orders/AddressTable.h"

#include "common/orders/OrderContext.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <initializer_list>
#include <utility>

namespace orders {

namespace address_table {

    // Copies the named columns of the current row; a column the table lacks leaves its field.
    void copyColumns(db::Recordset& row, std::initializer_list<std::pair<const char*, QString*>> columns)
    {
        // The try stands inside the loop, so a column that cannot be read costs only its own field
        // and the later ones are still copied. The callers empty the struct beforehand, which
        // makes such a field read as empty.
        for (const auto& [name, target] : columns) {
            try {
                *target = row.field(QString::fromUtf8(name)).textOrEmpty();
            } catch (const std::exception&) {
                // a column the table lacks
            }
        }
    }

    // Selects all columns instead of naming them: a named column that the table lacks would make
    // the whole statement fail, before copyColumns could pass over it.
    const QString kSelectByKennung = QStringLiteral("SELECT * FROM Adresstabelle WHERE Kennung = ?");

}  // namespace address_table

bool KennungInAddressTable(const db::Connection& connection, const QString& kennung)
{
    db::Recordset rows(connection, QStringLiteral("SELECT DISTINCT Kennung FROM Adresstabelle WHERE Kennung = ?"),
                       {kennung});
    return rows.recordCount() > 0;
}

bool KennungExists(OrderContext& context, const QString& kennung)
{
    try {
        // Both an unknown Kennung and a failed look-up end in false; only the box tells the user
        // which it was.
        return KennungInAddressTable(*context.connection, kennung);
    } catch (const std::exception& caught) {
        const QString title = context.program == Program::Quandor
                                  ? QStringLiteral("Nur Empfänger von Dokumenten (Versendet an)")
                                  : QStringLiteral("Versandauftrag");
        startup::reportFailure(context.ui, context.focusWindow, title,
                               QStringLiteral("Fehler beim Suchen nach der 'Kennung' in der 'Adresstabelle'!"), caught);
        return false;
    }
}

bool GetAdressdaten(OrderContext& context, const QString& kennung, Address& a)
{
    // Emptied before the query, so that a miss or an error cannot leave the previous recipient's
    // data with the caller.
    a = Address{};
    try {
        db::Recordset row(*context.connection, address_table::kSelectByKennung, {kennung});
        if (row.recordCount() == 0)
            return false;
        row.moveFirst();
        address_table::copyColumns(
            row, {{"Firma", &a.Firma}, {"Firma2", &a.Firma2}, {"Anrede Adresse", &a.AnredeAdresse},
                  {"Anrede E-Mail", &a.AnredeEMail}, {"Vorname", &a.Vorname}, {"Nachname", &a.Nachname},
                  {"Abteilung", &a.Abteilung}, {"Strasse", &a.Strasse}, {"StrPlz", &a.StrPlz}, {"Ort", &a.Ort},
                  {"Telefon", &a.Telefon}, {"Direkt", &a.Direkt}, {"Fax", &a.Fax}, {"E-Mail", &a.EMail},
                  {"Web", &a.Web}, {"Text_Anrede", &a.Text_Anrede}, {"Text_Anfang", &a.Text_Anfang},
                  {"Text_Mitte", &a.Text_Mitte}, {"Text_Ende", &a.Text_Ende}, {"Text_Gruss", &a.Text_Gruss}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The user name is taken from the context at each call: for anna the Kennung looked up is
// "Signatur, anna". A changed user name therefore counts from the next call on.
bool GetSignatur(OrderContext& context, Signature& s)
{
    s = Signature{};
    try {
        db::Recordset row(*context.connection, address_table::kSelectByKennung,
                          {QVariant(QStringLiteral("Signatur, ") + context.UserName)});
        if (row.recordCount() == 0)
            return false;
        row.moveFirst();
        address_table::copyColumns(row, {{"Firma", &s.Firma}, {"Firma2", &s.Firma2}, {"Vorname", &s.Vorname},
                                         {"Nachname", &s.Nachname}, {"Abteilung", &s.Abteilung},
                                         {"Strasse", &s.Strasse}, {"StrPlz", &s.StrPlz}, {"Ort", &s.Ort},
                                         {"Telefon", &s.Telefon}, {"Direkt", &s.Direkt}, {"Fax", &s.Fax},
                                         {"E-Mail", &s.EMail}, {"Web", &s.Web}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace orders
