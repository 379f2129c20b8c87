#include "platform/os/FileNames.h"

#include "platform/os/NameBytes.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// Closes the descriptor when the listing ends.
struct Descriptor {
    int value;
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
};

}  // namespace

std::optional<QStringList> fileNamesIn(const QString& folder)
{
    const Descriptor directory{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.value < 0)
        return std::nullopt;
    // The entries are read in blocks into a buffer on the stack: a directory stream would
    // allocate and free a large buffer for each listing.
    alignas(dirent64) char buffer[8192];
    QStringList names;
    for (;;) {
        const ssize_t filled = ::getdents64(directory.value, buffer, sizeof buffer);
        if (filled < 0)
            return std::nullopt;
        if (filled == 0)
            return names;
        for (ssize_t offset = 0; offset < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            if (entry->d_name[0] == '.')
                continue;
            bool regular = entry->d_type == DT_REG;
            // A link, or a file system that does not tell the kind, is asked about the file itself.
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat info {};
                regular = ::fstatat(directory.value, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
            }
            // A name that is not UTF-8 has no text of its own (os/NameBytes): no text names it.
            if (!regular)
                continue;
            if (std::optional<QString> name = nameText(entry->d_name))
                names.append(std::move(*name));
        }
    }
}

}  // namespace os
