#pragma once
#include "report/ReportSources.h"

class FilterWindowSet;
class ResultsWindowOnDemand;
class SharedPictures;
class clsLanguageSupport;

// What a report of the running program reads, as it stands when the report starts; the compensation
// section's schematic is made anew, in the current language, for each report.
ReportSources ProgramReportSources(AcousticEngine& engine, const clsLanguageSupport& language,
                                   const SharedPictures& pictures, ResultsWindowOnDemand& results,
                                   FilterWindowSet& filters);
