#pragma once
// The finder's comment dialog of a message: a banner naming the selected document, the
// title and message of MessageTitle and MessageText, and the comment thread
// MessageComment continued under the user's header. "OK" sets MessageAccepted and closes
// the comment with "<user/>"; "Abbrechen" gives the comment back as it came; the close box
// keeps the comment as loaded.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct TormidaState;

// In a namespace of its own: the creator has a window of the same name.
namespace finder {

class frmMessageForward : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog from the state, centred on the screen; a failure of the load is
    // reported and the dialog shows what was filled.
    explicit frmMessageForward(TormidaState& state, QWidget* parent = nullptr);

    // Accepts: MessageAccepted, and MessageComment the text closed with "<user/>".
    void CmEnde_Click();
    // Cancels: MessageComment as it came, MessageAccepted false.
    void CmDelete_Click();

    QLabel* LabelDAZada;
    QLabel* TitelMessageForm;
    QLabel* NachrichtMessageForm;
    QGroupBox* FrameKommentar;
    QPlainTextEdit* TxtKommMessageForm;
    QPushButton* CmDelete;
    QPushButton* CmEnde;

private:
    void placeControls();
    void loadSteps();

    TormidaState& state_;
    QString incomingComment_;
};

}  // namespace finder
