#pragma once
#include <QString>

// Opens a document or web address with the program the system associates with it.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;
    // False when the system has no program to hand the address to or, for a local file, none
    // that shows it in a window.
    virtual bool Open(const QString& address) = 0;
};

// The platform's own opener (the desktop's associated program or browser).
class DesktopDocumentOpener : public DocumentOpener
{
public:
    bool Open(const QString& address) override;
};
