/*
 * Builds a handful of order texts in memory and writes them as Windows-1252 files in three places:
 * the user's own folder, the order directory itself and a monthly archive folder. The document
 * list is first reduced to one assembly, one part and one drawing, which the orders then share.
 * Every file goes through writeLines, which creates the folder it needs, and the results are
 * gathered in one flag. File names carry a time stamp counted back from the current clock, so each
 * run yields names relative to its own moment.
 */
#include "scripts/dbtool/DemoOrders.h"

#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Clock.h"

#include <QDir>
#include <QFileInfo>

namespace tools {

namespace demo_orders {

    // The first document with this extension, or "".
    QString firstOf(const QStringList& documents, const QString& extension)
    {
        // The list order decides, and case is ignored, so "A.ASM" matches ".asm".
        for (const QString& document : documents)
            if (document.endsWith(extension, Qt::CaseInsensitive))
                return document;
        return {};
    }

    // The order stamp yymmddhhmmss of a moment days before now.
    QString stampDaysAgo(int days, int minutes)
    {
        // The minutes move forward again after the days went back: (1, 5) gives the moment one day
        // ago plus five minutes.
        return runtime::Clock::now().addDays(-days).addSecs(minutes * 60).toString(QStringLiteral("yyMMddhhmmss"));
    }

    bool writeLines(const QString& path, const QStringList& lines)
    {
        const QFileInfo file(path);
        if (!QDir().mkpath(file.path()))
            return false;
        // The whole text is converted before the file is touched, so a character outside
        // Windows-1252 leaves no partly written file, though the folder may already have been
        // created.
        QByteArray text;
        for (const QString& line : lines) {
            const std::optional<QByteArray> bytes = os::toWindows1252(line);
            if (!bytes)
                return false;
            text += *bytes + "\r\n";
        }
        return os::OpenFolder::openRoot(file.path()).replace(file.fileName(), text) == os::WriteOutcome::Done;
    }

    QStringList documentLines(const QStringList& paths)
    {
        // An empty path, which firstOf returns for a missing kind of document, adds no line.
        QStringList lines;
        for (const QString& path : paths)
            if (!path.isEmpty())
                lines << QStringLiteral("||") + path;
        return lines;
    }

}  // namespace demo_orders

bool writeDemoOrders(const QString& orderDirectory, const QString& computer, const QString& user,
                     const QStringList& documents)
{
    using namespace demo_orders;
    const QString assembly = firstOf(documents, QStringLiteral(".asm"));
    const QString part = firstOf(documents, QStringLiteral(".par"));
    const QString drawing = firstOf(documents, QStringLiteral(".dft"));
    const QString userFolder = orderDirectory + QLatin1Char('/') + computer + QLatin1Char('/') + user;
    // Ends with a slash because each header continues it: computer PC1 and user anna give
    // "PC1/anna/Inhaus, anna/Solid Edge/Kopie/0".
    const QString sender = computer + QLatin1Char('/') + user + QLatin1Char('/');
    bool written = true;
    auto protocol = [&](const QString& name, const QString& header, const QString& title, const QStringList& paths) {
        // The &= does not short-circuit, so a failed file makes the result false while the
        // remaining ones are still attempted.
        written &= writeLines(userFolder + QLatin1Char('/') + name + QStringLiteral(".txt"),
                              QStringList{header, QString(), title, QString()} + documentLines(paths));
    };
    protocol(QStringLiteral("KopieS") + stampDaysAgo(3, 0), sender + QStringLiteral("Inhaus, ") + user
                                                                  + QStringLiteral("/Solid Edge/Kopie/0"),
             QStringLiteral("K O P I E R A U F T R A G"), {assembly, part});
    protocol(QStringLiteral("VersandS") + stampDaysAgo(2, 0), sender + QStringLiteral("Lieferant Nord/Solid Edge/E-Mail/0"),
             QStringLiteral("V E R S A N D A U F T R A G"), {assembly, part, drawing});
    protocol(QStringLiteral("VersandM") + stampDaysAgo(5, 0), sender + QStringLiteral("Kunde Süd/STEP/E-Mail/1"),
             QStringLiteral("V E R S A N D A U F T R A G"), {part});

    // The name is built once because the title and both file names must carry the same stamp; a
    // second clock reading could differ.
    const QString pdf = QStringLiteral("PDF1KVP") + stampDaysAgo(1, 0);
    const QStringList pdfLines{sender + computer + QStringLiteral(", ") + user + QStringLiteral("/KVP/Inhaus/0"), QString(),
                               QStringLiteral("P D F - A U F T R A G  ") + pdf + QStringLiteral(".kvp"), QString(),
                               QStringLiteral("||(2)       |PDF-Drucker |DIN A4    |In Farbe|300     |Hochformat|1,000  |2   |1   |"),
                               QStringLiteral("||") + drawing};
    // The same lines are stored twice, as .txt in the user's folder and as .kvp in the order
    // directory, the name quoted in the title.
    written &= writeLines(userFolder + QLatin1Char('/') + pdf + QStringLiteral(".txt"), pdfLines);
    written &= writeLines(orderDirectory + QLatin1Char('/') + pdf + QStringLiteral(".kvp"), pdfLines);

    const QString bom = QStringLiteral("StckLstKVT") + stampDaysAgo(1, 5);
    const QStringList bomLines{sender + computer + QStringLiteral(", ") + user + QStringLiteral("/KVT/Inhaus/0"), QString(),
                               QStringLiteral("S T Ü C K L I S T E N - A U F T R A G  ") + bom + QStringLiteral(".kvt"),
                               QString(), QStringLiteral("||(1)       |Auszugsart = Text/Stückliste/01 |1   |"),
                               QStringLiteral("||") + assembly};
    written &= writeLines(userFolder + QLatin1Char('/') + bom + QStringLiteral(".txt"), bomLines);
    written &= writeLines(orderDirectory + QLatin1Char('/') + bom + QStringLiteral(".kvt"), bomLines);

    const QString archived = QStringLiteral("PlotKVP") + stampDaysAgo(40, 0);
    // mid(7, 4) skips the seven characters of "PlotKVP" and takes year and month:
    // PlotKVP250314101500 goes to Auftragsarchiv/2503/Kunde Süd. A prefix of another length needs
    // another index.
    written &= writeLines(orderDirectory + QStringLiteral("/Auftragsarchiv/") + archived.mid(7, 4)
                              + QStringLiteral("/Kunde Süd/") + archived + QStringLiteral(".txt"),
                          {sender + QStringLiteral("Kunde Süd/KVP/Kopie/1"), QString(),
                           QStringLiteral("P L O T A U F T R A G"), QString(), QStringLiteral("||") + drawing});
    return written;
}

}  // namespace tools
