/*
 * Decides whether a setting names a driver and builds the warning for when it does not. The text
 * is the same for both kinds of driver except for the inserted name, and its last line depends on
 * the program.
 */
#include "common/output/DriverNames.h"

namespace output {

bool driverNotNamed(const QString& name)
{
    return name.isEmpty() || name == QStringLiteral("Keine Angabe");
}

QString missingDriverText(Driver driver, orders::Program program)
{
    const QString what = driver == Driver::PdfWriter ? QStringLiteral("PDFWriter") : QStringLiteral("TIFF-Druckertreiber");
    const QString where = program == orders::Program::Tormida
                              ? QStringLiteral("Es muss der %1 sein, der auf dem gleichen System wie 'Quandor' installiert ist.")
                              : QStringLiteral("Der %1 muss auf dem gleichen System wie 'Quandor' installiert sein.");
    // The first arg call fills both %1 markers of this literal; where has its own marker and is
    // filled separately.
    return QStringLiteral("Der Name des %1s fehlt!\r\n\r\nÜberprüfen Sie die Angaben in der Ini-Tabelle.\r\n"
                          "'Keine Angabe' muss durch den Namen des %1s ersetzt werden.\r\n\r\nAchtung:\r\n")
               .arg(what)
           + where.arg(what);
}

}  // namespace output
