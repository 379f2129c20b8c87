#include "quandor/offline/OrderBom.h"

#include "common/orders/OrderDocument.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Connection.h"

#include <QStringList>

#include <exception>
#include <optional>
#include <utility>

namespace offline {

namespace order_bom {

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
    // The assembly the row's check judged is read from the file it opened (a private copy of it).
    const QString walked = sources.document ? sources.document->privateCopy() : assemblyPath;
    // Unattended, each file of the walk is waited for while another program holds it briefly.
    bom::WalkSources walkSources;
    if (const bom::SourcesFailure failure =
            walked.isEmpty() ? bom::SourcesFailure::AssemblyUnreadable
                             : bom::OpenWalkSources(sources.automation, walked, walkSources, cad::kBriefHoldWait);
        failure != bom::SourcesFailure::None) {
        message = bom::SourcesFailureText(failure, QStringLiteral(" "));
        return false;
    }
    if (!order_bom::readUserDefNames(sources.connection, columnTable, bill, message))
        return false;

    // Unattended: problems become the message, each named once in the order met (the walk
    // goes on after an unreadable sub-assembly), a cycle ends only its level, and a standard
    // set the file lacks leaves its fields empty.
    QStringList problems;
    bom::WalkRules rules;
    rules.localPath = sources.localPath;
    rules.report = [&problems](const bom::WalkProblem& problem, const std::exception*) {
        const QString text = order_bom::wording(problem);
        if (!text.isEmpty() && !problems.contains(text))
            problems.append(text);
    };
    rules.cycleStopsWalk = false;
    rules.setsRequired = false;
    rules.openWait = cad::kBriefHoldWait;
    // The files the assembly links are read only where the order's author could read them.
    std::optional<os::AccountWalk> author;
    if (sources.document) {
        author.emplace(sources.document->author());
        rules.mayRead = [&author, &problems](const QString& path) {
            // A file that is not there or cannot be looked at is the walk's own to tell.
            const os::AccountFile file = author->file(path);
            if (file.outcome != os::AccountOutcome::NotRegular && file.outcome != os::AccountOutcome::Denied
                && file.outcome != os::AccountOutcome::Unknown)
                return true;
            const QString refusal = orders::authorRefusalText(file, path);
            if (!problems.contains(refusal))
                problems.append(refusal);
            return false;
        };
    }
    bom::BomWalk walk({bill.BomItems, BomKind, bill.BomAbortFlag, bill.BomUserPropertyNames, sources.ui,
                       sources.mainWindow, {}},
                      *walkSources.revisions, *walkSources.properties, std::move(rules));
    walk.walk(*walkSources.assembly, 1);
    message = problems.join(u' ');
    return message.isEmpty() && !bill.BomAbortFlag;
}

}  // namespace offline
