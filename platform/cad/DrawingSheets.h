#pragma once
// The sheets of a drawing with the active one, stored in the drawing's stream "Sheets".

#include "platform/cad/DrawingSheet.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace cad {

struct DrawingSheets {
    // The name of the stream that holds the sheets.
    static QString streamName();

    std::vector<DrawingSheet> sheets;
    // Index of the active sheet in sheets.
    int activeSheet = 0;

    // The active sheet, or null for a drawing without sheets.
    const DrawingSheet* active() const;
    DrawingSheet* active();

    // The stream's bytes.
    QByteArray encode() const;
    // The sheets read from the stream's bytes; throws runtime::Error (FileAccess) when
    // they are damaged.
    static DrawingSheets decode(const QByteArray& bytes);
};

}  // namespace cad
