#include "tormida/mainwindow/DocTypeOfFile.h"

#include "common/records/DocumentTypes.h"
#include "platform/ui/Ui.h"

namespace mainwindow {

int DocTypeOfFile(const QString& fileName, ui::Ui& ui, QWidget* mainWindow)
{
    if (const int type = records::FileFormatFromExtension(fileName))
        return type;
    ui.focus(mainWindow);
    ui.inform(QStringLiteral("File-Endung"),
              QStringLiteral("File-Endung ") + fileName.right(3).toLower() + QStringLiteral(" ist nicht zulässig!"),
              ui::Icon::Warning);
    return 0;
}

}  // namespace mainwindow
