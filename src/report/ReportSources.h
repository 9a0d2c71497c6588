#pragma once
#include "report/ReportPictures.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class FilterWindowSet;
class LanguageTexts;
class QImage;
class QWidget;
class ReportPage;
class frmGrafici;
struct AcousticEngine;
struct AppState;

// What the report reads and calls while it prints: the model and the engine, the texts and the
// name of the current language file, the main window's pictures, the results window with its
// graphs and fields (null when there is none), the filter windows (their schematics), the maker of
// the compensation view's schematic box, and the turn of the event loop the sections take.
struct ReportSources
{
    AppState& state;
    AcousticEngine& engine;
    const LanguageTexts& texts;
    QString languageFile;
    ReportPictures pictures;
    frmGrafici* results = nullptr;
    FilterWindowSet* filters = nullptr;
    // A new compensation schematic box (picSchema) in the current language; null where there is none.
    std::function<std::unique_ptr<QWidget>()> compensationSchematic;
    // Lets pending events run; user input waits until the report has ended.
    std::function<void()> yield;
};

// The four graph options of the print dialog, passed to every graph the report prints.
struct GraphPrintOptions
{
    bool OpzioneBordo = true;
    bool OpzioneScala = true;
    bool OpzioneTitolo = true;
    int16_t OpzioneGriglia = 2;
};

// One report being printed: its page, its sources, the graph options and the snapshot canvas.
struct ReportContext
{
    ReportPage& page;
    const ReportSources& sources;
    GraphPrintOptions options;
    QImage& picAnteprima;
};

// The yield of the report: pending events run, but clicks and keys wait until the report has
// ended, so that nothing the user does can change the project or close a window mid-report.
void YieldExceptUserInput();
