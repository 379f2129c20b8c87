#pragma once
// The document workbench FormDozezazAZ: the window on which a document's data, status,
// revisions, links, outputs and dispatch are handled. It holds the controls the start-up
// services use: the forwarding choice and the image export's drawing-frame option.

#include "brenvik/startup/ForwardUserList.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QToolButton;
struct BrenvikState;

class FormDozezazAZ : public QWidget {
    Q_OBJECT

public:
    explicit FormDozezazAZ(BrenvikState& state, QWidget* parent = nullptr);
    // Hands the drawing-frame option back: the start-up services no longer reach it.
    ~FormDozezazAZ() override;

    // The load event: the workbench counts as shown and offers its drawing-frame option.
    void load();
    // The forwarding choice's controls, for FillForwardUserList.
    startup::ForwardUserControls forwardUserControls() const;

    std::array<QFrame*, 15> FrmArray{};        // frame 14: the forwarding choice
    std::array<QToolButton*, 26> LblUser{};    // the users to forward to, inside FrmArray(14)
    std::array<QList<QPixmap>, 8> ImageList;   // picture lists; the first of ImageList(7) is the user symbol
    std::array<QGroupBox*, 9> FrmSaveImg{};    // frames of the image export; 8: "Zeichnungsrahmen"

private:
    BrenvikState& state_;
};
