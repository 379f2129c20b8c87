#pragma once
// A status bar of panels numbered from 1, each with a width in twips, a bevel and a
// text; it starts with one panel. A panel without bevel is a caption: it grows beyond
// its width where its text needs more room, so the caption is never cut; another panel
// shows a text longer than its room shortened, the whole text as its tooltip.

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QLabel;

namespace ui {

enum class Bevel { None, Inset, Raised };

// One panel as designed: its width in twips, bevel and text.
struct PanelDesign {
    int twips;
    Bevel bevel;
    QString text;
};

class PanelStatusBar : public QWidget {
    Q_OBJECT

public:
    explicit PanelStatusBar(QWidget* parent = nullptr);

    // Appends count panels (inset, empty).
    void addPanels(int count);
    // Number of panels.
    int panelCount() const { return static_cast<int>(panels_.size()); }

    // Sets the width of panel index in twips (a caption panel keeps room for its text).
    void setPanelWidth(int index, int twips);
    // Lets panel index take the room the bar's width leaves beside its other shown panels,
    // also as that width changes, so that the bar's last panel ends at its right edge.
    void fillWithPanel(int index);
    // The width of panel index in pixels.
    int panelPixelWidth(int index) const;
    // Sets the alignment of panel index's text.
    void setPanelAlignment(int index, Qt::Alignment alignment);
    // Gives panel index a key by which other code finds it.
    void setPanelKey(int index, const QString& key);
    // The key of panel index; empty when it has none.
    QString panelKey(int index) const;
    // Sets the bevel of panel index.
    void setPanelBevel(int index, Bevel bevel);
    // The bevel of panel index.
    Bevel panelBevel(int index) const;
    // Sets the text of panel index.
    void setPanelText(int index, const QString& text);
    // The text of panel index.
    QString panelText(int index) const;
    // Gives panels 1, 2, … the designs in order; the bar holds at least as many panels.
    void setPanels(std::initializer_list<PanelDesign> designs);
    // Shows or hides panel index.
    void setPanelVisible(int index, bool visible);
    // True unless panel index is hidden.
    bool panelVisible(int index) const;

private:
    struct Panel {
        QLabel* label;
        Bevel bevel;
        QString key;
        int twips;
        bool fills = false;
    };
    Panel& at(int index);
    // Gives panel its designed width, or its text's width where a caption needs more; a
    // filling panel takes the room its bar's layout gives it.
    void fitWidth(Panel& panel);
    const Panel& at(int index) const;

    std::vector<Panel> panels_;
};

}  // namespace ui
