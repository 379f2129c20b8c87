// The browser's find: a row of a table whose field starts with, or contains, a text, from
// the first row or from the row after the current one; the search panel's events; and
// the list of the last eight search words.

#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <exception>

namespace browser {

namespace searchpanel {

// The field names are those that searchField returns; whatever is not DokuBez or filename is
// treated as the file name.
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

// The caret behind any text of a box.
constexpr int kCaretBehindText = 100;

}  // namespace searchpanel

// The returned text goes unquoted into the search condition as a column name and also selects the
// failure texts, so a new search option needs changes in all these places. With neither of the two
// buttons checked, the document name is searched.
QString FormDAZada::searchField() const
{
    if (OpPfadDatei->isChecked())
        return QStringLiteral("filename");
    if (OpDatei->isChecked())
        return QStringLiteral("Dateiname");
    return QStringLiteral("DokuBez");
}

QString FormDAZada::searchFieldCaption() const
{
    if (OpPfadDatei->isChecked())
        return QStringLiteral("Pfad-u. Dateiname");
    if (OpDatei->isChecked())
        return QStringLiteral("Dateiname");
    return QStringLiteral("Dokumentname");
}

// Expects a tab from 0 to 7. In the user-defined mode the result set is searched if there is one,
// otherwise the table itself. The pointer may be null and does not own the recordset; the state
// keeps it alive.
db::Recordset* FormDAZada::shownRecordsetOf(int tab) const
{
    const size_t entry = size_t(tab);
    const std::shared_ptr<db::Recordset>& result = state_.Filter.FilterResultRecordset[entry];
    if (state_.TypeMode[entry] == kModeUserDefResult && result)
        return result.get();
    return state_.TypeRecordset[entry].get();
}

// Uses FilterInfoRecordset without a check, so the caller must make sure that it exists.
void FormDAZada::appendFilterInfo(const QString& field, const QString& caption, const QString& value)
{
    db::Recordset& info = *state_.Filter.FilterInfoRecordset;
    info.addNew();
    info[QStringLiteral("Feldname")].setValue(field);
    info[QStringLiteral("Benennung")].setValue(caption);
    info[QStringLiteral("Wert")].setValue(value);
    info.update();
}

// While searching as you type, the focus has to stay in the text box for the next key; otherwise
// it is moved away to TextFocus.
void FormDAZada::applySearchFocusRule()
{
    if (ChDynSuchen->isChecked())
        TextDocuBez->setFocus();
    else
        TextFocus->setFocus();
}

// Takes the field, the position and the start row from the current options and from
// SearchFromStart, so callers must set that flag beforehand. The result of FindRowByText is not
// passed on; a miss can be seen in SearchReachedEnd.
void FormDAZada::SearchInShownTable(const QString& text)
{
    try {
        const int tab = SSTabDGDoku->currentIndex();
        // An empty tab widget gives -1, which must not reach the arrays as an index.
        if (tab < 0 || tab > 7)
            return;
        db::Recordset* table = shownRecordsetOf(tab);
        if (!table)
            return;
        FindRowByText(*table, text, searchField(), OptSuchPos[1]->isChecked() ? kSearchInside : kSearchAtStart);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswahl Suchbegriff"),
                               QStringLiteral("Fehler beim Suchen nach der Position des Suchbegriffs!"), caught);
    }
}

QString FormDAZada::takeSearchWord()
{
    if (ChDynSuchen->isChecked())
        return TextDocuBez->text();
    // The text is copied before it is remembered, because RememberSearchWord may clear the combo
    // box. Words from the search while typing are not put into the list.
    const QString text = CombSuchStr->currentText();
    RememberSearchWord(text);
    return text;
}

void FormDAZada::CmBeginnSuchenClick()
{
    try {
        SearchFromStart = true;
        filterengine::FilterModel& filter = state_.Filter;
        // The recordset is created anew for each search from the start, so it holds just the one
        // criterion added below.
        filterengine::CreateFilterInfoRecordsets(filter, filter.FilterInfoRecordset);
        const QString text = takeSearchWord();
        if (filter.FilterInfoRecordset)
            appendFilterInfo(searchField(), searchFieldCaption(), text);
        SearchInShownTable(text);
        applySearchFocusRule();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Von Beginn suchen"),
                               QStringLiteral("Fehler bei von Beginn suchen!"), caught);
    }
}

// Continues behind the current row and leaves the filter info as the last search from the start
// wrote it. SearchFromStart stays false afterwards and also applies to searches begun by the text
// events, until the other button sets it again.
void FormDAZada::CmWeiterSuchenClick()
{
    try {
        SearchFromStart = false;
        const QString text = takeSearchWord();
        SearchInShownTable(text);
        applySearchFocusRule();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Weitersuchen"),
                               QStringLiteral("Fehler bei weitersuchen!"), caught);
    }
}

void FormDAZada::CombSuchStrChange()
{
    try {
        const QString text = CombSuchStr->currentText();
        // Typing searches at once only with the box ticked. takeSearchWord fills the word list
        // only with it unticked, so changes to the list cannot start a search through this method.
        if (text.isEmpty() || !ChDynSuchen->isChecked())
            return;
        SearchInShownTable(text);
        applySearchFocusRule();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Eintrag Suchtext"),
                               QStringLiteral("Fehler beim Eintrag Suchtext!"), caught);
    }
}

// Choosing a word searches whether or not the search while typing is on, in contrast to
// CombSuchStrChange.
void FormDAZada::CombSuchStrChoose()
{
    try {
        const QString text = CombSuchStr->currentText();
        if (!text.isEmpty())
            SearchInShownTable(text);
        applySearchFocusRule();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswahl Suchbegriff"),
                               QStringLiteral("Fehler bei Auswahl Suchbegriff!"), caught);
    }
}

void FormDAZada::CombSuchStrEnter()
{
    try {
        const QString text = CombSuchStr->currentText();
        if (!text.isEmpty())
            SearchInShownTable(text);
        applySearchFocusRule();
        if (!ChDynSuchen->isChecked()) {
            // Has to follow applySearchFocusRule, which has just moved the focus to TextFocus. The
            // caret goes behind the text but no further than position 100: for a word of 4
            // characters to 4, for one of 140 to 100.
            CombSuchStr->setFocus();
            CombSuchStr->lineEdit()->setCursorPosition(std::min(int(text.size()), searchpanel::kCaretBehindText));
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswahl Suchbegriff"),
                               QStringLiteral("Fehler bei Auswahl Suchbegriff!"), caught);
    }
}

// Handles both the main Return key and Enter on the keypad. Returning true stops the key here, so
// the line edit does not emit returnPressed for it; all other events go on to QWidget.
bool FormDAZada::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CombSuchStr->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CombSuchStrEnter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormDAZada::TextDocuBezChange()
{
    try {
        SearchInShownTable(TextDocuBez->text());
        applySearchFocusRule();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Während der Texteingabe suchen"),
                               QStringLiteral("Fehler während der Texteingabe suchen!"), caught);
    }
}

// Changing the position starts no search; the new choice is read when the next one runs.
void FormDAZada::OptSuchPosClick()
{
    applySearchFocusRule();
}

void FormDAZada::ChDynSuchenClick()
{
    // The click has already changed the box, so this branch is the switch to the combo box. The
    // text typed so far is carried over, and the filter button, disabled during the search while
    // typing, becomes usable again.
    if (!ChDynSuchen->isChecked()) {
        TextDocuBez->hide();
        CombSuchStr->show();
        CmDokuDateiFiltern->setEnabled(true);
        CombSuchStr->setEditText(TextDocuBez->text());
        CombSuchStr->update();
        TextFocus->setFocus();
        return;
    }
    TextDocuBez->clear();
    TextDocuBez->show();
    CombSuchStr->hide();
    CmDokuDateiFiltern->setEnabled(false);
    if (!CombSuchStr->currentText().isEmpty())
        TextDocuBez->setText(CombSuchStr->currentText());
    TextDocuBez->setFocus();
    TextDocuBez->setCursorPosition(int(TextDocuBez->text().size()));
}

// Returns true only if a row was found, which is then the current one. A miss moves to the first
// row and sets SearchReachedEnd; an empty text or an unknown method leaves the row where it is and
// the flag false.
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
        // Quotes are doubled so that one inside the text cannot end the literal: O'Neil becomes
        // 'O''Neil%' for a match at the start and '%O''Neil%' for a match anywhere.
        const QString escaped = runtime::likeLiteral(text).replace(u'\'', QStringLiteral("''"));
        const QString pattern = method == kSearchAtStart ? QString(u'\'' + escaped + QStringLiteral("%'"))
                                                         : QString(QStringLiteral("'%") + escaped + QStringLiteral("%'"));
        // Continuing starts one row further on, otherwise the row just found would match again.
        const bool found = table.find(field + QStringLiteral(" LIKE ") + pattern,
                                      SearchFromStart ? db::FindStart::FirstRow : db::FindStart::NextRow);
        if (!found) {
            SearchReachedEnd = true;
            // Both ends are true at once only in an empty recordset, which has no first row to go
            // to.
            if (!(table.bof() && table.eof()))
                table.moveFirst();
        }
        return !SearchReachedEnd;
    } catch (const std::exception&) {
        // The exception stops here, so the search handlers do not add a report of their own.
        state_.ui->inform(searchpanel::failureTitleOf(field), searchpanel::failureTextOf(field), ui::Icon::Warning);
        return false;
    }
}

// Keeps the combo box and the history in step: item i of the box is words[i], and with fewer than
// eight items the item count is the next free slot. Empty texts and words already listed, compared
// with case, change nothing.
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
    // The oldest word is rotated to the end and overwritten there: a to h with the new word i
    // becomes b to i.
    std::rotate(words.begin(), words.begin() + 1, words.end());
    words.back() = text;
    for (const QString& word : words)
        CombSuchStr->addItem(word);
    // Clearing the box above also emptied its edit field, so the word searched for is put back.
    CombSuchStr->setCurrentText(text);
}

}  // namespace browser
