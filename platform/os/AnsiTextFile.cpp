/*
 * Converts between QString and Windows-1252 and writes text files in that code page, line by line
 * with CR LF. The ways of opening close the file held before and end with a QFile in file_, the
 * descriptor-based ones through take(). Failures pass through failed(), which keeps an errno, or 0
 * where the writer itself refused and the system gave no cause. Lines go out unbuffered, and
 * close() syncs them to disk, so its result tells whether the written lines arrived.
 */
#include "platform/os/AnsiTextFile.h"

#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

    // The characters of Windows-1252 from 0x80 to 0x9F; 0 where the code page has none.
    constexpr std::array<char16_t, 32> kHighControlRange{
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };

    // The Windows-1252 byte of unit; -1 where the code page has none.
    int windows1252Of(char16_t unit)
    {
        // Units from 0x80 to 0x9F are not taken as bytes of the same value; they are control
        // characters in Unicode and give -1. The bytes there belong to other characters: U+20AC
        // stands first in the table and becomes 0x80, U+0178 stands last and becomes 0x9F.
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
            return unit;
        for (size_t i = 0; i < kHighControlRange.size(); ++i)
            if (kHighControlRange[i] != 0 && kHighControlRange[i] == unit)
                return int(0x80 + i);
        return -1;
    }

    // Writes text's Windows-1252 bytes to out, which holds text.size() bytes; false (out
    // partly written) when the code page lacks one of its characters.
    bool convertToWindows1252(QStringView text, char* out)
    {
        // Blocks of plain ASCII, the usual case, are copied in a loop the compiler can
        // vectorise; a block with any other character goes through the table.
        constexpr qsizetype kBlock = 64;
        const char16_t* units = reinterpret_cast<const char16_t*>(text.data());
        for (qsizetype start = 0; start < text.size(); start += kBlock) {
            const qsizetype end = std::min(start + kBlock, text.size());
            char16_t seen = 0;
            for (qsizetype i = start; i < end; ++i) {
                // ORing the units keeps every bit set in any of them, so a result below 0x80
                // proves the whole block ASCII. One ä among plain letters is enough: 0x61 | 0xE4
                // is 0xE5. The bytes copied meanwhile are then overwritten by the second loop.
                seen |= units[i];
                out[i] = static_cast<char>(units[i]);
            }
            if (seen < 0x80)
                continue;
            for (qsizetype i = start; i < end; ++i) {
                const int byte = windows1252Of(units[i]);
                if (byte < 0)
                    return false;
                out[i] = static_cast<char>(byte);
            }
        }
        return true;
    }

}  // namespace

// One byte per UTF-16 unit is enough, as no character of the code page needs more. A character
// outside the basic plane fails, since neither half of its pair is in the table.
std::optional<QByteArray> toWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    if (!convertToWindows1252(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

bool holdsWindows1252(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return windows1252Of(c.unicode()) >= 0; });
}

bool fitsOneLine(QStringView text)
{
    return !text.contains(u'\r') && !text.contains(u'\n') && holdsWindows1252(text);
}

// Replaces unit by unit, so the length stays the same and a character outside the basic plane
// shows as two question marks.
QString readableInWindows1252(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (windows1252Of(c.unicode()) < 0)
            c = u'?';
    return shown;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // A byte without a character in the code page keeps its value: 0x80 becomes U+20AC, but
        // 0x81 becomes U+0081. toWindows1252() does not take the latter back.
        const char16_t high = code >= 0x80 && code < 0xA0 ? kHighControlRange[code - 0x80] : 0;
        text.append(QChar(high != 0 ? high : char16_t(code)));
    }
    return text;
}

AnsiTextWriter::AnsiTextWriter() = default;
// Destroying the writer closes the file without the sync and without reporting an error; whoever
// needs to know has to call close() first.
AnsiTextWriter::~AnsiTextWriter() = default;

bool AnsiTextWriter::open(const QString& path)
{
    return openPath(path, false);
}

bool AnsiTextWriter::create(const QString& path)
{
    return openPath(path, true);
}

bool AnsiTextWriter::openPath(const QString& path, bool exclusive)
{
    close();
    auto file = std::make_unique<QFile>(path);
    // Cleared so that a refusal by Qt itself does not report an errno left over from an earlier
    // call.
    errno = 0;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered | (exclusive ? QIODevice::NewOnly : QIODevice::Truncate)))
        return failed(errno);
    file_ = std::move(file);
    error_ = 0;
    return true;
}

bool AnsiTextWriter::create(const OpenFolder& folder, const QString& name)
{
    close();
    if (!folder.isOpen())
        return failed(folder.error());
    if (!isEntryName(name))
        return failed(EINVAL);
    // O_EXCL lets the call fail when the name exists in any form, a link included, so an existing
    // file is not touched. take() reads errno if the descriptor is negative.
    return take(::openat(folder.fd(), QFile::encodeName(name).constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
}

bool AnsiTextWriter::rewrite(const QString& path)
{
    // AT_FDCWD makes the name count from the working directory. It also tells rewriteAt() that no
    // opened folder is involved, and a file with a second name is then accepted.
    return rewriteAt(AT_FDCWD, QFile::encodeName(path));
}

bool AnsiTextWriter::rewrite(const OpenFolder& folder, const QString& name)
{
    close();
    if (!folder.isOpen())
        return failed(folder.error());
    if (!isEntryName(name))
        return failed(EINVAL);
    return rewriteAt(folder.fd(), QFile::encodeName(name));
}

bool AnsiTextWriter::rewriteAt(int folder, const QByteArray& name)
{
    close();
    struct stat status {};
    // Anything but a regular file is refused by this writer, not by the system: no cause.
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        return failed(0);
    // There is no O_TRUNC, because the file may be emptied only after it has been checked.
    // O_NONBLOCK keeps the call from waiting if a fifo took the name since the look above. If that
    // look failed because nothing is there, O_CREAT makes the file.
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(errno);
    // Looked at again on the open file, which is only then emptied; in a folder of the door
    // a file with a second name is never emptied.
    const bool looked = ::fstat(fd, &status) == 0;
    const int lookError = looked ? 0 : errno;
    if (!looked || !S_ISREG(status.st_mode) || (folder != AT_FDCWD && hasSecondName(status))) {
        ::close(fd);
        // This is 0 when the look worked and the kind of file was the reason, following the rule
        // that a refusal by the writer names no cause.
        return failed(lookError);
    }
    // Takes O_NONBLOCK off again, which was meant for the opening alone; the access mode is not
    // affected by F_SETFL.
    if (::fcntl(fd, F_SETFL, 0) != 0 || ::ftruncate(fd, 0) != 0) {
        // Saved before ::close(), which may set errno itself.
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    return take(fd);
}

// Takes over the descriptor: from here on the QFile closes it, and where the QFile will not open
// it is closed at once. A negative fd must come straight from the failed call, with errno still
// its own.
bool AnsiTextWriter::take(int fd)
{
    if (fd < 0)
        return failed(errno);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(EBADF);
    }
    file_ = std::move(file);
    error_ = 0;
    return true;
}

bool AnsiTextWriter::failed(int error)
{
    error_ = error;
    return false;
}

bool AnsiTextWriter::isOpen() const
{
    return file_ != nullptr;
}

QString AnsiTextWriter::path() const
{
    // A file opened through a descriptor has no name in its QFile, so the path is empty after
    // rewrite() or a create() in a folder, too.
    return file_ ? file_->fileName() : QString();
}

bool AnsiTextWriter::writeLine(const QString& text)
{
    if (!file_)
        return failed(EBADF);
    // The buffer holds the text and its line end, so both go out in one call. If a character is
    // not in the code page, nothing of the line is written and the error is 0.
    QByteArray line(text.size() + 2, Qt::Uninitialized);
    if (!convertToWindows1252(text, line.data()))
        return failed(0);
    line[text.size()] = '\r';
    line[text.size() + 1] = '\n';
    return writeWhole(file_->handle(), line) || failed(errno);
}

bool AnsiTextWriter::close()
{
    if (!file_)
        return true;
    // The sync has to come before file_->close(), which gives up the handle.
    const bool flushed = ::fsync(file_->handle()) == 0;
    const int flushError = flushed ? 0 : errno;
    errno = 0;
    file_->close();
    const bool closed = file_->error() == QFileDevice::NoError;
    // Where Qt reports an error but errno stayed 0, EIO stands in, since 0 would read as a refusal
    // by the writer. If the sync failed as well, its error is the one kept.
    const int closeError = closed ? 0 : (errno != 0 ? errno : EIO);
    // The file is let go even after a failure, so a second close() finds nothing open and returns
    // true.
    file_.reset();
    if (!flushed || !closed)
        failed(flushed ? closeError : flushError);
    return flushed && closed;
}

}  // namespace os
