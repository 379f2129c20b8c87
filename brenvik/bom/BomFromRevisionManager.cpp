#include "brenvik/bom/BomWalks.h"

#include "brenvik/bom/BomColumnTable.h"
#include "brenvik/bom/BomWalkSupport.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/MarkFileMissing.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionManager.h"
#include "platform/ui/Ui.h"

#include <QHash>

#include <exception>
#include <memory>

namespace bom {

namespace bomfromrevisionmanager {

constexpr int kLevelLimit = 12;

// The walk over the links of a closed assembly file and of its sub-assemblies.
class RevisionManagerWalk {
public:
    RevisionManagerWalk(BrenvikState& state, cad::RevisionManager& manager, cad::FileProperties& properties)
        : state_(state), collector_(brenvikCollector(state)), manager_(manager), properties_(properties)
    {
    }

    // Records the files document links on level and walks its linked sub-assemblies.
    void walkLinkedDocuments(cad::RevisionDocument& document, int level)
    {
        if (state_.BomAbortFlag)
            return;
        if (level > kLevelLimit) {
            state_.BomAbortFlag = true;
            state_.ui->focus(state_.MainWindow);
            state_.ui->setBusy(false);
            state_.ui->inform(QStringLiteral("Modul: Fehler"),
                              QStringLiteral("Das Programm ist auf einem Zusammenbau-Level > 12 angekommen!\r\n\r\n"
                                             "Wahrscheinlich liegt bei der rekursiven Erfassung\r\n"
                                             "der Struktur des Zusammenbaus ein Fehler vor.\r\n\r\n"
                                             "Der Erfassungsvorgang wird beendet."),
                              ui::Icon::Warning);
            return;
        }
        if (collector_.stopRequested())
            return;
        try {
            const QString own = records::FileNameOfPath(document.fullName()).toUpper();
            cad::LinkedDocuments& linked = document.linkedDocuments();
            for (int i = 1; i <= linked.count(); ++i) {
                cad::LinkedDocument& link = linked.item(i);
                for (int occurrence = 1; occurrence <= link.occurrenceCount(); ++occurrence) {
                    const QString path = localPath(link.fullName());
                    const int type = records::FileFormatFromExtension(path);
                    if (type == records::kDocTypeAssemb && linksBack(link, own)) {
                        state_.BomAbortFlag = true;
                        return;
                    }
                    openForBom(link, level);
                    if (state_.BomAbortFlag)
                        return;
                    if (type == records::kDocTypeAssemb && state_.BomKind != kBomFirstLevel) {
                        std::unique_ptr<cad::RevisionDocument> sub = openSubAssembly(path);
                        if (!sub)
                            continue;
                        walkLinkedDocuments(*sub, level + 1);
                        if (collector_.stopRequested())
                            return;
                    }
                }
            }
        } catch (const std::exception& caught) {
            reportWalkFailure(state_, QStringLiteral("Fehler innerhalb Recursive Function!"), caught);
        }
    }

private:
    QString localPath(const QString& fullName) const
    {
        return records::CutMasterSuffix(records::UncToDrive(fullName, *state_.ui, state_.MainWindow, state_.mounts()));
    }

    // True, after telling the user, when the sub-assembly links the assembly being walked
    // (own: its file name in capitals). Failing to open it is the walk's failure.
    bool linksBack(cad::LinkedDocument& link, const QString& own)
    {
        const std::unique_ptr<cad::RevisionDocument> sub = manager_.open(link.fullName());
        cad::LinkedDocuments& subLinks = sub->linkedDocuments();
        for (int k = 1; k <= subLinks.count(); ++k) {
            const QString a = records::FileNameOfPath(subLinks.item(k).fullName());
            if (a.toUpper() != own)
                continue;
            const QString b = records::FileNameOfPath(link.fullName());
            state_.ui->focus(state_.MainWindow);
            state_.ui->inform(
                QStringLiteral("Stückliste kann nicht erstellt werden."),
                QStringLiteral("Es wurde ein rekursiver Zusammenbau festgestellt!\r\n\r\n") + a
                    + QStringLiteral(" -> enthält -> ") + b + QStringLiteral("\r\n") + b
                    + QStringLiteral(" -> enthält -> ") + a
                    + QStringLiteral("\r\n\r\nDie Stückliste kann nur erstellt werden, wenn die Baugruppe in Solid Edge "
                                     "geöffnet ist.\r\n(Hinweis: Ist die Baugruppe nicht geöffnet, wird die Stückliste "
                                     "mit dem Revisionmanager erstellt.)\r\n\r\nDer Vorgang wird abgebrochen."),
                ui::Icon::Warning);
            return true;
        }
        return false;
    }

    // The sub-assembly at path opened with its links read; null after telling the user
    // that the bill lacks its content.
    std::unique_ptr<cad::RevisionDocument> openSubAssembly(const QString& path)
    {
        try {
            std::unique_ptr<cad::RevisionDocument> sub = manager_.open(path);
            return sub;
        } catch (const std::exception&) {
            state_.ui->focus(state_.MainWindow);
            state_.ui->inform(QStringLiteral("Stückliste"),
                              QStringLiteral("ACHTUNG: Stückliste ist unvollständig\r\n\r\nDer Zusammenbau\r\n\r\n") + path
                                  + QStringLiteral("\r\n\r\nkann nicht gelesen werden!"),
                              ui::Icon::Warning);
            return nullptr;
        }
    }

    // Adds 1 to the linked file's line, or makes a new line and reads the file's properties.
    void openForBom(cad::LinkedDocument& link, int level)
    {
        if (collector_.stopRequested())
            return;
        const QString path = localPath(link.fullName());
        const int type = records::FileFormatFromExtension(path);
        if (type == records::kDocTypeNone || collector_.stopRequested())
            return;
        const int repeat = collector_.findRepeat(path, level);
        if (repeat >= 0) {
            collector_.addQuantity(repeat, 1);
            return;
        }
        if (state_.BomKind == kBomQuantities && type == records::kDocTypeAssemb)
            return;
        const int index = collector_.addItem(path, records::FileNameOfPath(path), level);
        const QString key = path.toCaseFolded();
        if (const auto read = readLines_.constFind(key); read != readLines_.constEnd()) {
            copyProperties(*read, index);
            return;
        }
        try {
            properties_.open(path, true);
        } catch (const std::exception&) {
            records::MarkFileMissing(state_.BomItems, index, path, *state_.ui, state_.MainWindow);
            return;
        }
        try {
            collector_.readProperties(properties_.propertySets(), index, type, true);
            readLines_.insert(key, index);
        } catch (const std::exception& caught) {
            state_.ui->focus(state_.MainWindow);
            state_.ui->setBusy(false);
            reportWalkFailure(state_,
                              QStringLiteral("Fehler beim Lesen der Eigenschaften einer\r\nSolid Edge-Datei für Stückliste!"),
                              caught);
            records::MarkFileMissing(state_.BomItems, index, path, *state_.ui, state_.MainWindow);
        }
    }

    // Gives line to the properties read into line from, which holds the same file: a file
    // placed again (kind 1, or on another level) is read only once per walk.
    void copyProperties(int from, int to)
    {
        records::BomItem& target = state_.BomItems[size_t(to)];
        records::BomItem line = state_.BomItems[size_t(from)];
        line.Dateiname = target.Dateiname;
        line.filename = target.filename;
        line.Level = target.Level;
        line.StckZahl = target.StckZahl;
        target = std::move(line);
    }

    BrenvikState& state_;
    BomCollector collector_;
    QHash<QString, int> readLines_;  // case-folded path -> a line whose file's properties were read
    cad::RevisionManager& manager_;
    cad::FileProperties& properties_;
};

}  // namespace bomfromrevisionmanager

bool BomFromRevisionManager(BrenvikState& state)
{
    using namespace bomfromrevisionmanager;
    state.BomAssemblyName = state.CurrentDocument.filename;
    const auto refuse = [&state](const QString& text) {
        state.ui->focus(state.MainWindow);
        return refuseBom(state, text);
    };
    std::unique_ptr<cad::RevisionManager> manager;
    try {
        manager = state.automation->createRevisionManager();
    } catch (const std::exception&) {
        return refuse(QStringLiteral("Der Revisionmanager konnte nicht eingerichtet werden!"));
    }
    std::unique_ptr<cad::RevisionDocument> top;
    try {
        top = manager->open(state.BomAssemblyName);
        if (top->linkedDocuments().count() == 0)
            return refuse(QStringLiteral("Der Zusammenbau ist leer!"));
    } catch (const std::exception&) {
        return refuse(QStringLiteral("Der Zusammenbau kann nicht gelesen werden!"));
    }
    std::unique_ptr<cad::FileProperties> properties;
    try {
        properties = state.automation->createFileProperties();
    } catch (const std::exception&) {
        return refuse(QStringLiteral("Das Objekt zum Lesen der Eigenschaften\r\nkonnte nicht eingerichtet werden!"));
    }
    try {
        if (!LoadBomUserPropertyNames(state.DbConnection, state.BomColumnTableName, state.BomUserPropertyNames,
                                      *state.ui))
            return refuseBom(state, QString());
        state.BomItems.clear();
        RevisionManagerWalk(state, *manager, *properties).walkLinkedDocuments(*top, 1);
        return true;
    } catch (const std::exception& caught) {
        properties.reset();
        reportWalkFailure(state, QStringLiteral("Fehler beim Aufruf Recursive Function!"), caught);
        return false;
    }
}

}  // namespace bom
