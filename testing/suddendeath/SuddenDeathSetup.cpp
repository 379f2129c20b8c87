/*
 * Builds each path by appending a fixed name to root and creates nothing, so two processes given
 * the same root meet at the same files; only the document list reads the disk.
 */
#include "testing/suddendeath/SuddenDeathSetup.h"

#include "platform/cad/DocumentType.h"

#include <QDir>

namespace suddendeath {

QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 4, 7), QTime(9, 10, 11));
}

QString databasePath(const QString& root)
{
    return root + QStringLiteral("/Kelvana.kvdb");
}

QString localFolder(const QString& root)
{
    return root + QStringLiteral("/Protokoll");
}

QString samplesFolder(const QString& root)
{
    return root + QStringLiteral("/Muster");
}

QStringList documentsOf(const QString& root)
{
    QStringList documents;
    const QDir folder(samplesFolder(root));
    // Name order keeps the list the same in each process; subfolders and hidden files are left
    // out, and a missing folder gives an empty list.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (cad::documentTypeOfPath(name) != cad::DocumentType::None)
            documents.append(folder.filePath(name));
    return documents;
}

QString orderDirectory(const QString& root)
{
    return root + QStringLiteral("/Auftraege");
}

QString orderProtocol(const QString& root)
{
    // The digits are fixedNow() as yyMMddhhmmss: 2026-04-07 09:10:11 gives 260407091011.
    return orderDirectory(root) + QStringLiteral("/KV260407091011.txt");
}

QString pathFileFolder(const QString& root)
{
    return root + QStringLiteral("/Datenbank_Pfad");
}

QStringList pathFileTexts(const QString& root)
{
    // The lengths differ, so the short text written over the long one without truncation would
    // equal neither.
    return {root + QStringLiteral("/erste.kvdb"), root + QStringLiteral("/zweite_datenbank_mit_langem_namen.kvdb")};
}

}  // namespace suddendeath
