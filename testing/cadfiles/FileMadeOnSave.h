#pragma once
// A second user's file made under a name just as the CAD program begins a save: the
// moment between a program's check that the name is free and its save under that name.

#include "platform/cad/ApplicationEvents.h"

#include <QByteArray>
#include <QString>

namespace cadfiles {

// Puts a second user's file with bytes under path in place of what stands there: that goes,
// and a new file takes the name.
void putSecondUsersFile(const QString& path, const QByteArray& bytes = "Datei eines anderen Benutzers");

// Hooked to the application's events, makes the file at path with bytes at the first
// before-save event that finds the name free.
struct FileMadeOnSave : cad::ApplicationEvents {
    QString path;
    QByteArray bytes = "Datei eines anderen Benutzers";

    void beforeDocumentSave(const std::shared_ptr<cad::Document>& document) override;
};

}  // namespace cadfiles
