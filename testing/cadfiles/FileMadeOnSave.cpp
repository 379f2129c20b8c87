#include "testing/cadfiles/FileMadeOnSave.h"

#include <QFile>

namespace cadfiles {

void FileMadeOnSave::beforeDocumentSave(const std::shared_ptr<cad::Document>&)
{
    QFile file(path);
    if (file.open(QIODevice::NewOnly))
        file.write(bytes);
}

}  // namespace cadfiles
