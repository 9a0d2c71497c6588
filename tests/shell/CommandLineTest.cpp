#include "shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// The path comes whole, as the desktop or the shell passed it: quoted or in pieces, with blanks,
// with ".qmt" and ".tarvo" anywhere in it, the switch before it or after it.
TEST(CommandLine, StartFileIsTheWholePathAndSlashSIsTheSwitchWhereverItStands)
{
    struct Case
    {
        QStringList arguments;
        QString startFile;
        bool noSplash;
    };
    const Case cases[] = {
        {{}, "", false},
        {{"/S"}, "", true},
        {{"/home/u/Box.qmt"}, "/home/u/Box.qmt", false},
        {{"\"/home/u/Box.qmt\""}, "/home/u/Box.qmt", false},
        {{"/home/u/BOX.QMT", "/s"}, "/home/u/BOX.QMT", true},
        {{"/s", "/home/u/Box.qmt"}, "/home/u/Box.qmt", true},
        {{"/S", "\"/home/u/Box.tarvo\""}, "/home/u/Box.tarvo", true},
        {{"/home/u/Speaker.qmt.tarvo"}, "/home/u/Speaker.qmt.tarvo", false},
        {{"/home/u/Speaker.qmt.qmt"}, "/home/u/Speaker.qmt.qmt", false},
        {{"/home/u/old.qmt/box.qmt"}, "/home/u/old.qmt/box.qmt", false},
        {{"/home/u/old.tarvo/box.tarvo", "/s"}, "/home/u/old.tarvo/box.tarvo", true},
        {{"/tmp/a b/old.qmt backup/x.tarvo", "/s"}, "/tmp/a b/old.qmt backup/x.tarvo", true},
        // Unquoted, a path with blanks arrives in pieces; quoted by a launcher that split it anyway.
        {{"/tmp/a", "b/old.qmt", "backup/x.tarvo"}, "/tmp/a b/old.qmt backup/x.tarvo", false},
        {{"/s", "\"/tmp/a", "b/x.qmt\""}, "/tmp/a b/x.qmt", true},
        {{"/home/u/no extension"}, "/home/u/no extension", false},
        // Paths whose folders begin with "s" are not the switch, nor is a longer word.
        {{"/srv/speakers/box.qmt"}, "/srv/speakers/box.qmt", false},
        {{"/sx"}, "/sx", false},
    };
    for (const Case& c : cases) {
        const CommandLineOptions line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.StartFile, c.startFile) << c.arguments.join('|').toStdString();
        EXPECT_EQ(line.NoSplash, c.noSplash) << c.arguments.join('|').toStdString();
    }
}

} // namespace
