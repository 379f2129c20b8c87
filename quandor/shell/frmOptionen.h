#pragma once
// The option summary frmOptionen: the ten choices that steer the import, shown before
// it starts for the user to confirm (OK) or to break off (Abbrechen, or the title bar's
// close button).

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the summary shows: its title, the value of each row (numbers 1 to 10) and the
// number of files in the work list.
struct OptionSummary {
    QString title;
    std::array<QString, 10> values;
    int fileCount = 0;
};

class frmOptionen : public QDialog {
    Q_OBJECT

public:
    // The dialog filled with summary; the buttons take the pictures ok and cancel.
    frmOptionen(const OptionSummary& summary, const QIcon& ok, const QIcon& cancel, QWidget* parent = nullptr);

    // The rows by their control index (0, 10, 1, … 8 from top to bottom; none is 9).
    std::array<QLineEdit*, 11> TxtOptionNo{};
    std::array<QPlainTextEdit*, 11> TxtOptionDescription{};  // several lines
    std::array<QLineEdit*, 11> TxtOptionOption{};
    QLabel* LabelAnzahlDateien = nullptr;
    QPushButton* CmOptionOK = nullptr;
    QPushButton* CmOptionCancel = nullptr;
};
