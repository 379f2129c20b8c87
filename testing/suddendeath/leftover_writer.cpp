// Test helper: one write of a writer whose private files a kill may leave behind, as the
// leftover kill test repeats it under strace and kills it at each of its system calls. The
// write begins after the mark close(-7201), which strace sees.
//
// Usage: leftover_writer ROOT registry|window|sheet|placement|abandon|hold (ROOT as for
// os::redirectFolders; the sheet is ROOT/Liste.xlsx, made in the temporary folder TMPDIR
// names; a placement puts an output written in its private folder there at ROOT/Welle.pdf).
// abandon writes the output into its private folder and kills itself; hold writes it, then
// writes "ready" and waits to be ended.

#include "platform/office/XlsxWorkbook.h"
#include "platform/os/Folders.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ProcessStart.h"
#include "platform/os/Registry.h"
#include "platform/os/WindowEntry.h"
#include "platform/runtime/Error.h"

#include <QString>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

// The key the registry writes go into; the test makes it first.
const QString kKey = QStringLiteral("Software\\Adobe\\Acrobat PDFWriter");

bool writeRegistry()
{
    return os::Registry(os::Hive::CurrentUser).setString(kKey, QStringLiteral("PDFFileName"), QStringLiteral("/tmp/a.pdf"));
}

// A main window registers and then takes a new title, as a program's window does.
bool writeWindowEntry()
{
    const qint64 pid = ::getpid();
    std::optional<os::WindowEntry> entry
        = os::addWindowEntry(QStringLiteral("Brenvik"), pid, os::processStartTime(pid).value_or(0), QStringLiteral("Brenvik"));
    if (!entry)
        return false;
    entry->title = QStringLiteral("Brenvik - Welle.par");
    return os::writeWindowEntry(*entry);
}

bool writeSheet(const QString& root)
{
    try {
        office::XlsxWorkbook book(root + QStringLiteral("/Liste.xlsx"));
        for (int row = 0; row < 20; ++row)
            book.writeText(row, 0, QStringLiteral("Zeile %1").arg(row));
        book.save();
        return true;
    } catch (const runtime::Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return false;
    }
}

// A PDF as an outside writer leaves it in its private folder, and its placement.
bool writePlacement(const QString& root)
{
    const os::PrivateOutput output(QStringLiteral("Welle.pdf"));
    return output.write(QByteArray(20000, 'p'))
           && output.placeAt(root + QStringLiteral("/Welle.pdf"), os::Placement::Replace) == os::PlaceOutcome::Done;
}

// An output written into its private folder by a run that then ends at once or waits there.
bool leaveOutput(bool hold)
{
    const os::PrivateOutput output(QStringLiteral("Welle.pdf"));
    if (!output.write(QByteArray(20000, 'p')))
        return false;
    if (!hold)
        ::raise(SIGKILL);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: leftover_writer ROOT registry|window|sheet|placement|abandon|hold\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString writer = QString::fromLocal8Bit(argv[2]);
    os::redirectFolders(root);
    ::close(-7201);
    const bool written = writer == u"registry"    ? writeRegistry()
                         : writer == u"window"    ? writeWindowEntry()
                         : writer == u"sheet"     ? writeSheet(root)
                         : writer == u"placement" ? writePlacement(root)
                         : writer == u"abandon"   ? leaveOutput(false)
                         : writer == u"hold"      ? leaveOutput(true)
                                                  : false;
    return written ? 0 : 1;
}
