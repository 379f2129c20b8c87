#pragma once
// A writer's hold of a file, as another Quandor's property batch keeps one: taken at once,
// let go a quarter of a second after the thread that made it is seen waiting (asleep in
// the kernel between its looks at the lock), or when finish() is called. What another
// user does during that wait (whileWaiting) runs on the watching thread once the waiter is
// seen asleep, before the hold ends.

#include "platform/cad/LockedFile.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include <sys/types.h>

namespace cadfiles {

class BriefWriterHold {
public:
    explicit BriefWriterHold(const QString& path, std::function<void()> whileWaiting = {});
    ~BriefWriterHold();
    BriefWriterHold(const BriefWriterHold&) = delete;
    BriefWriterHold& operator=(const BriefWriterHold&) = delete;

    // Lets go of the file now if it is still held; true when the waiter was seen waiting.
    bool finish();

private:
    void watch();

    std::optional<cad::LockedFile> file_;
    const pid_t waiter_;
    std::function<void()> whileWaiting_;
    std::atomic<bool> ended_{false};
    std::atomic<bool> seenWaiting_{false};
    std::thread watch_;
};

}  // namespace cadfiles
