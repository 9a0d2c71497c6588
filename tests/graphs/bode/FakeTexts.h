#pragma once
#include "shell/language/LanguageTexts.h"

#include <QMap>

// A language with only the entries a test puts in.
class FakeTexts : public LanguageTexts
{
public:
    QMap<int, QString> Entries{{200, QStringLiteral("Curve")}};
    QString LanguageString(int index) const override { return Entries.value(index); }
};
