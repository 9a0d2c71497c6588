#include "engine/AppState.h"
#include "engine/Progetto.h"
#include "journeys/JourneyFixture.h"
#include "support/CurveDumpOutput.h"
#include "support/FileBytes.h"
#include "support/LocaleScope.h"
#include "support/SameLines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// A project opened and saved in a comma locale is the project opened and saved in C: the same
// bytes in both formats and the same curves. The fixtures hold a decimal fraction in every number
// text a ".qmt" carries (Spl, dB/oct, D, the geometry offsets, the heights, the room's volume and
// both absorptions, the angles), and the same designs as ".tarvo" files. The two-way design's
// vertical angle (-3.5) gives its listening height from the tweeter's height and distance, so the
// open keeps it as stored: a reader or writer that mishandles the angle in one locale saves the
// heights' angle there instead, and the bytes differ. (The three-way design's stored angle gives
// another height, so every open replaces it whatever was read.)

namespace {

struct UserLocale
{
    const char* name; // the C library's, as LC_ALL names it
    QLocale locale;
};

const UserLocale kLocales[] = {
    {"C", QLocale::c()},
    {"it_IT.UTF-8", LocaleScope::Italian()},
    {"de_DE.UTF-8", LocaleScope::German()},
};

// The ".tarvo" lines of the title and the date, which the open sets by its own rules.
QByteArray WithoutTitleAndDate(const QByteArray& file, const QString& suffix)
{
    if (suffix != QStringLiteral("tarvo"))
        return file;
    QList<QByteArray> lines = file.split('\n');
    for (const int general : {GenTitolo, GenData})
        if (2 + general < lines.size())
            lines[2 + general] = "(set by the open)";
    return lines.join('\n');
}

class LocaleFiles : public Journey, public testing::WithParamInterface<const char*>
{
protected:
    // The fixture opened in the program by Ctrl+O, then saved by Ctrl+S in both formats into a
    // folder of this locale, under the fixture's own name.
    QStringList OpenAndSaveBoth(const QString& fixture, const UserLocale& user)
    {
        const LocaleScope scope(user.locale);
        StartProgram();
        OpenWithCtrlO(fixture);
        EXPECT_EQ(Running().Core().State.FileProgettoCorrente, fixture);
        QStringList saved;
        for (const char* suffix : {"qmt", "tarvo"}) {
            // A folder of each format, where the name typed finds no other file to complete it.
            const QString folder = m_home.filePath(QStringLiteral("%1/%2").arg(user.name, suffix));
            EXPECT_TRUE(QDir().mkpath(folder));
            saved << QStringLiteral("%1/%2.%3").arg(folder, QFileInfo(fixture).completeBaseName(), suffix);
            SaveWithCtrlS(saved.back());
            EXPECT_TRUE(QFile::exists(saved.back())) << saved.back().toStdString();
        }
        ExitProgram();
        return saved;
    }
};

TEST_P(LocaleFiles, OpenedAndSavedInACommaLocaleGiveTheBytesAndCurvesOfC)
{
    // A copy in the home folder, so that every run opens the same path and names the same title.
    const QString fixture = m_home.filePath(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + GetParam(), fixture));
    QFile(fixture).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    const QByteArray fixtureCurves = CurveDumpOutput(fixture, QStringLiteral("C"));
    ASSERT_FALSE(fixtureCurves.isEmpty());
    const QStringList savedInC = OpenAndSaveBoth(fixture, kLocales[0]);
    for (const UserLocale& user : kLocales) {
        SCOPED_TRACE(user.name);
        const QString locale = QString::fromLatin1(user.name);
        EXPECT_TRUE(SameLines(CurveDumpOutput(fixture, locale), fixtureCurves)) << "the fixture's curves";
        const QStringList saved = user.name == kLocales[0].name ? savedInC : OpenAndSaveBoth(fixture, user);
        for (int f = 0; f < saved.size(); ++f) {
            const QString suffix = QFileInfo(saved[f]).suffix();
            SCOPED_TRACE(suffix.toStdString());
            EXPECT_TRUE(SameLines(WithoutTitleAndDate(ReadFileBytes(saved[f]), suffix),
                                  WithoutTitleAndDate(ReadFileBytes(savedInC[f]), suffix)));
            EXPECT_TRUE(
                SameLines(CurveDumpOutput(saved[f], locale), CurveDumpOutput(savedInC[f], QStringLiteral("C"))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LocaleFiles,
                         testing::Values("decimals-three-way.qmt", "decimals-three-way.tarvo", "decimals-two-way.qmt",
                                         "decimals-two-way.tarvo"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-' || c == '.')
                                     c = '_';
                             return name;
                         });

} // namespace
