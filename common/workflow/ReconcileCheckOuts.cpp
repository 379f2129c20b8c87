/*
 * Compares two lists of paths, the documents open in the CAD application and this computer's work
 * rows, and removes the pairs that match. A row left over goes to DeleteInWorkEntry; a document
 * left over gets a row, but only at the start. The documents are read completely before the first
 * row is touched, so a failure there changes nothing. A later failure keeps the changes made up to
 * then.
 */
#include "common/workflow/ReconcileCheckOuts.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentType.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/os/UncPath.h"
#include "platform/runtime/Error.h"

#include <QFileInfo>
#include <QList>

#include <algorithm>

#include <memory>

namespace workflow {

namespace {

int openDocumentCount(cad::Application* application)
{
    if (!application)
        return 0;
    // A failing count is treated like no open document, so every work row path of this computer
    // then goes to the deletion.
    try {
        return application->documentCount();
    } catch (const std::exception&) {
        return 0;
    }
}

// The reconciliation reports nothing: a path on a share that is not mounted stays as it is.
QString comparedPath(const Context& context, const QString& fullName)
{
    if (context.program == Program::Finder)
        return fullName;
    // The network name is mapped first and the suffix cut afterwards; a name without a matching
    // mount goes on unmapped.
    return records::CutMasterSuffix(os::localPathOfUnc(fullName, context.mounts()).value_or(fullName));
}

// One slot per open document: its path, or empty when it does not count as open here.
QList<QString> openDocumentSlots(const Context& context, cad::Application* application, bool atStart)
{
    QList<QString> openSlots;
    const int count = openDocumentCount(application);
    // The application counts its documents from 1.
    for (int i = 1; i <= count; ++i) {
        const std::shared_ptr<cad::Document> document = application->document(i);
        const QString path = comparedPath(context, document->fullName());
        if (!atStart) {
            openSlots.append(path);
            continue;
        }
        // At the start a read-only document keeps an empty slot, which no row can match. A work
        // row of that file is therefore handled as if the file were closed.
        if (document->status() > 2 || document->readOnly()) {
            openSlots.append(QString());
            continue;
        }
        // A document never saved has no file yet. The error ends the whole reconciliation, as no
        // row has been changed at this point.
        if (!QFileInfo::exists(path))
            throw runtime::Error(53, QStringLiteral("ReconcileCheckOuts"),
                                 QStringLiteral("Datei nicht gefunden: ") + path);
        openSlots.append(os::isReadOnly(path) ? QString() : path);
    }
    return openSlots;
}

// Takes the rows of all users on this computer, so that another user's row can also claim an open
// document. The paths are copied to a list, so the recordset is gone before rows are deleted.
QList<QString> workRowPathsOfComputer(const Context& context)
{
    db::Recordset rows(context.connection,
                       QStringLiteral("SELECT filenameNutzer FROM CheckInOut WHERE ADNutzer = ? AND RechnerNutzer = ? "
                                      "ORDER BY ")
                           + db::kRowKey,
                       {kind::InWork, context.computerName}, db::LockType::ReadOnly);
    QList<QString> paths;
    for (; !rows.eof(); rows.moveNext())
        paths.append(rows["filenameNutzer"].textOrEmpty());
    return paths;
}

}  // namespace

void ReconcileCheckOuts(const Context& context, cad::Application* application, const QString& mode)
{
    const bool atStart = mode == u"IN";
    try {
        QList<QString> openSlots = openDocumentSlots(context, application, atStart);
        for (const QString& rowPath : workRowPathsOfComputer(context)) {
            // The comparison respects letter case. A match empties its slot, so one open document
            // keeps one row: of two rows with the same path the second is passed to the deletion.
            const auto match = std::find_if(openSlots.begin(), openSlots.end(), [&](const QString& slot) {
                return !slot.isEmpty() && slot == rowPath;
            });
            if (match != openSlots.end())
                match->clear();
            else
                DeleteInWorkEntry(context, rowPath);
        }
        if (!atStart)
            return;
        for (const QString& path : openSlots) {
            if (path.isEmpty())
                continue;
            // Both stay empty when the type has no table or no look-up is set; the document is
            // registered all the same.
            QString dokuBez;
            QString revBez;
            const QString table = records::documentTableOf(int(cad::documentTypeOfPath(path)));
            if (!table.isEmpty() && context.findDocumentByFileName)
                context.findDocumentByFileName(table, path, dokuBez, revBez);
            RegisterInWork(context, dokuBez, revBez, records::FileNameOfPath(path), path);
        }
    } catch (const std::exception&) {
        // The reconciliation is repeated at the next start or leaving; what it did stays.
    }
}

}  // namespace workflow
