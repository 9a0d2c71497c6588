#pragma once
#include "files/ui/MenuItemStates.h"

// The printers the system lists now.
class QtPrinterCount : public PrinterCount
{
public:
    int InstalledPrinters() const override;
};
