#pragma once
// What a program tells of a database's key file that lies open to other accounts
// (crypto::openToOtherAccounts): the file is still used — on a share the mode may be the
// mount's, and without the key no program loads its settings — but it is told once per
// file while the program runs: a line in the event log and a warning box, both naming
// the file and its mode.

#include <QString>
#include <QStringList>

#include <functional>

namespace ui { class Ui; }

namespace secrets {

class KeyFileNotice {
public:
    // The program's own event log, where it keeps one (Quandor's event protocol): the line
    // goes there besides the system log.
    std::function<void(const QString& line)> programLog;

    // Tells of the key file at path as read with mode, on ui, unless the mode keeps it to
    // its owner and group or this file was told of before.
    void tell(ui::Ui& ui, const QString& path, unsigned mode);

private:
    QStringList told_;
};

}  // namespace secrets
