/*
 * Builds a small order directory on disk, runs a real manager over it and keeps what the manager
 * shows in plain fields that a test can compare. A test writes its files first and then calls
 * open, because the manager lists the user's folder while it opens. Reading the listed names or
 * choosing a row works on the record set the manager holds, so both need an earlier open. The view
 * and the order lists belong to the fixture and are shared by each manager it opens.
 */
#pragma once
// Test fixture of the order manager: one order tree (three users on two computers, each
// kind, an archive, a work file and names that are never listed), a view that records
// what the manager shows, and a manager of either program over them.

#include "common/ordermanager/OrderManager.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>

namespace ordermanager_test {

// The controls of a window as plain values.
class RecordingView : public ordermanager::OrderManagerView {
public:
    // std::array does not check operator[], so box must stay within 0 to 2 here and in
    // setKindTicked.
    bool kindTicked(int box) const override { return ticked[size_t(box)]; }
    void setKindTicked(int box, bool value) override { ticked[size_t(box)] = value; }
    bool openViewSelected() const override { return openView; }
    void selectOpenView(bool open) override { openView = open; }
    void bindOrders(db::Recordset* rs) override { bound = rs; }
    void setHeading(const QString& text) override { heading = text; }
    void setDetailHeading(const QString& text) override { detailHeading = text; }
    void setAddress(int index, const QString& text) override { address[size_t(index)] = text; }
    void setCount(const QString& text) override { count = text; }
    // Index 4 fills the fields of the one button and any other index those of the other, so a call
    // with 6 and a call with a mistaken index look the same to a test.
    void setListButton(int index, const QString& caption, int image) override
    {
        (index == 4 ? allButton : rowButton) = caption;
        (index == 4 ? allImage : rowImage) = image;
    }
    void setListButtonsEnabled(bool enabled) override { buttonsEnabled = enabled; }
    void leave() override { ++leaves; }

    std::array<bool, 3> ticked{true, true, false};
    bool openView = true;
    // Borrowed from the manager, which owns the record set; the pointer is good only as long as
    // that record set lives.
    db::Recordset* bound = nullptr;
    QString heading, detailHeading, count, allButton, rowButton;
    int allImage = 0, rowImage = 0, leaves = 0;
    bool buttonsEnabled = true;
    std::array<QString, 11> address{};
};

class OrderManagerTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        orderDirectory = rootPath(QStringLiteral("O"));
    }

    // A protocol: its first line, then further lines, CR LF each.
    void write(const QString& relative, const QString& firstLine, const QStringList& more = {})
    {
        const QString path = rootPath(QStringLiteral("O/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // ASSERT_TRUE leaves just this helper when it fails; the calling test runs on unless it
        // checks for the failure itself.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes = os::toWindows1252(firstLine).value() + "\r\n";
        for (const QString& line : more)
            bytes += os::toWindows1252(line).value() + "\r\n";
        file.write(bytes);
    }
    void touch(const QString& relative)
    {
        const QString path = rootPath(QStringLiteral("O/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        // Opening for writing alone creates the file or empties an existing one, so no write has
        // to follow.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(rootPath(QStringLiteral("O/") + relative)); }
    QByteArray bytesOf(const QString& relative) const
    {
        QFile file(rootPath(QStringLiteral("O/") + relative));
        // A missing file reads like an empty one; exists tells the two apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The tree the overview tests share.
    void writeTree()
    {
        const QString me = QStringLiteral("R1/anna/");
        write(me + QStringLiteral("PlotKVP071203154512.txt"), QStringLiteral("R1/anna/R/KVP/Inhaus/0"), {QStringLiteral("||/x/a.dft")});
        // The offline copy lies in the order directory itself, under the protocol's base name with
        // the extension that doneExtension gives for PlotKVP. PlotSEP071204100000 below gets no
        // .sep file, which leaves the tests an order whose copy is gone.
        touch(QStringLiteral("PlotKVP071203154512.kvp"));
        write(me + QStringLiteral("PlotSEP071204100000.txt"), QStringLiteral("R1/anna/R1, anna/SEP/Inhaus/0"));
        write(me + QStringLiteral("VersandM071205100000.txt"), QStringLiteral("R1/anna/Kunde/PDF/1"));
        write(me + QStringLiteral("E-MailE071206100000.txt"), QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/9"),
              {QStringLiteral("||C:\\Teile\\Welle.par")});
        write(me + QStringLiteral("KopieS071207100000.txt"), QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/2"));
        write(me + QStringLiteral("StckLst071208100000.txt"), QStringLiteral("R1/anna/R1, anna/KVT/Inhaus/0"));
        write(me + QStringLiteral("KVdrawingPart.txt"), QStringLiteral("a|b|c"));
        write(me + QStringLiteral("PlotSendSEP071209100000.txt"), QStringLiteral("R1/anna/R/SEP/Inhaus/0"));
        // The lower-case p is enough to miss the case-sensitive prefixes of groupOfName, though
        // doneExtension would still answer kvp.
        write(me + QStringLiteral("plotKVP071210100000.txt"), QStringLiteral("R1/anna/R/KVP/Inhaus/0"));
        write(me + QStringLiteral("PlotKVP071211100000.txt"), QStringLiteral("R2/ANNA/R/KVP/Inhaus/0"));
        write(me + QStringLiteral("Versand_ohne_Datum.txt"), QStringLiteral("R1/anna/Kunde/KVP/Versand/x"));
        write(QStringLiteral("R1/bert/PlotKVP071201100000.txt"), QStringLiteral("R1/bert/R/KVP/Inhaus/0"));
        write(QStringLiteral("R2/carl/KopieS071202100000.txt"), QStringLiteral("R2/carl/Kunde/Solid Edge/Kopie/1"));
        write(QStringLiteral("Auftragsarchiv/0711/R/PlotKVP071101000000.txt"), QStringLiteral("R1/anna/R/KVP/Inhaus/1"));
    }

    // A manager of program over the tree, opened as its window or panel opens.
    ordermanager::OrderManager& open(orders::Program program)
    {
        context = std::make_unique<orders::OrderContext>(orders::OrderContext{
            ui, nullptr, &connection, program, QStringLiteral("R1"), QStringLiteral("anna"), orderDirectory,
            rootPath(QStringLiteral("lokal"))});
        // The manager takes the context by value but refers to lists and view, so a second open
        // replaces the old manager without resetting either of them. The result of OpenOrders is
        // not checked here.
        manager = std::make_unique<ordermanager::OrderManager>(*context, lists, view);
        manager->OpenOrders();
        return *manager;
    }

    // The listed names in grid order.
    QStringList listed(const char* field = ordermanager::kOrderName) const
    {
        QStringList names;
        db::Recordset& rs = *manager->rsOrders();
        for (int i = 0; i < rs.recordCount(); ++i)
            names << rs.textAt(i, rs.fieldIndex(QString::fromLatin1(field)));
        return names;
    }

    // Makes the row of name current, as a click on it does.
    void choose(const QString& name)
    {
        // name goes between the quotes of the criterion as it stands, so it must not hold an
        // apostrophe.
        db::Recordset& rs = *manager->rsOrders();
        ASSERT_TRUE(rs.find(QStringLiteral("OrderName = '") + name + QLatin1Char('\''), db::FindStart::FirstRow));
    }

    QString orderDirectory;
    ordermanager::OrderLists lists;
    RecordingView view;
    std::unique_ptr<orders::OrderContext> context;
    // Declared last and so destroyed first, while the lists and the view it refers to still exist.
    std::unique_ptr<ordermanager::OrderManager> manager;
};

}  // namespace ordermanager_test
