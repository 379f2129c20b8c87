#pragma once
// Fixture of the report window's task tests: a report with drawings over Teil.par (with
// the drawing Z-1.dft) and Ohne.par (without one), the window loaded with its outputs
// connected; the local order folder is on, printers and PDF writer are set up.

#include "brenvik/bom/BomTestTree.h"
#include "brenvik/bom/frmReportBOM.h"

#include <QStringList>

#include <memory>

class QTabWidget;

class BomReportTest : public BomTestTree {
protected:
    void SetUp() override;

    // Loads the window anew on the state as it stands.
    void loadWindow();
    // Opens the task menu and clicks an entry of the drawing or the model menu.
    void pick(bool drawingMenu, int entry);
    // Makes report row (from 1) current and runs the row display.
    void select(int row);
    // True when both menus are hidden and "Auswahl..." is released.
    bool menuClosed() const;
    // The captions of the visible tabs.
    static QStringList visibleTabs(const QTabWidget& tabs);
    // A field of report row (from 1) as text.
    QString rowText(int row, const char* field) const;

    QString folder;
    QString part;     // Teil.par, with a drawing
    QString drawing;  // its drawing, which exists
    std::unique_ptr<frmReportBOM> window;
};
