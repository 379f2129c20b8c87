#pragma once
// The suite's local folder tree below the home folder: the base folder "Dokumente und
// Einstellungen Kelvana" with its four folders, created at start when missing and never
// deleted. Paths carry no closing separator.

#include <QString>

namespace startup {

// Brenvik's and the import tool's priority folder; the finder uses kProtocolPrioFolderName.
inline const QString kDocumentsPrioFolderName = QStringLiteral("Dokumente_Prio");
inline const QString kProtocolPrioFolderName = QStringLiteral("Protokoll_Prio");

struct LocalFolderTree {
    QString SEDocumentsFolder;
    QString PrioDocumentsFolder;
    QString DatabasePathFolder;
    QString OfflineDispatchFolder;
};

// The folder of the notes that this user's programs keep on this computer of their work
// under way, below the base folder ("Offene_Vorgaenge/<computer>/<work>"); made, private,
// by the first note written there.
QString workNotesFolder(const QString& computerName, const QString& work);

// Builds the tree under the home folder with the program's priority folder and creates
// each missing folder in order, leaving existing ones untouched. Throws
// std::runtime_error naming the folder that cannot be created.
LocalFolderTree createLocalFolderTree(const QString& prioFolderName);

}  // namespace startup
