/*
 * Builds a SendPage on the controls of the order panel's fixture and offers helpers that fill the
 * address table, the plot list and the disk. A test adds its addresses, opens a list with
 * SwitchOrderPanel and then calls the page's click methods itself. The page, the panel and the
 * tests share one state, so an order kind set by a test takes effect at the next click.
 */
#pragma once
// The dispatch page over the order panel's stand-in browser controls, with a recording
// mail client, for the dispatch page's tests.

#include "platform/mail/RecordingMailClient.h"
#include "tormida/orders/SendPage.h"
#include "tormida/plotlist/OrderPanelTest.h"

#include <QDateTime>

// The members are protected so that the test bodies, which are derived classes, can reach them
// directly.
class SendPageTest : public OrderPanelTest {
protected:
    void SetUp() override
    {
        // Must come first: the window, the panel, the toolbars and the frames handed to the page
        // below are the base fixture's.
        OrderPanelTest::SetUp();
        // Owned by the window, so there is no delete in TearDown.
        plotDispatchOrder = new QPushButton(&window);
        page = std::make_unique<finderorders::SendPage>(state, *panel,
                                                        finderorders::SendPageControls{
                                                            .ToolbarSEDok3 = bars[0],
                                                            .ToolbarSEDok4 = bars[1],
                                                            .DataGridPlot = grids,
                                                            .CmSendOrder = sendOrder,
                                                            .CmPlotAuftrag1 = plotDispatchOrder,
                                                            .ImgLstPlot0 = &pictures,
                                                            .plotDispatchFrame = plotFrames[2],
                                                            .dispatchFrame = plotFrames[5]},
                                                        mailClient);
        // The panel reaches the page through this hook. Without it the recipient lists would not
        // be filled from the page when the panel asks for them.
        panel->hooks.FillSendToNames = [this] { page->FillSendToNames(); };
    }
    void TearDown() override
    {
        // The page holds references to the panel and the state, so it goes before the base fixture
        // takes them down.
        page.reset();
        OrderPanelTest::TearDown();
    }
    // An address row: key, e-mail address, then the drawing and the model send types.
    void addAddress(const QString& kennung, const QString& email, const QStringList& drawingTypes,
                    const QStringList& modelTypes = {})
    {
        // Only the key, the e-mail address and the send types vary; the fixed values are what the
        // address label tests expect. QStringList::value gives an empty string past the end, so a
        // shorter list leaves the remaining type columns empty.
        connection.execute(
            "INSERT INTO Adresstabelle (Kennung, Firma, \"Anrede Adresse\", \"Anrede E-Mail\", Vorname, Nachname, "
            "Strasse, StrPlz, Ort, \"E-Mail\", Zeichnung_Art1, Zeichnung_Art2, Zeichnung_Art3, Modell_Art1, "
            "Modell_Art2) VALUES (?, 'Muster AG', 'Herrn', 'Sehr geehrter Herr', 'Hans', 'Meier', 'Hauptstr. 1', "
            "'12345', 'Musterstadt', ?, ?, ?, ?, ?, ?)",
            {kennung, email, drawingTypes.value(0), drawingTypes.value(1), drawingTypes.value(2), modelTypes.value(0),
             modelTypes.value(1)});
    }
    // A row of the plot list.
    void addRow(const QString& name, const QString& path)
    {
        db::Recordset& list = *state.PlotList;
        panel->PlotListBusy = true;  // the grids' row change would load the new, empty row
        list.addNew();
        list["DokuBez"].setValue(name);
        list["RevBez"].setValue("A");
        // Dateiname gets the bare file name and filename the full path; CheckExportDates reads the
        // full path.
        list["Dateiname"].setValue(QFileInfo(path).fileName());
        list["filename"].setValue(path);
        list["Status"].setValue(1);
        list["Printer"].setValue("PDF");
        list["PaperSize"].setValue("DIN A4");
        list["ColorMode"].setValue("Schwarz/Weiss");
        list["NumCopies"].setValue(300);
        list["Orientation"].setValue("Hochformat");
        list["Plotscale"].setValue(1.0);
        list.update();
        // Cleared only after update, when the row is complete.
        panel->PlotListBusy = false;
    }
    // A file with content, its time set.
    QString makeFile(const QString& relative, const QByteArray& content = "x",
                     const QDateTime& modified = QDateTime())
    {
        const QString path = rootPath(relative);
        // Creates missing folders, so a test can name any relative path.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        // The content has to reach the file before its time is set; data written out later would
        // replace that time with the present one.
        file.flush();
        // Without a given time the file keeps the moment of writing.
        if (modified.isValid())
            file.setFileTime(modified, QFileDevice::FileModificationTime);
        return path;
    }
    // Opens the drawing list's pages in the kind and chooses recipient and send type.
    void choose(const QString& kind, const QString& recipient, const QString& sendType)
    {
        // The order matters: the kind must be set before the panel opens, and the recipient click
        // must come before the send type, because it empties and refills that list. A type set
        // earlier would be lost.
        state.CurrentOrderKind = kind;
        panel->SwitchOrderPanel(true);
        panel->CBPlotSendTo[0]->setCurrentText(recipient);
        // Area 2 stands for a choice from the list; area 0 would only disable the button.
        page->CBPlotSendToClick(0, 2);
        panel->CBSendType->setCurrentText(sendType);
        page->CBSendTypeClick(2);
    }
    QString userFolder() const { return rootPath("auftraege/PC1/mueller"); }

    mail::RecordingMailClient mailClient;
    QPushButton* plotDispatchOrder = nullptr;
    std::unique_ptr<finderorders::SendPage> page;
};
