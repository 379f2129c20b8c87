/*
 * Enters a dispatch note, a property name with its text, in the workbench's property list, in the
 * database and in the "Custom" properties of the Solid Edge file. The two stamping functions keep
 * database and file in step: they write the row inside a transaction, stamp the file next and
 * commit last, so a file that refuses takes the row back with it. An open document is stamped in
 * memory and saved after the commit, whereas a closed file is already saved before it. Exceptions
 * caught on the way become warning boxes and do not reach the caller.
 */
#include "brenvik/orderfiles/DispatchStamps.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "common/startup/Failure.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QRegularExpression>

#include <optional>

namespace orderfiles {

namespace dispatch_stamps {

    // What a file's extension decides. A docType of 0 marks a file that is no known Solid Edge
    // document, and an empty documentTable one whose own record is not looked up here.
    struct TypeTables {
        int16_t docType = 0;
        QString customTable;
        QString documentTable;
    };

    // Judges by the last four characters in lower case, so "Teil.PAR" gives type 1 with
    // PartTabelleBenutzDef and PartTabelle. The names are not checked against the database.
    TypeTables tablesOf(const QString& path)
    {
        const QString extension = path.right(4).toLower();
        if (extension == QStringLiteral(".par"))
            return {1, QStringLiteral("PartTabelleBenutzDef"), QStringLiteral("PartTabelle")};
        if (extension == QStringLiteral(".psm"))
            return {4, QStringLiteral("SheetMTabelleBenutzDef"), QStringLiteral("SheetMTabelle")};
        if (extension == QStringLiteral(".asm"))
            return {3, QStringLiteral("AssembTabelleBenutzDef"), QStringLiteral("AssembTabelle")};
        if (extension == QStringLiteral(".pwd"))
            return {6, QStringLiteral("WeldTabelleBenutzDef"), QStringLiteral("WeldTabelle")};
        // A drawing has a property table but no document table, which is why the function for
        // models turns drawings away.
        if (extension == QStringLiteral(".dft"))
            return {2, QStringLiteral("DraftTabelleBenutzDef"), QString()};
        // All members stay at their defaults; the callers refuse on docType 0 or on the empty
        // document table.
        return {};
    }

    // The width of the table's Wert column from the catalogue; 255 when it declares none.
    int wertWidth(const db::Connection& connection, const QString& table)
    {
        // Picks the digits in brackets out of the declared type: "VARCHAR(50)" gives 50, a plain
        // "TEXT" gives no match and so 255. Static, so the pattern is built once.
        static const QRegularExpression width(QStringLiteral("\\((\\d+)\\)"));
        for (const db::ColumnInfo& column : connection.columns(table)) {
            if (column.name.compare(QStringLiteral("Wert"), Qt::CaseInsensitive) != 0)
                continue;
            const auto match = width.match(column.declaredType);
            return match.hasMatch() ? match.captured(1).toInt() : 255;
        }
        // Reached when the table lists no Wert column at all.
        return 255;
    }

    void warn(BrenvikState& state, const QString& title, const QStringList& lines)
    {
        // The main window comes to the front first, so that the box does not open behind another
        // program.
        state.ui->focus(state.MainWindow);
        state.ui->inform(title, lines.join(QStringLiteral("\r\n")), ui::Icon::Warning);
    }

    // The path's first 255 characters, or the column's width after the "Falsche Feldlänge" warning.
    QString storedValue(BrenvikState& state, const QString& table, const QString& text)
    {
        const int width = wertWidth(state.DbConnection, table);
        const QString value = text.left(255);
        // A text of 300 characters is cut to 255 and returned without a box if the column holds
        // 255. With a column of 50, a path of 120 characters opens the box and is stored with its
        // first 50.
        if (value.size() <= width)
            return value;
        // Tells the user but does not stop the stamp, which goes on with the shortened value.
        state.ui->inform(QStringLiteral("Falsche Feldlänge"),
                         QStringLiteral("Der Pfadname zum Versandauftrag konnte nicht vollständig gespeichert werden!"
                                        "\r\n\r\nDie Feldlänge bei den benutzerdef. Eigenschaften muss von 50 auf 255 "
                                        "erhöht werden."),
                         ui::Icon::Warning);
        return value.left(width);
    }

    // The data of one property row: the first two members find the row, the others are used only
    // when a new one is added. The callers fill it by position, and with six strings in a row the
    // compiler would not notice two that are swapped.
    struct StampRow {
        QString DokuBez, RevBez, Bearbeiter, Autor, Material, Projekt;
        int Status = 0;
    };

    // Writes the row of the stamp with its stored value: only Wert of an existing row.
    void writeRow(BrenvikState& state, const QString& table, const StampRow& key, const QString& name,
                  const QString& value)
    {
        // The table name has to be part of the statement, as parameters can stand only for values;
        // the values are bound, so quotes in a designation do no harm.
        db::Recordset rows(state.DbConnection,
                           QStringLiteral("SELECT * FROM ") + state.DbConnection.table(table)
                               + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ? AND Name = ?"),
                           {key.DokuBez, key.RevBez, name});
        // An existing row keeps its editor, author and status, even if these have changed in the
        // document since.
        if (rows.recordCount() > 0) {
            rows.moveFirst();
            rows.field(QStringLiteral("Wert")).setValue(value);
            rows.update();
            return;
        }
        rows.addNew();
        rows.field(QStringLiteral("DokuBez")).setValue(key.DokuBez);
        rows.field(QStringLiteral("RevBez")).setValue(key.RevBez);
        rows.field(QStringLiteral("Name")).setValue(name.left(50));
        rows.field(QStringLiteral("Wert")).setValue(value);
        rows.field(QStringLiteral("Type")).setValue(QStringLiteral("Text"));
        rows.field(QStringLiteral("Status")).setValue(key.Status);
        rows.field(QStringLiteral("Autor")).setValue(key.Autor.left(50));
        rows.field(QStringLiteral("Bearbeiter")).setValue(key.Bearbeiter.left(50));
        rows.field(QStringLiteral("Material")).setValue(key.Material.left(50));
        // A try of its own, so that a failing Projekt does not stop the row: update() below still
        // stores the other columns.
        try {
            rows.field(QStringLiteral("Projekt")).setValue(key.Projekt.left(50));
        } catch (const std::exception&) {
            // the one column whose failure the stamp ignores
        }
        // An exception here goes to the callers, which roll back and warn.
        rows.update();
    }

    // Stamps a file on disk through the file properties, without an open document. Once save() is
    // done the file holds the stamp and no rollback reaches it, so the callers run this after the
    // row is written and before the commit.
    void stampClosedFile(BrenvikState& state, const QString& path, const QString& name, const QString& text)
    {
        // Thrown as an error, so that missing automation is handled by the callers like a file
        // that refuses the stamp.
        if (state.automation == nullptr)
            throw runtime::Error(429, QStringLiteral("SolidEdge.FileProperties"),
                                 QStringLiteral("Das Objekt kann nicht erstellt werden."));
        auto properties = state.automation->createFileProperties();
        properties->open(path, false);
        properties->item(QStringLiteral("Custom")).add(name, text);
        properties->save();
        properties->close();
    }

    // For a failed save of the open document. That save comes after the commit, so unlike the
    // other texts this one says nothing about the database.
    const QStringList kFileWarning{
        QStringLiteral("'Versand an' und 'Versandauftrag' konnten bei den benutzerdefinierten"),
        QStringLiteral("Eigenschaften der Solid Edge nicht eingetragen werden!"), QString(),
        QStringLiteral("Mögliche Ursache:"), QStringLiteral("Der Status wurde während des Vorgangs auf 3 oder 4 gesetzt."),
        QStringLiteral("Abhilfe:"), QStringLiteral("Schliessen Sie das Dokument und starten Sie den Vorgang erneut.")};

    // The warning for a stamp the file refused: the row was taken back, and the cause is named.
    void warnFileRefused(BrenvikState& state, const std::exception& caught)
    {
        warn(state, QStringLiteral("Dokument per E-Mail versenden"),
             {QStringLiteral("'Versand an' und 'Versandauftrag' konnten bei den benutzerdefinierten"),
              QStringLiteral("Eigenschaften der Solid Edge-Datei nicht eingetragen werden!"), QString(),
              QStringLiteral("Ursache:"), startup::errorOf(caught, state.ui->programName()).description(), QString(),
              QStringLiteral("Der Eintrag in der Datenbank wurde nicht gespeichert.")});
    }

    // The warning for a stamp whose row the database did not take after the file was
    // stamped (fileHolds) or the open document's stamp was taken back.
    void warnDatabaseRefused(BrenvikState& state, const QString& title, const std::exception& caught, bool fileHolds)
    {
        warn(state, title,
             {QStringLiteral("'Versand an' und 'Versandauftrag' konnten in der Datenbank nicht gespeichert werden!"),
              QString(), QStringLiteral("Ursache:"), startup::errorOf(caught, state.ui->programName()).description(),
              QString(),
              fileHolds ? QStringLiteral("Die Solid Edge-Datei enthält den Eintrag, die Datenbank nicht.")
                        : QStringLiteral("Die Solid Edge-Datei wurde nicht geändert.")});
    }

    // The stamp in the open document's "Custom" set, with what it replaced, so that it can
    // be taken back before the document is saved.
    class ActiveStamp {
    public:
        // Reads the former value before add() replaces it. If anything here throws, no stamp
        // object comes into being and the caller has nothing to take back.
        ActiveStamp(cad::Document& document, const QString& name, const QString& text)
            : custom_(document.properties().item(QStringLiteral("Custom"))), name_(name)
        {
            if (const cad::PropertyItem* item = custom_.find(name))
                former_ = item->value();
            custom_.add(name, text);
        }
        // The former value back, or no item of the name.
        void takeBack()
        {
            // Two cases: if the item held "Kunde A" before, that value is written again; if there
            // was no item, the new one is removed. An item that has meanwhile disappeared is left
            // at that.
            if (former_)
                custom_.add(name_, *former_);
            else if (const cad::PropertyItem* item = custom_.find(name_))
                custom_.remove(*item);
        }

    private:
        // A reference into the document, which therefore has to live longer than the stamp;
        // StampDispatchProperties holds it by shared pointer.
        cad::PropertySet& custom_;
        QString name_;
        // Empty means that no item of the name existed, which is different from an item with an
        // empty value.
        std::optional<QVariant> former_;
    };

    // The general text for failures before the file is touched, and for an open document that is
    // read-only.
    const QStringList kStampFailure{
        QStringLiteral("Fehler beim Eintrag von 'Versand an' und 'Versandauftrag' bei den"),
        QStringLiteral("benutzerdefinierten Eigenschaften der Datenbank und Solid Edge!"), QString(),
        QStringLiteral("Hinweis:"), QStringLiteral("Es wird empfohlen das Kontrollkästchen:"),
        QStringLiteral("'Empfänger bei den benutzerdefinierten Eigenschaften eintragen'"),
        QStringLiteral("nicht zu markieren.")};

}  // namespace dispatch_stamps

// Sets the property in the workbench's list, changing the row of that name or adding one. Neither
// the Solid Edge file nor the tables by document type are touched here; true means the list took
// the entry.
bool AddDispatchPropertiesToGrid(BrenvikState& state, const QString& name, const QString& wert)
{
    // Held while the current row moves and the list changes, and cleared on both ways out, in the
    // failure case before the box opens.
    state.CustomPropsBusy = true;
    try {
        // Thrown inside the try, so that a missing list ends in the same warning and clean-up as a
        // failed write.
        if (!state.CustomPropsRecordset)
            throw runtime::Error(91, state.ui->programName(),
                                 QStringLiteral("Die Liste der benutzerdefinierten Eigenschaften fehlt."));
        db::Recordset& rows = *state.CustomPropsRecordset;
        bool found = false;
        // Compares without regard to case and stops at the first match, so a further row of the
        // same name would keep its value.
        for (rows.moveFirst(); !rows.eof() && !found; rows.moveNext()) {
            if (rows.field(QStringLiteral("Name")).textOrEmpty().toUpper() == name.toUpper()) {
                rows.field(QStringLiteral("Wert")).setValue(wert);
                rows.update();
                found = true;
            }
        }
        if (!found) {
            rows.addNew();
            rows.field(QStringLiteral("Name")).setValue(name);
            rows.field(QStringLiteral("Wert")).setValue(wert);
            rows.field(QStringLiteral("Type")).setValue(QStringLiteral("Text"));
            rows.update();
        }
    } catch (const std::exception&) {
        state.CustomPropsBusy = false;
        dispatch_stamps::warn(state, QStringLiteral("Versandauftrag"),
                              {QStringLiteral("Fehler beim Eintrag von 'Versand an' und 'Versandauftrag' bei den"),
                               QStringLiteral("benutzerdefinierten Eigenschaften!"), QString(), QStringLiteral("Hinweis:"),
                               QStringLiteral("Es wird empfohlen das Kontrollkästchen:"),
                               QStringLiteral("'Eintrag Versand bei benutzerdefinierten Eigenschaften.'"),
                               QStringLiteral("nicht zu markieren.")});
        return false;
    }
    state.CustomPropsBusy = false;
    // Set only after the list took the entry; the failure branch returns earlier and leaves both
    // marks as they were.
    state.CustomPropsChanged = true;
    state.EntriesChanged = true;
    auto& memory = state.EditedDocument.BenutzDef;
    // An entry with an empty Name is a free place, and the first one takes the new name. If none
    // is free the user is told, but the result stays true because the list already holds the
    // property.
    const auto free = std::find_if(memory.begin(), memory.end(), [](const auto& entry) { return entry.Name.isEmpty(); });
    if (free != memory.end())
        free->Name = name;
    else
        state.ui->inform(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Der Speicher für 'Name' ist gefüllt!"),
                         ui::Icon::Warning);
    return true;
}

// Stamps the file at path and the row of the current document. True means that the row is
// committed; a later failure to save the open document is told but does not change the result. On
// false the row has been rolled back or was not written.
bool StampDispatchProperties(BrenvikState& state, const QString& path, const QString& name, const QString& text)
{
    const auto tables = dispatch_stamps::tablesOf(path);
    // Row and change time wait for the file: a stamp the file refuses leaves no row behind.
    // The open document takes the stamp under the transaction and is saved after it.
    const std::shared_ptr<cad::Document> active = state.SEHasActiveDocument ? state.ActiveSEDocument : nullptr;
    // Optional, so that it can begin after the value is prepared and be ended by reset() at a
    // chosen point before a box opens.
    std::optional<db::Transaction> transaction;
    bool isWorkbenchFile = false;
    bool intoActive = false;
    try {
        // An unknown file type is refused before database or file are touched, and shares the box
        // of the other early failures.
        if (tables.docType == 0)
            throw runtime::Error(5, state.ui->programName(), QStringLiteral("Kein Solid Edge-Dokument: ") + path);
        // Fetched before the transaction begins, because it may open a box and wait for the user.
        const QString value = dispatch_stamps::storedValue(state, tables.customTable, text);
        isWorkbenchFile = active && active->fullName() == path;
        // Gives three cases: an open, writable document is stamped in memory; an open read-only
        // one and any other file go through the file on disk. The read-only case is remembered
        // apart for its own warning.
        intoActive = isWorkbenchFile && !active->readOnly();
        const auto& doc = state.CurrentDocument;
        transaction.emplace(state.DbConnection);
        // The editor entered is the user now working, while author, material, project and status
        // come from the current document.
        dispatch_stamps::writeRow(state, tables.customTable,
                                  {doc.DokuBez, doc.RevBez, state.UserName, doc.Autor, doc.Material, doc.Projekt,
                                   doc.Status},
                                  name, value);
        startup::WriteChangeTimeRow(state, tables.docType);
    } catch (const std::exception&) {
        // Rolls back first, so that no transaction stays open while the user reads the box.
        transaction.reset();
        dispatch_stamps::warn(state, QStringLiteral("Dokument per E-Mail versenden"), dispatch_stamps::kStampFailure);
        return false;
    }
    // Lives outside the try, because a failed commit further down still needs it to undo the
    // stamp.
    std::optional<dispatch_stamps::ActiveStamp> stamp;
    bool fileStamped = false;
    try {
        if (intoActive) {
            // Changes the document in memory only; the file on disk stays as it was until the save
            // at the end.
            stamp.emplace(*active, name, text);
        } else {
            // The file receives the whole text, even where the database column forced a shorter
            // value.
            dispatch_stamps::stampClosedFile(state, path, name, text);
            // Reached only when the file was saved and closed; from here the stamp can no longer
            // be withdrawn from it.
            fileStamped = true;
        }
    } catch (const std::exception& caught) {
        transaction.reset();
        // For the read-only workbench document the general text is shown, otherwise the box names
        // the cause the file gave.
        if (isWorkbenchFile && !intoActive)
            dispatch_stamps::warn(state, QStringLiteral("Dokument per E-Mail versenden"), dispatch_stamps::kStampFailure);
        else
            dispatch_stamps::warnFileRefused(state, caught);
        return false;
    }
    try {
        transaction->commit();
    } catch (const std::exception& caught) {
        transaction.reset();
        // The open document is saved only after the commit: its stamp goes again. A closed
        // file keeps the stamp it took, and the box says so.
        if (stamp)
            stamp->takeBack();
        // fileStamped chooses the closing sentence: true says that the file holds the entry and
        // the database does not, false that the file was not changed.
        dispatch_stamps::warnDatabaseRefused(state, QStringLiteral("Dokument per E-Mail versenden"), caught,
                                             fileStamped);
        return false;
    }
    // A closed file was saved before the commit, so nothing is left to do.
    if (!intoActive)
        return true;
    // The CAD system's save runs the workbench's own save handler, which may ask the user:
    // it comes after the commit.
    try {
        active->save();
    } catch (const std::exception&) {
        // The row is already committed and stays, so this failure gives a warning and the result
        // is still true.
        dispatch_stamps::warn(state, QStringLiteral("Dokument per E-Mail versenden"), dispatch_stamps::kFileWarning);
    }
    return true;
}

// Stamps one model of a drawing. Unlike the function above it takes the row's data from the
// model's own record instead of the current document, writes no change time, and goes through the
// file on disk without asking whether the model is open.
bool StampDispatchPropertiesOfModels(BrenvikState& state, const QString& fileName, const QString& name,
                                     const QString& text)
{
    const auto tables = dispatch_stamps::tablesOf(fileName);
    // Drawings and unknown types end here without a box; telling the user is left to the caller.
    if (tables.documentTable.isEmpty())
        return false;
    std::optional<db::Transaction> transaction;
    try {
        // Finds the model by its path, read-only, since its record merely supplies the values for
        // the property row.
        db::Recordset model(state.DbConnection,
                            QStringLiteral("SELECT DokuBez, RevBez, Status, Autor, Bearbeiter, Material, Projekt FROM ")
                                + state.DbConnection.table(tables.documentTable) + QStringLiteral(" WHERE ")
                                + db::samePath(QStringLiteral("filename")),
                            {fileName}, db::LockType::ReadOnly);
        // Checked before the stamp, so a model that the database does not know is not changed on
        // disk either.
        if (model.recordCount() == 0)
            throw runtime::Error(3021, state.ui->programName(), QStringLiteral("Modell nicht eingetragen: ") + fileName);
        model.moveFirst();
        const auto text0 = [&](const char* column) { return model.field(QString::fromLatin1(column)).textOrEmpty(); };
        // Before the transaction for the same reason as above: a column that is too narrow opens a
        // box.
        const QString value = dispatch_stamps::storedValue(state, tables.customTable, text);
        // The row waits for the file, so that a refused stamp leaves neither.
        transaction.emplace(state.DbConnection);
        // The editor is the one in the model's record, not the present user, and a Status that is
        // null counts as 0.
        dispatch_stamps::writeRow(state, tables.customTable,
                                  {text0("DokuBez"), text0("RevBez"), text0("Bearbeiter"), text0("Autor"),
                                   text0("Material"), text0("Projekt"),
                                   model.field(QStringLiteral("Status")).isNull()
                                       ? 0
                                       : model.field(QStringLiteral("Status")).value().toInt()},
                                  name, value);
        // Shares the try with the row, so a file that refuses the stamp rolls the row back and
        // gives the one warning below.
        dispatch_stamps::stampClosedFile(state, fileName, name, text);
    } catch (const std::exception&) {
        transaction.reset();
        dispatch_stamps::warn(state, QStringLiteral("Versandauftrag"),
                              {QStringLiteral("Fehler beim Eintrag von 'Versand an' und 'Versandauftrag' bei den"),
                               QStringLiteral("benutzerdefinierten Eigenschaften der Modelle einer Zeichnung!")});
        return false;
    }
    // A try of its own, because the situation has changed: the file is already saved, so a failure
    // now leaves the stamp there without its row.
    try {
        transaction->commit();
        return true;
    } catch (const std::exception& caught) {
        transaction.reset();
        // The true makes the box say so: the file holds the entry, the database does not.
        dispatch_stamps::warnDatabaseRefused(state, QStringLiteral("Versandauftrag"), caught, true);
        return false;
    }
}

}  // namespace orderfiles
