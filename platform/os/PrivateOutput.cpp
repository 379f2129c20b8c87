#include "platform/os/PrivateOutput.h"

#include "platform/os/LeftoverSweep.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateWorkFolder.h"

#include <QFileInfo>

#include <cerrno>

namespace os {

namespace private_output {

    // The largest output taken into place: far beyond any drawing's PDF, TIFF or export.
    constexpr qint64 kOutputBound = qint64(2) << 30;
    // What the private folders are for, in their names.
    const QString kPurpose = QStringLiteral("output");

    // Copies the regular file at sourcePath under name in folder, without following a link there.
    PlaceOutcome copyIn(const QString& sourcePath, const OutputFolder& into, const QString& name, Placement how,
                        LeftoverSweep* sweep)
    {
        if (!into.stands())
            return PlaceOutcome::Failed;
        const OpenFolder& folder = into.folder();
        if (!isEntryName(name)) {
            errno = EINVAL;
            return PlaceOutcome::Failed;
        }
        // What an earlier placement here left when it was killed goes first.
        if (sweep)
            sweep->sweep(folder);
        else
            folder.removeLeftovers();
        const EntryKind present = folder.kind(name);
        if (present != EntryKind::Missing && present != EntryKind::File)
            return PlaceOutcome::Refused;
        if (how == Placement::Exclusive && present != EntryKind::Missing)
            return PlaceOutcome::Taken;
        WriteOutcome placed = WriteOutcome::Failed;
        if (how == Placement::Exclusive) {
            placed = folder.copyIn(sourcePath, name);
        } else {
            const FileBytes written = readRegularFile(sourcePath, kOutputBound);
            if (written.outcome == ReadOutcome::TooLong) {
                errno = EFBIG;
                return PlaceOutcome::Failed;
            }
            if (!written.ok())
                return PlaceOutcome::NotWritten;
            placed = folder.replace(name, written.bytes);
        }
        switch (placed) {
        case WriteOutcome::Done:
            return PlaceOutcome::Done;
        case WriteOutcome::Missing:
            return PlaceOutcome::NotWritten;
        case WriteOutcome::Taken:
            return PlaceOutcome::Taken;
        default:
            return PlaceOutcome::Failed;
        }
    }

    // The folder of target opened as a root at the call, and the name there.
    PlaceOutcome copyTo(const QString& sourcePath, const QString& target, Placement how, LeftoverSweep* sweep)
    {
        const QFileInfo parts(target);
        PlaceOutcome placed = PlaceOutcome::Failed;
        int error = 0;
        {
            const OutputFolder folder = OutputFolder::atRoot(parts.path());
            placed = copyIn(sourcePath, folder, parts.fileName(), how, sweep);
            error = errno;
        }
        // Why the write failed, kept past the folder's close.
        errno = error;
        return placed;
    }

}  // namespace private_output

PrivateOutput::PrivateOutput(const QString& fileName)
{
    removeEndedWorkFolders(private_output::kPurpose);
    folder_ = std::make_unique<PrivateWorkFolder>(private_output::kPurpose);
    if (folder_->isMade())
        path_ = folder_->path() + u'/' + QFileInfo(fileName).fileName();
    else
        madeError_ = folder_->error();
}

PrivateOutput::~PrivateOutput() = default;

QString PrivateOutput::path() const
{
    return path_;
}

bool PrivateOutput::write(const QByteArray& bytes) const
{
    if (path_.isEmpty()) {
        errno = madeError_;
        return false;
    }
    WriteOutcome written = WriteOutcome::Failed;
    int error = 0;
    {
        const OpenFolder folder = OpenFolder::openRoot(folder_->path());
        written = folder.create(QFileInfo(path_).fileName(), bytes);
        error = errno;
    }
    // Why the write failed, kept past the folder's close.
    errno = error;
    return written == WriteOutcome::Done;
}

PlaceOutcome PrivateOutput::placeIn(const OutputFolder& folder, const QString& name, Placement how,
                                    LeftoverSweep* sweep) const
{
    return private_output::copyIn(path_, folder, name, how, sweep);
}

PlaceOutcome PrivateOutput::placeAt(const QString& target, Placement how, LeftoverSweep* sweep) const
{
    return private_output::copyTo(path_, target, how, sweep);
}

PlaceOutcome copyInto(const QString& sourcePath, const QString& target, Placement how, LeftoverSweep* sweep)
{
    return private_output::copyTo(sourcePath, target, how, sweep);
}

int placeError(PlaceOutcome outcome)
{
    return outcome == PlaceOutcome::Failed ? errno : 0;
}

}  // namespace os
