#pragma once
#include "base/LanguageTexts.h"

#include <QMap>

// Answers "LS<n>" for every position unless a text was set for it.
class FakeLanguageTexts : public LanguageTexts
{
public:
    QString LanguageString(int index) const override
    {
        return texts.contains(index) ? texts.value(index) : QStringLiteral("LS%1").arg(index);
    }
    QMap<int, QString> texts;
};
