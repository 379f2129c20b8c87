#include "tormida/savedfilters/SavedFilterString.h"

#include "platform/db/Recordset.h"
#include "tormida/filterengine/CriterionBuilders.h"

namespace savedfilters {

namespace savedfilterstring {

const QString kStatusMark = QStringLiteral("\\\\Status");

const QStringList kKnownFields{
    QStringLiteral("Projekt"),        QStringLiteral("Titel"),          QStringLiteral("Thema"),
    QStringLiteral("Firma"),          QStringLiteral("Kategorie"),      QStringLiteral("Material"),
    QStringLiteral("Autor"),          QStringLiteral("Manager"),        QStringLiteral("Bearbeiter"),
    QStringLiteral("Hauptmerkmal_A"), QStringLiteral("Hauptmerkmal_B"), QStringLiteral("Stichwoerter"),
    QStringLiteral("Kalender"),       QStringLiteral("Hauptmerkmal_C"), QStringLiteral("Hauptmerkmal_D"),
    QStringLiteral("Hauptmerkmal_E"), QStringLiteral("Hauptmerkmal_F"), QStringLiteral("Hauptmerkmal_G"),
    QStringLiteral("StrukturMerkFirma"), QStringLiteral("StrukturMerkMaterial"), QStringLiteral("BenutzDef"),
    QStringLiteral("ZusBenutzDefAutor"), QStringLiteral("ZusBenutzDefBearbeiter"),
    QStringLiteral("ZusBenutzDefMaterial"), QStringLiteral("ZusBenutzDefProjekt"), QStringLiteral("FilternDatum"),
    QStringLiteral("DokubezDateiFile")};

}  // namespace savedfilterstring

QString BuildSavedFilterString(db::Recordset& info, const filterengine::TableSlots& slots)
{
    if (!info.isOpen() || info.recordCount() == 0)
        return QString();
    QString text;
    info.moveFirst();
    for (size_t n = 0; n < 5 && !info.eof(); ++n) {
        text += info[QStringLiteral("Feldname")].textOrEmpty() + '\\' + info[QStringLiteral("Wert")].textOrEmpty()
                + '\\' + slots[n][2].toString() + '\\' + info[QStringLiteral("Benennung")].textOrEmpty() + '|';
        if (n < 4)
            info.moveNext();
    }
    return text;
}

QString statusEntry(const std::array<bool, 6>& ticked)
{
    QString digits;
    for (const bool box : ticked)
        digits += box ? '1' : '0';
    return QStringLiteral("\\") + digits + QStringLiteral("\\\\Status|");
}

bool holdsSeparator(const QString& text)
{
    return text.contains('\\') || text.contains('|');
}

bool isKnownFilterField(const QString& fieldName)
{
    return savedfilterstring::kKnownFields.contains(fieldName, Qt::CaseInsensitive)
           || filterengine::isFilterColumn(fieldName);
}

std::vector<RestoreEntry> restoreEntries(const QString& filterString)
{
    using namespace savedfilterstring;
    std::vector<RestoreEntry> entries;
    const QStringList pieces = filterString.split('|');
    for (int position = 0; position <= 5 && position < pieces.size(); ++position) {
        const QString& piece = pieces[position];
        if (piece.isEmpty())
            break;
        RestoreEntry entry;
        entry.position = position;
        if (piece.endsWith(kStatusMark)) {
            entry.kind = RestoreEntry::Kind::Status;
            for (int status = 0; status < 6; ++status)
                entry.ticked[size_t(status)] = piece.mid(status + 1, 1) == QLatin1String("1");
            entries.push_back(entry);
            continue;
        }
        if (position == 5)
            break;
        entry.fields = piece.split('\\');
        if (entry.fields.size() < 4 || !isKnownFilterField(entry.fields[0]))
            break;
        entry.fields = entry.fields.mid(0, 4);
        const QString& field = entry.fields[0];
        if (position > 0 && field.startsWith(QLatin1String("ZusBenutzDef")))
            entry.kind = RestoreEntry::Kind::Extra;
        else if (position > 0 && field.startsWith(QLatin1String("StrukturMerk")))
            entry.kind = RestoreEntry::Kind::MainValue;
        else if (field == QLatin1String("BenutzDef"))
            entry.kind = RestoreEntry::Kind::UserDef;
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace savedfilters
