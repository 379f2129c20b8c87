/*
 * Clears the first eight frames, then looks the name up in a table that pairs it with an index
 * into FrmTask. Hiding comes first and the search ends at the first match, so at most one of the
 * eight is shown afterwards.
 */
#include "brenvik/loadsave/SwitchTaskFrame.h"

#include "brenvik/workbench/FormDozezazAZ.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>

namespace switchtaskframe {

struct TaskFrame {
    const char* name;
    // Index into FrmTask, which differs from the row's place in the table: "NeueSE" is the second
    // row but frame 5.
    size_t frame;
};

// In the order the names are compared.
constexpr TaskFrame kTaskFrames[] = {{"InfoBestand", 0}, {"NeueSE", 5},       {"SpeichernIn", 3}, {"BearbeitenVon", 4},
                                     {"NeueRevision", 1}, {"Auszüge", 7},    {"Ersetzen", 2},    {"Schriftkopf", 6}};

}  // namespace switchtaskframe

namespace loadsave {

void SwitchTaskFrame(FormDozezazAZ& workbench, const QString& taskName)
{
    using namespace switchtaskframe;
    for (size_t frame : {0, 5, 3, 4, 1, 2, 7, 6})
        workbench.FrmTask[frame]->hide();
    for (const TaskFrame& task : kTaskFrames) {
        // The comparison is case-sensitive, and fromUtf8 is needed for the "ü" in "Auszüge".
        if (taskName != QString::fromUtf8(task.name))
            continue;
        workbench.FrmTask[task.frame]->show();
        if (task.frame == 5) {
            workbench.ChKopieAktuell->setChecked(true);
            // The two paths are compared as plain text, so a difference in case alone disables the
            // box.
            workbench.ChKopieAktuell->setEnabled(workbench.activeDocumentPath() == workbench.Txtfilename->text());
        }
        return;
    }
}

}  // namespace loadsave
