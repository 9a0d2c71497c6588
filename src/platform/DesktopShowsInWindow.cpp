#include "platform/DesktopShowsInWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <memory>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

namespace {

constexpr int kQueryLimitMs = 60 * 1000;

// The browsers the opener tries, in its order, when the desktop names no program: graphical ones
// first, then those that run in a terminal.
const QStringList kGraphicalBrowsers{QStringLiteral("x-www-browser"),    QStringLiteral("firefox"),
                                     QStringLiteral("iceweasel"),        QStringLiteral("seamonkey"),
                                     QStringLiteral("mozilla"),          QStringLiteral("epiphany"),
                                     QStringLiteral("konqueror"),        QStringLiteral("chromium"),
                                     QStringLiteral("chromium-browser"), QStringLiteral("google-chrome")};
const QStringList kTextBrowsers{QStringLiteral("www-browser"), QStringLiteral("links2"), QStringLiteral("elinks"),
                                QStringLiteral("links"),       QStringLiteral("lynx"),   QStringLiteral("w3m")};

QString Environment(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

bool IsProgram(const QString& command)
{
    if (command.isEmpty())
        return false;
    if (command.contains(QLatin1Char('/'))) {
        const QFileInfo file(command);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(command).isEmpty();
}

// The entry's file in the data folders, searched as the opener does ("vendor-app.desktop" may
// also lie as "vendor/app.desktop").
QString EntryFile(const QString& entry)
{
    QStringList folders{Environment("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    folders += Environment("XDG_DATA_DIRS", QStringLiteral("/usr/local/share/:/usr/share/"))
                   .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QString nested = entry;
    if (const qsizetype dash = entry.indexOf(QLatin1Char('-')); dash >= 0)
        nested[dash] = QLatin1Char('/');
    for (const QString& folder : folders) {
        for (const QString& name : {entry, nested}) {
            const QString path = folder + QStringLiteral("/applications/") + name;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

// A desktop entry shows the file in a window when its program is there and needs no terminal.
bool EntryShowsInWindow(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inEntry = false;
    bool terminal = false;
    QString command;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Terminal"))
            terminal = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        else if (key == QLatin1String("Exec"))
            command = value.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    }
    return !terminal && IsProgram(command);
}

// Without a program named for the type, the opener runs the browsers of BROWSER or, when that is
// not set, the first of its list that is there.
bool FallbackBrowserShowsInWindow()
{
    const QString chosen = qEnvironmentVariable("BROWSER");
    if (!chosen.isEmpty()) {
        for (const QString& browser : chosen.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString command = browser.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            if (IsProgram(command))
                return !kTextBrowsers.contains(QFileInfo(command).fileName());
        }
        return false;
    }
    for (const QString& browser : kGraphicalBrowsers)
        if (IsProgram(browser))
            return true;
    return false;
}

// The answer once the desktop has named its entry for the address's type (empty for none).
bool ShowsInWindow(const QString& entry)
{
    const QString entryFile = entry.isEmpty() ? QString() : EntryFile(entry);
    if (!entryFile.isEmpty())
        return EntryShowsInWindow(entryFile);
    return FallbackBrowserShowsInWindow();
}

} // namespace

void DesktopShowsInWindow::Ask(const QUrl& address, std::function<void(bool)> answer)
{
    const QString type = address.isLocalFile() ? QMimeDatabase().mimeTypeForFile(address.toLocalFile()).name()
                                               : QStringLiteral("x-scheme-handler/") + address.scheme();
    // The desktop's entry for the type, as the opener asks for it: the query's end, its failure to
    // start or its time limit answers, whichever comes first.
    auto* query = new QProcess(&m_queries);
    auto* limit = new QTimer(query);
    limit->setSingleShot(true);
    const auto answered = std::make_shared<bool>(false);
    const auto finish = [query, answer = std::move(answer), answered](const QString& entry) {
        if (*answered)
            return;
        *answered = true;
        query->disconnect();
        query->deleteLater();
        answer(ShowsInWindow(entry));
    };
    QObject::connect(query, &QProcess::finished, query,
                     [query, finish] { finish(QString::fromLocal8Bit(query->readAllStandardOutput()).trimmed()); });
    // Queued: a query that cannot start may say so inside start(), before Ask returns.
    QObject::connect(
        query, &QProcess::errorOccurred, query,
        [finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finish({});
        },
        Qt::QueuedConnection);
    QObject::connect(limit, &QTimer::timeout, query, [query, finish] {
        query->kill();
        finish({});
    });
    query->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    limit->start(kQueryLimitMs);
}

DesktopShowsInWindow::~DesktopShowsInWindow()
{
    for (QProcess* query : m_queries.findChildren<QProcess*>()) {
        query->disconnect();
        query->kill();
        query->waitForFinished();
    }
}

#else

void DesktopShowsInWindow::Ask(const QUrl&, std::function<void(bool)> answer)
{
    QTimer::singleShot(0, &m_queries, [answer = std::move(answer)] { answer(true); });
}

DesktopShowsInWindow::~DesktopShowsInWindow() = default;

#endif
