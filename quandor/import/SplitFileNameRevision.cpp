/*
 * Splits a file name into document name and revision and refuses revisions outside the supported
 * range. SplitFileNameRevision looks for the separator near the end, and judgeRevision returns the
 * wording of a refusal or nothing. The outputs are filled before the verdict, so a caller can
 * still report the refused pair.
 */
#include "quandor/import/SplitFileNameRevision.h"

#include "platform/ui/Ui.h"
#include "quandor/import/DocNameLookups.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

#include <optional>

namespace dbimport {

namespace split_file_name_revision {

struct Refusal {
    QString title;
    QString boxMessage;
    QString protocolMessage;
};

// Why a revision is refused; nothing when it is accepted.
std::optional<Refusal> judgeRevision(const QString& revision)
{
    // The numeric test comes first, so "8" passes and "9" is refused without reaching the letter
    // checks. An empty text is not numeric and falls through to the length check.
    bool numeric = false;
    const double number = revision.toDouble(&numeric);
    if (numeric)
        return number < 9 ? std::nullopt
                          : std::optional<Refusal>({QStringLiteral("Revision > 9 "),
                                                    QStringLiteral("Revision > 9 wird (noch) nicht verarbeitet!"),
                                                    QStringLiteral("Revision > 9 wird (noch) nicht verarbeitet!")});
    // A file name that ends in the separator arrives here with an empty revision: "4711-.par" is
    // refused, not given the default.
    if (revision.size() != 1) {
        const QString text = QStringLiteral("Revision ist kein numerischer Wert\r\noder ein Buchstabe a/A bis z/Z!");
        return Refusal{QStringLiteral("Revision ist kein zulässiger Wert"), text, text};
    }
    const char16_t c = revision.at(0).unicode();
    if (c >= u'A' && c <= u'Z')
        return c < u'I' ? std::nullopt
                        : std::optional<Refusal>({QStringLiteral("Revision > I"),
                                                  QStringLiteral("Revision. > I wird (noch) nicht verarbeitet!"),
                                                  QStringLiteral("Revision > I wird (noch) nicht verarbeitet!")});
    if (c >= u'a' && c <= u'z')
        return c < u'i' ? std::nullopt
                        : std::optional<Refusal>({QStringLiteral("Revision > i"),
                                                  QStringLiteral("Revision > i wird (noch) nicht verarbeitet!"),
                                                  QStringLiteral("Revision > i wird (noch) nicht verarbeitet!")});
    const QString text = QStringLiteral("Revision ist kein Buchstabe a/A bis z/Z!");
    return Refusal{QStringLiteral("Revision ist kein Buchstabe a/A bis z/Z"), text, text};
}

}  // namespace split_file_name_revision

bool SplitFileNameRevision(EventLog& log, const DocNameSettings& settings, const QString& separator,
                           QString& fileName, QString& name, QString& revision)
{
    if (fileName.size() < 5)
        return false;
    // Four characters go whatever they are, which fits a dot and a three-letter extension. The
    // size check above guarantees that at least one character remains.
    fileName.chop(4);
    const qsizetype length = fileName.size();
    qsizetype found = -1;
    // Single characters are compared, so a separator longer than one character never matches and
    // the default revision applies.
    if (settings.ChDokuBezRevBez && !separator.isEmpty()) {
        // The last place wins over the one before it. For "4711-B" (length 6) place 5 holds "B"
        // and place 4 the separator, so found is 4, the name "4711" and the revision "B".
        if (fileName.mid(length - 1, 1) == separator)
            found = length - 1;
        else if (length >= 2 && fileName.mid(length - 2, 1) == separator)
            found = length - 2;
    }
    // The default revision is taken over as configured; judgeRevision does not see it.
    if (found < 0) {
        name = fileName;
        revision = settings.TxtRevision;
        return true;
    }
    revision = fileName.mid(found + 1);
    name = fileName.left(found);
    const auto refusal = split_file_name_revision::judgeRevision(revision);
    if (!refusal)
        return true;
    const QString head = QStringLiteral("Dateiname:  ") + fileName + QStringLiteral("\r\n") + log.CurrentFullName +
                         QStringLiteral("\r\n\r\n");
    // Marked in log-only mode as well, where the protocol entry is the only report.
    log.EventLoggedForFile = true;
    if (ShowsBoxes(log))
        ShowRunBox(log, ui::Box{refusal->title, head + refusal->boxMessage, ui::Icon::Warning, ui::Buttons::Ok, 0});
    writeFailureEntry(log, head + refusal->protocolMessage);
    return false;
}

}  // namespace dbimport
