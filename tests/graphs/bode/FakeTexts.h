#pragma once
#include "shell/language/LanguageTexts.h"

#include <QMap>
#include <functional>

// A language with only the entries a test puts in; OnLookup, when set, runs at every lookup.
class FakeTexts : public LanguageTexts
{
public:
    QMap<int, QString> Entries{{200, QStringLiteral("Curve")}};
    std::function<void(int)> OnLookup;

    QString LanguageString(int index) const override
    {
        if (OnLookup)
            OnLookup(index);
        return Entries.value(index);
    }
};
