#pragma once
#include <QString>

class LanguageTexts;
class MessageBoxService;

// The box shown when a settings file could not be saved: it names the file and the cause, and
// says that the changes this session made to its settings are lost, or, when it made none, that
// nothing is lost. The start and the exit save into the same folders, so that nothing is lost is
// said once a run: a later file that cannot be saved either, with no change lost, gets no box.
class SettingsNotSavedBox
{
public:
    SettingsNotSavedBox(const LanguageTexts& texts, MessageBoxService& messages) : m_texts(texts), m_messages(messages)
    {}
    void Tell(const QString& path, const QString& cause, bool changed);

private:
    const LanguageTexts& m_texts;
    MessageBoxService& m_messages;
    bool m_nothingLostTold = false;
};
