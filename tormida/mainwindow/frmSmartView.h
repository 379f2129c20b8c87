#pragma once
// The finder's viewer window frmSmartView: shows the browser's selected document outside
// the CAD system, a drawing in the drawing viewer and every other file in the part viewer,
// with a status bar naming the document. While it shows a file, the file stands as
// "In Durchsicht" in the finder for this user and computer.

#include "common/mainwindow/SmartViewWindow.h"

#include <QString>

struct TormidaState;
namespace ui { class PanelStatusBar; }

// In a namespace of its own: the creator has a window of the same name.
namespace finder {

class frmSmartView : public SmartViewWindow {
    Q_OBJECT

public:
    explicit frmSmartView(TormidaState& state, QWidget* parent = nullptr);

    // The load: size, the viewers emptied (their review rows deleted), the selected file in
    // the viewer of its kind; a shown file gets its review row and five status panels, one
    // that does not load the warning "Anzeigen im Viewer". Failing steps are passed over.
    void load() override;
    // The unload: SmartViewOpen off, both viewers emptied and their review rows deleted.
    void unload() override;
    // Lays out the viewer of the shown file, except while the load is not done.
    void Form_Resize() override;

    ui::PanelStatusBar* StatusBarSmartView;

protected:
    bool isOpen() const override;

private:
    // Empties the viewers, the drawing viewer first, deleting the review row of each file.
    void emptyViewers();

    TormidaState& state_;
    QString shownFile_;  // the file of the load, whose viewer the resize lays out
};

}  // namespace finder
