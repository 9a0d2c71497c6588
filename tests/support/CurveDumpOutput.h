#pragma once
#include "support/Patience.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// What the curve dump tool prints for a project file (every result curve as CSV); a run that does
// not end, or ends with an error, fails the test.
inline QByteArray CurveDumpOutput(const QString& project)
{
    QProcess dump;
    dump.start(QStringLiteral(TARVO_BINARY_DIR "/bin/curvedump"), {project});
    EXPECT_TRUE(dump.waitForFinished(kPatienceMs));
    EXPECT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    return dump.readAllStandardOutput();
}
