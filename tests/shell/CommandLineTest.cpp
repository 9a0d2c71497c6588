#include "shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, StartFileAndSplashSwitch)
{
    struct Case
    {
        QStringList arguments;
        QString startFile;
        bool noSplash;
    };
    const Case cases[] = {
        {{}, "", false},
        {{"\"/home/u/Box.qmt\""}, "/home/u/Box.qmt", false},
        {{"/home/u/Box.qmt\" --x"}, "/home/u/Box.qmt", false},
        {{"/home/u/Box.qmt", "/s"}, "/home/u/Box.qmt", true},
        {{"/s", "/home/u/Box.qmt"}, "/s /home/u/Box.qmt", true},
        {{"/home/u/BOX.QMT"}, "/home/u/BOX.QMT", false},
        {{"/home/u/old.qmt/box.qmt"}, "/home/u/old.qmt", false},
        {{"/home/u/my", "box.qmt"}, "/home/u/my box.qmt", false},
        {{"/S"}, "", true},
        // Paths whose folders begin with "s" are not the switch.
        {{"/srv/speakers/box.qmt"}, "/srv/speakers/box.qmt", false},
        {{"/home/u/s/box.tarvo", "/sx"}, "", false},
    };
    for (const Case& c : cases) {
        const CommandLineOptions line = ParseCommandLine(c.arguments, ".qmt");
        EXPECT_EQ(line.StartFile, c.startFile) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.NoSplash, c.noSplash) << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, FirstExtensionOfTheListThatOccursWins)
{
    EXPECT_EQ(ParseCommandLine({"/p/a.tarvo", "/p/b.qmt"}, ".qmt .tarvo").StartFile, QString("/p/a.tarvo /p/b.qmt"));
    EXPECT_EQ(ParseCommandLine({"/p/a.tarvo", "/p/b.qmt"}, ".tarvo .qmt").StartFile, QString("/p/a.tarvo"));
}

} // namespace
