/*
 * Checks the conversion of network paths against a fixed mount table, and the report of a path
 * that cannot be converted, both as a box and as text in the protocol file. No real mount is
 * needed, since the state gets its table from a function that the fixture supplies.
 */
#include "quandor/shell/UncToDrive.h"

#include "quandor/import/EventProtocol.h"
#include "quandor/shell/QuandorState.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class QuandorUncTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        state.events.ui = &ui;
        // The protocol is written to this folder, where protocolTail looks for it.
        state.events.PrioDocumentsFolder = root();
        // Only "//srv/cad" is mounted, so any other share on the same server counts as not
        // convertible.
        state.mounts = [] {
            return os::MountTable::fromText(QStringLiteral("/dev/sda1 / ext4 rw 0 0\n"
                                                           "//srv/cad /mnt/h cifs rw 0 0\n"));
        };
    }

    // Cuts off the head of the protocol and returns everything from the first report to the end,
    // so a second report in the file would make the comparison fail.
    QByteArray protocolTail() const
    {
        QFile file(rootPath(QStringLiteral("Quandor_Protokoll.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        const QByteArray all = file.readAll();
        return all.mid(all.indexOf("Dem Universal"));
    }

    QuandorState state;
};

QString reportText(const QString& root)
{
    return "Dem Universal-Laufwerksnamen:\r\n\r\n" + root +
           "\r\n\r\nkonnte kein lokales Laufwerk zugeordent werden!\r\n\r\n"
           "Die Umsetzung wird beendet.\r\nDas Ergebnis ist unvollständig.";
}

TEST_F(QuandorUncTest, ConvertsMountedSharesAndLeavesOtherPathsAlone)
{
    struct Case {
        QString path;
        QString expected;
    };
    // Backslashes and a different case still find the share, while the rest of the path keeps its
    // case. A single leading separator does not make a network path.
    const Case cases[] = {
        {"//srv/cad/Ordner/Teil.PAR", "/mnt/h/Ordner/Teil.PAR"},
        {"\\\\SRV\\Cad\\Welle.par", "/mnt/h/Welle.par"},
        {"/home/anna/Teil.par", "/home/anna/Teil.par"},
        {"Teil.par", "Teil.par"},
        {"\\Teil.par", "\\Teil.par"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::UncToDrive(state, c.path), c.expected) << c.path.toStdString();
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(QuandorUncTest, UnconvertiblePathsAreReportedInBothModes)
{
    struct Case {
        QString path;
        QString root;
        QString result;
    };
    const Case cases[] = {
        {"//srv/lager/Teil.par", "//srv/lager", "//srv/lager/Teil.par"},
        {"//srv", "srv", ""},
        {"\\\\srv\\cad", "srv\\cad", ""},
    };
    for (const Case& c : cases) {
        for (int16_t mode : {1, 2}) {
            // Closing and opening begins a protocol for this pass, as the check below expects
            // exactly one report in the file.
            dbimport::CloseEventProtocol(state.events);
            ASSERT_TRUE(dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short));
            state.events.EventMode = mode;
            // Mode 1 shows the box and writes the protocol, mode 2 only writes it, so an answer is
            // needed in mode 1 alone.
            if (mode == 1)
                ui.queueAnswer(ui::Answer::Ok);
            EXPECT_EQ(shell::UncToDrive(state, c.path), c.result) << c.path.toStdString();
            if (mode == 1) {
                EXPECT_TRUE(boxShown(QStringLiteral("Universalname nach Laufwerk"), reportText(c.root)));
            }
            // The file holds Latin-1, so the "ä" of the report is one byte.
            EXPECT_EQ(protocolTail(), reportText(c.root).toLatin1() + "\r\n\r\n");
        }
    }
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
