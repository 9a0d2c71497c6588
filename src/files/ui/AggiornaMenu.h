#pragma once
#include "files/ui/MenuItemStates.h"
#include "platform/PrinterCount.h"

struct Progetto;

// Enables the menu items that need an open project while one is open, and the print item only
// while a printer is installed too (asked at each call, so printers added or removed since are
// followed). Every other item keeps its state.
void AggiornaMenu(const Progetto& project, MenuItemStates& items, const PrinterCount& printers);
