#pragma once
// The comment dialog of a message: shows MessageTitle and MessageText, lets the sender
// continue the comment thread MessageComment under a header of his own, optionally with
// a stamp word, and sets MessageConfirmed on "OK". "Abbrechen" restores the comment it
// was given; the close box confirms nothing and keeps the comment as loaded.

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct BrenvikState;

class frmMessageForward : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog from the state's message texts, placed by the main window.
    explicit frmMessageForward(BrenvikState& state, QWidget* parent = nullptr);

    // Appends the stamp's caption (and the note on additional documents when ticked).
    void CmStempel_Click();
    // Confirms: MessageComment becomes the text closed with "<user/>".
    void CmEnde_Click();
    // Cancels: MessageComment gets back the comment the dialog was given.
    void CmDelete_Click();

    QLabel* TitelMessageForm;
    QLabel* NachrichtMessageForm;
    QGroupBox* FrameKommentar;
    QPlainTextEdit* TxtKommMessageForm;
    QGroupBox* FrmStempel;
    QPushButton* CmStempel;
    QCheckBox* ChStempel;
    QPushButton* CmDelete;
    QPushButton* CmEnde;

private:
    void placeControls();

    BrenvikState& state_;
    QString incomingComment_;
};
