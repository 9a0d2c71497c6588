#include "platform/QtPrinterCount.h"

#include <QPrinterInfo>

int QtPrinterCount::InstalledPrinters() const
{
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}
