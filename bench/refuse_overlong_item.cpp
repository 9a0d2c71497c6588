// How long a reader takes to refuse a file with one item far longer than any value of its line,
// beside the time to refuse the same file with a short damaged item (a decimal comma) there: a
// project file with a 50 MB item at a number line and at its text lines (quoted and not), "paths.set"
// likewise, and each settings file with an item just under its 1 MiB limit.
#include "SilentServices.h"
#include "base/SettingsFileSave.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "files/FileServices.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/UserFolders.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "shell/language/clsLanguageSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>

namespace {

constexpr qsizetype kProjectItem = 50 * 1000 * 1000;

struct Silent : MessageBoxService, PointerControl
{
    Answer Show(const QString&, Icon, Buttons) override { return Answer::Ok; }
    bool AskYesNo(const QString&) override { return false; }
    void Beep() override {}
    void SetWait() override {}
    void SetDefault() override {}
};

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no fixture");
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("not written");
}

// The bytes with line `line` (from 1) replaced by `item`.
QByteArray WithLine(const QByteArray& bytes, int line, const QByteArray& item)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = item + '\r';
    return lines.join('\n');
}

// An item of `size` characters: digits, or digits between quotes.
QByteArray LongItem(qsizetype size, bool quoted)
{
    QByteArray item(size, '7');
    if (quoted) {
        item.front() = '"';
        item.back() = '"';
    }
    return item;
}

// Times `refuse` over the file that `make` writes, which must be refused every time. The file is
// written once: no reader changes the file it refuses, and a refusal that takes a fraction of a
// millisecond runs thousands of times.
void Time(benchmark::State& run, const std::function<QByteArray()>& make, const QString& name,
          const std::function<bool(const QString& path)>& refuse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray bytes = make();
    Write(path, bytes);
    for (auto _ : run) {
        if (!refuse(path))
            run.SkipWithError("the file was taken");
    }
    run.counters["item bytes"] = static_cast<double>(bytes.size());
}

bool RefusedProject(const QString& path)
{
    AppState state;
    NoTexts texts;
    Silent silent;
    FileServices s{state, texts, silent, silent};
    Progetto project;
    DriverCurveSet curves;
    return path.endsWith(QStringLiteral(".qmt")) ? !CaricaQMT(s, path, project)
                                                 : !CaricaTARVO(s, path, project, curves);
}

const QString kFixtures = QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/");

// Line 8 of the complete format holds a number, line 3 the title, line 7 the notes; line 103 of
// the QMT file a number, line 38 a driver's three number texts and its name (`before` the item),
// line 179 the first piece of the notes.
void ProjectItem(benchmark::State& run, const char* fixture, int line, bool quoted, bool overLong,
                 const char* before = "")
{
    const QString name = QString::fromLatin1(fixture);
    Time(
        run,
        [&] {
            return WithLine(FileBytes(kFixtures + name), line,
                            before + (overLong ? LongItem(kProjectItem, quoted) : QByteArray("0,5")));
        },
        name, RefusedProject);
}

void TableItem(benchmark::State& run, int line, bool quoted, bool overLong)
{
    QTemporaryDir home;
    const auto lookup = [&home](int) { return home.path() + '/'; };
    {
        UserFolders first(QStringLiteral("Tarvo"), QStringLiteral("/opt/tarvo"), lookup);
        first.CaricaPercorsi(QStringLiteral("Crossovers"));
        first.SalvaPercorsi();
    }
    const QString path = QDir(home.path()).filePath(QStringLiteral("Velto/paths.set"));
    Write(path, WithLine(FileBytes(path), line, overLong ? LongItem(kProjectItem, quoted) : "1x,0,0"));
    for (auto _ : run) {
        UserFolders folders(QStringLiteral("Tarvo"), QStringLiteral("/opt/tarvo"), lookup);
        folders.CaricaPercorsi(QStringLiteral("Crossovers"));
        if (!folders.TableDamaged())
            run.SkipWithError("the table was taken");
    }
}

// The English language file with entry `line` (from 1) holding a 50 MB text, or a damaged number:
// the entries before it are taken, the rest not read.
void LanguageItem(benchmark::State& run, int line, bool quoted, bool overLong)
{
    QTemporaryDir folder;
    const QByteArray good = FileBytes(QStringLiteral(TARVO_SOURCE_DIR "/lang/english.lng"));
    const QByteArray entry = overLong ? QByteArray::number(line - 1) + ',' + LongItem(kProjectItem, quoted)
                                      : "1x,\"a\"";
    Write(folder.filePath(QStringLiteral("english.lng")), WithLine(good, line, entry));
    for (auto _ : run) {
        clsLanguageSupport language(folder.path(), [] { return QStringLiteral("English (United States)"); });
        language.Initialize();
        if (!language.LanguageString(line - 1).isEmpty() || language.LanguageString(line - 2).isEmpty())
            run.SkipWithError("the entry was taken, or those before it not");
    }
}

// A settings file written by the program, with `line` holding an item that brings the file just
// under its size limit, or a short damaged one.
template <class Make, class Read>
void SettingsItem(benchmark::State& run, const char* name, int line, bool overLong, Make own, Read damagedAfterLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    own(path);
    const QByteArray good = FileBytes(path);
    const QByteArray item = overLong ? LongItem(kMaxSettingsFileSize - good.size(), false) : QByteArray("0,5");
    Time(
        run, [&] { return WithLine(good, line, item); }, QString::fromLatin1(name), damagedAfterLoad);
}

void EnvironmentItem(benchmark::State& run, bool overLong)
{
    SettingsItem(
        run, "Tarvo.env", 37, overLong,
        [](const QString& path) {
            AppState state;
            EnvironmentFile env(state, path);
            env.CaricaEnvironment();
            env.SalvaEnvironment();
        },
        [](const QString& path) {
            AppState state;
            EnvironmentFile env(state, path);
            return !env.CaricaEnvironment();
        });
}

template <class Store>
void GraphItem(benchmark::State& run, const char* name, int line, bool overLong)
{
    NoTexts texts;
    SettingsItem(
        run, name, line, overLong,
        [&texts](const QString& path) {
            Store store{texts};
            store.SetPropertiesFile(path.chopped(4));
            store.SaveProperties();
        },
        [&texts](const QString& path) {
            Store store{texts};
            store.SetPropertiesFile(path.chopped(4));
            return store.SettingsFileDamaged();
        });
}

void BodeGraphItem(benchmark::State& run, const char* name, int line, bool overLong)
{
    GraphItem<BodeCurveStore>(run, name, line, overLong);
}

void PolarGraphItem(benchmark::State& run, const char* name, int line, bool overLong)
{
    GraphItem<PolarCurveStore>(run, name, line, overLong);
}

} // namespace

BENCHMARK_CAPTURE(ProjectItem, TarvoNumberLine50MB, "decimals-two-way.tarvo", 8, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, TarvoTextLine50MB, "decimals-two-way.tarvo", 3, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, TarvoQuotedNumberLine50MB, "decimals-two-way.tarvo", 8, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, TarvoQuotedTitle50MB, "decimals-two-way.tarvo", 3, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, TarvoQuotedNotes50MB, "decimals-two-way.tarvo", 7, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, TarvoShortDamagedItem, "decimals-two-way.tarvo", 8, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, QmtNumberLine50MB, "decimals-two-way.qmt", 103, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, QmtQuotedNumberLine50MB, "decimals-two-way.qmt", 103, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, QmtQuotedName50MB, "decimals-two-way.qmt", 38, true, true, "\" 1\",\" 1\",\" 1\",")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, QmtQuotedNotes50MB, "decimals-two-way.qmt", 179, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjectItem, QmtShortDamagedItem, "decimals-two-way.qmt", 103, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableItem, PathsSetNumberLine50MB, 2, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableItem, PathsSetTextLine50MB, 3, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableItem, PathsSetQuotedFolder50MB, 5, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableItem, PathsSetShortDamagedItem, 2, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LanguageItem, LanguageEntry50MB, 60, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LanguageItem, LanguageShortDamagedEntry, 60, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnvironmentItem, TarvoEnvJustUnder1MiB, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnvironmentItem, TarvoEnvShortDamagedItem, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BodeGraphItem, Grafon0JustUnder1MiB, "grafon0.prs", 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BodeGraphItem, Grafon0ShortDamagedItem, "grafon0.prs", 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PolarGraphItem, Grafon10JustUnder1MiB, "grafon10.prs", 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PolarGraphItem, Grafon10ShortDamagedItem, "grafon10.prs", 2, false)->Unit(benchmark::kMillisecond);
