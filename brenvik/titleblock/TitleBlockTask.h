#pragma once
// The workbench task "Schriftkopf": its own controls ("Textbox immer erstellen." and
// "Beschriften") on the task frame, and the handlers of "Beschriften", the time stamp
// and "Verlassen".

#include <QObject>

class FormDozezazAZ;
class QCheckBox;
class QPushButton;
struct BrenvikState;

namespace titleblock {

class TitleBlockTask : public QObject {
    Q_OBJECT

public:
    // Creates the controls on form's title-block frame and connects the task's buttons;
    // owned by form.
    TitleBlockTask(BrenvikState& state, FormDozezazAZ& form);

    // "Beschriften": confirms another table than the drawing's standard; once the
    // workbench's guard found the active drawing to be the shown one, shows the
    // information frame, minimises the main window and fills that drawing's title block.
    // A failure is reported.
    void CmSchriftkopf_Click();
    // A button of the task's toolbar: "Verlassen" goes back to the information frame.
    void tlbSchriftkopf_ButtonClick(int index);

    // The task created on workbench, nullptr when there is none.
    static TitleBlockTask* of(FormDozezazAZ& workbench);

    QCheckBox* ChTextBox = nullptr;       // "Textbox immer erstellen."
    QPushButton* CmSchriftkopf = nullptr;  // "Beschriften"

private:
    BrenvikState& state_;
    FormDozezazAZ& form_;
};

}  // namespace titleblock
