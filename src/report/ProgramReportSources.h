#pragma once
#include "report/ReportSources.h"

class FilterWindowSet;
class ResultsWindowOnDemand;
class clsLanguageSupport;

// What a report of the running program reads, as it stands when the report starts. The
// compensation view's schematic box has no maker yet: until it has, the compensation section
// prints no schematic.
ReportSources ProgramReportSources(AcousticEngine& engine, const clsLanguageSupport& language,
                                   ResultsWindowOnDemand& results, FilterWindowSet& filters);
