#pragma once
// For tests of the bill-of-materials writers: a fresh database whose column table
// "Stückliste01" shows seven columns (one outside the vocabulary), a bill of two items
// (levels 1 and 3) of the sample assembly, and the clock set.

#include "quandor/offline/BomTextTable.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Clock.h"
#include "common/orders/OrderDocumentFixture.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <optional>

class BomOutputTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
        assembly = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0).topAssembly;
        registerFile(connection, assembly);
        judged.emplace(orders_test::judgedForThisAccount(connection, assembly));
        connection.execute(QStringLiteral("DELETE FROM \"Stückliste01\""));
        const char* rows[][3] = {{"Datei", "Dateiname", "14"}, {"Anz", "StckZahl", "3"},
                                 {"Gewicht", "Hauptwert_a", "8"}, {"Erstellt am", "Erstellt", "8"},
                                 {"St", "Status", "2"},       {"Lieferant", "BenutzDef_0", "6"},
                                 {"Frei", "Xyz", "4"}};
        for (const auto& row : rows)
            addColumn(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2]));
        records::BomItem top;
        top.Dateiname = QStringLiteral("Gehäuse.par");
        top.Level = 1;
        top.StckZahl = 2;
        top.Hauptwert[0] = 1.5;
        top.Erstellt = QDateTime(QDate(2025, 11, 30), QTime(10, 0));
        top.Status = 3;
        top.BenutzDefName[4] = QStringLiteral("LIEFERANT");
        top.BenutzDefWert[4] = QStringLiteral("Moser AG");
        records::BomItem deep;
        deep.Dateiname = QStringLiteral("Passfeder-lang.par");
        deep.Level = 3;
        deep.StckZahl = 1;
        bill.BomItems = {top, deep};
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }
    // Adds a shown column after the others.
    void addColumn(const QString& caption, const QString& name, const QString& width)
    {
        connection.execute(QStringLiteral("INSERT INTO \"Stückliste01\" (Feld0, Feld1, Feld2, Feld3, Feld4, Feld6) "
                                          "VALUES (?, 'Modell', ?, -1, ?, ?)"),
                           {++columns, caption, name, width});
    }
    // What a bill of the assembly, judged as the row's document, is written with.
    offline::OrderBomSources bomSources()
    {
        offline::OrderBomSources sources{connection, automation, ui};
        sources.document = &*judged;
        return sources;
    }
    int entryRows()
    {
        return connection.allRows(QStringLiteral("SELECT Dokufilename FROM VerbindungPartZusDoku")).size();
    }

    cad::AutomationFactory automation;
    QString assembly;
    std::optional<orders::OrderDocument> judged;
    offline::OrderBom bill;
    int columns = 0;
};
