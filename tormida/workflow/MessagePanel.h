#pragma once
// The browser's message list FrmForward: the messages addressed to the user (review
// requests and answers, forwarded documents), shown one at a time and marked seen, followed
// to their document, and deleted in the management view.

#include "tormida/workflow/PanelGrid.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
struct TormidaState;
namespace browser {
class FormDAZada;
}
namespace db {
class Recordset;
}

namespace workflow {

// What the message list needs of the main window.
struct MessagePanelLinks {
    std::function<void()> releaseMessagesButton;  // "Nachrichten...." plain and unpressed
    std::function<void()> openInSolidEdge;        // the hidden button CmMDIStartSE
};

class MessagePanel {
public:
    // Adds the list's controls to the browser's FrmForward and connects its toolbars.
    MessagePanel(TormidaState& state, browser::FormDAZada& browser, MessagePanelLinks links);
    ~MessagePanel();
    MessagePanel(const MessagePanel&) = delete;
    MessagePanel& operator=(const MessagePanel&) = delete;

    // The hidden button "Unsicht3": the list built afresh without messages in preparation.
    void CmForwardMDIClick();
    // Rebuilds ForwardRecordset from CheckInOut and shows it, the first message shown; a
    // failure is reported and the grid keeps the former list.
    void CreateRecordsetForward();
    // Shows the current row's message and marks the file's delivered messages to the user
    // seen; a failure offers to stop the notices.
    void ShowSelectedMessage();
    // The toolbars of the normal and the management view, by caption.
    void TbarForwardVerlButtonClick(int index);
    void TbarForwardVerwButtonClick(int index);
    // Double click: the message's document made current and opened; a missing file is named.
    void DGForwardDblClick();
    // The details emptied and the neutral picture on "Wechseln zu".
    void clearDetails();
    // True while the management view is shown.
    bool managementView() const;

    QPushButton* CmForwardMDIClickButton = nullptr;  // hidden, "Unsicht3"
    QCheckBox* ChForwardAll = nullptr;
    PanelGrid DGForward;
    QGroupBox* FrmMassage = nullptr;
    std::array<QLabel*, 7> LblInfoMessage{};
    QTextEdit* TxtMessageKomm = nullptr;
    std::shared_ptr<db::Recordset> ForwardRecordset;
    bool ForwardListBinding = false;

private:
    void closePanel();
    void startTimerWhen(int minimumInterval);
    void deleteListed(bool allRows);
    void connectRowChange(db::Recordset& list);

    TormidaState& state_;
    browser::FormDAZada& browser_;
    MessagePanelLinks links_;
};

// The picture of "Wechseln zu" for a path: 9 part, 10 drawing, 11 assembly, 12 sheet
// metal, 13 weldment by its last four characters in any case, else 14.
int messageTypePicture(const QString& path);

}  // namespace workflow
