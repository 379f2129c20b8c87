#pragma once
// The file-interface events of the running CAD application: its commands that create or
// place files announce themselves here before they ask the user.

#include <QString>

namespace cad {

class FileUIEvents {
public:
    virtual ~FileUIEvents() = default;
    // The user starts a new file.
    virtual void onFileNewUI() {}
    // The user creates a part inside the active assembly.
    virtual void onCreateInPlacePartUI() {}
    // The place-part command asks for a file; a handler may write the file name.
    virtual void onPlacePartUI(QString& fileName) { (void)fileName; }
};

}  // namespace cad
