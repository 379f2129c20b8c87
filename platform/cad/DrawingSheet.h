#pragma once
// One sheet of a drawing: its set-up, its text boxes and its drawing views. Lengths
// and positions are in metres.

#include <QPointF>
#include <QString>

#include <vector>

namespace cad {

struct SheetSetup {
    // The paper-size code (28 to 37 for DIN A4 portrait to A0 landscape, -2 user-defined).
    int sizeCode = 0;
    // 1 portrait, 2 landscape.
    int orientation = 2;
    double width = 0.0;
    double height = 0.0;
    // The name of the background sheet (the drawing frame) behind the sheet.
    QString backgroundName;
};

struct TextBox {
    QString text;
    QPointF first;
    QPointF second;
    // 0 left, 1 centre, 2 right.
    int alignment = 0;
    QString font;
    double size = 0.0035;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // 1 or 2, as the title-block filler places boxes.
    int placementType = 1;
};

struct DrawingView {
    QString name;
    double scaleFactor = 1.0;
};

struct DrawingSheet {
    QString name;
    SheetSetup setup;
    std::vector<TextBox> textBoxes;
    std::vector<DrawingView> views;
};

}  // namespace cad
