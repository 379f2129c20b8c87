#pragma once
// The naming assistant FormAssistentSE: generates file names and reserves them. It holds
// the directory assistant's lists of main and sub directories.

#include <QWidget>

class QComboBox;
class QLabel;
struct BrenvikState;

class FormAssistentSE : public QWidget {
    Q_OBJECT

public:
    explicit FormAssistentSE(BrenvikState& state, QWidget* parent = nullptr);

    // The load event: fills the directory assistant's lists.
    void load();

    QComboBox* CbHauptVerz;      // main directories of the user
    QLabel* LblAnzHauptVerz;     // their count
    QComboBox* CbUnterVerz;      // sub directories of the chosen main directory
    QLabel* LblAnzUnterVerz;     // their count

private:
    BrenvikState& state_;
};
