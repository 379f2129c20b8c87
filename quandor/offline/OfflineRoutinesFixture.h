#pragma once
// For tests: what Quandor's offline run hands the output routines, on a CAD session of its
// own, with no printer installed.

#include "quandor/offline/OrderBom.h"
#include "quandor/offline/OutputRow.h"
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/StandardRowOutputs.h"

#include "common/orders/OrderDocumentFixture.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Session.h"
#include "platform/print/FakePrinterDriver.h"
#include "quandor/import/EventLog.h"

#include <QFileInfo>

#include <memory>
#include <optional>

namespace offline_test {

struct RoutineSources {
    RoutineSources(const db::Connection& connection, ui::Ui& ui, const QString& pdfWriter,
                   std::shared_ptr<cad::Session> application = std::make_shared<cad::Session>())
        : session(std::move(application)), context{*session, draft, automation, connection, false},
          settings{printers, QStringLiteral("PC12"), pdfWriter, {}, 15, {}},
          sources{connection, automation, ui}
    {
        // The receivers' journal lies beside the database, and nothing it tells shows a box.
        events.ui = &ui;
        events.EventMode = 2;
        events.PrioDocumentsFolder = QFileInfo(connection.path()).absolutePath();
    }

    std::shared_ptr<cad::Session> session;
    std::shared_ptr<cad::Document> draft;
    std::shared_ptr<cad::FileProperties> fileProperties;
    const cad::AutomationFactory automation;
    offline::OutputRowContext context;
    print::FakePrinterDriver printers{{}};
    const offline::PlotSettings settings;
    offline::OrderBomSources sources;
    offline::OrderBom bill;
    bom::BomKind kind = bom::BomKind::PerFileAndLevel;
    EventLog events;
    // The routines' document: path judged as the row's check judges it for this account.
    void judge(const QString& path)
    {
        document.emplace(orders_test::judgedForThisAccount(context.connection, path));
        context.document = &*document;
        sources.document = &*document;
    }
    std::optional<orders::OrderDocument> document;
    offline::RowOutputSources outputs{context,        settings,      sources, bill, kind, QStringLiteral("anna"),
                                      fileProperties, events};
};

}  // namespace offline_test
