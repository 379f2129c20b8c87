#include "platform/os/DocumentJudge.h"

#include "platform/os/OpenFolder.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace document_judge {

    // How much of the start of a file the type database looks at.
    constexpr qint64 kHeadBytes = 64 * 1024;

    // Types the desktop runs, installs or follows rather than shows: programs, scripts,
    // desktop entries, installer packages, Windows programs and shortcuts (which an
    // emulation layer would run), Java starters.
    bool runs(const QMimeType& type)
    {
        static const QStringList kRunnable = {
            QStringLiteral("application/x-executable"),       QStringLiteral("application/x-sharedlib"),
            QStringLiteral("application/x-shellscript"),      QStringLiteral("application/x-desktop"),
            QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
            QStringLiteral("application/x-msi"),              QStringLiteral("application/x-ms-shortcut"),
            QStringLiteral("application/x-mswinurl"),         QStringLiteral("text/x-ms-regedit"),
            QStringLiteral("text/vbscript"),
            QStringLiteral("application/x-php"),              QStringLiteral("text/tcl"),
            QStringLiteral("application/x-java-archive"),     QStringLiteral("application/x-java-jnlp-file"),
            QStringLiteral("application/vnd.debian.binary-package"), QStringLiteral("application/x-rpm"),
            QStringLiteral("application/vnd.flatpak"),        QStringLiteral("application/vnd.flatpak.ref"),
            QStringLiteral("application/vnd.flatpak.repo"),   QStringLiteral("application/vnd.snap"),
            QStringLiteral("application/vnd.appimage"),       QStringLiteral("application/x-iso9660-appimage")};
        for (const QString& runnable : kRunnable)
            if (type.inherits(runnable))
                return true;
        return type.genericIconName() == QLatin1String("application-x-executable");
    }

    // Name endings of Windows programs, scripts and shortcuts that the type database may
    // not know, so that a name alone still refuses them.
    bool runsByName(const QString& fileName)
    {
        static const QStringList kEndings = {
            QStringLiteral(".exe"), QStringLiteral(".com"), QStringLiteral(".bat"), QStringLiteral(".cmd"),
            QStringLiteral(".scr"), QStringLiteral(".pif"), QStringLiteral(".cpl"), QStringLiteral(".msi"),
            QStringLiteral(".msp"), QStringLiteral(".mst"), QStringLiteral(".lnk"), QStringLiteral(".url"),
            QStringLiteral(".hta"), QStringLiteral(".wsf"), QStringLiteral(".wsh"), QStringLiteral(".vbs"),
            QStringLiteral(".vbe"), QStringLiteral(".js"),  QStringLiteral(".jse"), QStringLiteral(".ps1"),
            QStringLiteral(".psm1"), QStringLiteral(".reg"), QStringLiteral(".inf"), QStringLiteral(".jar"),
            QStringLiteral(".desktop"), QStringLiteral(".run"), QStringLiteral(".appimage")};
        for (const QString& ending : kEndings)
            if (fileName.endsWith(ending, Qt::CaseInsensitive))
                return true;
        return false;
    }

    // Up to length bytes of the file from offset.
    QByteArray bytesAt(const OpenFile& file, qint64 offset, qint64 length)
    {
        struct stat status {};
        const qint64 size = ::fstat(file.fd(), &status) == 0 ? status.st_size : 0;
        QByteArray bytes(qsizetype(std::max<qint64>(0, std::min<qint64>(length, size - offset))), '\0');
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(file.fd(), bytes.data() + done, size_t(bytes.size() - done), offset + done);
            if (got <= 0)
                break;
            done += got;
        }
        bytes.truncate(done);
        return bytes;
    }

    // A Windows (or OS/2) program: the DOS header "MZ" whose e_lfanew at 0x3C points inside
    // the file at the signature of a new executable header ("PE\0\0", "NE", "LE", "LX").
    // "MZ" alone starts many texts ("MZ-Nummer;...").
    bool isWindowsProgram(const OpenFile& file, const QByteArray& head)
    {
        if (head.size() < 0x40 || !head.startsWith("MZ"))
            return false;
        quint32 pointer = 0;
        for (int i = 3; i >= 0; --i)
            pointer = (pointer << 8) | quint8(head[0x3C + i]);
        const QByteArray signature = bytesAt(file, pointer, 4);
        return signature == QByteArrayView("PE\0\0", 4) || signature.startsWith("NE") || signature.startsWith("LE")
               || signature.startsWith("LX");
    }

    // The types of content that the database gives to every file starting "MZ".
    bool isDosMagicType(const QMimeType& type)
    {
        return type.inherits(QStringLiteral("application/x-ms-dos-executable"))
               || type.inherits(QStringLiteral("application/x-msdownload"));
    }

}  // namespace document_judge

bool isDocument(const OpenFile& file, const QString& fileName)
{
    using namespace document_judge;
    if (!file.isOpen() || runsByName(fileName))
        return false;
    const QByteArray head = bytesAt(file, 0, kHeadBytes);
    if (head.startsWith("#!") || head.startsWith("\x7f" "ELF") || isWindowsProgram(file, head))
        return false;
    const QMimeDatabase types;
    const QList<QMimeType> byName = types.mimeTypesForFileName(fileName);
    for (const QMimeType& type : byName)
        if (runs(type))
            return false;
    const QMimeType byContent = types.mimeTypeForData(head);
    if (isDosMagicType(byContent)) {
        // No program after all (the header was looked at): the opener then goes by the
        // name, which must name one type that is no program.
        return byName.size() == 1;
    }
    return !runs(byContent) && !runs(types.mimeTypeForFileNameAndData(fileName, head));
}

}  // namespace os
