#pragma once
#include "base/LanguageTexts.h"

#include <QString>

// The message shown when a settings file could not be saved: it names the file and the cause, and
// says that the changes this session made to its settings are lost, or, when it made none, that
// nothing is lost.
QString SettingsNotSavedMessage(const LanguageTexts& texts, const QString& path, const QString& cause, bool changed);
