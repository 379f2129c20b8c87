#pragma once
// The name of the PDF writer or TIFF driver that "Plotter/Drucker ermitteln" stands for:
// when a setting names none, and what the programs tell the user then.

#include "common/orders/OrderContext.h"

#include <QString>

namespace output {

enum class Driver { PdfWriter, TiffDriver };

// True when name names no writer or driver: it is empty or holds "Keine Angabe".
bool driverNotNamed(const QString& name);

// The warning at the pick of "Plotter/Drucker ermitteln" while driverNotNamed holds; the
// finder words its last line its own way.
QString missingDriverText(Driver driver, orders::Program program);

}  // namespace output
