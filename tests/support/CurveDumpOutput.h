#pragma once
#include "support/Patience.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

// What the curve dump tool prints for a project file (every result curve as CSV), started in the
// C library's locale of that name (LC_ALL) when one is given; a run that does not end, or ends
// with an error, fails the test.
inline QByteArray CurveDumpOutput(const QString& project, const QString& locale = QString())
{
    QProcess dump;
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        dump.setProcessEnvironment(environment);
    }
    dump.start(QStringLiteral(TARVO_BINARY_DIR "/bin/curvedump"), {project});
    EXPECT_TRUE(dump.waitForFinished(kPatienceMs));
    EXPECT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    return dump.readAllStandardOutput();
}
