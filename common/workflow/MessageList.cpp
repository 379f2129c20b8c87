/*
 * Turns the CheckInOut rows addressed to a user into a disconnected list, and later finds rows
 * again from what that list showed. newMessageList makes the list, appendMessages fills it, and
 * messageKeyAt takes from a line the key that deleteMessages needs. Rows carry no number into the
 * list, so a message is recognised by kind, sender, file and shown texts. Filling and deleting
 * both go through shownValues, which keeps the two forms comparable. The recipient is matched in
 * RechnerNutzer, the sender is read from AnwenderNutzer.
 */
#include "common/workflow/MessageList.h"

#include "common/workflow/RowSupport.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace workflow {

QString messageKindText(int kind, Program program)
{
    // The finder's own texts are looked up first; a kind without one falls through to the shared
    // texts below. Kind 91 has a text in both, so its order matters: the finder must meet its own
    // first.
    if (program == Program::Finder) {
        switch (kind) {
        case 5:
        case 10:
        case 30:
        case 40:
        case 50:
        case 90:
            return QStringLiteral("In Vorbereitung");
        case 91:
            return QStringLiteral("Zur Info/Berarb.");
        case 51:
            return QStringLiteral("Ungültig");
        case 52:
            return QStringLiteral("gesehen/bearbtet.");
        default:
            break;
        }
    }
    switch (kind) {
    case 6:
    case 7:
        return QStringLiteral("Zur Prüfung");
    case 91:
        return QStringLiteral("Zur Info/Berarbtng.");
    case 11:
    case 12:
        return QStringLiteral("Rückmeldung");
    case 31:
        return QStringLiteral("Freigegeben");
    case 41:
        return QStringLiteral("Festgeschrieben");
    case 32:
    case 42:
    case 92:
        return QStringLiteral("gesehen/bearbtet.");
    default:
        return QString();
    }
}

namespace {

// The list's columns that show a row's other values, in the order of shownValues().
const char* const kShownFields[] = {"DokuBezForward", "RevBezForward", "DateTimeForward", "DateinameForward",
                                    "KommentarForward"};

// Tells whether the table has the comment column, ignoring case. A query that named a missing
// column would fail, so the callers ask before they build the query or read the field.
bool hasCommentColumn(const db::Connection& connection)
{
    for (const db::ColumnInfo& column : connection.columns(QStringLiteral("CheckInOut")))
        if (column.name.compare(QLatin1String("KommentarNutzer"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What the list shows of the current CheckInOut row in its columns kShownFields.
QVariantList shownValues(db::Recordset& rows, bool withComment)
{
    // The order must stay that of kShownFields, because appendMessages pairs the two by index. The
    // time is cut to minutes, so 09:00:10 and 09:00:50 show the same text.
    return {rows["DokuBezNutzer"].value(), rows["RevBezNutzer"].value(),
            rows["DateTimeNutzer"].value().toDateTime().toString(QStringLiteral("dd.MM.yy hh:mm")),
            rows["DateinameNutzer"].value(),
            withComment ? rows["KommentarNutzer"].value()
                        : QVariant(QStringLiteral("Kommentarspalte fehlt in 'CheckInOut'!"))};
}

// The values as the list's text columns show them.
QStringList shownTexts(const QVariantList& values)
{
    // Deletion compares these texts with those of the list, so both sides have to be plain
    // strings, whatever type the column returns.
    QStringList texts;
    for (const QVariant& value : values)
        texts.append(value.toString());
    return texts;
}

}  // namespace

std::shared_ptr<db::Recordset> newMessageList()
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField(QStringLiteral("ADForward"), db::FieldType::Integer);
    for (const char* field : {"ArtForward", "DokuBezForward", "RevBezForward", "SenderForward", "DateTimeForward",
                              "DateinameForward", "KommentarForward", "filenameForward"})
        list->appendField(QString::fromLatin1(field), db::FieldType::Text);
    list->open();
    return list;
}

void appendMessages(const db::Connection& connection, const QString& user, db::Recordset& list, Program program,
                    bool withPrepared)
{
    // withPrepared takes precedence over the program: every kind above 2 is then read, including
    // prepared ones such as 5 or 90. Otherwise the finder's selection differs from the creator's
    // only by 51 and 52.
    const QString kinds = withPrepared ? QStringLiteral("ADNutzer > 2")
                          : program == Program::Finder
                              ? QStringLiteral("ADNutzer IN (6, 7, 91, 92, 11, 12, 31, 32, 41, 42, 51, 52)")
                              : QStringLiteral("ADNutzer IN (6, 7, 91, 92, 11, 12, 31, 32, 41, 42)");
    const bool withComment = hasCommentColumn(connection);
    db::Recordset rows(connection,
                       QStringLiteral("SELECT ADNutzer, DokuBezNutzer, RevBezNutzer, AnwenderNutzer, DateTimeNutzer, "
                                      "DateinameNutzer, filenameNutzer")
                           + (withComment ? QStringLiteral(", KommentarNutzer") : QString())
                           + QStringLiteral(" FROM CheckInOut WHERE ") + kinds
                           + QStringLiteral(" AND RechnerNutzer = ?"),
                       {user}, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        // The number is kept in the list beside its text, since several kinds share one text: 6
        // and 7 both read "Zur Prüfung".
        const int kind = static_cast<int>(rows["ADNutzer"].integer());
        list.addNew();
        list["ADForward"].setValue(kind);
        list["ArtForward"].setValue(messageKindText(kind, program));
        list["SenderForward"].setValue(rows["AnwenderNutzer"].value());
        list["filenameForward"].setValue(rows["filenameNutzer"].value());
        const QVariantList shown = shownValues(rows, withComment);
        for (qsizetype i = 0; i < shown.size(); ++i)
            list[QString::fromLatin1(kShownFields[i])].setValue(shown.at(i));
        list.update();
    }
}

void markMessagesRead(const db::Connection& connection, const QString& user, const QString& filename,
                      Program program)
{
    // The read form of a kind is the next number, so adding one is enough: 6 becomes 7, 91 becomes
    // 92. Read kinds must stay out of these lists, or a second call would raise them again.
    const QString unread = program == Program::Finder ? QStringLiteral("(6, 11, 31, 41, 51, 91)")
                                                       : QStringLiteral("(6, 11, 31, 41, 91)");
    db::Transaction transaction(connection);
    connection.execute(QStringLiteral("UPDATE CheckInOut SET ADNutzer = ADNutzer + 1 WHERE ADNutzer IN ") + unread
                           + QStringLiteral(" AND RechnerNutzer = ? AND ") + kRowPath,
                       {user, filename});
    transaction.commit();
}

MessageKey messageKeyAt(const db::Recordset& list, int index)
{
    // Fields are looked up by name, so the key does not depend on the order in which
    // newMessageList appends them.
    const auto text = [&](const char* field) { return list.textAt(index, list.fieldIndex(QString::fromLatin1(field))); };
    MessageKey key{int16_t(list.valueAt(index, list.fieldIndex(QStringLiteral("ADForward"))).toInt()),
                   text("SenderForward"), text("filenameForward"), {}};
    // The same fields in the same order as shownValues gives them; deleteMessages compares the two
    // lists element by element.
    for (const char* field : kShownFields)
        key.shown.append(text(field));
    return key;
}

void deleteMessages(const db::Connection& connection, const QString& user, const QList<MessageKey>& messages)
{
    // Kind 51 is included whatever the program, as this method is not told which list the keys
    // come from.
    static const QList<int> unread{6, 11, 31, 41, 51, 91};
    db::Transaction transaction(connection);
    const bool withComment = hasCommentColumn(connection);
    for (const MessageKey& message : messages) {
        // The list keeps the kind it read; showing a message has marked it read since.
        const int read = unread.contains(message.kind) ? message.kind + 1 : message.kind;
        // A key of kind 6 searches for 6 and 7, a key of kind 7 for 7 twice. All columns are
        // selected because shownValues reads the comment when the column exists.
        db::Recordset rows(connection,
                           QStringLiteral("SELECT * FROM CheckInOut WHERE ADNutzer IN (?, ?) AND AnwenderNutzer = ? "
                                          "AND RechnerNutzer = ? AND ") + kRowPath,
                           {message.kind, read, message.sender, user, message.filename});
        // Every row that shows the same texts is deleted, duplicates included. A key that finds no
        // row is passed over without an error.
        for (; !rows.eof(); rows.moveNext())
            if (shownTexts(shownValues(rows, withComment)) == message.shown)
                rows.deleteRow();
    }
    transaction.commit();
}

}  // namespace workflow
