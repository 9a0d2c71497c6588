#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the addresses the program hands the desktop (web pages, the help file) while a journey
// runs, so that no browser starts and nothing leaves the machine.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;
    QStringList Opened;

public slots:
    void Open(const QUrl& address) { Opened << address.toString(); }
};
