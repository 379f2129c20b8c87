#pragma once
// The browser's delete panel FrmDelete: its two labels delete the chosen document's entry,
// or its file and then its entry; every way out closes the panel.

#include <functional>

struct TormidaState;
namespace browser {
class FormDAZada;
}

namespace workflow {

class DeletePanel {
public:
    // Connects the two labels; releaseExtras gives the main window's "Extras" its resting look.
    DeletePanel(TormidaState& state, browser::FormDAZada& browser, std::function<void()> releaseExtras);

    // "Löschen Eintrag in Datenbank...": the entry alone; the file is never touched.
    void LblDeleteRecordDBClick();
    // "Löschen Datei im Verzeichnis u. Eintrag in DB...": the file, then the entry.
    void LblDeleteDateiAndDBClick();

private:
    void run(bool withFile);

    TormidaState& state_;
    browser::FormDAZada& browser_;
    std::function<void()> releaseExtras_;
};

}  // namespace workflow
