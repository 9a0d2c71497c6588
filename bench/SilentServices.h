#pragma once
#include "base/LanguageTexts.h"
#include "engine/ErrorReporter.h"

// The services the engine asks for, answering nothing, so that a benchmark times the computation only.
class NoTexts : public LanguageTexts
{
public:
    QString LanguageString(int) const override { return {}; }
};

class NoReports : public ErrorReporter
{
public:
    void SegnalaErrore(const ComputationError&) override {}
};
