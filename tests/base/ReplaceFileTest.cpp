#include "base/ReplaceFile.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        EXPECT_EQ(ReadFileBytes(path), "previous") << size;
    }
}

// A save killed at its rename leaves its temporary beside the target; the next save of that target
// removes it once no running save can own it, and leaves everything else alone: a fresh temporary
// (a save of another instance under way), temporaries of other targets, files of the user that only
// look alike, and links.
TEST(ReplaceFile, ASaveRemovesOnlyItsTargetsStaleTemporaries)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("box.tarvo");
    auto make = [&](const QString& name, qint64 ageSeconds) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("left over");
        file.flush(); // before the time is set, which a later write would move
        EXPECT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    const qint64 hour = 3600;
    make("box.tarvo.tarvo-save-Ab3dE9", hour); // killed at its rename: stale
    make("box.tarvo.tarvo-save-Zz0000", 0);    // a save under way
    make("other.tarvo.tarvo-save-Ab3dE9", hour);
    make("box.tarvo.tarvo-save-backup1", hour); // not six letters
    make("box.tarvo.tarvo-save-ab-d_f", hour);
    make("box.tarvo.backup", hour);
    make("box.tarvo.Ab3dE9", hour);
    ASSERT_TRUE(QFile::link(dir.filePath("box.tarvo.backup"), dir.filePath("box.tarvo.tarvo-save-Link00")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("box.tarvo.tarvo-save-Fold00"));

    ASSERT_TRUE(ReplaceFileContents(target, "saved", FileErrorHandler()));

    EXPECT_EQ(ReadFileBytes(target), "saved");
    const QStringList left
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    EXPECT_EQ(left,
              (QStringList{"box.tarvo", "box.tarvo.Ab3dE9", "box.tarvo.backup", "box.tarvo.tarvo-save-Fold00",
                           "box.tarvo.tarvo-save-Link00", "box.tarvo.tarvo-save-Zz0000", "box.tarvo.tarvo-save-ab-d_f",
                           "box.tarvo.tarvo-save-backup1", "other.tarvo.tarvo-save-Ab3dE9"}));
}

// A save replaces the file that a link names, keeping the link and the file's permissions.
TEST(ReplaceFile, ASaveThroughALinkReplacesTheFileItNamesWithItsPermissions)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.env");
    const QString link = dir.filePath("link.env");
    ASSERT_TRUE(ReplaceFileContents(real, "first", FileErrorHandler()));
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(real, owner));
    ASSERT_TRUE(QFile::link(real, link));

    ASSERT_TRUE(ReplaceFileContents(link, "second", FileErrorHandler()));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFileBytes(real), "second");
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(QFile::permissions(real) & ownerGroupOther, owner);
}
