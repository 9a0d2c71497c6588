#pragma once

class QPrinter;
class QWidget;

// How many printers are installed now, and the printer the project report goes to.
class PrinterCount
{
public:
    virtual ~PrinterCount() = default;
    virtual int InstalledPrinters() const = 0;
    // The printer of the next report: the one chosen last in the printer dialog, at first the
    // system's default; null when none is installed.
    virtual QPrinter* ReportPrinter() { return nullptr; }
    // The printer dialog, in which the user chooses the report's printer and its settings; Cancel
    // changes nothing.
    virtual void ShowPrinterDialog(QWidget* parent) { (void)parent; }
};
