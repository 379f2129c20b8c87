#include "tormida/startup/AccessCaption.h"

namespace startup {

QString accessCaptionOf(const QString& rightsClause, const std::array<int16_t, 6>& statusVisible)
{
    if (rightsClause.isEmpty())
        return kAllStatesCaption;
    static const std::array<QString, 6> items{QStringLiteral(" 0=Verfügbar;"),    QStringLiteral(" 1=In Arbeit;"),
                                              QStringLiteral(" 2=Wird geprüft;"), QStringLiteral(" 3=Freigegeben;"),
                                              QStringLiteral(" 4=Festgeschr.;"),  QStringLiteral(" 5=Ungültig;")};
    QString caption = QStringLiteral("Berechtigung:");
    for (size_t status = 0; status < items.size(); ++status) {
        if (statusVisible[status] != 1)
            continue;
        caption += items[status];
        if (status == 3 && statusVisible[0] != 1 && statusVisible[1] != 1 && statusVisible[2] != 1
            && statusVisible[4] != 1)
            caption = QStringLiteral("Zugriffsberechtigung:             3=Freigegeben");
    }
    return caption;
}

}  // namespace startup
