/*
 * Holds one table row for each supported document type and applies it to the workbench. The lookup
 * comes first, so an unknown type returns before anything is touched. After it come the table
 * name, type word and pictures, then the task menu's lines, labels and height, and at the end the
 * type's captions. Menu positions and sizes are kept in twips and converted when applied.
 */
#include "brenvik/loadsave/WorkbenchTypeTable.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/TypeCaptions.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTables.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QFrame>
#include <QLabel>

#include <vector>

namespace loadsave {

namespace workbenchtypetable {

// Texts are UTF-8 and must be read with fromUtf8 because of the umlauts. A negative left is valid:
// it moves the centred caption to the left.
struct TaskLabel {
    const char* caption;
    int left;
    int top;
    const char* toolTip;
};

// Picture numbers start at 1; the code subtracts 1 for the list position. The tasks fill the menu
// labels from the first on, so their order is the order of the labels.
struct TypeColumn {
    int docType;
    const char* typeWord;
    int editPicture;   // ToolbarBestandTop button 1, ImageList(1)
    int closePicture;  // ToolbarBestandB button 14, ImageList(0)
    std::vector<TaskLabel> tasks;
};

// Shared by types 1, 4 and 6; a change here alters all three menus.
const std::vector<TaskLabel>& modelTasks()
{
    static const std::vector<TaskLabel> tasks{
        {"Senden...", -180, 180, "Dokument per E-Mail versenden"},
        {"Versandauftrag...", 60, 480, "Versandauftrag für Dokument erstellen"},
        {"Ersetzen(1)...", -60, 780, "Teil in Baugruppe oder Zeichnung ersetzen"},
        {"Als Bild speichern...", 150, 1080, "Als Bild speichern..."},
        {"Aufträge verwalten...", 210, 1380, "Versandaufträge verwalten..."}};
    return tasks;
}

// Built on the first call, when each row takes its own copy of the tasks. Type 6 uses pictures 5
// and 11, so a picture number cannot be derived from the type number. There is no row for 5.
const std::vector<TypeColumn>& columns()
{
    static const std::vector<TypeColumn> table{
        {1, "Bauteil", 1, 7, modelTasks()},
        {2, "Zeichnung", 2, 8,
         {{"Schriftkopf...", -90, 180, "Schriftkopf ausfüllen"},
          {"Plotten...", -240, 480, "Zeichnung plotten"},
          {"Senden...", -180, 780, "Dokument per E-Mail versenden"},
          {"Plot-Versandauftrag...", 210, 1200, "Plot-Versandauftrag für Dokument erstellen"},
          {"Versandauftrag...", 90, 1500, "Versandauftrag für Dokument erstellen"},
          {"Als Bild speichern...", 150, 1920, "Als Bild speichern..."},
          {"Als PDF speichern...", 180, 2220, "Als PDF speichern..."},
          {"Als TIFF speichern...", 180, 2520, "Als TIFF speichern..."},
          {"Aufträge verwalten...", 210, 2940, "Versandaufträge verwalten..."}}},
        {3, "Baugruppe", 3, 9,
         {{"Auszüge...", -150, 180, "Auszüge (Stücklisten) erstellen"},
          {"Senden...", -180, 480, "Dokument per E-Mail versenden"},
          {"Ersetzen(1)...", -60, 780, "Teil in Baugruppe oder Zeichnung ersetzen"},
          {"Als Bild speichern...", 150, 1080, "Als Bild speichern..."},
          {"Aufträge verwalten...", 210, 1380, "Versandaufträge verwalten..."}}},
        {4, "Blechteil", 4, 10, modelTasks()},
        {6, "Schweißteil", 5, 11, modelTasks()}};
    return table;
}

// Each entry is a label of this width with its caption centred: the table's offsets
// line the captions of different lengths up behind one another.
constexpr int kTaskLabelTwips = 2400;
constexpr int kEditButton = 1;
constexpr int kCloseButton = 14;
// The height must lie below the last used entry and above the first unused one. The model menus
// end with the entry at 1380, and a sixth label left over from a drawing lies at 1920, outside
// 1695.
constexpr int kModelMenuHeight = 1695;
constexpr int kDrawingMenuHeight = 3300;

}  // namespace workbenchtypetable

bool WorkbenchTypeTable(BrenvikState& state, FormDozezazAZ& workbench, int docType)
{
    using namespace workbenchtypetable;
    // Stays null when no row matches, which the check below turns into false.
    const TypeColumn* column = nullptr;
    for (const TypeColumn& candidate : columns())
        if (candidate.docType == docType)
            column = &candidate;
    if (!column)
        return false;

    const bool drawing = docType == 2;
    state.CurrentTableName = records::documentTableOf(docType);
    workbench.LblDAZadaBestand[0]->setText(QString::fromUtf8(column->typeWord));
    workbench.ToolbarBestandTop->setButtonIcon(kEditButton,
                                               QIcon(workbench.ImageList[1].value(column->editPicture - 1)));
    // For type 2 this takes picture 8 from position 7 of ImageList[0], while the edit button above
    // uses the other list, ImageList[1].
    workbench.ToolbarBestandB->setButtonIcon(kCloseButton,
                                             QIcon(workbench.ImageList[0].value(column->closePicture - 1)));
    for (QFrame* line : workbench.LinePlot)
        line->setVisible(drawing);
    // The lines part the plot and output entries of a drawing's menu.
    if (drawing) {
        // Each line lies in a wider gap between entries: 1110 between those at 780 and 1200, 1830
        // between 1500 and 1920, 2850 between 2520 and 2940. LinePlot may hold no more lines than
        // there are values here.
        const int lineTops[] = {1110, 1830, 2850};
        for (size_t i = 0; i < workbench.LinePlot.size(); ++i)
            workbench.LinePlot[i]->setGeometry(ui::twipsRect(120, lineTops[i], 2400, 15));
    }
    // Entries the type does not set keep their last caption and place; the
    // menu's height hides them.
    for (size_t i = 0; i < column->tasks.size(); ++i) {
        const TaskLabel& task = column->tasks[i];
        QLabel* label = workbench.LblSelectTask[i];
        label->setText(QString::fromUtf8(task.caption));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // With the width of 2400, a left of -180 puts the caption's centre at 1020 and a left of
        // 60 at 1260. The height comes from sizeHint(), so the text has to be set before.
        label->setGeometry(ui::twipsToPixels(task.left), ui::twipsToPixels(task.top), ui::twipsToPixels(kTaskLabelTwips),
                           label->sizeHint().height());
        label->setToolTip(QString::fromUtf8(task.toolTip));
    }
    workbench.ChAlleDaten->setVisible(drawing);
    QGroupBox* menu = workbench.FrmArray[19];
    menu->resize(menu->width(), ui::twipsToPixels(drawing ? kDrawingMenuHeight : kModelMenuHeight));
    workbench::showTypeCaptions(state, workbench, docType);
    return true;
}

}  // namespace loadsave
