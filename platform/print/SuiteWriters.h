#pragma once
// The suite's own file writers: no PDF writer or TIFF driver is installed on this platform;
// the CAD stand-in writes PDF files with Qt's PDF writer and TIFF files as one-bit images
// for any job that names an output file. Their names stand where the programs list or
// store the machine's PDF writer and TIFF driver.

#include <QString>
#include <QStringList>

namespace print {

// The device name of the suite's PDF writer.
QString pdfWriterName();
// The device name of the suite's TIFF writer.
QString tiffWriterName();
// True when name is the suite's PDF writer, whatever its letter case.
bool isPdfWriter(const QString& name);
// True when name is the suite's TIFF writer, whatever its letter case.
bool isTiffWriter(const QString& name);

// printers followed by writer, unless one of them already has its name.
QStringList withWriter(QStringList printers, const QString& writer);

}  // namespace print
