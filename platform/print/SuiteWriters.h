#pragma once
// The suite's own file writer: no PDF writer is installed on this platform, the CAD
// stand-in writes PDF files with Qt's PDF writer for any job that names an output file.
// Its name stands where the programs list or store the machine's PDF writer.

#include <QString>
#include <QStringList>

namespace print {

// The device name of the suite's PDF writer.
QString pdfWriterName();

// printers followed by the suite's PDF writer, unless one of them already has its name.
QStringList withPdfWriter(QStringList printers);

}  // namespace print
