#include "quandor/offline/OrderBom.h"

#include "common/records/MarkFileMissing.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <optional>
#include <stdexcept>

namespace offline {

namespace order_bom {

    // Reads one item's properties from its open file; false when a read fails.
    class PropertyReader {
    public:
        PropertyReader(cad::FileProperties& file, const OrderBom& bill, ui::Ui& ui)
            : file_(file), bill_(bill), ui_(ui)
        {
        }

        bool read(records::BomItem& item, int type)
        {
            try {
                fixed(item, type);
                custom(item);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }

    private:
        // A main value: a number, or a text read under German rules.
        static std::optional<double> numberOf(const QVariant& value)
        {
            if (value.typeId() == QMetaType::QString)
                return runtime::parseNumber(value.toString());
            bool ok = false;
            const double number = value.toDouble(&ok);
            return ok ? std::optional<double>(number) : std::nullopt;
        }

        cad::PropertySet* set(const QString& name)
        {
            for (int i = 0; i < file_.count(); ++i)
                if (file_.item(i).name() == name)
                    return &file_.item(i);
            return nullptr;
        }

        // The value at position of the set; a set the file lacks gives nothing.
        static QVariant at(cad::PropertySet* set, int position)
        {
            return set ? set->item(position).value() : QVariant();
        }

        void fixed(records::BomItem& item, int type)
        {
            cad::PropertySet* summary = set(QStringLiteral("SummaryInformation"));
            QString* texts[] = {&item.Titel, &item.Thema, &item.Autor, &item.Stichwoerter, &item.Kommentar,
                                &item.Vorlage, &item.Bearbeiter};
            for (int i = 0; i < 7; ++i)
                *texts[i] = at(summary, i).toString();
            item.Erstellt = at(summary, 10);
            item.Geaendert = at(summary, 11);
            item.Status = at(set(QStringLiteral("ExtendedSummaryInformation")), 1).toInt();
            cad::PropertySet* document = set(QStringLiteral("DocumentSummaryInformation"));
            item.Kategorie = at(document, 0).toString();
            item.Manager = at(document, 9).toString();
            item.Firma = at(document, 10).toString();
            if (type == 1 || type == 4 || type == 6)
                item.Material = at(set(QStringLiteral("MechanicalModeling")), 0).toString();
            cad::PropertySet* project = set(QStringLiteral("ProjectInformation"));
            item.DokuBez = at(project, 0).toString();
            item.RevBez = at(project, 1).toString();
            item.Projekt = at(project, 2).toString();
        }

        void custom(records::BomItem& item)
        {
            cad::PropertySet& custom = file_.item(QStringLiteral("Custom"));
            int slots = 0;
            for (int i = 0; i < custom.count(); ++i) {
                const cad::PropertyItem& property = custom.item(i);
                const QString name = property.name();
                if (name.startsWith(QLatin1String("Hauptmerkmal ")) && name.size() == 14) {
                    const int index = name.back().unicode() - u'A';
                    if (index >= 0 && index < records::kMainValues) {
                        item.Hauptmerkmal[size_t(index)] = property.value().toString();
                        continue;
                    }
                }
                if (name.startsWith(QLatin1String("Hauptwert ")) && name.size() == 11) {
                    const int index = name.back().unicode() - u'a';
                    if (index >= 0 && index < records::kMainValues) {
                        const std::optional<double> number = numberOf(property.value());
                        if (!number)
                            throw std::runtime_error("main value is no number");
                        item.Hauptwert[size_t(index)] = *number;
                        continue;
                    }
                }
                if (name.startsWith(QLatin1String("Revision_")) || name.startsWith(QLatin1String("ZusDoku_")))
                    continue;
                if (slots == records::kBomUserDefSlots) {
                    ui_.inform(ui_.programName(), QStringLiteral("Max Anzahl BenutzDef erreichte!"), ui::Icon::None);
                    continue;
                }
                for (const QString& wanted : bill_.BomUserPropertyNames) {
                    if (!wanted.isEmpty() && runtime::equalsNoCase(wanted, name)) {
                        item.BenutzDefName[size_t(slots)] = name;
                        item.BenutzDefWert[size_t(slots)] = property.value().toString();
                        ++slots;
                        break;
                    }
                }
            }
        }

        cad::FileProperties& file_;
        const OrderBom& bill_;
        ui::Ui& ui_;
    };

    QString wording(const bom::WalkProblem& problem)
    {
        switch (problem.kind) {
        case bom::WalkProblem::Kind::None:
            return {};
        case bom::WalkProblem::Kind::LevelLimit:
            return QStringLiteral("Das Programm ist auf einem Zusammenbau-Level > 12 angekommen!");
        case bom::WalkProblem::Kind::Recursion:
            return QStringLiteral("Es wurde ein rekursiver Zusammenbau festgestellt! ") + problem.parent
                   + QStringLiteral(" -> enthält -> ") + problem.path + QStringLiteral(" Der Vorgang wird abgebrochen.");
        case bom::WalkProblem::Kind::SubAssemblyUnreadable:
            return QStringLiteral("Der Zusammenbau") + problem.path + QStringLiteral("kann nicht gelesen werden!");
        case bom::WalkProblem::Kind::Unexpected:
            return QStringLiteral("Ausnahmefehler. Der Zusammenbau") + problem.path
                   + QStringLiteral("kann nicht gelesen werden!");
        }
        return {};
    }

    // The user-defined column names of the column table; false with message when it is
    // missing or cannot be read.
    bool readUserDefNames(const db::Connection& connection, const QString& table, OrderBom& bill, QString& message)
    {
        bill.BomUserPropertyNames = {};
        if (!connection.tableExists(table)) {
            message = table + QStringLiteral(" ist in der Datenbank nicht vorhanden!");
            return false;
        }
        try {
            const QList<QVariantList> rows = connection.allRows(
                QStringLiteral("SELECT DISTINCT Feld0, Feld2 FROM ") + db::Connection::quoteIdentifier(table)
                    + QStringLiteral(" WHERE Feld1 = ? AND Feld3 = ? AND Feld4 LIKE ? ORDER BY Feld0"),
                {QStringLiteral("Modell"), -1, QStringLiteral("BenutzDef_%")});
            for (qsizetype i = 0; i < rows.size() && i < records::kBomUserDefSlots; ++i)
                bill.BomUserPropertyNames[size_t(i)] = rows[i].value(1).toString();
            return true;
        } catch (const std::exception&) {
            message = table + QStringLiteral(" konnte nicht gelesen werden!");
            return false;
        }
    }

}  // namespace order_bom

bool BuildBom(OrderBomSources& sources, bom::BomKind BomKind, const QString& assemblyPath, const QString& columnTable,
              OrderBom& bill, QString& message)
{
    bill.BomItems.clear();
    message.clear();
    std::unique_ptr<cad::RevisionManager> revisions;
    try {
        revisions = sources.automation.createRevisionManager();
    } catch (const std::exception&) {
        message = QStringLiteral("Der Revisionmanager konnte nicht eingerichtet werden!");
        return false;
    }
    std::unique_ptr<cad::RevisionDocument> assembly;
    try {
        assembly = revisions->open(assemblyPath);
        if (assembly->linkedDocuments().count() == 0) {
            message = QStringLiteral("Der Zusammenbau ist leer!");
            return false;
        }
    } catch (const std::exception&) {
        message = QStringLiteral("Der Zusammenbau kann nicht gelesen werden!");
        return false;
    }
    std::unique_ptr<cad::FileProperties> properties;
    try {
        properties = sources.automation.createFileProperties();
    } catch (const std::exception&) {
        message = QStringLiteral("Das Objekt zum Lesen der Eigenschaften konnte nicht eingerichtet werden!");
        return false;
    }
    if (!order_bom::readUserDefNames(sources.connection, columnTable, bill, message))
        return false;

    bom::WalkPolicy policy;
    policy.escapePressed = [&sources] { return sources.ui.escapePressed(); };
    policy.localPath = sources.localPath;
    policy.readItem = [&](records::BomItem& item, const QString& path, int type) {
        bool read = false;
        try {
            properties->open(path, true);
            read = order_bom::PropertyReader(*properties, bill, sources.ui).read(item, type);
        } catch (const std::exception&) {
            read = false;
        }
        if (!read) {
            std::vector<records::BomItem> one{item};
            records::MarkFileMissing(one, 0, path, sources.ui, sources.mainWindow);
            item = one.front();
        }
    };
    bom::BomWalk walk(*revisions, BomKind, std::move(policy));
    walk.BomAbortFlag = bill.BomAbortFlag;
    walk.walk(*assembly, 1);
    bill.BomItems = std::move(walk.BomItems);
    bill.BomAbortFlag = walk.BomAbortFlag;
    message = order_bom::wording(walk.problem);
    return message.isEmpty() && !bill.BomAbortFlag;
}

}  // namespace offline
