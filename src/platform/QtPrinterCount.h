#pragma once
#include "platform/PrinterCount.h"

#include <memory>

// The printers the system lists now, and the report's printer, chosen with Qt's printer dialog.
class QtPrinterCount : public PrinterCount
{
public:
    QtPrinterCount();
    ~QtPrinterCount() override;
    int InstalledPrinters() const override;
    QPrinter* ReportPrinter() override;
    void ShowPrinterDialog(QWidget* parent) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};
