#pragma once
#include <QString>

// The lookup of user-visible texts by position. The language support implements it; tests and
// headless code hand in a fake, so nothing that shows a text needs the real language files.
class LanguageTexts
{
public:
    virtual ~LanguageTexts() = default;
    // The text at position index of the current language file; "" outside the file.
    virtual QString LanguageString(int index) const = 0;
};
