#pragma once
#include <QObject>
#include <QStringList>

// Keeps the text of every error report box ("Software Error") the program shows while it lives,
// whoever answers it.
class SoftwareErrorWatch : public QObject
{
public:
    SoftwareErrorWatch();
    ~SoftwareErrorWatch() override;
    QStringList reports;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
