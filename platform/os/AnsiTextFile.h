#pragma once
// Text files in the layout the programs exchange with each other and with older
// workstations: Windows-1252 characters, lines ended by CR LF.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

namespace os {

class OpenFolder;

// text in Windows-1252; nothing when the code page lacks one of its characters (never a "?"
// in its place: a name written so would name another file).
std::optional<QByteArray> toWindows1252(const QString& text);
// Whether Windows-1252 holds every character of text.
bool holdsWindows1252(QStringView text);
// Whether one line of such a file holds text as it is: Windows-1252 holds every character,
// and text has no line break that would make it two lines.
bool fitsOneLine(QStringView text);
// text with each character that Windows-1252 lacks shown as "?": only for lines that people
// read and no program takes a name from (the event protocol).
QString readableInWindows1252(const QString& text);
// bytes in Windows-1252 as text; the five bytes the code page leaves free stay their Latin-1 character.
QString fromWindows1252(const QByteArray& bytes);

// A text file written line by line; every line reaches the file as it is written, so
// nothing is lost when the program ends at once.
class AnsiTextWriter {
public:
    AnsiTextWriter();
    ~AnsiTextWriter();
    AnsiTextWriter(const AnsiTextWriter&) = delete;
    AnsiTextWriter& operator=(const AnsiTextWriter&) = delete;

    // Creates the file, or empties an existing one, and keeps it open; false when it
    // cannot be opened (a file open before is closed first).
    bool open(const QString& path);
    // Creates a new file and keeps it open; false when the file exists already or cannot
    // be made, so two writers never share one name.
    bool create(const QString& path);
    // As create, the file name made in the open folder of the door (platform/os/OpenFolder.h).
    bool create(const OpenFolder& folder, const QString& name);
    // As open, for a file in a folder that others write: only a regular file there is
    // emptied, a link in the last step is never followed and a fifo or device never opened.
    bool rewrite(const QString& path);
    // As rewrite, for the file name in the open folder of the door.
    bool rewrite(const OpenFolder& folder, const QString& name);
    // True while a file is open.
    bool isOpen() const;
    // The open file's path; empty while none is open.
    QString path() const;
    // Writes text and CR LF; line breaks inside text are written as they are. False, with
    // nothing written, when no file is open, Windows-1252 lacks a character of text or the
    // write fails.
    bool writeLine(const QString& text);
    // Flushes the file to the disk and closes it, the results checked (a share may tell a
    // failed write only then); true when that succeeded or no file was open.
    bool close();
    // Why the last call that failed did (an errno: a full disk, a denied access; 0 where the
    // writer refused, not the system: a character Windows-1252 lacks, anything but a regular
    // file to rewrite); 0 when none failed since a file was opened.
    int error() const { return error_; }

private:
    bool openPath(const QString& path, bool exclusive);
    bool rewriteAt(int folder, const QByteArray& name);
    bool take(int fd);
    bool failed(int error);

    std::unique_ptr<QFile> file_;
    int error_ = 0;
};

}  // namespace os
