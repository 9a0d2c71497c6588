#include "base/ReplaceFile.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(ReplaceFile, AWriteCutShortLeavesTheTargetAsItWasAndReportsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.txt");
    ASSERT_TRUE(ReplaceFileContents(path, "previous", FileErrorHandler()));
    for (const int size : {1000, 100000}) {
        int reports = 0;
        bool replaced = true;
        {
            const FileSizeLimit fullDisk(200);
            replaced = ReplaceFileContents(path, QByteArray(size, 'x'),
                                           [&](const QString&, const QString&) { ++reports; });
        }
        EXPECT_FALSE(replaced) << size;
        EXPECT_EQ(reports, 1) << size;
        EXPECT_EQ(ReadAll(path), "previous") << size;
    }
}
