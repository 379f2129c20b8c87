// The browser's find: a row of a table whose field starts with, or contains, a text, from
// the first row or from the row after the current one; and the list of the last eight
// search words.

#include "tormida/browser/FormDAZada.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QComboBox>

#include <algorithm>
#include <exception>

namespace browser {

namespace searchpanel {

QString failureTitleOf(const QString& field)
{
    if (field == QStringLiteral("DokuBez"))
        return QStringLiteral("Suchen der Dokumentenbezeichnung");
    if (field == QStringLiteral("filename"))
        return QStringLiteral("Suchen des Pfad- u. Dateinamens");
    return QStringLiteral("Suchen des Dateinamens");
}

QString failureTextOf(const QString& field)
{
    if (field == QStringLiteral("DokuBez"))
        return QStringLiteral("Fehler beim Suchen der Dokumentenbezeichnung!");
    if (field == QStringLiteral("filename"))
        return QStringLiteral("Fehler beim Suchen des Pfad- u. Dateinamens");
    return QStringLiteral("Fehler beim Suchen des Dateinamens!");
}

}  // namespace searchpanel

bool FormDAZada::FindRowByText(db::Recordset& table, const QString& text, const QString& field, int method)
{
    SearchReachedEnd = false;
    if (text.isEmpty())
        return false;
    if (method != kSearchAtStart && method != kSearchInside) {
        state_.ui->inform(QStringLiteral("Suchverfahren"), QStringLiteral("Falsches Suchverfahren!"), ui::Icon::Warning);
        return false;
    }
    try {
        const QString escaped = QString(text).replace(u'\'', QStringLiteral("''"));
        const QString pattern = method == kSearchAtStart ? QString(u'\'' + escaped + QStringLiteral("%'"))
                                                         : QString(QStringLiteral("'%") + escaped + QStringLiteral("%'"));
        const bool found = table.find(field + QStringLiteral(" LIKE ") + pattern,
                                      SearchFromStart ? db::FindStart::FirstRow : db::FindStart::NextRow);
        if (!found) {
            SearchReachedEnd = true;
            if (!(table.bof() && table.eof()))
                table.moveFirst();
        }
        return !SearchReachedEnd;
    } catch (const std::exception&) {
        state_.ui->inform(searchpanel::failureTitleOf(field), searchpanel::failureTextOf(field), ui::Icon::Warning);
        return false;
    }
}

void FormDAZada::RememberSearchWord(const QString& text)
{
    std::array<QString, 8>& words = state_.SearchTermHistory;
    if (text.isEmpty() || std::find(words.begin(), words.end(), text) != words.end())
        return;
    const int count = CombSuchStr->count();
    if (count < int(words.size())) {
        words[size_t(count)] = text;
        CombSuchStr->addItem(text);
        return;
    }
    CombSuchStr->clear();
    std::rotate(words.begin(), words.begin() + 1, words.end());
    words.back() = text;
    for (const QString& word : words)
        CombSuchStr->addItem(word);
    CombSuchStr->setCurrentText(text);
}

}  // namespace browser
