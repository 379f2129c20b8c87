#pragma once
// What one copy run keeps from document to document, so that it asks the database once for
// the run, opens each folder once and waits for the disk once per batch: the registrations of
// its documents, the order folder and the copies' folders below it, the folders its sources
// lie in as the order's author reaches them, and its copies, staged beside their names until
// they are flushed together and renamed.

#include "common/orders/OrderDocument.h"
#include "platform/os/AccountAccess.h"
#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/StagedFiles.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace db { class Connection; }

namespace send {

// How the copies of a run reached the disk.
struct FinishedCopies {
    QStringList unplaced;  // the documents whose copies did not take their names: nothing stands there
    bool flushed = true;   // whether the order folder's new names and folders reached the disk
    int error = 0;         // why the first of these failed (an errno)
    bool ok() const { return unplaced.isEmpty() && flushed; }
};

class CopyRun {
public:
    // A copy's folder: the order folder, or a folder below it, with its path there ("" for
    // the order folder, else beginning with "/").
    struct CopyFolder {
        os::OpenFolder folder;
        QString relative;
    };

    // A run into the order folder at orderFolder of the order directory for the order of
    // author (the user id of its protocol's owner; none: not known, and nothing is read).
    CopyRun(QString orderDirectory, QString orderFolder, std::optional<quint32> author);

    // Looks up the registrations of fullPaths at once, in one read snapshot.
    void lookUp(const db::Connection& connection, const QStringList& fullPaths);
    // The document at path as the order's one check judges it (orders::OrderDocument): a file
    // a dispatch may send, for the author, its folders kept for the run's next documents.
    orders::OrderDocument judge(const db::Connection& connection, const QString& path);
    // The same, its folders walked from the root afresh.
    orders::OrderDocument judgeAfresh(const db::Connection& connection, const QString& path);
    // A file beside a document (a translation kept there) opened to read as the author could.
    os::AccountFile besideFile(const QString& path);

    // The order folder (OpenOrderFolder), opened on the first call.
    const os::OpenFolder& orderFolder();
    // The order folder as the run's outputs are placed in it: the folder orderFolder() opened,
    // which takes nothing more once OpenOrderFolder reaches another folder (or none) there.
    const os::OutputFolder& outputFolder();
    // The folder of the order folder whose steps are parts (plain names), each made where
    // missing; a step that cannot be made ends the way there. Nothing when a step is a link
    // or anything but a folder, or the order folder is not open.
    const CopyFolder* copyFolder(const QStringList& parts);

    // What stands at path, looked at in its folder (the text before its last "/") reached from
    // the root without a link on the way, kept for the run's next looks there.
    os::EntryKind sourceKind(const QString& path);

    // Stages a copy of the open source under name in folder for the run's document (its
    // path), named with the run's others (finish(), or once enough wait) while the order
    // folder stands where the run opened it; false (errno telling why) when it could not be staged.
    bool stage(const os::OpenFolder& folder, const os::OpenFile& source, const QString& name, const QString& document);
    // Names the copies still waiting, their bytes flushed together first, and writes the
    // order folder with the copies' folders to the disk.
    FinishedCopies finish();

private:
    void placeStaged();
    const os::OpenFolder& sourceFolder(const QString& path);

    const orders::RegisteredFiles& registered(const db::Connection& connection);

    QString orderDirectory_;
    QString orderFolderPath_;
    os::AccountWalk author_;
    std::optional<orders::RegisteredFiles> registered_;
    std::optional<os::OutputFolder> orderFolder_;
    std::map<QString, CopyFolder> copyFolders_;
    std::map<QString, os::OpenFolder> sourceFolders_;
    os::StagedFiles files_;
    os::FolderFlushes folders_;
    QStringList unplaced_;
    int error_ = 0;  // why the first copy of unplaced_ did not take its name
};

}  // namespace send
