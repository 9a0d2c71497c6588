/*
 * Counts the system's printers and keeps one QPrinter, made at first need, so that the dialog's
 * settings last until the next report.
 */
#include "platform/QtPrinterCount.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinterCount::QtPrinterCount() = default;
// Defined here, where QPrinter is complete, because the unique_ptr must be able to delete it.
QtPrinterCount::~QtPrinterCount() = default;

int QtPrinterCount::InstalledPrinters() const { return static_cast<int>(QPrinterInfo::availablePrinterNames().size()); }

QPrinter* QtPrinterCount::ReportPrinter()
{
    if (InstalledPrinters() == 0)
        return nullptr;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return m_printer.get();
}

void QtPrinterCount::ShowPrinterDialog(QWidget* parent)
{
    QPrinter* printer = ReportPrinter();
    if (!printer)
        return;
    // The dialog works on the kept printer itself, so accepted settings need no copying.
    QPrintDialog dialog(printer, parent);
    dialog.exec();
}
