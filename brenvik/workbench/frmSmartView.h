#pragma once
// The viewer window frmSmartView: shows the workbench document's file, a drawing in the
// drawing viewer and every other file in the part viewer, with a status bar naming the
// document. While it shows a file, the file stands as "In Durchsicht" for this user.

#include "common/mainwindow/SmartViewWindow.h"

#include <QString>

#include <functional>

struct BrenvikState;
namespace ui { class PanelStatusBar; }

class frmSmartView : public SmartViewWindow {
    Q_OBJECT

public:
    // The check-in/out procedures the window uses.
    struct Services {
        std::function<void(const QString& dokuBez, const QString& revBez, const QString& dateiname,
                           const QString& filename)>
            RegisterInReview;
        std::function<bool(const QString& filename)> DeleteInReviewEntry;
        std::function<bool(const QString& filename)> MessageUserWork;  // the in-work notice of kind 0
    };

    frmSmartView(BrenvikState& state, Services services, QWidget* parent = nullptr);

    // The load: size, the viewer by the file's ending, the file; a shown file gets its
    // review row and five status panels, one that does not load the in-work notice or a warning.
    void load() override;
    // The unload: the viewers are emptied and the review row of the file shown at load is deleted.
    void unload() override;
    // The viewer shown follows the window's size, except while the load is not done.
    void Form_Resize() override;
    // Empties the drawing viewer, then the part viewer, so that they let go of their file.
    void releaseFile();

    ui::PanelStatusBar* StatusBar1;

protected:
    bool isOpen() const override;

private:
    BrenvikState& state_;
    Services services_;
    QString shownFile_;  // the file shown at load, whose review row the unload deletes
};

// Each shown viewer window lets go of its file, so that the CAD system can open it; a
// failure is passed over.
void ReleaseViewerFiles();
