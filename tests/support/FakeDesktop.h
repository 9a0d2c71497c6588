#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// A Linux desktop of the test's own for the desktop's opener (xdg-open) to look at: every program
// of the system on the PATH but the browsers the opener would look for, the system's types of
// files but none of its desktop entries, no desktop environment and no browser variable, and the
// desktop entries and the defaults by type in a temporary home. The programs the test adds come
// first on the PATH. The environment is put back when it goes.
class FakeDesktop
{
public:
    FakeDesktop()
    {
        for (const char* name : kChangedVariables)
            m_saved.emplace_back(name, qgetenv(name));
        const QStringList browsers{"x-www-browser",    "firefox",       "iceweasel",   "seamonkey",
                                   "mozilla",          "epiphany",      "konqueror",   "chromium",
                                   "chromium-browser", "google-chrome", "www-browser", "links2",
                                   "elinks",           "links",         "lynx",        "w3m"};
        for (const char* folder : {"/usr/bin", "/bin"})
            for (const QFileInfo& program : QDir(folder).entryInfoList(QDir::Files | QDir::System))
                if (!browsers.contains(program.fileName()))
                    QFile::link(program.absoluteFilePath(), m_system.filePath(program.fileName()));
        QDir().mkpath(m_home.filePath("bin"));
        QDir().mkpath(m_home.filePath("data/applications"));
        QDir().mkpath(m_home.filePath("config"));
        // Of the system's shared data only the types of files, none of its desktop entries.
        QDir().mkpath(m_home.filePath("system"));
        QFile::link(QStringLiteral("/usr/share/mime"), m_home.filePath("system/mime"));
        qputenv("PATH", (m_home.filePath("bin") + ':' + m_system.path()).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DATA_DIRS", m_home.filePath("system").toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_home.filePath("none").toUtf8());
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "BROWSER", "DEFAULT_BROWSER"})
            qunsetenv(name);
    }
    ~FakeDesktop()
    {
        for (const auto& [name, value] : m_saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // A program of the test's own on the PATH, which appends its first argument to Opened().
    QString AddProgram(const QString& name)
    {
        return AddScript(
            name, QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(m_home.filePath("opened.txt")).toUtf8());
    }
    // A program of the test's own on the PATH, before the system's of the same name, that runs the script.
    QString AddScript(const QString& name, const QByteArray& script)
    {
        const QString path = m_home.filePath("bin/" + name);
        Write(path, script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // A desktop entry "<name>.desktop" that runs the program, in a terminal or not.
    void AddEntry(const QString& name, const QString& program, bool terminal)
    {
        Write(m_home.filePath("data/applications/" + name + ".desktop"),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %u\nTerminal=%3\n")
                  .arg(name, program, terminal ? "true" : "false")
                  .toUtf8());
    }
    // The entry the desktop names for each type ("text/html", "x-scheme-handler/https").
    void SetDefaults(const std::vector<std::pair<QString, QString>>& defaults)
    {
        QByteArray list = "[Default Applications]\n";
        for (const auto& [type, entry] : defaults)
            list += (type + '=' + entry + ".desktop\n").toUtf8();
        Write(m_home.filePath("config/mimeapps.list"), list);
    }
    // What the test's programs were handed, one a line.
    QString Opened() const
    {
        QFile file(m_home.filePath("opened.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    static constexpr const char* kChangedVariables[] = {
        "PATH",    "XDG_DATA_HOME",       "XDG_CONFIG_HOME", "XDG_DATA_DIRS",  "XDG_CONFIG_DIRS",
        "BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "DEFAULT_BROWSER"};
    std::vector<std::pair<const char*, QByteArray>> m_saved;
    QTemporaryDir m_system;
    QTemporaryDir m_home;
};
