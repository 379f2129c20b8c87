#pragma once
// A file that an outside writer (the CAD application, a library that writes by path) makes
// in a private folder of the user's own, then placed into a folder that others write (beside
// a CAD document, the PDF folder, an order folder) through the door: the writer never writes
// through a link planted there, and a link under the final name is refused, never written
// through. A run places into the folder it opened before its writer ran (OutputFolder).

#include <QString>

#include <memory>

namespace os {

class LeftoverSweep;
class OutputFolder;
class PrivateWorkFolder;

// How a written output goes into place.
enum class Placement {
    Replace,    // an older regular file of that name is replaced
    Exclusive,  // the name must be free: nothing is replaced
};

// How placing ended.
enum class PlaceOutcome {
    Done,
    NotWritten,  // the writer left no regular file at path()
    Refused,     // a link, a folder or anything but a regular file stands under the name
    Taken,       // Exclusive, and the name is in use
    Failed,      // the folder cannot be opened, or the write failed: errno tells why
};

// Copies the regular file at sourcePath (a link in its last step is refused) under target
// (a full path the user chose in their own session) as PrivateOutput::placeAt places it.
PlaceOutcome copyInto(const QString& sourcePath, const QString& target, Placement how,
                      LeftoverSweep* sweep = nullptr);
// Why a placement that ended as outcome failed, asked right after it: errno for Failed; 0 for
// any other outcome, which the door gave, not the system.
int placeError(PlaceOutcome outcome);

class PrivateOutput {
public:
    // A private folder (mode 0700, a PrivateWorkFolder) for a file named like fileName; the
    // folders that ended runs of this user left behind (killed in the middle) go first.
    explicit PrivateOutput(const QString& fileName);
    PrivateOutput(const PrivateOutput&) = delete;
    PrivateOutput& operator=(const PrivateOutput&) = delete;
    ~PrivateOutput();

    // Where the writer writes; empty when no private folder could be made.
    QString path() const;
    // Writes bytes at path() for a writer of our own; false (errno telling why) when that fails.
    bool write(const QByteArray& bytes) const;
    // Puts what the writer left at path() under name in folder, through the descriptor the
    // run opened, without following a link there: a link, a folder or anything but a regular
    // file under name is Refused; NotWritten when the writer left no regular file; Failed when
    // the folder no longer stands where the run opened it (OutputFolder::stands), nothing
    // written. The temporary files that ended placements (or other writes) left in the folder
    // go first: at every call, or once per folder of a run that keeps its sweep. The private
    // copy goes with the object.
    PlaceOutcome placeIn(const OutputFolder& folder, const QString& name, Placement how,
                         LeftoverSweep* sweep = nullptr) const;
    // As placeIn, under target, a full path the user chose in their own session (an output of
    // Brenvik's), its folder opened as a root at the call. A run of orders places with placeIn.
    PlaceOutcome placeAt(const QString& target, Placement how, LeftoverSweep* sweep = nullptr) const;

private:
    std::unique_ptr<PrivateWorkFolder> folder_;
    QString path_;
    int madeError_ = 0;  // why no private folder could be made (an errno)
};

}  // namespace os
