#pragma once
#include "graphs/common/TextMeasure.h"

// Every character 100 twips wide, every line 200 twips high.
class FixedTextMeasure : public TextMeasure
{
public:
    double TextWidth(const QString& text) const override { return 100.0 * text.size(); }
    double TextHeight(const QString&) const override { return 200.0; }
};
