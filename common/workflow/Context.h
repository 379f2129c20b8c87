#pragma once
// What the check-in/out rows need of the program that writes them: the connection, the
// user and computer, the switch, the program-wide message comment and the user interface.
// Each program fills one from its state; the rows themselves know no program.

#include "platform/db/Connection.h"
#include "platform/os/MountTable.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
namespace ui { class Ui; }

namespace workflow {

// The program whose rows are written: the creator (Brenvik) or the finder (Tormida).
enum class Program { Creator, Finder };

// The kinds of CheckInOut rows (column ADNutzer).
namespace kind {
inline constexpr int16_t InWork = 1;
inline constexpr int16_t InReviewFinder = 2;
inline constexpr int16_t InReviewCreator = 3;
inline constexpr int16_t ReviewRequestPrepared = 5;
inline constexpr int16_t ReviewRequest = 6;
inline constexpr int16_t ReviewRequestRead = 7;
inline constexpr int16_t ForwardPrepared = 90;
inline constexpr int16_t ForwardDelivered = 91;
inline constexpr int16_t ForwardRead = 92;
}  // namespace kind

// Looks a full path up in a document table: nullopt after a reported failure, false when
// not found, true with the document's name and revision.
using DocumentFinder =
    std::function<std::optional<bool>(const QString& table, const QString& path, QString& dokuBez, QString& revBez)>;

struct Context {
    Program program = Program::Creator;
    ui::Ui* ui = nullptr;
    QWidget* mainWindow = nullptr;  // gets the focus before every box
    db::Connection connection;
    QString userName;
    QString computerName;
    int16_t checkInOutOn = 0;           // 1: work and review rows are written and deleted
    QString* messageComment = nullptr;  // the program's MessageComment, cut by the writers
    DocumentFinder findDocumentByFileName;
    std::function<os::MountTable()> mounts = &os::MountTable::current;  // the creator maps shares
    std::function<void()> reselectLoadedStatus;  // puts the status options back to the loaded status

    // The kind of the program's own viewer rows: 3 for the creator, 2 for the finder.
    int16_t reviewKind() const { return program == Program::Creator ? kind::InReviewCreator : kind::InReviewFinder; }
};

}  // namespace workflow
