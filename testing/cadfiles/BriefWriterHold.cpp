#include "testing/cadfiles/BriefWriterHold.h"

#include <QFile>

#include <chrono>

#include <sys/syscall.h>
#include <unistd.h>

namespace cadfiles {

namespace brief_writer_hold {

    // True while the thread waiter sleeps.
    bool asleep(pid_t waiter)
    {
        QFile state(QStringLiteral("/proc/self/task/%1/syscall").arg(waiter));
        if (!state.open(QIODevice::ReadOnly))
            return false;
        bool number = false;
        const long call = QString::fromLatin1(state.readLine().split(' ').value(0)).toLong(&number);
        return number && (call == SYS_clock_nanosleep || call == SYS_nanosleep);
    }

}  // namespace brief_writer_hold

BriefWriterHold::BriefWriterHold(const QString& path, std::function<void()> whileWaiting)
    : file_(cad::LockedFile::open(path, cad::LockedFile::Access::Write, QString())), waiter_(::gettid()),
      whileWaiting_(std::move(whileWaiting)), watch_([this] { watch(); })
{
}

BriefWriterHold::~BriefWriterHold()
{
    finish();
}

bool BriefWriterHold::finish()
{
    ended_ = true;
    if (watch_.joinable())
        watch_.join();
    return seenWaiting_;
}

void BriefWriterHold::watch()
{
    using namespace std::chrono;
    // A limit that judges a hang only.
    const auto hang = steady_clock::now() + minutes(2);
    // The look that sees the waiter asleep is the one that counts: it wakes between its
    // naps, so a second look may well find it running.
    bool seen = false;
    while (!ended_ && !(seen = brief_writer_hold::asleep(waiter_)) && steady_clock::now() < hang)
        std::this_thread::sleep_for(milliseconds(1));
    seenWaiting_ = seen;
    const auto letGo = steady_clock::now() + milliseconds(250);
    if (seenWaiting_ && whileWaiting_)
        whileWaiting_();
    while (seenWaiting_ && !ended_ && steady_clock::now() < letGo)
        std::this_thread::sleep_for(milliseconds(1));
    file_.reset();
}

}  // namespace cadfiles
