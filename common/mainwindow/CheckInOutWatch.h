#pragma once
// The check-in/out watch, which the creator's and the finder's main windows share: the
// documents a user waits for stay in two watch lists until the check-in/out row that
// marks them in work (kind 1) or in review (kind 2) is gone; then the user gets a notice
// and the slot is freed.

#include "platform/db/Connection.h"

#include <QString>

#include <array>

class QWidget;
namespace ui { class Ui; }

namespace mainwindow {

// 100 slots of document name, revision, file name, user, computer, full path (empty:
// the slot is free) and comment.
using WatchList = std::array<std::array<QString, 7>, 100>;

// The texts in which the two programs differ.
struct CheckInOutTexts {
    std::array<QString, 3> inWorkLabels;  // before document name, revision and file name
    std::array<QString, 3> reviewLabels;
    QString questionTitle;
    bool questionEndsWithLineBreak = false;
};

// The creator's texts.
CheckInOutTexts creatorCheckInOutTexts();
// The finder's texts: "Dokumentname:", "Revision:", "Dateiname:"; "Prüfung im Intervall".
CheckInOutTexts finderCheckInOutTexts();

// One pass over both lists: a slot whose row is gone gets its notice (window gets the
// focus first) and is freed. Full paths compare without regard to letter case, as they
// are registered; a review row must also name the slot's user and computer. Throws
// db::Error when a query fails; slots freed before stay freed.
void checkWatchLists(ui::Ui& ui, QWidget* window, const db::Connection& connection, WatchList& inWork,
                     WatchList& inReview, const CheckInOutTexts& texts);

// Asks after a failed pass whether the watch shall stop; true on Yes.
bool askStopCheckInOutWatch(ui::Ui& ui, QWidget* window, const CheckInOutTexts& texts);

}  // namespace mainwindow
