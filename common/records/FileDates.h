#pragma once
// Time texts of the programs: the compact time stamp that names order files, the date
// of a file as the lists of additional documents show it, and setting a file's time.

#include <QString>

#include <array>

namespace records {

// Day, month, year (two digits), hour, minute and second of the last time stamp.
using TimeStampParts = std::array<QString, 6>;

// The time stamp "yymmddhhmm", with the second appended when withSeconds; parts receive
// the same moment. The clock is read once.
QString TimeStampText(bool withSeconds, TimeStampParts& parts);

// "dd.mm.yy hh:mm" of the file's modification time, of its creation time when that is
// missing, and of now when the file cannot be looked up. Silent.
QString FileDateText(const QString& path);

// Sets the time of an existing, writable file to the local moment given (seconds 0); a
// negative year is this year, a year below 100 one of this century. False for values
// out of range, an impossible date, a year outside 1601 to 5000 and a file that cannot
// be written. Silent.
bool SetFileCreationDate(const QString& path, int year, int month, int day, int hour, int minute);

}  // namespace records
