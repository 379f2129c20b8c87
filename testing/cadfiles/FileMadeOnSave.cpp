/*
 * Both ways of making the file open it with NewOnly, which fails when the name is taken:
 * putSecondUsersFile therefore removes the old file first, while the save hook leaves an existing
 * file alone and reports only an incomplete write.
 */
#include "testing/cadfiles/FileMadeOnSave.h"

#include <QFile>

#include <gtest/gtest.h>

namespace cadfiles {

void putSecondUsersFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::NewOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.flush());
}

void FileMadeOnSave::beforeDocumentSave(const std::shared_ptr<cad::Document>&)
{
    QFile file(path);
    if (file.open(QIODevice::NewOnly) && (file.write(bytes) != bytes.size() || !file.flush()))
        ADD_FAILURE() << "the second user's file was not written whole: " << path.toStdString();
}

}  // namespace cadfiles
