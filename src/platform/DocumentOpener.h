#pragma once
#include <QString>

// Opens a document, web address or mail link with the program the system associates with it.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;
    // False, with nothing started, when the system has no program that would show the address in
    // a window.
    virtual bool Open(const QString& address) = 0;
};

// The platform's own opener (the desktop's associated program or browser).
class DesktopDocumentOpener : public DocumentOpener
{
public:
    bool Open(const QString& address) override;
};
