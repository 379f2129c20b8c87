#pragma once
// A scripted ui beside which another user writes into the database each time a box
// shows (a settings row, or the test's own write), waiting up to a second for the file's
// lock, and which records whether each write went through: a box shown while this process
// holds a write transaction or a read snapshot makes the other user's write fail.

#include "platform/db/Connection.h"
#include "platform/ui/ScriptedUi.h"

#include <QList>

#include <functional>

class WriteDuringBoxUi : public ui::ScriptedUi {
public:
    explicit WriteDuringBoxUi(const QString& databasePath)
        : other_(db::Connection::open(databasePath,
                                      {.busyTimeoutMs = 1000, .standsForAnotherWorkstation = true}))
    {
    }

    ui::Answer message(const ui::Box& box) override
    {
        try {
            if (write)
                write(other_);
            else
                other_.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES ('!Andere', 'Schreiben')"));
            writes.append(true);
        } catch (const std::exception&) {
            writes.append(false);
        }
        return ScriptedUi::message(box);
    }

    std::function<void(const db::Connection& other)> write;  // the other user's write; unset: a settings row
    QList<bool> writes;  // one per box: true when the other user's write committed

private:
    db::Connection other_;
};
