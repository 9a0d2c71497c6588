/*
 * Walks the project menu items by index; the printer count is asked only for the print item, and
 * only while a project is open.
 */
#include "files/ui/AggiornaMenu.h"

#include "engine/Progetto.h"

void AggiornaMenu(const Progetto& project, MenuItemStates& items, const PrinterCount& printers)
{
    const bool open = project.Aperto != RecordFalse;
    for (int i = 0; i < ProjectMenuItemCount; ++i) {
        const auto item = static_cast<ProjectMenuItem>(i);
        const bool needsPrinter = item == ProjectMenuItem::mnuFileStampaProgetto;
        items.SetItemEnabled(item, open && (!needsPrinter || printers.InstalledPrinters() > 0));
    }
}
