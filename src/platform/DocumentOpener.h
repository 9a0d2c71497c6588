#pragma once
#include <QString>

// Opens a document or web address with the program the system associates with it.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;
    virtual void Open(const QString& address) = 0;
};

// The platform's own opener (the desktop's associated program or browser).
class DesktopDocumentOpener : public DocumentOpener
{
public:
    void Open(const QString& address) override;
};
